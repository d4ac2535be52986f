#pragma once

#include <string>

#include "platform/framework/GameEventArgs.h"

namespace plat {

// An entity could not be shown. Fired through the event pool, so it arrives at the next dispatch.
class ShowEntityFailureEventArgs : public GameEventArgs {
public:
    inline static const int EventId = IdFor<ShowEntityFailureEventArgs>();

    int EntityId = 0;
    std::string EntityLogicTypeName;
    std::string EntityAssetName;
    std::string EntityGroupName;
    std::string ErrorMessage;
    void* UserData = nullptr;

    static ShowEntityFailureEventArgs* Create(int entityId, const std::string& entityLogicTypeName,
                                              const std::string& entityAssetName,
                                              const std::string& entityGroupName,
                                              const std::string& errorMessage, void* userData);
    int Id() const override { return EventId; }
    void Clear() override;
};

}  // namespace plat
