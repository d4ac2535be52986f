/*
 * Fills a chest result record from the pool; Granted is not a parameter here, so a caller that
 * wants it assigns it afterwards.
 */
#include "GameMain/Scripts/UI/UIOpenParam/UIChapterChestResultParam.h"

namespace Varnel {

UIChapterChestResultParam* UIChapterChestResultParam::Create(::Varnel::WaveChestType waveChestType,
                                                             float waveChestCount) {
    auto* p = plat::ReferencePool::Acquire<UIChapterChestResultParam>();
    p->WaveChestType = waveChestType;
    p->WaveChestCount = waveChestCount;
    return p;
}

}  // namespace Varnel
