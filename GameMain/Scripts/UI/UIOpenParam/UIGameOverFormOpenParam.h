/*
 * Holds a share of the level data with the outcome and star count; a record that nobody has filled
 * reads as Fail with zero stars.
 */
#pragma once

#include <memory>

#include "GameMain/Scripts/Data/Level/LevelData.h"
#include "GameMain/Scripts/UI/UIOpenParam/EnumGameOverType.h"
#include "platform/core/ReferencePool.h"

namespace Varnel {

// A game-over record; no screen takes it.
class UIGameOverFormOpenParam : public plat::IReference {
public:
    std::shared_ptr<::Varnel::Data::LevelData> LevelData;
    ::Varnel::EnumGameOverType EnumGameOverType = ::Varnel::EnumGameOverType::Fail;
    // Stored as given, with no range check in Create.
    int StarCount = 0;

    static UIGameOverFormOpenParam* Create(std::shared_ptr<::Varnel::Data::LevelData> levelData,
                                           ::Varnel::EnumGameOverType enumGameOverType, int starCount);
    void Clear() override;
};

}  // namespace Varnel
