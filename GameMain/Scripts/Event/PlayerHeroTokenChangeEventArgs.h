/*
 * Defines an event that carries a single hero-token figure, with no earlier count beside it.
 */
#pragma once

#include "platform/framework/event/GameEventArgs.h"

namespace Varnel {

// The hero-token count changed.
class PlayerHeroTokenChangeEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::plat::GameEventId("Varnel.PlayerHeroTokenChangeEventArgs");

    int HeroToken = 0;

    static PlayerHeroTokenChangeEventArgs* Create(int heroToken) {
        auto* e = plat::ReferencePool::Acquire<PlayerHeroTokenChangeEventArgs>();
        e->HeroToken = heroToken;
        return e;
    }

    int Id() const override { return EventId; }
    // Create writes HeroToken on each call, so a reused object gets its new value there.
    void Clear() override {}
};

}  // namespace Varnel
