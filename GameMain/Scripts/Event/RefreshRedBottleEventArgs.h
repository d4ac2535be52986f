#pragma once

#include <cstdint>

#include "GameMain/Scripts/Event/GameEventId.h"
#include "platform/framework/GameEventArgs.h"

namespace Varnel {

// The red-bottle count is to refresh.
class RefreshRedBottleEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::Varnel::GameEventId("Varnel.RefreshRedBottleEventArgs");

    std::int64_t RedBottleCount = 0;

    static RefreshRedBottleEventArgs* Create(std::int64_t redBottleCount, void* userData = nullptr);

    int Id() const override { return EventId; }
    void Clear() override {}
};

}  // namespace Varnel
