/*
 * Pairs a food amount with a position in one pooled event, so a receiver learns both how much and
 * where.
 */
#pragma once

#include "GameMain/Scripts/Utility/BIorF.h"
#include "platform/engine/Vector2.h"
#include "platform/framework/event/GameEventArgs.h"

namespace Varnel {

// Food was paid or awarded.
class FoodDropEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::plat::GameEventId("Varnel.FoodDropEventArgs");

    ::Varnel::BIorF FoodNum;
    plat::Vector2 Position;

    static FoodDropEventArgs* Create(const ::Varnel::BIorF& foodNum, plat::Vector2 position,
                                     void* /*userData*/ = nullptr) {
        auto* e = plat::ReferencePool::Acquire<FoodDropEventArgs>();
        e->FoodNum = foodNum;
        e->Position = position;
        return e;
    }

    int Id() const override { return EventId; }
    // Resets nothing; Create overwrites FoodNum and Position, and a field added later has to be
    // written there too.
    void Clear() override {}
};

}  // namespace Varnel
