/*
 * Plays a ranged enemy's attack and turns the animation's "attack" events into shots.
 * PlayAttackAnim stores the completion through StartAction, and OnUnitEvent then chooses between
 * the boss salvo, a special handler and a normal batch. The shot that should end the attack
 * receives HandOver(); if none took it by the animation's end, EndIfNotHandedOver closes the
 * attack instead.
 */
#include "GameMain/Scripts/Entity/EntityLogic/EntityUnit/EntityUnitRanged.h"

#include <fmt/format.h>

#include "GameMain/Scripts/Entity/EntityData/EntityDataBallisticUp.h"
#include "GameMain/Scripts/Entity/EntityData/EntityDataBoomObject.h"
#include "GameMain/Scripts/Entity/EntityLogic/SpineUtility.h"
#include "GameMain/Scripts/Level/BattlingUnit.h"
#include "GameMain/Scripts/Level/LevelControl.h"
#include "platform/engine/Transform.h"
#include "platform/skeleton/SkeletonEvent.h"

namespace Varnel {

PLAT_REGISTER_COMPONENT(EntityUnitRanged);

void EntityUnitRanged::OnShow(void* userData) {
    EntityUnitLogicBase::OnShow(userData);
    // A reused salvo boss starts its count afresh.
    currentAttackCount = 0;
    InitEnemySpecialAttackHandlers();
    SpineUtility::Play(unitSpine, "idle", true);
}

void EntityUnitRanged::OnHide(bool isShutdown, void* userData) {
    EntityUnitLogicBase::OnHide(isShutdown, userData);
}

// Maps unit ids to their special shots. The lambdas capture this, so they act on this entity's
// current target and data when called.
void EntityUnitRanged::InitEnemySpecialAttackHandlers() {
    enemySpecialAttackHandlers = {{605, [this] { CreateBombBallisticEntity(); }},
                                  {302, [this] { CreateUpBallisticEntity(); }},
                                  {304, [this] { CreateUpBallisticEntity(); }}};
}

// Only the enemy side runs; for a player-side call onComplete is not called, so nothing may wait
// on it.
void EntityUnitRanged::UnitMove(plat::Vector2 targetPos, bool isPlayer, bool, Completion onComplete) {
    if (isPlayer) return;
    RunTo(targetPos, 0.8f, std::move(onComplete));
}

void EntityUnitRanged::PlayAttackAnim(Completion onComplete, float, float) {
    StartAction(std::move(onComplete));
    std::string name = "attack";
    // Skin 3 looks for "attack03" and falls back to "attack" when the skeleton lacks it.
    if (skinNameInt != 0) {
        const std::string skinned = fmt::format("attack{:02d}", skinNameInt);
        if (SpineUtility::HasAnimation(unitSpine, skinned)) name = skinned;
    }
    PlayActionAnimation(name, [this] {
        SpineUtility::Play(unitSpine, "idle", true);
        EndIfNotHandedOver();
    });
}

void EntityUnitRanged::OnUnitEvent(plat::TrackEntry&, const plat::SkeletonEvent& e) {
    if (e.name != "attack" || !unitData()) return;
    SpineUtility::PlaySound(monsterNormalAtkSfx);
    if (unitData()->UnitId() == SalvoBossId) {
        Completion completion;
        // Events one to four send shots with an empty completion. The fifth makes 5 > 4, takes the
        // completion and restarts the count, so the attack waits for the last shot.
        if (++currentAttackCount > Enemy10BossBallisticCount - 1) {
            completion = HandOver();
            currentAttackCount = 0;
        }
        CreateBallisticEntity(unitData()->Attack(), completion);
        return;
    }
    HandleSpecialAttack();
}

void EntityUnitRanged::HandleSpecialAttack() {
    auto it = enemySpecialAttackHandlers.find(unitId);
    if (it != enemySpecialAttackHandlers.end()) {
        it->second();
    } else {
        CreateBallisticEntity(unitData()->Attack(), HandOver());
    }
}

// Without a target the shot still needs an end point, so it aims 20 units to the left of the
// shooter.
plat::Vector3 EntityUnitRanged::TargetPosition() const {
    if (targetEntity) return targetEntity->transform()->position();
    return transform()->position() + plat::Vector3{-20.0f, 0, 0};
}

void EntityUnitRanged::CreateBombBallisticEntity() {
    LevelControl* control = levelControl();
    // Tries once more to find a target; if that fails, the record carries -1 as target id and the
    // fallback position.
    if (!targetEntity) UpdateTargetEntity();
    const int id = unitData()->BallisticEntityId();
    const plat::Vector3 start = ComputeBallisticStartPos(), target = TargetPosition();
    auto* record =
        EntityDataBoomObject::Create(id, *m_EntityDataUnit, Id(), {start.x, start.y}, {target.x, target.y},
                                     unitData()->Attack(), targetEntity ? targetEntity->Id() : -1);
    control->CreateBombEntity(id, record, HandOver());
}

void EntityUnitRanged::CreateUpBallisticEntity() {
    LevelControl* control = levelControl();
    if (!targetEntity) UpdateTargetEntity();
    const int id = unitData()->BallisticEntityId();
    const plat::Vector3 target = TargetPosition();
    // Start and end are both the target's position, unlike the bomb, which starts from
    // ComputeBallisticStartPos.
    auto* record =
        EntityDataBallisticUp::Create(id, *m_EntityDataUnit, Id(), {target.x, target.y}, {target.x, target.y},
                                      unitData()->Attack(), targetEntity ? targetEntity->Id() : -1);
    control->CreatUpEntity(id, record, HandOver());
}

// Skin 3 on a skeleton without a plain "attack" gives "bullet3"; the number is not padded here as
// it is in "attack03".
std::string EntityUnitRanged::BallisticSlotName() const {
    if (skinNameInt != 0 && !SpineUtility::HasAnimation(unitSpine, "attack"))
        return fmt::format("bullet{}", skinNameInt);
    return "bullet";
}

}  // namespace Varnel
