#pragma once

#include "GameMain/Scripts/Event/GameEventId.h"
#include "platform/framework/GameEventArgs.h"

namespace Varnel {

// The player units start or stop walking to the next level.
class HeroMoveEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::Varnel::GameEventId("Varnel.HeroMoveEventArgs");

    bool IsHeroMove = false;

    static HeroMoveEventArgs* Create(bool isHeroMove);

    int Id() const override { return EventId; }
    void Clear() override {}
};

}  // namespace Varnel
