#pragma once

#include "platform/framework/event/GameEventArgs.h"

namespace Varnel {

// A boss level began or ended.
class BossLevelStateEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::plat::GameEventId("Varnel.BossLevelStateEventArgs");

    bool IsBegin = false;

    static BossLevelStateEventArgs* Create(bool isBegin, void* /*userData*/ = nullptr) {
        auto* e = plat::ReferencePool::Acquire<BossLevelStateEventArgs>();
        e->IsBegin = isBegin;
        return e;
    }
    // Takes a record and leaves IsBegin as the record last held it.
    static BossLevelStateEventArgs* Create() {
        return plat::ReferencePool::Acquire<BossLevelStateEventArgs>();
    }

    int Id() const override { return EventId; }
    void Clear() override {}
};

}  // namespace Varnel
