/*
 * Carries the asset name and error text of a failed configuration load in a pooled object.
 */
#pragma once

#include <string>

#include "platform/core/ReferencePool.h"
#include "platform/framework/event/GameEventArgs.h"

namespace plat {

// A configuration asset could not be read or parsed.
class LoadConfigFailureEventArgs : public GameEventArgs {
public:
    // Computed at compile time from this literal, so editing the text changes the id.
    static constexpr int EventId = ::plat::GameEventId("plat.LoadConfigFailureEventArgs");
    int Id() const override { return EventId; }
    std::string ConfigAssetName;
    std::string ErrorMessage;
    void* UserData = nullptr;
    static LoadConfigFailureEventArgs* Create(std::string name, std::string error, void* userData) {
        auto* e = ReferencePool::Acquire<LoadConfigFailureEventArgs>();
        e->ConfigAssetName = std::move(name);
        e->ErrorMessage = std::move(error);
        e->UserData = userData;
        return e;
    }
    // Assigns a fresh object, so a field added later is reset to its default without a change
    // here.
    void Clear() override { *this = LoadConfigFailureEventArgs(); }
};

}  // namespace plat
