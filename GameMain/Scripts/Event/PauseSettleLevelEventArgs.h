#pragma once

#include "platform/framework/event/GameEventArgs.h"

namespace Varnel {

// Every shown battle entity is to pause.
class PauseSettleLevelEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::plat::GameEventId("Varnel.PauseSettleLevelEventArgs");

    static PauseSettleLevelEventArgs* Create(void* /*userData*/ = nullptr) {
        return plat::ReferencePool::Acquire<PauseSettleLevelEventArgs>();
    }

    int Id() const override { return EventId; }
    void Clear() override {}
};

}  // namespace Varnel
