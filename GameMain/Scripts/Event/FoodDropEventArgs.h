#pragma once

#include "GameMain/Scripts/Event/GameEventId.h"
#include "GameMain/Scripts/Utility/BIorF.h"
#include "platform/engine/Vector2.h"
#include "platform/framework/GameEventArgs.h"

namespace Varnel {

// Food was paid or awarded.
class FoodDropEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::Varnel::GameEventId("Varnel.FoodDropEventArgs");

    ::Varnel::BIorF FoodNum;
    plat::Vector2 Position;

    static FoodDropEventArgs* Create(const ::Varnel::BIorF& foodNum, plat::Vector2 position,
                                     void* userData = nullptr);

    int Id() const override { return EventId; }
    void Clear() override {}
};

}  // namespace Varnel
