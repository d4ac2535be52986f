#pragma once

#include "GameMain/Scripts/Event/GameEventId.h"
#include "platform/framework/GameEventArgs.h"

namespace Varnel {

// A unit is to be placed on the battlefield, or the hero revived.
class SendTroopEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::Varnel::GameEventId("Varnel.SendTroopEventArgs");

    int UnitId = 0;
    bool IsRevive = false;
    bool IsEnemy = false;

    static SendTroopEventArgs* Create(int unitId, bool isRevive, bool isEnemy, void* userData = nullptr);

    int Id() const override { return EventId; }
    void Clear() override {}
};

}  // namespace Varnel
