#include "GameMain/Scripts/Entity/EntityLogic/EntityUnit/EntityUnitArcher.h"

#include <cmath>

#include "GameMain/Scripts/Entity/EntityLogic/SpineUtility.h"
#include "GameMain/Scripts/Level/BattlingUnit.h"
#include "platform/core/Random.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Transform.h"
#include "platform/skeleton/SkeletonEvent.h"

namespace Varnel {

PLAT_REGISTER_COMPONENT(EntityUnitArcher);

void EntityUnitArcher::PlayMove() {
    PlayBody("move", true, false);
}

void EntityUnitArcher::PlayAnticipation() {
    EntityUnitLogicBase::PlayAnticipation();
    if (unitData() && unitData()->AttackSpeed() > 0) strikeDuration = 1 / unitData()->AttackSpeed();
    if (HasBody("anticipation")) {
        PlayBody("anticipation", false, true);
    } else {
        stateToggles.Anticipation2Strike = true;
    }
}

void EntityUnitArcher::PlayStrike() {
    PlayBody("atk", false, true);
}

void EntityUnitArcher::StopStrike() {
    PlayBody("move", true, false);
}

void EntityUnitArcher::PlayRecovery() {
    if (HasBody("recovery")) PlayBody("recovery", false, true);
}

void EntityUnitArcher::OnUnitEvent(plat::TrackEntry& trackEntry, const plat::SkeletonEvent& e) {
    if (trackEntry.name() != "atk" || e.name != "atk") return;
    ++atkEventCount;
    CreateBallisticEntity(static_cast<float>(atkEventCount), nullptr);
}
}  // namespace Varnel
