#pragma once

#include "GameMain/Scripts/Event/GameEventId.h"
#include "platform/framework/GameEventArgs.h"

namespace Varnel {

// The battle's red-bottle sum changed.
class BattleRedBottleChangeEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::Varnel::GameEventId("Varnel.BattleRedBottleChangeEventArgs");

    int CurrentRedBottleNumSum = 0;

    static BattleRedBottleChangeEventArgs* Create(int currentRedBottleNumSum, void* userData = nullptr);

    int Id() const override { return EventId; }
    void Clear() override {}
};

}  // namespace Varnel
