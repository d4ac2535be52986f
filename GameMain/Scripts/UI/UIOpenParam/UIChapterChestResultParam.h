#pragma once

#include <functional>

#include "GameMain/Scripts/Level/WaveChestType.h"
#include "platform/core/ReferencePool.h"

namespace Varnel {

// Opens the chapter chest result.
class UIChapterChestResultParam : public plat::IReference {
public:
    ::Varnel::WaveChestType WaveChestType{};
    float WaveChestCount = 0.0f;
    // Runs once the reward has been granted (the chest is marked claimed only then).
    std::function<void()> Granted;

    static UIChapterChestResultParam* Create(::Varnel::WaveChestType waveChestType, float waveChestCount);
    void Clear() override { Granted = nullptr; }
};

}  // namespace Varnel
