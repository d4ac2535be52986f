/*
 * Defines an event that tells handlers by index which shop tab was switched on.
 */
#pragma once

#include "platform/framework/event/GameEventArgs.h"

namespace Varnel {

// A shop tab was switched on.
class ShopFormTogglesEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::plat::GameEventId("Varnel.ShopFormTogglesEventArgs");

    int index = 0;

    static ShopFormTogglesEventArgs* Create(int index, void* /*userData*/ = nullptr) {
        auto* e = plat::ReferencePool::Acquire<ShopFormTogglesEventArgs>();
        // The left side is the event's field, the right side the parameter of the same name.
        e->index = index;
        return e;
    }

    int Id() const override { return EventId; }
    void Clear() override {}
};

}  // namespace Varnel
