/*
 * Carries a guide group id to the handlers of its event id, in an object taken from the reference
 * pool.
 */
#pragma once

#include "platform/framework/event/GameEventArgs.h"

namespace Varnel {

// A guide group is to start.
class TriggerGuideEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::plat::GameEventId("Varnel.TriggerGuideEventArgs");

    int GuideGroupId = 0;

    static TriggerGuideEventArgs* Create(int groupId, void* /*userData*/ = nullptr) {
        auto* e = plat::ReferencePool::Acquire<TriggerGuideEventArgs>();
        e->GuideGroupId = groupId;
        return e;
    }

    int Id() const override { return EventId; }
    // The old id stays until Create overwrites it.
    void Clear() override {}
};

}  // namespace Varnel
