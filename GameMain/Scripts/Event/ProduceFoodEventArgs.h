#pragma once

#include "GameMain/Scripts/Event/GameEventId.h"
#include "platform/framework/GameEventArgs.h"

// Food was produced.
class ProduceFoodEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::Varnel::GameEventId("ProduceFoodEventArgs");

    static ProduceFoodEventArgs* Create();

    int Id() const override { return EventId; }
    void Clear() override {}
};
