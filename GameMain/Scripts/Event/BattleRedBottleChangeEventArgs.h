/*
 * Event record that carries the red-bottle sum from the sender to the handlers, which can
 * recognise it by EventId.
 */
#pragma once

#include "platform/framework/event/GameEventArgs.h"

namespace Varnel {

// The battle's red-bottle sum changed.
class BattleRedBottleChangeEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::plat::GameEventId("Varnel.BattleRedBottleChangeEventArgs");

    int CurrentRedBottleNumSum = 0;

    static BattleRedBottleChangeEventArgs* Create(int currentRedBottleNumSum, void* /*userData*/ = nullptr) {
        auto* e = plat::ReferencePool::Acquire<BattleRedBottleChangeEventArgs>();
        e->CurrentRedBottleNumSum = currentRedBottleNumSum;
        return e;
    }

    int Id() const override { return EventId; }
    // Leaves the sum in place; the next Create overwrites it.
    void Clear() override {}
};

}  // namespace Varnel
