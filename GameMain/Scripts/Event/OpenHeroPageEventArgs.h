#pragma once

#include "platform/framework/event/GameEventArgs.h"

namespace Varnel {

// The Gear unlock guide finished; the hero tab may unlock.
class OpenHeroPageEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::plat::GameEventId("Varnel.OpenHeroPageEventArgs");

    static OpenHeroPageEventArgs* Create() { return plat::ReferencePool::Acquire<OpenHeroPageEventArgs>(); }

    int Id() const override { return EventId; }
    void Clear() override {}
};

}  // namespace Varnel
