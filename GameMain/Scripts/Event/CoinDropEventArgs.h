/*
 * Event record that ties a coin amount to the place where it dropped, so a handler gets both at
 * once.
 */
#pragma once

#include "GameMain/Scripts/Utility/BIorF.h"
#include "platform/engine/Vector2.h"
#include "platform/framework/event/GameEventArgs.h"

namespace Varnel {

// Coins dropped at a position.
class CoinDropEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::plat::GameEventId("Varnel.CoinDropEventArgs");

    ::Varnel::BIorF CoinNum;
    plat::Vector2 Position;

    // The amount is passed by reference but assigned to the record's own field, so the caller's
    // object may go away afterwards.
    static CoinDropEventArgs* Create(const ::Varnel::BIorF& coinNum, plat::Vector2 position,
                                     void* /*userData*/ = nullptr) {
        auto* e = plat::ReferencePool::Acquire<CoinDropEventArgs>();
        e->CoinNum = coinNum;
        e->Position = position;
        return e;
    }

    int Id() const override { return EventId; }
    void Clear() override {}
};

}  // namespace Varnel
