#pragma once

#include <string>

#include "platform/framework/GameEventArgs.h"

namespace plat {

// A form could not be opened. Fired through the event pool, so it arrives at the next dispatch.
class OpenUIFormFailureEventArgs : public GameEventArgs {
public:
    inline static const int EventId = IdFor<OpenUIFormFailureEventArgs>();

    int SerialId = 0;
    std::string UIFormAssetName;
    std::string UIGroupName;
    bool PauseCoveredUIForm = false;
    std::string ErrorMessage;
    void* UserData = nullptr;

    static OpenUIFormFailureEventArgs* Create(int serialId, const std::string& uIFormAssetName,
                                              const std::string& uIGroupName, bool pauseCoveredUIForm,
                                              const std::string& errorMessage, void* userData);
    int Id() const override { return EventId; }
    void Clear() override;
};

}  // namespace plat
