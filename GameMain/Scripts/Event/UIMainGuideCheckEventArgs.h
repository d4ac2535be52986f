#pragma once

#include "platform/framework/event/GameEventArgs.h"

namespace Varnel {

// The main screen is to check its guides.
class UIMainGuideCheckEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::plat::GameEventId("Varnel.UIMainGuideCheckEventArgs");

    static UIMainGuideCheckEventArgs* Create(void* /*userData*/ = nullptr) {
        return plat::ReferencePool::Acquire<UIMainGuideCheckEventArgs>();
    }

    int Id() const override { return EventId; }
    void Clear() override {}
};

}  // namespace Varnel
