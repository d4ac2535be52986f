#pragma once

#include "GameMain/Scripts/Event/GameEventId.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Transform.h"
#include "platform/framework/GameEventArgs.h"

namespace Varnel {

// The battle display's free area between two controls.
class BattleFormBlankPositionEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::Varnel::GameEventId("Varnel.BattleFormBlankPositionEventArgs");

    plat::Handle<plat::Transform> TopInfo;
    plat::Handle<plat::Transform> BottomInfo;

    static BattleFormBlankPositionEventArgs* Create(plat::Transform* topInfo, plat::Transform* bottomInfo);

    int Id() const override { return EventId; }
    void Clear() override {}
};

}  // namespace Varnel
