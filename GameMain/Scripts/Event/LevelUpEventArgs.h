/*
 * Signals a level gain without the new level, which a receiver has to read elsewhere.
 */
#pragma once

#include "platform/framework/event/GameEventArgs.h"

namespace Varnel {

// The player levelled up.
class LevelUpEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::plat::GameEventId("Varnel.LevelUpEventArgs");

    static LevelUpEventArgs* Create(void* /*userData*/ = nullptr) {
        return plat::ReferencePool::Acquire<LevelUpEventArgs>();
    }

    int Id() const override { return EventId; }
    // No fields, hence nothing to reset.
    void Clear() override {}
};

}  // namespace Varnel
