/*
 * Carries the asset name and load duration of a configuration read in a pooled object.
 */
#pragma once

#include <string>

#include "platform/core/ReferencePool.h"
#include "platform/framework/event/GameEventArgs.h"

namespace plat {

// A configuration asset was read and every line of it added.
class LoadConfigSuccessEventArgs : public GameEventArgs {
public:
    // The id comes from the literal and not from the class, so renaming the class alone leaves it
    // unchanged.
    static constexpr int EventId = ::plat::GameEventId("plat.LoadConfigSuccessEventArgs");
    int Id() const override { return EventId; }
    std::string ConfigAssetName;
    float Duration = 0;
    void* UserData = nullptr;
    // The name is taken by value and moved in, which spares a second string copy.
    static LoadConfigSuccessEventArgs* Create(std::string name, float duration, void* userData) {
        auto* e = ReferencePool::Acquire<LoadConfigSuccessEventArgs>();
        e->ConfigAssetName = std::move(name);
        e->Duration = duration;
        e->UserData = userData;
        return e;
    }
    void Clear() override { *this = LoadConfigSuccessEventArgs(); }
};

}  // namespace plat
