#pragma once

#include "GameMain/Scripts/Event/GameEventId.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Transform.h"
#include "platform/framework/GameEventArgs.h"

namespace Varnel {

// The control the unlock guide points at, or none when the guided action was done.
class ChangeUserGuidePosEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::Varnel::GameEventId("Varnel.ChangeUserGuidePosEventArgs");

    plat::Handle<plat::Transform> ItemTrans;

    static ChangeUserGuidePosEventArgs* Create(plat::Transform* itemTrans);

    int Id() const override { return EventId; }
    void Clear() override;
};

}  // namespace Varnel
