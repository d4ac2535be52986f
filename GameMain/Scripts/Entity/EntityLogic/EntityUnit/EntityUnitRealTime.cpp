#include "GameMain/Scripts/Entity/EntityLogic/EntityUnit/EntityUnitRealTime.h"

#include "GameMain/Scripts/Entity/EntityLogic/SpineUtility.h"
#include "GameMain/Scripts/Level/BattlingUnit.h"
#include "platform/engine/GameObject.h"

namespace Varnel {

void EntityUnitRealTime::OnShow(void* userData) {
    EntityUnitLogicBase::OnShow(userData);
    if (!unitData()) return;
    if (ActivateAtShow()) gameObject()->SetActive(true);
    CreateFsm();
}

void EntityUnitRealTime::OnHide(bool isShutdown, void* userData) {
    EntityUnitLogicBase::OnHide(isShutdown, userData);
    DestroyFsm();
}

void EntityUnitRealTime::PlayBody(const std::string& name, bool loop, bool scaled) {
    plat::TrackEntryHandle entry = SpineUtility::Play(unitSpine, name, loop);
    if (entry && scaled && unitData() && unitData()->BaseAttackSpeed() > 0)
        entry->SetTimeScale(unitData()->AttackSpeed() / unitData()->BaseAttackSpeed());
}

bool EntityUnitRealTime::HasBody(const std::string& name) const {
    return SpineUtility::HasAnimation(unitSpine, name);
}

}  // namespace Varnel
