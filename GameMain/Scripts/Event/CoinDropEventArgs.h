#pragma once

#include "GameMain/Scripts/Event/GameEventId.h"
#include "GameMain/Scripts/Utility/BIorF.h"
#include "platform/engine/Vector2.h"
#include "platform/framework/GameEventArgs.h"

namespace Varnel {

// Coins dropped at a position.
class CoinDropEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::Varnel::GameEventId("Varnel.CoinDropEventArgs");

    ::Varnel::BIorF CoinNum;
    plat::Vector2 Position;

    static CoinDropEventArgs* Create(const ::Varnel::BIorF& coinNum, plat::Vector2 position,
                                     void* userData = nullptr);

    int Id() const override { return EventId; }
    void Clear() override {}
};

}  // namespace Varnel
