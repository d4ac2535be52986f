/*
 * Fills and resets the game-over record.
 */
#include "GameMain/Scripts/UI/UIOpenParam/UIGameOverFormOpenParam.h"

namespace Varnel {

UIGameOverFormOpenParam* UIGameOverFormOpenParam::Create(std::shared_ptr<::Varnel::Data::LevelData> levelData,
                                                         ::Varnel::EnumGameOverType enumGameOverType,
                                                         int starCount) {
    // A field added to the record needs a line here and another in Clear.
    auto* p = plat::ReferencePool::Acquire<UIGameOverFormOpenParam>();
    p->LevelData = std::move(levelData);
    p->EnumGameOverType = enumGameOverType;
    p->StarCount = starCount;
    return p;
}

// Returns each field to its declared default; dropping LevelData stops an idle record from keeping
// the level data alive.
void UIGameOverFormOpenParam::Clear() {
    LevelData = {};
    EnumGameOverType = ::Varnel::EnumGameOverType::Fail;
    StarCount = 0;
}

}  // namespace Varnel
