#pragma once

#include <cstdint>

#include "GameMain/Scripts/Event/GameEventId.h"
#include "platform/framework/GameEventArgs.h"

namespace Varnel {

// The dungeon key count changed.
class PlayerDungeonKeyChangeEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::Varnel::GameEventId("Varnel.PlayerDungeonKeyChangeEventArgs");

    std::int64_t LastDiamond = 0;
    std::int64_t CurrentDiamond = 0;

    static PlayerDungeonKeyChangeEventArgs* Create(std::int64_t lastDiamond, std::int64_t currentDiamond,
                                                   void* userData = nullptr);

    int Id() const override { return EventId; }
    void Clear() override;
};

}  // namespace Varnel
