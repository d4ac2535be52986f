#pragma once

#include "platform/framework/event/GameEventArgs.h"

namespace Varnel {

// The player units start or stop walking to the next level.
class HeroMoveEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::plat::GameEventId("Varnel.HeroMoveEventArgs");

    bool IsHeroMove = false;

    static HeroMoveEventArgs* Create(bool isHeroMove) {
        auto* e = plat::ReferencePool::Acquire<HeroMoveEventArgs>();
        e->IsHeroMove = isHeroMove;
        return e;
    }

    int Id() const override { return EventId; }
    void Clear() override {}
};

}  // namespace Varnel
