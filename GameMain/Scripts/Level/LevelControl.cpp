/*
 * Builds and tears down the battle controller and serves its entities: showing them, finding
 * targets, and removing the dead. A projectile request runs through ShowProjectile, which wraps
 * the completion in Once and ties it to the first hit, while a watchdog polled by CheckStall ends
 * a silent wait. Delayed work goes through Defer, which marks it as this controller's, so Clear
 * can cancel it in one call. Units enter the side tables when their entity is shown and leave them
 * in RemoveUnit. Much of the code tolerates a missing loader or missing battle data, the state
 * Clear leaves behind.
 */
#include "GameMain/Scripts/Level/LevelControl.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <type_traits>

#include "GameMain/Scripts/Camera/CameraControl.h"
#include "GameMain/Scripts/Data/DataBase.h"
#include "GameMain/Scripts/Data/Player/DataPlayer.h"
#include "GameMain/Scripts/Definition/EnumEntity.h"
#include "GameMain/Scripts/Definition/EnumUIForm.h"
#include "GameMain/Scripts/Entity/EntityData/EntityDataAttackText.h"
#include "GameMain/Scripts/Entity/EntityData/EntityDataBallisticObject.h"
#include "GameMain/Scripts/Entity/EntityData/EntityDataBallisticUp.h"
#include "GameMain/Scripts/Entity/EntityData/EntityDataBoomObject.h"
#include "GameMain/Scripts/Entity/EntityData/EntityDataDeathUnit.h"
#include "GameMain/Scripts/Entity/EntityData/EntityDataFallDown.h"
#include "GameMain/Scripts/Entity/EntityData/EntityDataUnit.h"
#include "GameMain/Scripts/Entity/EntityLogic/EntityBallisticObject.h"
#include "GameMain/Scripts/Entity/EntityLogic/EntityBallisticUp.h"
#include "GameMain/Scripts/Entity/EntityLogic/EntityBoomObject.h"
#include "GameMain/Scripts/Entity/EntityLogic/EntityFallDown.h"
#include "GameMain/Scripts/Entity/EntityLogic/EntityUnit/EntityUnitLogicBase.h"
#include "GameMain/Scripts/Extension/EntityExtension.h"
#include "GameMain/Scripts/Extension/EntityLoader.h"
#include "GameMain/Scripts/Level/BallLevelPhase.h"
#include "GameMain/Scripts/Level/BattlingPet.h"
#include "GameMain/Scripts/Level/BattlingUnit.h"
#include "GameMain/Scripts/Level/LevelManager.h"
#include "GameMain/Scripts/UI/UIOpenParam/UISelectSkillParam.h"
#include "platform/core/Log.h"
#include "platform/core/MainLoop.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/framework/entity/Entity.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenOwnerScope.h"

namespace Varnel {

// The controller comes from a pool and may have served an earlier battle. The loader and the
// battle data are made anew, and the state is set to Stop here because Clear leaves it as it was.
LevelControl* LevelControl::Create() {
    auto* control = plat::ReferencePool::Acquire<LevelControl>();
    control->m_EntityLoader = EntityLoader::Create(control);
    control->m_LevelBattlingData = std::make_unique<LevelBattlingData>();
    control->m_battleState = BattleState::Stop;
    return control;
}

// The hooks hold a raw pointer to the controller, and the completion hook uses the battle data
// unchecked. Clear therefore destroys the ball phase before it drops that data.
LevelControl* LevelControl::Create(plat::GameObject* levelManagerObject, plat::GameObject* cameraObject) {
    LevelControl* control = Create();
    control->m_levelManagerObject = levelManagerObject;
    control->m_cameraObject = cameraObject;
    LevelManager* manager = control->levelManager();
    BallLevelPhase::Controller hooks;
    hooks.ballLevelMap = manager ? manager->BallLevelMap() : nullptr;
    // The battle owns its camera moves: clearing the battle stops one still running, or it would carry
    // the reset camera away.
    hooks.moveDownCamera = [control] {
        plat::TweenOwnerScope scope(control);
        if (CameraControl* cam = control->cameraControl()) cam->MoveDownCamera();
    };
    hooks.moveUpCamera = [control] {
        plat::TweenOwnerScope scope(control);
        if (CameraControl* cam = control->cameraControl()) cam->MoveUpCamera();
    };
    // Without a player unit the position is the world origin, not an error.
    hooks.firstPlayerUnitPosition = [control] {
        EntityUnitLogicBase* first = control->FirstPlayerUnit();
        return first ? first->transform()->position() : plat::Vector3{};
    };
    // Each showing of the multiplier uses up one wave of the first player unit's bonus. The test
    // above zero stops the count there: 2 becomes 1, then 0, and stays 0.
    hooks.onBonusMultiplierShown = [control] {
        EntityUnitLogicBase* first = control->FirstPlayerUnit();
        BattlingUnit* record = first ? first->unitData() : nullptr;
        if (record && record->BonusMultiplierWaveCount() > 0)
            record->SetBonusMultiplierWaveCount(record->BonusMultiplierWaveCount() - 1);
    };
    // The count goes up before the parameter is built, so the first finished ball level of a fresh
    // battle passes 1, not 0. The level number handed to the hook is not used.
    hooks.onBallLevelComplete = [control](int) {
        LevelBattlingData& data = control->battlingData();
        ++data.selectCardCount;
        control->OpenForm(static_cast<int>(EnumUIForm::UISelectSkillForm),
                          UISelectSkillParam::Create(data.playerUnitIds, data.selectCardCount, false, false));
    };
    control->m_BallLevelPhase = std::make_unique<BallLevelPhase>(std::move(hooks));
    return control;
}

// The order matters: events and delayed calls stop first, then the entities go, and only then the
// data they point to.
void LevelControl::Clear() {
    Unsubscribe();
    // Raised rather than zeroed, so that a number remembered by an older continuation no longer
    // matches: one that kept 3 fails IsCurrentBattle once this is 4.
    ++m_battleSerial;
    // Drops what Defer has queued, including stall checks and death steps; those callbacks capture
    // this controller and would otherwise run against cleared data.
    plat::Tween::KillOwner(this);
    m_BallLevelPhase.reset();
    if (m_EntityLoader) {
        // Hiding has to come before the unit records are cleared below, since units keep raw
        // pointers to their records until they hide.
        m_EntityLoader->HideAllEntity();
        plat::ReferencePool::Release(m_EntityLoader);
        m_EntityLoader = nullptr;
    }
    m_LevelBattlingData.reset();
    m_unitRecords.clear();
    m_petRecords.clear();
    m_levelManagerObject = nullptr;
    m_cameraObject = nullptr;
    m_levelInitData = {};
    m_pause = false;
    m_sidesThisLevel = 0;
    m_lastOpenedForm = 0;
    m_openedFormCount = 0;
}

plat::Entity* LevelControl::GetEntity(int serialId) const {
    return m_EntityLoader ? m_EntityLoader->GetEntity(serialId) : nullptr;
}

EntityUnitLogicBase* LevelControl::GetUnit(int serialId) const {
    plat::Entity* e = GetEntity(serialId);
    return e ? dynamic_cast<EntityUnitLogicBase*>(e->Logic()) : nullptr;
}

void LevelControl::HideEntity(int serialId) {
    if (m_EntityLoader) m_EntityLoader->HideEntity(serialId);
}

void LevelControl::HideAllEntity() {
    if (m_EntityLoader) m_EntityLoader->HideAllEntity();
}

// Asks the loader to hide each enemy but takes no entry out of the table itself, and spawns no
// balls; RemoveUnit is the path for a death.
void LevelControl::ClearEnemy() {
    if (!m_LevelBattlingData) return;
    for (int id : m_LevelBattlingData->enemyUnitsDic.Keys()) HideEntity(id);
}

void LevelControl::ClearPlayer() {
    if (!m_LevelBattlingData) return;
    for (int id : m_LevelBattlingData->playerUnitsDic.Keys()) HideEntity(id);
}

plat::Transform* LevelControl::GetDefaultTargetPoint() const {
    LevelManager* manager = levelManager();
    return manager ? manager->GetDefaultTargetPoint() : nullptr;
}

// Clamps the circle's centre to the box to get the nearest box point, then subtracts the radius.
// For a 4 x 2 box and a circle of radius 1 at (5, 0), the nearest point is (2, 0) and the gap is 3
// - 1 = 2. A centre inside the box gives -r, however deep it lies. The sides must not be negative,
// as std::clamp needs ordered limits.
float LevelControl::Collision(float ox, float oy, float w, float h, float r) {
    const float cx = std::clamp(ox, -w / 2, w / 2), cy = std::clamp(oy, -h / 2, h / 2);
    return std::hypot(ox - cx, oy - cy) - r;
}

bool LevelControl::IsInCameraView(float x, float y) const {
    plat::Camera* cam = plat::Camera::main();
    if (!cam) return true;  // nothing to leave
    const plat::Vector3 v = cam->WorldToViewportPoint({x, y, 0.0f});
    return v.x > 0 && v.x < 1 && v.y > 0 && v.y < 1;
}

// Gathers candidates by the kind of search, then takes the closest available one by the distance
// between hit points. An enemy source searches the player side and ignores isFindArcherEnemy. The
// result is null when no candidate is available.
EntityUnitLogicBase* LevelControl::FindNearestEntity(const EntityUnitLogicBase* source,
                                                     bool isSourceEntityEnemy, bool isFindArcherEnemy) const {
    if (!m_LevelBattlingData) return nullptr;
    std::vector<EntityUnitLogicBase*> candidates;
    if (isSourceEntityEnemy) {
        for (auto& [id, unit] : m_LevelBattlingData->playerUnitsDic) candidates.push_back(unit);
    } else if (isFindArcherEnemy) {
        for (auto& [id, unit] : m_LevelBattlingData->enemyUnitsDic) {
            if (unit && !unit->isMelee) candidates.push_back(unit);
        }
        // With no ranged enemy in the table, the archer search widens to all enemies instead of
        // returning nothing.
        if (candidates.empty()) {
            for (auto& [id, unit] : m_LevelBattlingData->enemyUnitsDic) candidates.push_back(unit);
        }
    } else {
        for (auto& [id, unit] : m_LevelBattlingData->enemyUnitsDic) {
            if (unit && !unit->isEntityDie) candidates.push_back(unit);
        }
    }
    EntityUnitLogicBase* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (EntityUnitLogicBase* unit : candidates) {
        if (!unit || unit == source || !unit->Available()) continue;
        // A null source makes every distance 0, so the first available candidate wins. The strict
        // comparison below also gives ties to the earlier slot.
        const float d = CalculateVector2BetweenEntities(source, unit).second;
        if (d < bestDistance) {
            bestDistance = d;
            best = unit;
        }
    }
    return best;
}

EntityUnitLogicBase* LevelControl::FindHighestHealthEnemy() const {
    EntityUnitLogicBase* best = nullptr;
    if (!m_LevelBattlingData) return nullptr;
    for (auto& [id, unit] : m_LevelBattlingData->enemyUnitsDic) {
        // The first unit that is not null is taken whatever its health, and a later one must be
        // strictly higher to replace it, so equal health keeps the earlier slot.
        if (unit && (!best || unit->health.f > best->health.f)) best = unit;
    }
    return best;
}

// The two results rest on different points: the direction uses the transforms, the distance uses
// the hit points. Transforms at (0, 0) and (3, 4) give the direction (0.6, 0.8), while the
// distance is 5 only if the hit points lie equally far apart. Depth is ignored in both.
std::pair<plat::Vector2, float> LevelControl::CalculateVector2BetweenEntities(
    const EntityUnitLogicBase* source, const EntityUnitLogicBase* target) {
    if (!target || !source) return {{0, 0}, 0.0f};
    const plat::Vector3 s = source->transform()->position(), t = target->transform()->position();
    plat::Vector2 dir{t.x - s.x, t.y - s.y};
    const float len = dir.magnitude();
    // Nearly coincident transforms give a zero direction, which avoids dividing by a length of
    // almost nothing.
    dir = len > 0.00001f ? plat::Vector2{dir.x / len, dir.y / len} : plat::Vector2{0, 0};
    if (!target->beHitPoint) plat::Log::Warning("targetEntity.beHitPoint is null");
    const plat::Vector3 a = source->HitPointPosition(), b = target->HitPointPosition();
    return {dir, plat::Vector2::Distance({a.x, a.y}, {b.x, b.y})};
}

// The scope makes this controller the owner of the tween created inside it; KillOwner in Clear
// relies on that to cancel the call.
void LevelControl::Defer(float seconds, std::function<void()> fn, bool realTime) {
    plat::TweenOwnerScope scope(this);
    plat::Tween::DelayedCall(seconds, std::move(fn), realTime);
}

namespace {
double GameNow() {
    plat::MainLoop* loop = plat::MainLoop::Current();
    return loop ? loop->Time().time : 0.0;
}
}  // namespace

void StallWatch::Feed() {
    m_lastSign = GameNow();
}

// The queued check holds a shared pointer, so the watch lives on even if the caller drops its own.
// Feeding it here starts the count at the moment of creation.
std::shared_ptr<StallWatch> LevelControl::WatchForStall(std::string what, std::function<void()> onStall) {
    auto watch = std::make_shared<StallWatch>();
    watch->m_what = std::move(what);
    watch->m_onStall = std::move(onStall);
    watch->Feed();
    Defer(StallTimeout, [this, watch] { CheckStall(watch); });
    return watch;
}

// Rather than polling every frame, each check sleeps for just the time still missing. With a
// time-out of 3 s, a watch made at 10 and fed at 11 is checked at 13, finds 2 s of quiet, and is
// checked again at 14.
void LevelControl::CheckStall(const std::shared_ptr<StallWatch>& watch) {
    if (watch->m_over) {
        // Letting go of the callback frees what it captured, since others may still hold the
        // watch.
        watch->m_onStall = nullptr;
        return;
    }
    // A check that falls in a pause counts as a sign of life, so the wait gets a full time-out
    // again instead of expiring while the battle stands still.
    if (m_pause) watch->Feed();
    const double quiet = GameNow() - watch->m_lastSign;
    // The small tolerance keeps rounding from leaving a sliver of time that would queue another,
    // almost empty wait.
    if (quiet + 1e-4 < StallTimeout) {
        Defer(static_cast<float>(StallTimeout - quiet), [this, watch] { CheckStall(watch); });
        return;
    }
    watch->m_over = true;
    plat::Log::Warning("{} showed no sign of life for {} s: it ends now and the battle goes on.",
                       watch->m_what, StallTimeout);
    // The watch is marked over and its callback moved out before the call, because the callback
    // may reach back to this same watch, as the one from Once does when it ends it.
    std::function<void()> onStall = std::move(watch->m_onStall);
    if (onStall) onStall();
}

// Wraps a completion so that the hit and the watchdog can both call it while it runs once. A null
// completion gives null back, starts no watch and leaves watchOut untouched.
std::function<void()> LevelControl::Once(std::function<void()> onComplete, int entityId,
                                         std::shared_ptr<StallWatch>* watchOut) {
    if (!onComplete) return nullptr;
    // Kept on the heap because std::function copies its target: the copies held by the hit handler
    // and the watchdog must see the same flag.
    auto done = std::make_shared<bool>(false);
    // The watch keeps the completion, the completion only a weak link back (no cycle).
    auto watch = std::make_shared<std::weak_ptr<StallWatch>>();
    // The watch needs this callback to exist first, so the callback captures an empty cell that is
    // filled in after WatchForStall returns. The flag is set before fn runs, which makes a nested
    // call return at once.
    auto once = [done, watch, fn = std::move(onComplete)] {
        if (*done) return;
        *done = true;
        if (auto w = watch->lock()) w->End();
        fn();
    };
    // A shot that never reports (it can not hit and never leaves the view, or its data is broken) must not
    // stall the turn.
    std::shared_ptr<StallWatch> w = WatchForStall(fmt::format("The shot of entity id {}", entityId), once);
    *watch = w;
    if (watchOut) *watchOut = w;
    return once;
}

// Takes over the record: it goes back to its pool here when the shot can not be shown, and
// otherwise passes to the loader with the show request. The watchdog starts before the request, so
// it also covers an entity that never appears.
template <class Logic>
void LevelControl::ShowProjectile(int entityId, const std::string& logicType, plat::IReference* record,
                                  std::function<void()> onComplete, std::function<void(Logic*)> onShown) {
    // A shot shown is a sign of life of the action that fired it (a volley's shots come 0.2 s apart).
    int shooter = 0;
    // The shooter's id sits in two record types, tried in turn. Any other record, or null, leaves
    // it at 0.
    if (auto* straight = dynamic_cast<EntityDataBallisticObject*>(record)) {
        shooter = straight->SourceEntityId;
    } else if (auto* other = dynamic_cast<EntityDataProjectile*>(record)) {
        shooter = other->SourceEntityId;
    }
    if (EntityUnitLogicBase* unit = GetUnit(shooter)) unit->FeedAction();
    std::shared_ptr<StallWatch> watch;
    std::function<void()> once = Once(std::move(onComplete), entityId, &watch);
    // Without a logic class or an entity row nothing would ever show, so the action ends here.
    if (logicType.empty() || !m_EntityLoader || !EntityExtension::HasEntityRow(entityId)) {
        plat::Log::Error("Can not show projectile entity id '{}'; its action completes without it.",
                         entityId);
        if (record) plat::ReferencePool::Release(record);
        if (once) Defer(0.0f, once);
        return;
    }
    m_EntityLoader->ShowEntity(
        entityId, logicType,
        [once, onShown, watch](plat::Entity* entity) {
            // A failed show or an entity of another class would raise no hit event this method
            // listens to, so the action completes here.
            auto* logic = entity ? dynamic_cast<Logic*>(entity->Logic()) : nullptr;
            if (!logic) {
                if (once) once();
                return;
            }
            if (onShown) onShown(logic);
            // A ricochet is a sign of life: the shot flies on to its next target.
            if constexpr (std::is_same_v<Logic, EntityBallisticObject>) {
                // There is a watch only when the caller gave a completion; without one nothing
                // waits on the shot.
                if (watch) logic->OnRicochet.Add(&logic->OnRicochet, [watch] { watch->Feed(); });
            }
            HitEvent& hit = logic->OnHit;
            // The event's address serves as the key for adding and removing the handler. It is
            // taken off at the first hit, so a shot that hits several targets reports once.
            hit.Add(&hit, [&hit, once] {
                hit.Remove(&hit);
                if (once) once();
            });
        },
        record);
}

void LevelControl::CreateBallisticEntity(int entityId, EntityDataBallisticObject* entityData,
                                         std::function<void()> onComplete) {
    ShowProjectile<EntityBallisticObject>(
        entityId,
        EntityDataBallisticObject::LogicOf(EntityDataBallisticObject::Ballistic2EntityLogic(), entityId),
        entityData, std::move(onComplete));
}

void LevelControl::CreateBombEntity(int entityId, EntityDataBoomObject* entityData,
                                    std::function<void()> onComplete) {
    ShowProjectile<EntityBoomObject>(
        entityId, EntityDataBallisticObject::LogicOf(EntityDataBallisticObject::Boom2EntityLogic(), entityId),
        entityData, std::move(onComplete), [this](EntityBoomObject* bomb) {
            // Entered when shown, because the serial id used as the key comes from the live
            // entity. The test covers a show that arrives after the battle data is gone.
            if (m_LevelBattlingData) m_LevelBattlingData->bombEntityDic.Set(bomb->Id(), bomb);
        });
}

void LevelControl::CreateFallDownEntity(int entityId, EntityDataFallDown* entityData,
                                        std::function<void()> onComplete) {
    ShowProjectile<EntityFallDown>(
        entityId,
        EntityDataBallisticObject::LogicOf(EntityDataBallisticObject::FallDown2EntityLogic(), entityId),
        entityData, std::move(onComplete));
}

void LevelControl::CreatUpEntity(int entityId, EntityDataBallisticUp* entityData,
                                 std::function<void()> onComplete) {
    ShowProjectile<EntityBallisticUp>(
        entityId, EntityDataBallisticObject::LogicOf(EntityDataBallisticObject::Up2EntityLogic(), entityId),
        entityData, std::move(onComplete));
}

void LevelControl::CreateAttackTextEntity(int entityId, EntityDataAttackText* entityData) {
    auto& table = EntityDataAttackText::AttackText2EntityLogic();
    auto it = table.find(static_cast<EnumEntity>(entityId));
    // A record whose show can not happen goes back to its pool here, or no one ever releases it.
    if (it == table.end() || !m_EntityLoader || !EntityExtension::HasEntityRow(entityId)) {
        if (entityData) plat::ReferencePool::Release(entityData);
        return;
    }
    m_EntityLoader->ShowEntity(entityId, it->second, nullptr, entityData);
}

// The checks come before Create, so no record is taken when there is no loader or row to use it.
void LevelControl::CreateDeathUnitEntity(plat::Vector2 deathPosition) {
    if (!m_EntityLoader || !EntityExtension::HasEntityRow(static_cast<int>(EnumEntity::UnitDie))) return;
    m_EntityLoader->ShowEntity(static_cast<int>(EnumEntity::UnitDie), "Varnel.EntityDeathUnit", nullptr,
                               EntityDataDeathUnit::Create(this, deathPosition));
}

// Returns 0 when the unit can not be shown, otherwise what the loader returns. The side's table is
// filled in the callback, so use onShown for work that needs the unit to be listed: it runs after
// the entry is made.
int LevelControl::ShowUnitEntity(int entityId, EntityDataUnit* entityData,
                                 std::function<void(EntityUnitLogicBase*)> onShown) {
    auto& table = EntityDataUnit::Unit2EntityLogic();
    auto it = table.find(static_cast<EnumEntity>(entityId));
    if (it == table.end() || !m_EntityLoader || !EntityExtension::HasEntityRow(entityId)) {
        plat::Log::Error("No unit logic or entity row for entity id '{}'.", entityId);
        if (entityData) plat::ReferencePool::Release(entityData);
        return 0;
    }
    // Copied now so that the callback does not have to read the record later. From here on
    // entityData must not be null.
    const bool isEnemy = entityData->IsEnemy;
    return m_EntityLoader->ShowEntity(
        entityId, it->second,
        [this, isEnemy, onShown](plat::Entity* entity) {
            auto* unit = entity ? dynamic_cast<EntityUnitLogicBase*>(entity->Logic()) : nullptr;
            if (!unit || !m_LevelBattlingData) return;
            (isEnemy ? m_LevelBattlingData->enemyUnitsDic : m_LevelBattlingData->playerUnitsDic)
                .Set(unit->Id(), unit);
            if (onShown) onShown(unit);
        },
        entityData);
}

void LevelControl::RemoveUnit(int entityGId, bool isEnemy) {
    if (!m_LevelBattlingData) return;
    auto& table = isEnemy ? m_LevelBattlingData->enemyUnitsDic : m_LevelBattlingData->playerUnitsDic;
    EntityUnitLogicBase* unit = nullptr;
    // A second removal of the same id stops here, so the balls are spawned and the melee count
    // lowered once per enemy.
    if (!table.TryGetValue(entityGId, unit)) return;
    if (isEnemy) {
        SpawnBallEnemyDie(unit);
        table.Remove(entityGId);
        if (unit && unit->isMelee) --m_LevelBattlingData->enemyMeleeCount;
    } else {
        Data::DataPlayer* player = Data::DataBase::GetModule<Data::DataPlayer>();
        // Only the hero's place of death is remembered; a pet's removal leaves it unchanged.
        if (player && player->userData && player->userData->playerEntityId == entityGId)
            m_LevelBattlingData->playerDeadPos = unit ? unit->transform()->position() : plat::Vector3{};
        table.Remove(entityGId);
    }
    // Hiding comes last because the steps above still read the unit's position and type.
    HideEntity(entityGId);
}

void LevelControl::DelayedCall(CombatUnit* /*owner*/, float seconds, std::function<void()> action) {
    // Owned by the battle: a death that has begun ends even though the unit hides on the way.
    Defer(seconds, std::move(action), true);
}

void LevelControl::CreateDeathUnitEntity(CombatUnit& unit) {
    if (auto* u = dynamic_cast<EntityUnitLogicBase*>(&unit)) {
        const plat::Vector3 p = u->transform()->position();
        // The effect appears 0.2 below the unit's origin: a unit at (3, 1) gets it at (3, 0.8).
        CreateDeathUnitEntity(plat::Vector2{p.x, p.y - 0.2f});
    }
}

void LevelControl::RemoveUnit(CombatUnit& unit) {
    if (auto* u = dynamic_cast<EntityUnitLogicBase*>(&unit)) RemoveUnit(u->Id(), u->IsEnemy());
}

// Hands out a copy of the pointers, so a caller can go through the list while deaths take units
// out of the table through RemoveUnit.
std::vector<CombatUnit*> LevelControl::GetEnemyUnits() {
    std::vector<CombatUnit*> out;
    if (!m_LevelBattlingData) return out;
    for (auto& [id, unit] : m_LevelBattlingData->enemyUnitsDic) {
        if (unit) out.push_back(unit);
    }
    return out;
}

float LevelControl::GetEnemyMaxHealth() {
    return m_LevelBattlingData ? m_LevelBattlingData->enemyMaxHealth.f : 0.0f;
}

}  // namespace Varnel
