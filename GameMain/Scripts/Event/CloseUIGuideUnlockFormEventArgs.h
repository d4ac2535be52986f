/*
 * Event record without payload that asks for the overlay to close; what reaches a handler is the
 * type of event and nothing more.
 */
#pragma once

#include "platform/framework/event/GameEventArgs.h"

namespace Varnel {

// The unlock guide overlay is to close.
class CloseUIGuideUnlockFormEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::plat::GameEventId("Varnel.CloseUIGuideUnlockFormEventArgs");

    static CloseUIGuideUnlockFormEventArgs* Create(void* /*userData*/ = nullptr) {
        return plat::ReferencePool::Acquire<CloseUIGuideUnlockFormEventArgs>();
    }

    int Id() const override { return EventId; }
    void Clear() override {}
};

}  // namespace Varnel
