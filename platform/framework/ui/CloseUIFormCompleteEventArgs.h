/*
 * Carries the details of a closed form to its listeners as a pooled object: Create takes an
 * instance and fills every field, and Clear puts each back to its default so that a reused
 * instance shows nothing of its former event.
 */
#pragma once

#include <string>

#include "platform/framework/event/GameEventArgs.h"
#include "platform/framework/ui/UIGroup.h"

namespace plat {

// A form was closed. Fired through the event pool, so it arrives at the next dispatch.
class CloseUIFormCompleteEventArgs : public GameEventArgs {
public:
    static constexpr int EventId = ::plat::GameEventId("plat.CloseUIFormCompleteEventArgs");

    int SerialId = 0;
    std::string UIFormAssetName;
    UIGroup* Group = nullptr;
    void* UserData = nullptr;

    static CloseUIFormCompleteEventArgs* Create(int serialId, const std::string& uIFormAssetName,
                                                UIGroup* group, void* userData) {
        auto* e = ReferencePool::Acquire<CloseUIFormCompleteEventArgs>();
        e->SerialId = serialId;
        e->UIFormAssetName = uIFormAssetName;
        e->Group = group;
        e->UserData = userData;
        return e;
    }
    int Id() const override { return EventId; }
    // Resets exactly the fields that Create sets; a new field belongs in both. The pointers are
    // only nulled, since the event does not own what they point to.
    void Clear() override {
        SerialId = 0;
        UIFormAssetName.clear();
        Group = nullptr;
        UserData = nullptr;
    }
};

}  // namespace plat
