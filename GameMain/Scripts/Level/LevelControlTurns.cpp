/*
 * Runs a battle as alternating sides, one unit at a time, driven by callbacks instead of a loop.
 * Starting a side picks the unit its index names; that unit attacks or walks, and the callback at
 * the end of its animation or move re-enters the same side. Once the index passes the last unit,
 * the side ends, the indices reset and the other side starts after a short delay. The state shared
 * through battlingData() is the two indices, the unit tables and isAllTurnOver, which most steps
 * test first because a battle can end while a callback is pending.
 */
#include "GameMain/Scripts/Level/LevelControl.h"

#include <algorithm>
#include <cmath>

#include "GameMain/Scripts/Base/GameEntry.h"
#include "GameMain/Scripts/Data/DataBase.h"
#include "GameMain/Scripts/Data/Skill/DataSkill.h"
#include "GameMain/Scripts/Entity/EntityLogic/EntityBoomObject.h"
#include "GameMain/Scripts/Entity/EntityLogic/EntityUnit/EntityUnitCowboy.h"
#include "GameMain/Scripts/Entity/EntityLogic/EntityUnit/EntityUnitLogicBase.h"
#include "GameMain/Scripts/Entity/EntityLogic/EntityUnit/EntityUnitSunna.h"
#include "GameMain/Scripts/Entity/EntityLogic/SpineUtility.h"
#include "GameMain/Scripts/Level/BattlingUnit.h"
#include "GameMain/Scripts/Level/LevelControlDetail.h"
#include "GameMain/Scripts/Sound/SoundExtension.h"
#include "platform/core/Log.h"
#include "platform/framework/sound/SoundModule.h"

namespace Varnel {

using namespace LevelControlDetail;

// ---- Turn engine ---------------------------------------------------------------------------------

void LevelControl::InitTurnTeam() {
    LevelBattlingData& data = battlingData();
    data.isAllTurnOver = false;
    // The player's side acts first, and index 0 names the first unit to act on either side.
    data.isPlayerTurn = true;
    data.currentPlayerUnitIndex = 0;
    data.currentEnemyUnitIndex = 0;
}

void LevelControl::BeginBattle() {
    InitTurnTeam();
    StartNewTurn();
}

void LevelControl::StartNewTurn() {
    LevelBattlingData& data = battlingData();
    // This call arrives through a deferred callback, so the battle may have ended in the meantime.
    if (data.isAllTurnOver) return;
    // The count rises before the test, so MaxSidesPerLevel sides may start and the next attempt
    // ends the level as lost. A player side and an enemy side count as two. Without the limit, two
    // teams that can't defeat each other would keep the level running forever.
    if (++m_sidesThisLevel > MaxSidesPerLevel) {
        plat::Log::Error("Chapter {} wave {} level {} took more than {} sides: it ends as lost.",
                         m_levelInitData.currentChapter, m_levelInitData.currentWave,
                         m_levelInitData.currentLevelId, MaxSidesPerLevel);
        EndAllTurn(false);
        return;
    }
    if (data.isPlayerTurn)
        PlayerTurn();
    else
        EnemyTurn();
}

// Moves the index without starting anything. It is separate from ContinueSide because a unit may
// have to act again, or may have died, and in both cases the side goes on with the index
// unchanged.
void LevelControl::AdvanceIndex(bool isPlayer) {
    LevelBattlingData& data = battlingData();
    if (isPlayer)
        ++data.currentPlayerUnitIndex;
    else
        ++data.currentEnemyUnitIndex;
}

void LevelControl::AdvanceSide(bool isPlayer) {
    AdvanceIndex(isPlayer);
    ContinueSide(isPlayer);
}

// Re-enters the side at whatever unit the index names now. PlayerTurn and EnemyTurn notice by
// themselves that the index has run past the end, so callers need not check for the last unit.
void LevelControl::ContinueSide(bool isPlayer) {
    if (battlingData().isAllTurnOver) return;
    if (isPlayer)
        PlayerTurn();
    else
        EnemyTurn();
}

void LevelControl::PlayerTurn() {
    LevelBattlingData& data = battlingData();
    if (data.isAllTurnOver) return;
    // The table is read afresh on each entry, because units may have died since the previous
    // action.
    const std::vector<EntityUnitLogicBase*> units = data.playerUnitsDic.Values();
    const int count = static_cast<int>(units.size());
    if (data.currentPlayerUnitIndex >= count) {
        EndPlayerTurn();
        return;
    }
    // Player units act from the back of the table to the front: with 3 units, indices 0, 1 and 2
    // pick units[2], units[1] and units[0]. If units[2] dies while acting at index 0, the count
    // drops to 2 and index 0 picks units[1], so no unit is skipped.
    EntityUnitLogicBase* unit = units[count - 1 - data.currentPlayerUnitIndex];
    if (!unit) {
        plat::Log::Error("nextUnit is null");
        return;
    }
    EntityUnitLogicBase* target =
        FindNearestEntity(unit, false, unit->unitData() && unit->unitData()->IsAttackArcherFirst());
    // No target means there is nobody left to fight, so the battle ends as won.
    if (!target) {
        EndAllTurn(true);
        return;
    }
    unit->targetEntity = target;
    // attackDistance is in simulation units; dividing by the scale factor gives world units, as
    // the animation's back distance needs.
    const float backDistance = Round2(unit->attackDistance / ScaleFactor());
    UnitAttack(unit, target, true, backDistance, unit->transform()->position().y, false);
}

void LevelControl::EnemyTurn() {
    LevelBattlingData& data = battlingData();
    // Bombs and damage over time come before the first enemy acts. With no enemies left the other
    // branch is taken, where index 0 is already past the end of an empty table and the side ends.
    if (data.currentEnemyUnitIndex == 0 && !data.enemyUnitsDic.Empty())
        AttackBeforeEnemyTurn();
    else
        AttackBeforeEnemyTurnComplete();
}

void LevelControl::AttackBeforeEnemyTurn() {
    // The hero's type decides which of the two effects applies; they are never both handled in one
    // pass.
    if (dynamic_cast<EntityUnitCowboy*>(FirstPlayerUnit()))
        HandleBombLogic();
    else
        HandleDotLogic();
}

void LevelControl::HandleBombLogic() {
    LevelBattlingData& data = battlingData();
    // The bombs are copied out first, because the continuation clears bombEntityDic and the loop
    // must not depend on that table.
    std::vector<EntityBoomObject*> bombs;
    for (auto& [id, bomb] : data.bombEntityDic)
        if (bomb) bombs.push_back(bomb);
    if (bombs.empty()) {
        AttackBeforeEnemyTurnComplete();
        return;
    }
    auto* skills = Data::DataBase::GetModule<Data::DataSkill>();
    for (std::size_t i = 0; i < bombs.size(); ++i) {
        if (skills)
            if (plat::SoundModule* sound = GameEntry::Sound())
                SoundExtension::PlaySound(*sound, skills->GetSkillHitSfx(205));
        // Only the last bomb carries the continuation, so the enemy side resumes once however many
        // bombs explode. With three bombs, the first two get an empty function.
        const bool last = i + 1 == bombs.size();
        bombs[i]->PlayBoomAnim(last ? Guard([this] { AttackBeforeEnemyTurnComplete(); })
                                    : std::function<void()>());
    }
}

void LevelControl::HandleDotLogic() {
    std::vector<EntityUnitLogicBase*> enemies = battlingData().enemyUnitsDic.Values();
    std::vector<EntityUnitLogicBase*> dotted;
    // Only enemies with a remaining dotCount take damage. The count is read here but not lowered.
    for (auto it = enemies.rbegin(); it != enemies.rend(); ++it)
        if (*it && (*it)->dotInfo && (*it)->dotInfo->dotCount > 0) dotted.push_back(*it);
    if (dotted.empty()) {
        AttackBeforeEnemyTurnComplete();
        return;
    }
    for (std::size_t i = 0; i < dotted.size(); ++i) {
        EntityUnitLogicBase* enemy = dotted[i];
        // As with the bombs, one continuation for the whole group: giving it to each enemy would
        // start the enemy side several times over.
        const bool last = i + 1 == dotted.size();
        BIorF damage = enemy->dotInfo->damage;
        enemy->ReceiveMeleeDamage(
            damage, enemy->dotInfo->sourceEntity,
            last ? Guard([this] { AttackBeforeEnemyTurnComplete(); }) : std::function<void()>(), true);
    }
}

// Continues the enemy side once the damage before it is done, or directly when there was none. The
// enemies are read again here, since that damage may have removed some of them or ended the
// battle.
void LevelControl::AttackBeforeEnemyTurnComplete() {
    LevelBattlingData& data = battlingData();
    if (data.isAllTurnOver) return;
    data.bombEntityDic.Clear();
    const std::vector<EntityUnitLogicBase*> enemies = data.enemyUnitsDic.Values();
    if (data.currentEnemyUnitIndex >= static_cast<int>(enemies.size())) {
        EndEnemyTurn();
        return;
    }
    EntityUnitLogicBase* enemy = enemies[data.currentEnemyUnitIndex];
    if (!enemy) {
        plat::Log::Error("nextUnit is null");
        return;
    }
    // A frozen enemy ends the whole side, not just its own action: the enemies after it don't act
    // either. The pass still counts in turnCount, which is what lets the freeze run out.
    if (enemy->isFrozen) {
        ++data.turnCount;
        EndEnemyTurn();
    } else {
        EntityUnitLogicBase* target = FindNearestEntity(enemy, true, false);
        enemy->targetEntity = target;
        if (!target) {
            plat::Log::Warning("can't find the targetEntity");
            EndAllTurn(false);
            return;
        }
        float backDistance = 0;
        if (enemy->isMelee) {
            ++data.meleeAttackOrder;
            // Melee enemies that attack earlier get a larger back distance. With enemyMeleeCount
            // at 3, the first adds 2 * MeleeStandBack to its attack distance, the second 1 *
            // MeleeStandBack and the third nothing. ChangeTurnTeam sets the order back to 0 for
            // the next side.
            backDistance =
                Round2((enemy->attackDistance +
                        static_cast<float>(data.enemyMeleeCount - data.meleeAttackOrder) * MeleeStandBack) /
                       ScaleFactor());
        }
        // The 0 for backPosY has no effect: UnitAttack replaces it with the unit's own height
        // unless it is called after a walk.
        UnitAttack(enemy, target, false, backDistance, 0, false);
        // Counts enemy actions rather than sides, so two enemies acting in one side raise it by
        // two. The resets below compare it with fixed values.
        ++data.turnCount;
        ResetCallOfBeastEffect();
    }
    ResetWildRoarEffect();
}

// Attacks if the target is in range, otherwise walks. At a scale of 40, a world distance of 2.5 is
// 100 simulation units. With attackDistance 30 and moveSpeed 50 the gap is 70, so the unit walks
// 50 / 40 = 1.25 and its action ends. Next time the gap is 20, so it walks 0.5 and attacks in the
// same action.
void LevelControl::UnitAttack(EntityUnitLogicBase* source, EntityUnitLogicBase* target, bool isPlayer,
                              float backDistance, float backPosY, bool isMoveAttack) {
    const auto [direction, distance] = CalculateVector2BetweenEntities(source, target);
    const float scale = ScaleFactor();
    if (!isMoveAttack) source->nearestDistance = std::nearbyint(distance * scale);
    if (source->nearestDistance <= source->attackDistance) {
        // A successful roll is kept until ResetUnitAttackStatus clears it, so the follow-up
        // attacks of one series don't roll again.
        if (!source->canAttackTwice) source->canAttackTwice = CanAttackTwice(source);
        if (!isMoveAttack) backPosY = source->transform()->position().y;
        if (source->canAttackTwice && source->currentMultiAttackCount < source->multiAttackNum)
            PerformMultiAttack(source, isPlayer, backDistance, backPosY);
        else
            PerformSingleAttack(source, isPlayer, backDistance, backPosY);
        return;
    }
    const float gap = source->nearestDistance - source->attackDistance;
    const plat::Vector3 p = source->transform()->position();
    // The callbacks keep the id instead of the pointer, because the unit may be gone by the time
    // the move ends.
    const int serial = source->Id();
    if (gap > source->moveSpeed) {
        const float step = source->moveSpeed / scale;
        source->UnitMove({p.x + direction.x * step, p.y + direction.y * step}, isPlayer, false,
                         Guard([this, isPlayer] { AdvanceSide(isPlayer); }));
        return;
    }
    // The call after the walk passes isMoveAttack as true and skips measuring, so the distance is
    // set to exactly the attack range here. Otherwise the range test would see the old value and
    // the unit would walk again.
    source->nearestDistance = source->attackDistance;
    // The height from before the walk is kept as the one to go back to; after the walk it could no
    // longer be read from the unit.
    backPosY = p.y;
    const float step = gap / scale;
    source->UnitMove({p.x + direction.x * step, p.y + direction.y * step}, isPlayer, false,
                     Guard([this, serial, isPlayer, backDistance, backPosY] {
                         EntityUnitLogicBase* unit = GetUnit(serial);
                         EntityUnitLogicBase* target = unit ? unit->targetEntity : nullptr;
                         if (!unit || !target || !target->Available()) {
                             // The target left while the unit walked: the unit's action ends here.
                             AdvanceSide(isPlayer);
                             return;
                         }
                         UnitAttack(unit, target, isPlayer, backDistance, backPosY, true);
                     }));
}

bool LevelControl::CanAttackTwice(EntityUnitLogicBase* unit) {
    // With no enemy left there is nothing to strike twice, and no random number is drawn.
    return !battlingData().enemyUnitsDic.Empty() && RandomValue() < unit->attackTwiceChance;
}

void LevelControl::PerformSingleAttack(EntityUnitLogicBase* unit, bool isPlayer, float backDistance,
                                       float backPosY) {
    const int serial = unit->Id();
    unit->PlayAttackAnim(Guard([this, serial, isPlayer] {
                             if (EntityUnitLogicBase* u = GetUnit(serial)) {
                                 ResetUnitAttackStatus(u, isPlayer);
                             }
                             // A unit that died acting has left its side's table, and the units after it
                             // have moved up: the index already names the next one.
                             ContinueSide(isPlayer);
                         }),
                         backDistance, backPosY);
}

// Repeats by leaving the index alone. With multiAttackNum 2, the first attack raises the count to
// 1 and ContinueSide comes back to the same unit; the second raises it to 2, and the reset moves
// the index on.
void LevelControl::PerformMultiAttack(EntityUnitLogicBase* unit, bool isPlayer, float backDistance,
                                      float backPosY) {
    const int serial = unit->Id();
    unit->PlayAttackAnim(
        Guard([this, serial, isPlayer] {
            EntityUnitLogicBase* u = GetUnit(serial);
            if (!u) {
                // Died acting: the index already names the next unit (see PerformSingleAttack).
                ContinueSide(isPlayer);
                return;
            }
            ++u->currentMultiAttackCount;
            if (u->currentMultiAttackCount >= u->multiAttackNum) ResetUnitAttackStatus(u, isPlayer);
            // The reset above clears canAttackTwice after the final attack, so the text appears
            // only when another attack of the series is still to come.
            if (u->canAttackTwice && !battlingData().enemyUnitsDic.Empty()) {
                EnumAttackTextType kind = EnumAttackTextType::MultiAttack;
                if (dynamic_cast<EntityUnitCowboy*>(u))
                    kind = EnumAttackTextType::DoubleShot;
                else if (dynamic_cast<EntityUnitSunna*>(u) && u->unitData() && u->unitData()->IsMulticast())
                    kind = EnumAttackTextType::DualAttack;
                u->CreateAttackText(BIorF(1.0f), kind);
            }
            ContinueSide(isPlayer);
        }),
        backDistance, backPosY);
}

// Closes a unit's attack series and moves the index on, unless canAttackOnceMore grants an extra
// action. That flag is used up here, and the early return leaves the index on the same unit.
void LevelControl::ResetUnitAttackStatus(EntityUnitLogicBase* unit, bool isPlayer) {
    unit->currentMultiAttackCount = 0;
    unit->canAttackTwice = false;
    unit->ballisticIndex = 0;
    if (unit->canAttackOnceMore) {
        unit->canAttackOnceMore = false;
        if (!battlingData().enemyUnitsDic.Empty())
            unit->CreateAttackText(BIorF(1.0f), EnumAttackTextType::Fury);
        return;
    }
    AdvanceIndex(isPlayer);
}

void LevelControl::EndPlayerTurn() {
    LevelBattlingData& data = battlingData();
    if (!data.enemyUnitsDic.Empty()) {
        data.isAllTurnOver = false;
    } else {
        EndAllTurn(true);
    }
    // Has no effect when the battle is already marked as over.
    ChangeTurnTeam();
}

void LevelControl::EndEnemyTurn() {
    LevelBattlingData& data = battlingData();
    if (!data.playerUnitsDic.Empty()) {
        data.isAllTurnOver = false;
        auto* cowboy = dynamic_cast<EntityUnitCowboy*>(FirstPlayerUnit());
        // No reload while either special state is active. The amount is capped by the magazine: a
        // reload of 8 with a magazine of 6 gives 6, a reload of 4 gives 4.
        if (cowboy && !cowboy->isThrowDynamite && !cowboy->isBulletStorm && cowboy->unitData())
            ResetCowBoyBullet(
                cowboy, std::min(cowboy->unitData()->ReloadBulletNum(), cowboy->unitData()->MagazineSize()));
    } else {
        EndAllTurn(false);
    }
    ChangeTurnTeam();
}

void LevelControl::ChangeTurnTeam() {
    LevelBattlingData& data = battlingData();
    if (data.isAllTurnOver) return;
    data.currentEnemyUnitIndex = 0;
    data.currentPlayerUnitIndex = 0;
    data.meleeAttackOrder = 0;
    data.isPlayerTurn = !data.isPlayerTurn;
    // The next side starts from a deferred call, not from inside the last unit's callback, so the
    // sides don't nest ever deeper on the call stack.
    Defer(0.1f, Guard([this] { StartNewTurn(); }), true);
}

void LevelControl::ResetCowBoyBullet(EntityUnitLogicBase* cowboy, float reloadBulletNum) {
    cowboy->ReloadBullet(reloadBulletNum);
    cowboy->CreateAttackText(BIorF(1.0f), EnumAttackTextType::Reload);
}

void LevelControl::ResetWildRoarEffect() {
    LevelBattlingData& data = battlingData();
    // Acts only on the pass where the count is exactly 2. Counting from 0, a frozen side raises it
    // to 1 and stays frozen; the next one raises it to 2 and the enemies thaw.
    if (data.turnCount != 2) return;
    for (auto& [id, unit] : data.playerUnitsDic)
        if (unit && unit->unitData()) unit->unitData()->SetWildRoarDamageAddition(0);
    // The speed toggle rewrites time scales: the freeze is a flag, and thawing re-applies the battle's speed.
    for (auto& [id, enemy] : data.enemyUnitsDic) {
        if (!enemy) continue;
        enemy->isFrozen = false;
        // A paused enemy stays at time scale 0 when it thaws; others take up the current battle
        // speed.
        if (enemy->unitSpine)
            SpineUtility::SetTimeScale(enemy->unitSpine, enemy->IsPause() ? 0.0f : enemy->speedUpRate);
    }
}

void LevelControl::ResetCallOfBeastEffect() {
    LevelBattlingData& data = battlingData();
    // The damage bonus ends on the pass that brings the count to exactly 3, one enemy action later
    // than the effect above.
    if (data.turnCount != 3) return;
    for (auto& [id, unit] : data.playerUnitsDic)
        if (unit && unit->unitData()) unit->unitData()->SetCallOfBeastDamageAddition(0);
}

}  // namespace Varnel
