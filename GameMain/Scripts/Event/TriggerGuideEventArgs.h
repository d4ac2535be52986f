#pragma once

#include "GameMain/Scripts/Event/GameEventId.h"
#include "platform/framework/GameEventArgs.h"

namespace Varnel {

// A guide group is to start.
class TriggerGuideEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::Varnel::GameEventId("Varnel.TriggerGuideEventArgs");

    int GuideGroupId = 0;

    static TriggerGuideEventArgs* Create(int groupId, void* userData = nullptr);

    int Id() const override { return EventId; }
    void Clear() override {}
};

}  // namespace Varnel
