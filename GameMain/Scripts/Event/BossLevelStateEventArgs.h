#pragma once

#include "GameMain/Scripts/Event/GameEventId.h"
#include "platform/framework/GameEventArgs.h"

namespace Varnel {

// A boss level began or ended.
class BossLevelStateEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::Varnel::GameEventId("Varnel.BossLevelStateEventArgs");

    bool IsBegin = false;

    static BossLevelStateEventArgs* Create(bool isBegin, void* userData = nullptr);
    // Takes a record and leaves IsBegin as the record last held it.
    static BossLevelStateEventArgs* Create();

    int Id() const override { return EventId; }
    void Clear() override {}
};

}  // namespace Varnel
