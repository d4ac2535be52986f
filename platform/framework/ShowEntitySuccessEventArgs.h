#pragma once

#include <string>

#include "platform/framework/Entity.h"
#include "platform/framework/GameEventArgs.h"

namespace plat {

// An entity was shown (from a pooled instance or a fresh load). Fired through the event pool, so it arrives
// at the next dispatch.
class ShowEntitySuccessEventArgs : public GameEventArgs {
public:
    inline static const int EventId = IdFor<ShowEntitySuccessEventArgs>();

    plat::Entity* Entity = nullptr;
    std::string EntityLogicTypeName;
    float Duration = 0.0f;
    void* UserData = nullptr;

    static ShowEntitySuccessEventArgs* Create(plat::Entity* entity, const std::string& entityLogicTypeName,
                                              float duration, void* userData);
    int Id() const override { return EventId; }
    void Clear() override;
};

}  // namespace plat
