#pragma once

#include "platform/framework/event/GameEventArgs.h"

namespace Varnel {

// The main screen is to switch its battle tab on.
class ResetMainFormEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::plat::GameEventId("Varnel.ResetMainFormEventArgs");

    static ResetMainFormEventArgs* Create(void* /*userData*/ = nullptr) {
        return plat::ReferencePool::Acquire<ResetMainFormEventArgs>();
    }

    int Id() const override { return EventId; }
    void Clear() override {}
};

}  // namespace Varnel
