#pragma once

#include <cstdint>

#include "GameMain/Scripts/Event/GameEventId.h"
#include "platform/framework/GameEventArgs.h"

namespace Varnel {

// The red-bottle count changed.
class PlayerRedBottleChangeEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::Varnel::GameEventId("Varnel.PlayerRedBottleChangeEventArgs");

    std::int64_t LastRedBottle = 0;
    std::int64_t CurrentRedBottle = 0;

    static PlayerRedBottleChangeEventArgs* Create(std::int64_t lastRedBottle, std::int64_t currentRedBottle,
                                                  void* userData = nullptr);

    int Id() const override { return EventId; }
    void Clear() override {}
};

}  // namespace Varnel
