/*
 * Reports a failed opening as a pooled object that repeats the request's details beside the error
 * message. Create fills every field of an acquired instance, and Clear returns each to its default
 * before reuse.
 */
#pragma once

#include <string>

#include "platform/framework/event/GameEventArgs.h"

namespace plat {

// A form could not be opened. Fired through the event pool, so it arrives at the next dispatch.
class OpenUIFormFailureEventArgs : public GameEventArgs {
public:
    // A compile-time constant shared by all instances; Id returns the same value to code that
    // holds only the base class.
    static constexpr int EventId = ::plat::GameEventId("plat.OpenUIFormFailureEventArgs");

    int SerialId = 0;
    std::string UIFormAssetName;
    std::string UIGroupName;
    bool PauseCoveredUIForm = false;
    std::string ErrorMessage;
    // Passed through untouched and not owned; what it points to must still exist when the event is
    // dispatched.
    void* UserData = nullptr;

    static OpenUIFormFailureEventArgs* Create(int serialId, const std::string& uIFormAssetName,
                                              const std::string& uIGroupName, bool pauseCoveredUIForm,
                                              const std::string& errorMessage, void* userData) {
        auto* e = ReferencePool::Acquire<OpenUIFormFailureEventArgs>();
        // The strings are copied, so the caller's may go away before dispatch.
        e->SerialId = serialId;
        e->UIFormAssetName = uIFormAssetName;
        e->UIGroupName = uIGroupName;
        e->PauseCoveredUIForm = pauseCoveredUIForm;
        e->ErrorMessage = errorMessage;
        e->UserData = userData;
        return e;
    }
    int Id() const override { return EventId; }
    void Clear() override {
        SerialId = 0;
        UIFormAssetName.clear();
        UIGroupName.clear();
        PauseCoveredUIForm = false;
        ErrorMessage.clear();
        UserData = nullptr;
    }
};

}  // namespace plat
