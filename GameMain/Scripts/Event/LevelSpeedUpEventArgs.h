#pragma once

#include "GameMain/Scripts/Event/GameEventId.h"
#include "platform/framework/GameEventArgs.h"

namespace Varnel {

// The battle speed changes (2 double, 1 normal).
class LevelSpeedUpEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::Varnel::GameEventId("Varnel.LevelSpeedUpEventArgs");

    float SpeedUpMulti = 0.0f;

    static LevelSpeedUpEventArgs* Create(float speedUpMulti, void* userData = nullptr);

    int Id() const override { return EventId; }
    void Clear() override {}
};

}  // namespace Varnel
