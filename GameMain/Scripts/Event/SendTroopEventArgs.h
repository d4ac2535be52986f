#pragma once

#include "platform/framework/event/GameEventArgs.h"

namespace Varnel {

// A unit is to be placed on the battlefield, or the hero revived.
class SendTroopEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::plat::GameEventId("Varnel.SendTroopEventArgs");

    int UnitId = 0;
    bool IsRevive = false;
    bool IsEnemy = false;

    static SendTroopEventArgs* Create(int unitId, bool isRevive, bool isEnemy, void* /*userData*/ = nullptr) {
        auto* e = plat::ReferencePool::Acquire<SendTroopEventArgs>();
        e->UnitId = unitId;
        e->IsRevive = isRevive;
        e->IsEnemy = isEnemy;
        return e;
    }

    int Id() const override { return EventId; }
    void Clear() override {}
};

}  // namespace Varnel
