#pragma once

#include "GameMain/Scripts/Level/WaveChestType.h"
#include "platform/core/ReferencePool.h"

namespace Varnel {

// Opens the chapter chest result.
class UIChapterChestResultParam : public plat::IReference {
public:
    ::Varnel::WaveChestType WaveChestType{};
    float WaveChestCount = 0.0f;

    static UIChapterChestResultParam* Create(::Varnel::WaveChestType waveChestType, float waveChestCount);
    void Clear() override {}
};

}  // namespace Varnel
