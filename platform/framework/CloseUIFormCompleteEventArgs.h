#pragma once

#include <string>

#include "platform/framework/GameEventArgs.h"
#include "platform/framework/UIGroup.h"

namespace plat {

// A form was closed. Fired through the event pool, so it arrives at the next dispatch.
class CloseUIFormCompleteEventArgs : public GameEventArgs {
public:
    inline static const int EventId = IdFor<CloseUIFormCompleteEventArgs>();

    int SerialId = 0;
    std::string UIFormAssetName;
    UIGroup* Group = nullptr;
    void* UserData = nullptr;

    static CloseUIFormCompleteEventArgs* Create(int serialId, const std::string& uIFormAssetName,
                                                UIGroup* group, void* userData);
    int Id() const override { return EventId; }
    void Clear() override;
};

}  // namespace plat
