#pragma once

#include "GameMain/Scripts/Event/GameEventId.h"
#include "platform/framework/GameEventArgs.h"

namespace Varnel {

// The hero-token count changed.
class PlayerHeroTokenChangeEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::Varnel::GameEventId("Varnel.PlayerHeroTokenChangeEventArgs");

    int HeroToken = 0;

    static PlayerHeroTokenChangeEventArgs* Create(int heroToken);

    int Id() const override { return EventId; }
    void Clear() override {}
};

}  // namespace Varnel
