/*
 * Runs a shooting hero whose attack is driven by animation. PlayAttackAnim rolls for the special
 * attacks and opens an action; a coroutine then plays one animation per shot, and the "attack"
 * event inside each animation creates the projectile. The last projectile takes the action's
 * completion with it, and if none did, the end of the animations closes the action. The bullet
 * slots under "bullets" are a display kept beside the numbers: a slot's own active flag means it
 * belongs to the magazine, its second child's flag means it is loaded.
 */
#include "GameMain/Scripts/Entity/EntityLogic/EntityUnit/EntityUnitCowboy.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "GameMain/Scripts/Entity/EntityData/EntityDataBallisticObject.h"
#include "GameMain/Scripts/Entity/EntityData/EntityDataBoomObject.h"
#include "GameMain/Scripts/Entity/EntityLogic/SpineUtility.h"
#include "GameMain/Scripts/Level/BattlingUnit.h"
#include "GameMain/Scripts/Level/LevelControl.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonEvent.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenOwnerScope.h"

namespace Varnel {

PLAT_REGISTER_COMPONENT(EntityUnitCowboy);

namespace {
constexpr int kReloadSound = 2052;
}

void EntityUnitCowboy::OnInit(void* userData) {
    EntityUnitLogicBase::OnInit(userData);
    bullets = transform()->Find("bullets");
}

// Gives null for a missing root or an index outside the children. Loops bounded by childCount can
// use the result directly; loops bounded by the magazine size must test it, as the magazine may be
// larger than the number of slots.
plat::Transform* EntityUnitCowboy::Slot(int i) const {
    return bullets && i >= 0 && i < bullets->childCount() ? bullets->GetChild(i) : nullptr;
}

void EntityUnitCowboy::OnShow(void* userData) {
    EntityUnitLogicBase::OnShow(userData);
    // The base leaves no unit data behind when it rejects the record, so nothing below may run in
    // that case.
    if (!unitData()) return;
    reloadBulletNum = unitData()->ReloadBulletNum();
    // Must be set before InitStartBullet and ArrangeBullets, which read the field and not the unit
    // data.
    magazineSize = unitData()->MagazineSize();
    levelControl_ = levelControl();
    UpdateStartBulletNum(unitData()->MagazineSize());
    SetBulletIconActive(magazineSize);
    InitStartBullet();
    ArrangeBullets();
    SpineUtility::Play(unitSpine, "idle", true);
}

// Switches slots on but none off, so slots beyond the count keep the state they had.
void EntityUnitCowboy::UpdateStartBulletNum(float startBulletNum) {
    for (int i = 0; bullets && i < bullets->childCount(); ++i) {
        if (i < startBulletNum) Slot(i)->gameObject()->SetActive(true);
    }
}

void EntityUnitCowboy::SetBulletIconActive(float startBulletNum) {
    for (int i = 0; bullets && i < bullets->childCount(); ++i) {
        plat::Transform* icon = Slot(i)->Find("icon");
        if (icon && i < startBulletNum) icon->gameObject()->SetActive(true);
    }
}

void EntityUnitCowboy::InitStartBullet() {
    for (int i = 0; bullets && i < bullets->childCount(); ++i) {
        // Sets the flag both ways, so slots left on by a larger magazine in an earlier show go off
        // here; the two calls before it in OnShow can't do that.
        Slot(i)->gameObject()->SetActive(i < magazineSize);
        // Every slot shows loaded at the start of a show.
        if (Slot(i)->childCount() > 1) Slot(i)->GetChild(1)->gameObject()->SetActive(true);
    }
}

// Centres the row on the parent's origin. Five bullets start at (1 - 5) * 0.15 * 0.5 = -0.3 and
// end at -0.3 + 4 * 0.15 = 0.3; a single bullet sits at 0.
void EntityUnitCowboy::ArrangeBullets() {
    const int n = static_cast<int>(magazineSize);
    for (int i = 0; i < n; ++i) {
        if (plat::Transform* s = Slot(i))
            s->SetLocalPosition({(1 - n) * BulletSpacing * 0.5f + i * BulletSpacing, 0, 0});
    }
}

int EntityUnitCowboy::LitBulletCount() const {
    int lit = 0;
    for (int i = 0; bullets && i < bullets->childCount(); ++i) {
        plat::Transform* s = Slot(i);
        // A slot counts when it is part of the magazine and its second child, the loaded picture,
        // is on. A slot without a second child is not counted.
        if (s->gameObject()->activeSelf() && s->childCount() > 1 &&
            s->GetChild(1)->gameObject()->activeSelf())
            ++lit;
    }
    return lit;
}

void EntityUnitCowboy::UnitMove(plat::Vector2 targetPos, bool isPlayer, bool, Completion onComplete) {
    if (!isPlayer) return;
    RunTo(targetPos, 0.8f, std::move(onComplete));
}

bool EntityUnitCowboy::IsThrowDynamite() const {
    return Roll(unitData()->ThrowDynamiteChance());
}

bool EntityUnitCowboy::IsBulletStorm() const {
    return Roll(unitData()->BulletStormChance());
}

// Both chances are rolled for every attack, and dynamite wins when both succeed. StartAction has
// to come before any animation, because the events of the animation take the completion it stores.
void EntityUnitCowboy::PlayAttackAnim(Completion onComplete, float, float) {
    isThrowDynamite = IsThrowDynamite();
    isBulletStorm = IsBulletStorm();
    StartAction(std::move(onComplete));
    if (isThrowDynamite) {
        PlayActionAnimation("skill_2", [this] {
            SpineUtility::Play(unitSpine, "idle", true);
            // Does nothing when the bomb took the completion on the way; otherwise it closes the
            // action here.
            EndIfNotHandedOver();
        });
        return;
    }
    // Has to be set before the routine starts: it is the loop's counter, and OnUnitEvent works out
    // the shot index from it.
    remainingShots = isBulletStorm ? BulletStormShots : static_cast<int>(unitData()->ProjectileNumber());
    StartRoutine(PerformMultiShotAttack(this));
}

plat::Coroutine EntityUnitCowboy::PerformMultiShotAttack(EntityUnitCowboy* self) {
    while (self->remainingShots > 0) {
        SpineUtility::PlaySound(self->heroNormalAtkSfx);
        const std::string name = self->isLeftAttack ? "attack_R" : "attack_L";
        // Flipped before the animation plays, so by the time the event fires isLeftAttack already
        // names the next hand. BallisticSlotName relies on this: "attack_R" fires from "bullet_1"
        // and "attack_L" from "bullet_2".
        self->isLeftAttack = !self->isLeftAttack;
        plat::TrackEntryHandle entry = SpineUtility::Play(self->unitSpine, name, false);
        if (entry) {
            // A named awaiter: a temporary holding a capturing lambda is destroyed twice by this compiler.
            plat::WaitUntil shotDone{[entry] { return entry->isComplete() || entry->hasEnded(); }};
            co_await shotDone;
        } else {
            // Without the animation there is nothing to wait on, so a fixed pause keeps the count
            // going down and the loop still ends.
            co_await plat::WaitForSeconds{0.2f};
        }
        // Lowered after the shot's animation is over, so that an event during the animation still
        // counts its own shot as remaining.
        --self->remainingShots;
        // A storm picks its target again after every third shot, when 9, 6, 3 and 0 shots remain,
        // so it can move on from its first target.
        if (self->isBulletStorm && self->remainingShots % 3 == 0 && self->levelControl_ &&
            !self->levelControl_->battlingData().enemyUnitsDic.Empty())
            self->UpdateTargetEntity();
    }
    SpineUtility::Play(self->unitSpine, "idle", true);
    // An empty magazine, a missing "attack" event or a shot without target still ends the attack.
    self->EndIfNotHandedOver();
}

void EntityUnitCowboy::OnUnitEvent(plat::TrackEntry&, const plat::SkeletonEvent& e) {
    if (e.name != "attack" || !unitData()) return;
    const int n = isBulletStorm ? BulletStormShots : static_cast<int>(unitData()->ProjectileNumber());
    const int created = isThrowDynamite ? 1 : n;
    // Turns the shots left into a zero-based index: with three shots, 3 - 3 = 0 for the first and
    // 3 - 1 = 2 for the last. Dynamite is a batch of one, so its index is 0.
    const int index = isThrowDynamite ? 0 : n - remainingShots;
    CreateCowboyBallisticEntity(created, index, currentOnComplete);
    if (unitData()->IsDiagonalShot() && !isThrowDynamite) CreateDiagonalShotBallisticEntity();
}

// The bonus grows with each shot of a batch: with 0.1 and an attack of 100, the shots do 110, 120
// and 130. A batch of one gets no bonus.
float EntityUnitCowboy::CalculateCowboyOverDriveAttack(float projectileNumber, int projectileIndex,
                                                       float originalAttack) const {
    const float overDrive = unitData()->OverDriveAttackAdded();
    if (projectileNumber > 1 && overDrive > 0)
        return (overDrive * (projectileIndex + 1) + 1) * originalAttack;
    return originalAttack;
}

void EntityUnitCowboy::CreateCowboyBallisticEntity(int created, int index, Completion) {
    // The target has to be settled before BossAttack is called, since the boss bonus depends on
    // it.
    if (!targetEntity) UpdateTargetEntity();
    if (!targetEntity) return;  // the shot routine ends the action when no shot took it
    const plat::Vector3 targetPoint = targetEntity->HitPointPosition();
    const plat::Vector3 start = ComputeBallisticStartPos();
    const float a = BossAttack(unitData()->Attack());
    std::vector<float> list;
    for (int i = 0; i < created; ++i) list.push_back(CalculateCowboyOverDriveAttack(created, i, a));
    // A storm drops the rising bonus: all its shots carry the plain attack.
    if (isBulletStorm) list.assign(created, a);
    const plat::Vector3 own = transform()->position();
    // Just the last shot of the batch takes the completion: of three, index 2 gives 3 == 2 + 1.
    // HandOver also marks the completion as taken, so calling it for an earlier shot would hand it
    // out too soon.
    Completion callback = created == index + 1 ? HandOver() : nullptr;
    CreateCowboyBallisticEntity(start, targetPoint,
                                plat::Vector2::Distance({own.x, own.y}, {targetPoint.x, targetPoint.y}),
                                index, list, targetEntity->Id(), callback);
}

void EntityUnitCowboy::CreateCowboyBallisticEntity(plat::Vector3 startPos, plat::Vector3 targetPos,
                                                   float distance, int projectileIndex,
                                                   const std::vector<float>& finalAttackList,
                                                   int targetEntityId, Completion callback) {
    LevelControl* control = levelControl();
    if (!control) return;
    if (isThrowDynamite) {
        // Dynamite works out its own damage and ignores the list: attack 100 at 2.5 is 250, before
        // any boss bonus.
        const float damage = BossAttack(unitData()->Attack() * unitData()->DynamiteDamagePercentage());
        const int kind = unitData()->Skill2BallisticIdEntityId();
        const plat::Vector2 bombAt = GetBombTargetPos();
        control->CreateBombEntity(kind,
                                  EntityDataBoomObject::Create(kind, *m_EntityDataUnit, Id(),
                                                               {startPos.x, startPos.y}, bombAt, damage, -1),
                                  std::move(callback));
        return;
    }
    const int kind = unitData()->BallisticEntityId();
    // An index outside the list falls back to the unit's plain attack.
    const float attack = projectileIndex >= 0 && projectileIndex < static_cast<int>(finalAttackList.size())
                             ? finalAttackList[projectileIndex]
                             : unitData()->Attack();
    control->CreateBallisticEntity(
        kind,
        EntityDataBallisticObject::Create(kind, *m_EntityDataUnit, Id(), targetEntityId,
                                          {startPos.x, startPos.y}, {targetPos.x, targetPos.y}, distance,
                                          attack),
        std::move(callback));
    // Storm shots leave the magazine display as it is; dynamite has already returned above.
    if (!isBulletStorm) UpdateRemainingBulletNum();
}

// Aims at the average x of the living table entries: enemies at 1, 2 and 6 give 3. With no enemy
// the point lies 3 units to the right of the hero.
plat::Vector2 EntityUnitCowboy::GetBombTargetPos() const {
    float sum = 0;
    int n = 0;
    if (LevelControl* control = levelControl()) {
        for (auto& [id, enemy] : control->battlingData().enemyUnitsDic) {
            if (!enemy) continue;
            sum += enemy->transform()->position().x;
            ++n;
        }
    }
    const float x = n > 0 ? sum / n : transform()->position().x + 3;
    return {x, transform()->localPosition().y};
}

// Finds the closest enemy on each side of the target, measured from the target and not from the
// hero. The target itself and enemies at exactly its height are left out, and a side without an
// enemy stays null.
EntityUnitCowboy::NearestEnemies EntityUnitCowboy::FindNearestEnemies() const {
    NearestEnemies out;
    LevelControl* control = levelControl();
    if (!control || !targetEntity) return out;
    const plat::Vector3 t = targetEntity->transform()->position();
    float above = std::numeric_limits<float>::max(), below = std::numeric_limits<float>::max();
    for (auto& [id, enemy] : control->battlingData().enemyUnitsDic) {
        if (!enemy || enemy == targetEntity) continue;
        const plat::Vector3 p = enemy->transform()->position();
        const float d = plat::Vector2::Distance({p.x, p.y}, {t.x, t.y});
        if (p.y > t.y && d < above) {
            above = d;
            out.aboveEnemy = enemy;
        } else if (p.y < t.y && d < below) {
            below = d;
            out.belowEnemy = enemy;
        }
    }
    return out;
}

// Positive degrees turn counter-clockwise: (1, 0) by 90 becomes about (0, 1).
plat::Vector2 EntityUnitCowboy::RotateVector2(plat::Vector2 v, float degrees) {
    const float r = degrees * 3.14159265f / 180.0f;
    return {v.x * std::cos(r) - v.y * std::sin(r), v.x * std::sin(r) + v.y * std::cos(r)};
}

std::pair<plat::Vector2, plat::Vector2> EntityUnitCowboy::CalculateBranchingPos(
    const NearestEnemies& enemies) const {
    const plat::Vector3 h = transform()->position();
    const plat::Vector3 t = targetEntity ? targetEntity->transform()->position() : h + plat::Vector3{1, 0, 0};
    plat::Vector2 u{t.x - h.x, t.y - h.y};
    const float len = std::sqrt(u.x * u.x + u.y * u.y + (t.z - h.z) * (t.z - h.z));
    // A target on top of the hero gives no direction; zero avoids a division by almost nothing,
    // and the side points then fall on the hero's own position.
    u = len > 1e-5f ? plat::Vector2{u.x / len, u.y / len} : plat::Vector2{0, 0};
    // Cosine and sine of 15 degrees. A side without an enemy gets a point 100 units out, turned by
    // that angle from the line to the target: for a line along (1, 0), about (96.6, 25.9) above
    // and (96.6, -25.9) below, relative to the hero.
    constexpr float c = 0.9659258f, s = 0.25881904f;
    auto point = [&](EntityUnitLogicBase* e, float sign) {
        if (e) {
            const plat::Vector3 p = e->HitPointPosition();
            return plat::Vector2{p.x, p.y};
        }
        const plat::Vector2 r{u.x * c - sign * u.y * s, sign * u.x * s + u.y * c};
        return plat::Vector2{h.x + 100 * r.x, h.y + 100 * r.y};
    };
    return {point(enemies.aboveEnemy, 1), point(enemies.belowEnemy, -1)};
}

void EntityUnitCowboy::CreateDiagonalShotBallisticEntity() {
    const NearestEnemies enemies = FindNearestEnemies();
    const auto [upper, lower] = CalculateBranchingPos(enemies);
    // Both side shots share one damage, with the boss bonus decided by the main target and not by
    // the enemy each is aimed at.
    const std::vector<float> list{BossAttack(unitData()->Attack())};
    const plat::Vector3 start = ComputeBallisticStartPos(), h = transform()->position();
    for (auto [point, enemy] : {std::pair{upper, enemies.aboveEnemy}, std::pair{lower, enemies.belowEnemy}}) {
        // The side shots get no completion, because the main shot alone may end the action. An id
        // of -1 stands for no target, as in the base.
        CreateCowboyBallisticEntity(start, {point.x, point.y, 0}, plat::Vector2::Distance({h.x, h.y}, point),
                                    0, list, enemy ? enemy->Id() : -1, nullptr);
    }
}

// Darkens the last loaded slot, so the row empties from its end towards its start. When all are
// dark nothing happens.
void EntityUnitCowboy::UpdateRemainingBulletNum() {
    for (int i = static_cast<int>(magazineSize) - 1; i >= 0; --i) {
        plat::Transform* s = Slot(i);
        if (s && s->childCount() > 1 && s->GetChild(1)->gameObject()->activeSelf()) {
            s->GetChild(1)->gameObject()->SetActive(false);
            return;
        }
    }
}

void EntityUnitCowboy::ReloadBullet(float bulletNum) {
    SpineUtility::PlaySound(kReloadSound);
    // The clamp keeps the display within the magazine: a reload of 8 into a magazine of 5 lights
    // five slots.
    const int k = std::clamp(static_cast<int>(bulletNum), 0, static_cast<int>(unitData()->MagazineSize()));
    plat::TweenOwnerScope scope(this);
    auto seq = plat::Tween::Sequence();
    for (int i = 0; i < k; ++i) {
        // The lights come on one after another, 0.15 seconds apart: three bullets at 0, 0.15 and
        // 0.3 seconds.
        seq->AppendCallback([this, i] {
            plat::Transform* s = Slot(i);
            if (s && s->childCount() > 1) s->GetChild(1)->gameObject()->SetActive(true);
        });
        seq->AppendInterval(0.15f);
    }
    // Takes effect at once, without waiting for the lights, so the next attack already fires this
    // many shots.
    unitData()->SetProjectileNumber(bulletNum);
}

void EntityUnitCowboy::UpdateMagazineSize(float value) {
    EntityUnitLogicBase::UpdateMagazineSize(value);
    // Stored before ArrangeBullets, which spaces the row by this field. The projectile number
    // follows too, so an attack fires as many shots as the magazine holds.
    magazineSize = value;
    UpdateStartBulletNum(value);
    ArrangeBullets();
    unitData()->SetProjectileNumber(value);
}

void EntityUnitCowboy::UpdateReloadBulletNum(float reloadBullets) {
    EntityUnitLogicBase::UpdateReloadBulletNum(reloadBullets);
    reloadBulletNum = reloadBullets;
}

void EntityUnitCowboy::AddBullet() {
    // Switches on the first slot that is off and stops there; with all slots on, the row is merely
    // laid out again.
    for (int i = 0; bullets && i < bullets->childCount(); ++i) {
        if (!Slot(i)->gameObject()->activeSelf()) {
            Slot(i)->gameObject()->SetActive(true);
            break;
        }
    }
    ArrangeBullets();
}

std::string EntityUnitCowboy::BallisticSlotName() const {
    if (isThrowDynamite) return "bullet";
    return isLeftAttack ? "bullet_2" : "bullet_1";
}

}  // namespace Varnel
