#pragma once

#include "GameMain/Scripts/Event/GameEventId.h"
#include "platform/framework/GameEventArgs.h"

namespace Varnel {

// Hero experience or the current hero changed.
class UpdateHeroInfoEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::Varnel::GameEventId("Varnel.UpdateHeroInfoEventArgs");

    static UpdateHeroInfoEventArgs* Create();

    int Id() const override { return EventId; }
    void Clear() override {}
};

}  // namespace Varnel
