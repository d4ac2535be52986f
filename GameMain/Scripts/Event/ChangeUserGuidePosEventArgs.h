#pragma once

#include "platform/engine/Handle.h"
#include "platform/engine/Transform.h"
#include "platform/framework/event/GameEventArgs.h"

namespace Varnel {

// The control the unlock guide points at, or none when the guided action was done.
class ChangeUserGuidePosEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::plat::GameEventId("Varnel.ChangeUserGuidePosEventArgs");

    plat::Handle<plat::Transform> ItemTrans;

    static ChangeUserGuidePosEventArgs* Create(plat::Transform* itemTrans) {
        auto* e = plat::ReferencePool::Acquire<ChangeUserGuidePosEventArgs>();
        e->ItemTrans = itemTrans;
        return e;
    }

    int Id() const override { return EventId; }
    void Clear() override { ItemTrans.Reset(); }
};

}  // namespace Varnel
