/*
 * Defines an event that carries the red-bottle count before and after a change, both as 64-bit
 * values.
 */
#pragma once

#include <cstdint>

#include "platform/framework/event/GameEventArgs.h"

namespace Varnel {

// The red-bottle count changed.
class PlayerRedBottleChangeEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::plat::GameEventId("Varnel.PlayerRedBottleChangeEventArgs");

    std::int64_t LastRedBottle = 0;
    std::int64_t CurrentRedBottle = 0;

    // The old count comes first: Create(10, 25) tells handlers of a gain of 15.
    static PlayerRedBottleChangeEventArgs* Create(std::int64_t lastRedBottle, std::int64_t currentRedBottle,
                                                  void* /*userData*/ = nullptr) {
        auto* e = plat::ReferencePool::Acquire<PlayerRedBottleChangeEventArgs>();
        e->LastRedBottle = lastRedBottle;
        e->CurrentRedBottle = currentRedBottle;
        return e;
    }

    int Id() const override { return EventId; }
    // Both fields are overwritten by Create, which sets up a reused object.
    void Clear() override {}
};

}  // namespace Varnel
