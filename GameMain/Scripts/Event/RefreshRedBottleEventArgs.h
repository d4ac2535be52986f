/*
 * Defines an event that carries one red-bottle count, unlike PlayerRedBottleChangeEventArgs, which
 * carries an old and a new one.
 */
#pragma once

#include <cstdint>

#include "platform/framework/event/GameEventArgs.h"

namespace Varnel {

// The red-bottle count is to refresh.
class RefreshRedBottleEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::plat::GameEventId("Varnel.RefreshRedBottleEventArgs");

    std::int64_t RedBottleCount = 0;

    // The count has no default, so a sender must supply it; user data may be left out.
    static RefreshRedBottleEventArgs* Create(std::int64_t redBottleCount, void* /*userData*/ = nullptr) {
        auto* e = plat::ReferencePool::Acquire<RefreshRedBottleEventArgs>();
        e->RedBottleCount = redBottleCount;
        return e;
    }

    int Id() const override { return EventId; }
    void Clear() override {}
};

}  // namespace Varnel
