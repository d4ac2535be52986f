/*
 * Carries what the units of both sides share: wiring to the prefab's parts, reset on each show,
 * bars, targets, actions, projectiles, incoming hits and the strike state machine. An action wraps
 * the caller's completion so that it runs once, whether the animation, the last projectile or the
 * battle's watchdog ends it. Projectiles take that completion with them, and the unit they reach
 * handles the hit through its trigger and the damage pipeline. Units are reused, so OnShow has to
 * reset whatever an earlier show left behind, and OnHide drops the data that other methods test
 * before they act.
 */
#include "GameMain/Scripts/Entity/EntityLogic/EntityUnit/EntityUnitLogicBase.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>

#include "GameMain/Scripts/Base/GameEntry.h"
#include "GameMain/Scripts/Data/Character/DataCharacter.h"
#include "GameMain/Scripts/Data/DataBase.h"
#include "GameMain/Scripts/Data/Player/DataPlayer.h"
#include "GameMain/Scripts/Data/Skill/DataSkill.h"
#include "GameMain/Scripts/Definition/EnumEntity.h"
#include "GameMain/Scripts/Entity/EntityData/EntityDataAttackText.h"
#include "GameMain/Scripts/Entity/EntityData/EntityDataBallisticObject.h"
#include "GameMain/Scripts/Entity/EntityData/EntityDataBoomObject.h"
#include "GameMain/Scripts/Entity/EntityData/EntityDataFallDown.h"
#include "GameMain/Scripts/Entity/EntityLogic/EntityBallisticObject.h"
#include "GameMain/Scripts/Entity/EntityLogic/EntityUnit/DamagePipeline.h"
#include "GameMain/Scripts/Entity/EntityLogic/EntityUnit/Dot.h"
#include "GameMain/Scripts/Entity/EntityLogic/SpineUtility.h"
#include "GameMain/Scripts/FSM/UnitAnticipationState.h"
#include "GameMain/Scripts/FSM/UnitAttackIntervalState.h"
#include "GameMain/Scripts/FSM/UnitPrepareState.h"
#include "GameMain/Scripts/FSM/UnitRecoveryState.h"
#include "GameMain/Scripts/FSM/UnitStrikeState.h"
#include "GameMain/Scripts/Level/BattlingUnit.h"
#include "GameMain/Scripts/Level/LevelControl.h"
#include "GameMain/Scripts/Level/StallWatch.h"
#include "GameMain/Scripts/Utility/IntStringUtility.h"
#include "platform/core/CoroutineRunner.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Transform.h"
#include "platform/engine/WorldText.h"
#include "platform/engine/physics/CapsuleCollider2D.h"
#include "platform/engine/physics/Collider2D.h"
#include "platform/framework/fsm/FsmManager.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenOwnerScope.h"
#include "platform/tween/TweenShortcuts.h"

namespace Varnel {

PLAT_REGISTER_COMPONENT(EntityUnitLogicBase);

namespace {
// A missing root, path or component all end in null, which makes every part looked up this way
// optional; users of the fields must test them.
template <class T>
T* ComponentAt(plat::Transform* root, std::string_view path) {
    plat::Transform* t = root ? root->Find(path) : nullptr;
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
}
}  // namespace

EntityUnitLogicBase::EntityUnitLogicBase() = default;
EntityUnitLogicBase::~EntityUnitLogicBase() = default;

void EntityUnitLogicBase::OnInit(void* userData) {
    EntityLogicEx::OnInit(userData);
    plat::Transform* root = transform();
    beHitPoint = root->Find("HitPoint");
    meleeHitPoint = root->Find("MeleeHitPoint");
    firePoint = root->Find("FirePoint");
    // Looked up before the text and the defence bar, which are searched below it.
    healthBar = root->Find("health");
    healthText = ComponentAt<plat::WorldText>(healthBar, "healthText");
    defenseBar = healthBar ? healthBar->Find("defence") : nullptr;
    defenceNumText = ComponentAt<plat::WorldText>(defenseBar, "defenceNumText");
    unitCollider = root->Find("Collider");
    dot = root->Find("Dot");
    if (dot) {
        dotIcon = ComponentAt<plat::SpriteRenderer>(dot, "DotIcon");
        dotNumText = ComponentAt<plat::WorldText>(dot, "DotCount");
    }
    hitSpine = ComponentAt<plat::SkeletonAnimation>(beHitPoint, "HitSpine");
    reviveSpine = ComponentAt<plat::SkeletonAnimation>(root, "ReviveSpine");
    cardBuffSpine = ComponentAt<plat::SkeletonAnimation>(root, "BuffSpine");
    dataPlayer = Data::DataBase::GetModule<Data::DataPlayer>();
    dataCharacter = Data::DataBase::GetModule<Data::DataCharacter>();
    dataSkill = Data::DataBase::GetModule<Data::DataSkill>();
    unitSpine = ComponentAt<plat::SkeletonAnimation>(root, "Body");
    // Cleared first, so a second init can't list the same sprites twice.
    barSprites.clear();
    barTexts.clear();
    for (plat::Transform* group : {healthBar, dot}) {
        if (!group) continue;
        std::vector<plat::SpriteRenderer*> sprites;
        group->gameObject()->GetComponentsInChildren<plat::SpriteRenderer>(true, sprites);
        // Keeps the order the prefab came with, since LayerBars computes from it on every show.
        for (auto* r : sprites) barSprites.emplace_back(r, r->sortingOrder);
        std::vector<plat::WorldText*> texts;
        group->gameObject()->GetComponentsInChildren<plat::WorldText>(true, texts);
        for (auto* t : texts) barTexts.emplace_back(t, t->sortingOrder);
    }
}

void EntityUnitLogicBase::LayerBars() {
    // Gives units different sorting bands so that overlapping bars don't mix. With 10 layers and a
    // step of 5, for example, id 23 would be lifted by 3 * 5 = 15. The unsigned cast keeps a
    // negative id from giving a negative lift.
    const int lift = static_cast<int>(static_cast<unsigned>(Id()) % BarLayers) * BarLayerStep;
    // Adds to the stored order and not to the current one, so repeated shows don't push the bars
    // higher each time.
    for (auto& [r, order] : barSprites) r->sortingOrder = order + lift;
    for (auto& [t, order] : barTexts) t->sortingOrder = order + lift;
}

void EntityUnitLogicBase::OnShow(void* userData) {
    EntityLogicEx::OnShow(userData);
    m_EntityDataUnit = dynamic_cast<Varnel::EntityDataUnit*>(m_EntityData);
    // A record of another type fails the cast and ends here as well. Clearing the pointer is what
    // tells subclasses and the hit handlers that this unit has no data.
    if (!m_EntityDataUnit || !m_EntityDataUnit->UnitData) {
        m_EntityDataUnit = nullptr;
        plat::Log::Error("Entity enemy '{}' entity data invaild.", Id());
        return;
    }
    gameObject()->SetActive(true);
    LayerBars();
    // A pooled unit shown again must not keep the last show's pose, skin or action.
    isLeftAttack = false;
    m_acting = false;
    // Needs m_EntityDataUnit, because the skin is looked up by the unit's id.
    ChangeMonsterSkin();
    BattlingUnit& data = *m_EntityDataUnit->UnitData;
    attackTwiceChance = data.AttackTwiceChance();
    attackDistance = data.AttackRange();
    moveSpeed = data.MoveSpeed();
    isMelee = data.IsUnitMelee();
    maxHealth = BIorF(data.MaxHealth());
    health = BIorF(data.Health());
    defense = BIorF(data.Defense());
    killedEnemyCount = 0;
    unitId = data.UnitId();
    if (dataCharacter) {
        if (IsEnemy()) {
            monsterNormalAtkSfx = dataCharacter->GetMonsterAtkSfx(unitId);
            monsterNormalHitSfx = dataCharacter->GetMonsterHitSfx(unitId);
        } else {
            heroNormalAtkSfx = dataCharacter->GetHeroAtkSfx(unitId);
            heroNormalHitSfx = dataCharacter->GetHeroHitSfx(unitId);
        }
    }
    canAttackTwice = false;
    multiAttackNum = 2;
    currentMultiAttackCount = 0;
    ballisticIndex = 0;
    isEntityDie = false;
    canAttackOnceMore = false;
    isFrozen = false;
    targetEntity = nullptr;
    targetEntityId = -1;
    dicInnerBallistic.clear();
    float stored = 0;
    // A hero goes on with the health saved from an earlier game. A stored 0 counts as nothing
    // saved, so that hero starts at full health, as enemies do.
    const bool resumed = !IsEnemy() && dataPlayer && dataPlayer->userData &&
                         dataPlayer->userData->heroContinueGameHealth.TryGetValue(unitId, stored) &&
                         stored != 0;
    if (resumed) {
        // Writes just the float half; SetHealthPreference below brings the integer half into line.
        health.f = stored;
    } else {
        health = maxHealth;
    }
    // Has to follow both maxHealth and health, as it clamps one by the other and sizes the bar
    // from them.
    SetHealthPreference();
    SetDefense();
    LevelControl* control = levelControl();
    speedUpRate = control && control->battlingData().inSpeedUp ? 2.0f : 1.0f;
    m_IsPause = false;
    if (unitSpine) {
        // Old tracks go before the handlers are bound, so this show starts without an animation
        // from the last one.
        unitSpine->state().ClearTracks();
        BindBodyEvents();
        unitSpine->SetTimeScale(speedUpRate);
    }
    if (hitSpine) {
        hitSpine->state().ClearTracks();
        hitSpine->gameObject()->SetActive(false);
    }
    if (dot) {
        dot->gameObject()->SetActive(false);
        // A fresh record for each show, so damage-over-time counts don't carry over. Without a Dot
        // child none is made here, and AddDotToEnemy passes over units that have no record.
        dotInfo = std::make_shared<Dot>();
    }
}

void EntityUnitLogicBase::BindBodyEvents() {
    // An action's animations are its signs of life: every event, every end of one played once.
    unitSpine->state().Event.Bind(this, [this](plat::TrackEntry& t, const plat::SkeletonEvent& e) {
        // Events of other animations don't count, so a late event from an earlier clip can't pass
        // for the action's own.
        if (t.name() == m_actionAnimation) m_actionEventSeen = true;
        FeedAction();
        OnUnitEvent(t, e);
    });
    unitSpine->state().Complete.Bind(this, [this](plat::TrackEntry& t) {
        // Looping clips are left out: an idle loop completes again and again and would keep a
        // stuck action alive for ever.
        if (!t.loop()) FeedAction();
        OnUnitAnimationComplete(t);
    });
}

void EntityUnitLogicBase::UnbindBodyEvents() {
    if (!unitSpine) return;
    unitSpine->state().Event.Unbind(this);
    unitSpine->state().Complete.Unbind(this);
}

// Undoes what OnShow set up. Without the unit data the trigger handler returns at once, and
// without the handlers a late animation event no longer reaches a hidden unit.
void EntityUnitLogicBase::OnHide(bool isShutdown, void* userData) {
    EntityLogicEx::OnHide(isShutdown, userData);
    UnbindBodyEvents();
    m_EntityDataUnit = nullptr;
    targetEntity = nullptr;
}

void EntityUnitLogicBase::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    EntityLogicEx::OnUpdate(elapseSeconds, realElapseSeconds);
}

void EntityUnitLogicBase::Pause() {
    m_IsPause = true;
    // The earlier speed is overwritten, so Resume has to be told which speed to go back to.
    speedUpRate = 0;
    SpineUtility::SetTimeScale(unitSpine, 0);
}

void EntityUnitLogicBase::Resume(float speedUpMulti) {
    m_IsPause = false;
    speedUpRate = speedUpMulti;
    SpineUtility::SetTimeScale(unitSpine, speedUpMulti);
}

void EntityUnitLogicBase::SpeedUp(float speedUpMulti) {
    speedUpRate = speedUpMulti;
    SpineUtility::SetTimeScale(unitSpine, speedUpMulti);
}

CombatBattle* EntityUnitLogicBase::GetBattle() const {
    return levelControl();
}

// Applies to enemies alone. An empty name, "0", "default" or a monster without data all lead to
// the default skin.
void EntityUnitLogicBase::ChangeMonsterSkin() {
    if (!IsEnemy() || !unitSpine) return;
    auto monster = dataCharacter ? dataCharacter->GetMonsterData(unitData()->UnitId()) : nullptr;
    const std::string name = monster ? monster->MonsterSkinName() : "0";
    if (name.empty() || name == "0" || name == "default") {
        // A reused enemy object keeps no other monster's skin.
        if (unitSpine->skeleton().skinName() != "default") unitSpine->skeleton().SetSkin("default");
        return;
    }
    try {
        // Used as a test that the name starts with a number; std::stoi throws when it doesn't or
        // when the value is too large, and the unit then keeps its present skin.
        skinNameInt = std::stoi(name);
    } catch (const std::exception&) {
        plat::Log::Warning("Monster {} has a skin name '{}' that is not a number.", unitData()->UnitId(),
                           name);
        return;
    }
    // Skins are named with a leading zero, so "12" asks for "012". The slots go back to the setup
    // pose afterwards because a skin change alone doesn't bring in the new skin's attachments.
    if (unitSpine->skeleton().SetSkin("0" + name)) unitSpine->skeleton().SetSlotsToSetupPose();
}

void EntityUnitLogicBase::SetHealthPreference() {
    // Heals, a resumed health and this clamp write the float half; the text reads the integer half from
    // 1,000 up, so both halves are made one again here.
    const float clamped = std::min(health.f, maxHealth.f);
    // A value that is not finite is left as it is, since it can't be turned into a matching
    // integer half.
    if (std::isfinite(clamped)) health = BIorF(clamped);
    if (healthText) healthText->SetText(IntStringUtility::BIorFToString3WithoutFloat(health));
    if (!healthBar) return;
    if (plat::Transform* fill = healthBar->Find("bottom/fill")) {
        // The bar shrinks through its x scale: 30 of 120 gives 0.25. A maximum of 0 gives an empty
        // bar and not a division by zero.
        const float rate = maxHealth.f > 0 ? (health / maxHealth).f : 0.0f;
        plat::Vector3 s = fill->localScale();
        s.x = std::clamp(rate, 0.0f, 1.0f);
        fill->SetLocalScale(s);
    }
}

void EntityUnitLogicBase::SetDefense() {
    if (!defenseBar) return;
    const bool show = defense.f != 0.0f;
    defenseBar->gameObject()->SetActive(show);
    if (show && defenceNumText)
        defenceNumText->SetText(IntStringUtility::BIorFToString3WithoutFloat(defense));
}

bool EntityUnitLogicBase::IsTargetEnemyBoss() const {
    if (IsEnemy() || !targetEntity || !dataCharacter) return false;
    auto monster = dataCharacter->GetMonsterData(targetEntity->unitId);
    return monster && monster->Type() == 3;
}

// The bonus is added to a factor of one: attack 100 with an addition of 0.25 is 125 against a
// boss. Enemies, and heroes without a target, keep the plain attack.
float EntityUnitLogicBase::BossAttack(float attack) const {
    return IsTargetEnemyBoss() ? attack * (1 + unitData()->AttackForBossAddition()) : attack;
}

float EntityUnitLogicBase::GetCurrentHealthRate() const {
    return maxHealth.f > 0 ? (health / maxHealth).f : 0.0f;
}

void EntityUnitLogicBase::InStun(float) {
    // Throws away pending state changes, so an animation that ended just before the stun doesn't
    // push the state machine on.
    stateToggles = {};
    if (thunderSpine) SpineUtility::Play(thunderSpine, "leiji", false);
    if (stunSpine) SpineUtility::Play(stunSpine, "touyun", true);
}

// Pointer and id have to change together: StrikeTargetEntity compares them, and -1 stands for no
// target.
void EntityUnitLogicBase::UpdateTargetEntity() {
    LevelControl* control = levelControl();
    targetEntity = control ? control->FindNearestEntity(this, IsEnemy(), false) : nullptr;
    targetEntityId = targetEntity ? targetEntity->Id() : -1;
}

void EntityUnitLogicBase::PlayAttackAnim(Completion onCompleted, float, float) {
    // A unit class without an attack of its own still ends the action.
    if (onCompleted) onCompleted();
}

void EntityUnitLogicBase::UnitMove(plat::Vector2, bool, bool, Completion onCompleted) {
    if (onCompleted) onCompleted();
}

plat::Vector3 EntityUnitLogicBase::HitPointPosition() const {
    return beHitPoint ? beHitPoint->position() : transform()->position();
}

plat::CapsuleCollider2D* EntityUnitLogicBase::capsule() const {
    return unitCollider ? unitCollider->gameObject()->GetComponent<plat::CapsuleCollider2D>() : nullptr;
}

// Copies the opposing side's table, so a caller can deal damage in a loop even when a death
// changes the table. The pointers are borrowed and should not be kept beyond that use.
std::vector<EntityUnitLogicBase*> EntityUnitLogicBase::EnemySnapshot() const {
    std::vector<EntityUnitLogicBase*> out;
    LevelControl* control = levelControl();
    if (!control) return out;
    auto& table = IsEnemy() ? control->battlingData().playerUnitsDic : control->battlingData().enemyUnitsDic;
    for (auto& [id, unit] : table) {
        if (unit) out.push_back(unit);
    }
    return out;
}

bool EntityUnitLogicBase::Roll(float chance) const {
    // The comparison is strict: a roll equal to the chance fails, so a roll of 0 does not pass a
    // chance of 0.
    return Battle().GetRandom().ValueInclusive() < chance;
}

void EntityUnitLogicBase::CreateAttackText(BIorF damageValue, EnumAttackTextType type) {
    // Damage of zero or less shows no number.
    if (damageValue.f <= 0 || !m_EntityDataUnit) return;
    LevelControl* control = levelControl();
    if (!control) return;
    const plat::Vector3 p =
        healthBar ? healthBar->position() : transform()->position() + plat::Vector3{0, 1, 0};
    control->CreateAttackTextEntity(
        static_cast<int>(EnumEntity::AttackText),
        EntityDataAttackText::Create(static_cast<int>(EnumEntity::AttackText), {p.x, p.y}, damageValue,
                                     m_EntityDataUnit, type));
}

void EntityUnitLogicBase::AddDotToEnemy(EntityUnitLogicBase* target) {
    if (!target || !target->dotInfo) return;
    if (target->dot) target->dot->gameObject()->SetActive(true);
    target->dotInfo->dotCount += 1;
    // There is one source per target: whoever adds last replaces the earlier one, while the count
    // keeps growing.
    target->dotInfo->sourceEntity = this;
    if (target->dotNumText) target->dotNumText->SetText(std::to_string(target->dotInfo->dotCount));
}

void EntityUnitLogicBase::PlayReviveAnim() {
    if (!reviveSpine) return;
    reviveSpine->gameObject()->SetActive(true);
    SpineUtility::Play(reviveSpine, "animation", false,
                       [this] { reviveSpine->gameObject()->SetActive(false); });
}

void EntityUnitLogicBase::OnReviveAnimationComplete(plat::TrackEntry&) {
    if (reviveSpine) reviveSpine->gameObject()->SetActive(false);
}

void EntityUnitLogicBase::OnHealAnimationComplete(plat::TrackEntry&) {
    if (healSpine) healSpine->gameObject()->SetActive(false);
}

void EntityUnitLogicBase::OnThunderAnimationComplete(plat::TrackEntry&) {
    if (thunderSpine) thunderSpine->gameObject()->SetActive(false);
}

void EntityUnitLogicBase::OnUnitEvent(plat::TrackEntry&, const plat::SkeletonEvent&) {}

void EntityUnitLogicBase::OnSpineEvent(plat::TrackEntry&, const plat::SkeletonEvent& e) {
    if (e.name == "attack") return;
}

// Translates the end of a clip into the flag for the next step: "anticipation" leads to the
// strike, "atk" to the recovery and "recovery" back to the start. Looping clips arrive here too,
// but other names set nothing.
void EntityUnitLogicBase::OnUnitAnimationComplete(plat::TrackEntry& trackEntry) {
    const std::string& name = trackEntry.name();
    if (name == "atk") {
        stateToggles.Strike2Recovery = true;
    } else if (name == "anticipation") {
        stateToggles.Anticipation2Strike = true;
    } else if (name == "recovery") {
        stateToggles.Recovery2Prepare = true;
    }
}

void EntityUnitLogicBase::PlayHitAnim() {
    // A hit clip would replace the action's animation on the body, and with it the event that
    // fires the shot.
    if (m_acting) return;
    SpineUtility::PlayThen(unitSpine, "hit", "idle");
}

// --- Actions -------------------------------------------------------------------------------------------

EntityUnitLogicBase::Completion EntityUnitLogicBase::BeginAction(Completion onCompleted) {
    // Wraps the caller's completion for one action. While the flag is set, hit animations are held
    // back.
    m_acting = true;
    m_actionEventSeen = false;
    // Tells actions apart. If action 1 completes late, after action 2 has begun, its number no
    // longer matches and m_acting stays set for action 2.
    const int serial = ++m_actionSerial;
    // Shared by all copies of the completion, so whichever runs first, in a projectile or in the
    // watchdog, turns the others into no-ops.
    auto done = std::make_shared<bool>(false);
    // The completion needs the watch and the watch is made from the completion, so this holder is
    // filled in afterwards. It is weak because a strong pointer would make the two keep each other
    // alive.
    auto watch = std::make_shared<std::weak_ptr<StallWatch>>();
    Completion once = [this, done, serial, watch, fn = std::move(onCompleted)] {
        if (*done) return;
        *done = true;
        // The watch is ended and the flag cleared before the caller's function runs, since that
        // function may begin the next action and set both anew.
        if (auto w = watch->lock()) w->End();
        if (serial == m_actionSerial) m_acting = false;
        if (fn) fn();
    };
    // The battle owns the watchdog: it still ends the action when this unit hides (dies) on the way.
    m_actionWatch.reset();
    // Without a battle there is no watchdog, and the action then depends entirely on its
    // completion being called.
    if (LevelControl* control = levelControl()) {
        m_actionWatch =
            control->WatchForStall(fmt::format("The action of unit {} (serial {})", unitId, Id()), once);
        *watch = m_actionWatch;
    }
    return once;
}

void EntityUnitLogicBase::FeedAction() {
    if (m_actionWatch && m_acting) m_actionWatch->Feed();
}

// Like BeginAction, but keeps the completion in a field, so that a later animation event can pass
// it to a projectile through HandOver.
void EntityUnitLogicBase::StartAction(Completion onCompleted) {
    currentOnComplete = BeginAction(std::move(onCompleted));
    m_handedOver = false;
}

// Whoever takes the completion takes on the duty to run it: from here on EndIfNotHandedOver does
// nothing for this action.
EntityUnitLogicBase::Completion EntityUnitLogicBase::HandOver() {
    m_handedOver = true;
    return currentOnComplete;
}

void EntityUnitLogicBase::EndIfNotHandedOver() {
    if (m_handedOver || !currentOnComplete) return;
    plat::Log::Warning("Unit {}: no shot carried the action's completion; the action ends now.", unitId);
    // Marked before the call, and called through a local copy, because the completion may start a
    // new action that replaces currentOnComplete while it is still running.
    m_handedOver = true;
    Completion fn = currentOnComplete;
    fn();
}

// Clears the flag alone; neither the completion nor the watchdog is touched.
void EntityUnitLogicBase::EndAction() {
    m_acting = false;
}

void EntityUnitLogicBase::PlayActionAnimation(const std::string& name, std::function<void()> onComplete) {
    // Recorded before the clip plays, so its first event is already matched to this action.
    m_actionAnimation = name;
    m_actionEventSeen = false;
    auto finish = [this, onComplete] {
        if (onComplete) onComplete();
    };
    if (!SpineUtility::Play(unitSpine, name, false, finish)) {
        plat::Log::Warning("Unit {} has no animation '{}'.", unitId, name);
        // A missing clip still finishes, through After with no delay and not by a direct call, so
        // both cases report through a callback.
        After(0.0f, finish);
    }
}

bool EntityUnitLogicBase::ActionEventSeen() const {
    return m_actionEventSeen;
}

void EntityUnitLogicBase::After(float seconds, std::function<void()> fn, bool realTime) {
    plat::TweenOwnerScope scope(this);
    plat::Tween::DelayedCall(seconds, std::move(fn), realTime);
}

// The path is flat, with z set to 0, and eased to start and stop gently.
void EntityUnitLogicBase::MoveTo(plat::Vector2 target, float duration, std::function<void()> onArrived) {
    plat::TweenOwnerScope scope(this);
    auto tween = plat::DOMove(transform(), {target.x, target.y, 0.0f}, duration);
    tween->SetEase(plat::Ease::InOutQuad);
    if (onArrived) tween->OnComplete(std::move(onArrived));
}

void EntityUnitLogicBase::RunTo(plat::Vector2 target, float duration, Completion onCompleted) {
    // Opened as an action, so a hit on the way doesn't replace the run animation.
    Completion done = BeginAction(std::move(onCompleted));
    SpineUtility::Play(unitSpine, "run", true);
    MoveTo(target, duration, [this, done] {
        // Idle has to start before done(): the completion may start the next animation, which idle
        // would otherwise overwrite.
        SpineUtility::Play(unitSpine, "idle", true);
        done();
    });
}

void EntityUnitLogicBase::StartRoutine(plat::Coroutine routine) {
    if (auto* runner = plat::CoroutineRunner::Current()) runner->Start(this, std::move(routine));
}

// --- Projectiles ---------------------------------------------------------------------------------------

void EntityUnitLogicBase::CreateBallisticEntity(float unitAttack, Completion onCompleted) {
    // The cast cuts off fractions, so 2.9 projectiles are two.
    int count = unitData() ? static_cast<int>(unitData()->ProjectileNumber()) : 0;
    if (count < 1) {
        // A batch of none would never end the action.
        plat::Log::Warning("Unit {} fires {} projectiles; one is fired.", unitId, count);
        count = 1;
    }
    if (!targetEntity) UpdateTargetEntity();
    StartRoutine(CreateBallisticBatch(this, count, unitAttack, std::move(onCompleted)));
}

plat::Coroutine EntityUnitLogicBase::CreateBallisticBatch(EntityUnitLogicBase* self, int batchSize,
                                                          float unitAttack, Completion batchCompleted) {
    if (!self->targetEntity) self->UpdateTargetEntity();
    const plat::Vector3 own = self->transform()->position();
    plat::Vector3 targetPoint;
    if (self->targetEntity) {
        // This kind throws bombs, so it aims at the target's own position and not at its hit
        // point.
        targetPoint = self->GetCombatKind() == CombatUnitKind::Sunna
                          ? self->targetEntity->transform()->position()
                          : self->targetEntity->HitPointPosition();
    } else {
        // No one to aim at: the shots fly straight ahead and end when they leave the view.
        targetPoint = own + plat::Vector3{self->IsEnemy() ? -20.0f : 20.0f, 0.5f, 0};
    }
    // Distance, aim and start are worked out once, so every shot of the batch flies the same line
    // even when the target moves in between.
    const float distance = plat::Vector2::Distance({own.x, own.y}, {targetPoint.x, targetPoint.y});
    const plat::Vector3 start = self->ComputeBallisticStartPos();
    for (int index = 0; index < batchSize; ++index) {
        // Just the last shot carries the completion: in a batch of three, fired at 0, 0.2 and 0.4
        // seconds, the action waits for the third.
        self->CreateSingleBallisticEntity(start, targetPoint, distance, unitAttack,
                                          index == batchSize - 1 ? batchCompleted : nullptr);
        co_await plat::WaitForSeconds{0.2f};
    }
}

// Starts the shot at the skeleton's slot, so that it leaves from where the animation holds the
// weapon. Without skeleton data or that slot it starts at the fire point, and without a fire point
// at the unit itself.
plat::Vector3 EntityUnitLogicBase::ComputeBallisticStartPos() const {
    const plat::Vector3 fallback = firePoint ? firePoint->position() : transform()->position();
    if (!unitSpine || !unitSpine->skeletonData()) return fallback;
    std::string slot = BallisticSlotName();
    auto p = unitSpine->SlotWorldPosition(slot);
    return p ? *p : fallback;
}

std::string EntityUnitLogicBase::BallisticSlotName() const {
    return "bullet";
}

void EntityUnitLogicBase::CreateSingleBallisticEntity(plat::Vector3 startPos, plat::Vector3 targetPos,
                                                      float distance, float attack, Completion callback) {
    LevelControl* control = levelControl();
    BattlingUnit* data = unitData();
    if (!control || !data) {
        // Nothing can be created, but the action still has to end.
        if (callback) callback();
        return;
    }
    int id = data->BallisticEntityId();
    const int targetId = targetEntity ? targetEntity->Id() : -1;
    // The kinds are tried in order: bomb, then falling arrows, then an ordinary projectile. The
    // first match takes the completion and returns.
    if (GetCombatKind() == CombatUnitKind::Sunna) {
        const plat::Vector3 t = targetEntity ? targetEntity->transform()->position() : targetPos;
        control->CreateBombEntity(
            id,
            EntityDataBoomObject::Create(id, *m_EntityDataUnit, Id(), {startPos.x, startPos.y}, {t.x, t.y},
                                         attack, -1),
            std::move(callback));
        return;
    }
    // A power shot swaps the projectile id and skips the normal attack sound. The rain of arrows
    // below uses its own id, so it is not affected by the swap.
    if (isPowerShot) {
        id = data->Skill2BallisticIdEntityId();
    } else {
        SpineUtility::PlaySound(heroNormalAtkSfx);
    }
    if (isRainOfArrows) {
        const int fallId = data->Skill3BallisticIdEntityId();
        const plat::Vector3 own = transform()->position();
        // The arrows come down at the target's x but at the shooter's height: a target at x 4 and
        // a shooter at y 1 give (4, 1).
        const plat::Vector2 point{targetEntity ? targetEntity->transform()->position().x : targetPos.x,
                                  own.y};
        control->CreateFallDownEntity(
            fallId,
            EntityDataFallDown::Create(fallId, *m_EntityDataUnit, Id(), targetId, point, point, attack),
            std::move(callback));
        return;
    }
    control->CreateBallisticEntity(
        id,
        EntityDataBallisticObject::Create(id, *m_EntityDataUnit, Id(), targetId, {startPos.x, startPos.y},
                                          {targetPos.x, targetPos.y}, distance, attack),
        std::move(callback));
}

// --- Hits ----------------------------------------------------------------------------------------------

void EntityUnitLogicBase::OnTriggerEnter2D(plat::Collider2D* other) {
    // Units without data and units that are down take no more hits.
    if (!other || !other->isTrigger() || !m_EntityDataUnit || IsDown()) return;
    if (other->CompareTag("UnitBallistic")) {
        // The component may be missing on a tagged object; CatchBallistic tests for that.
        CatchBallistic(other->gameObject()->GetComponent<EntityBallisticObject>());
    } else if (other->CompareTag("Weapon")) {
        HitByWeapon(other);
    }
}

plat::Collider2D* EntityUnitLogicBase::triggerCollider() const {
    return unitCollider ? unitCollider->gameObject()->GetComponent<plat::Collider2D>() : nullptr;
}

void EntityUnitLogicBase::OnTriggerExit2D(plat::Collider2D* other) {
    if (!other || !other->CompareTag("UnitBallistic")) return;
    // The table holds shots that are inside the collider now, so an id is dropped when its shot
    // leaves.
    if (auto* shot = other->gameObject()->GetComponent<EntityBallisticObject>())
        dicInnerBallistic.erase(shot->Id());
}

EnumSound EntityUnitLogicBase::BallisticHitSound(const EntityUnitLogicBase* source,
                                                 const BattlingUnit& shooter) const {
    if (!dataCharacter) return EnumSound::None;
    // The unit being hit decides the table: a hero is hit by monsters, so the shooter's id is a
    // monster id, and for an enemy it is a hero id.
    if (!IsEnemy()) return dataCharacter->GetMonsterHitSfx(shooter.UnitId());
    if (source && dataSkill) {
        // The first flag that is set wins, so the order matters: with power shot and rain of
        // arrows both on, the sound of 105 plays.
        const std::pair<bool, int> flags[] = {{source->isPowerShot, 105}, {source->isRainOfArrows, 106},
                                              {source->isFireShied, 505}, {source->isFireBlade, 504},
                                              {source->isFireWave, 506},  {source->isDanceOfAxe, 304}};
        for (auto [set, skill] : flags) {
            if (set) return dataSkill->GetSkillHitSfx(skill);
        }
    }
    return dataCharacter->GetHeroHitSfx(shooter.UnitId());
}

bool EntityUnitLogicBase::CatchBallistic(EntityBallisticObject* shot) {
    EntityDataBallisticObject* record = shot ? shot->entityDataBallisticObject : nullptr;
    // A shot is caught by the unit it was aimed at and passes through the others. Its own shooter,
    // units of the same side and shots that have already hit are turned away too.
    if (!record || !m_EntityDataUnit || IsDown() || record->SourceEntityId == Id() ||
        record->IsEnemy == IsEnemy() || record->TargetEntityId != Id() || shot->hasHit ||
        !record->SourceUnitData)
        return false;
    LevelControl* control = levelControl();
    EntityUnitLogicBase* source = control ? control->GetUnit(record->SourceEntityId) : nullptr;
    BattlingUnit& shooter = *record->SourceUnitData;
    if (dicInnerBallistic.count(shot->Id())) return false;
    // Both marks are set before any damage is dealt, so a second contact during the handling can't
    // count the same shot twice.
    dicInnerBallistic[shot->Id()] = true;
    shot->hasHit = true;
    SpineUtility::PlaySound(BallisticHitSound(source, shooter));
    PlayHitAnim();
    BIorF value;
    // A ricocheting shot starts with ricochetNum at -1. Its first hit uses the record's attack and
    // loads the counter, for example with 3; later hits go on from the damage of the hit before.
    if (shooter.RicochetCount() > 0 && shot->ricochetNum != -1) {
        value = shot->lastDamage;
    } else {
        if (shooter.RicochetCount() > 0) shot->ricochetNum = static_cast<int>(shooter.RicochetCount());
        value = BIorF(record->FinalAttack);
    }
    // Works on value in place, so the steps below use the damage after the pipeline and not the
    // raw attack.
    DamagePipeline::ComputeDamage(*this, value, shooter, source, false);
    SpineUtility::PlaySound(shooter.HitSoundID());
    // A shooter that is gone never head-shots.
    const bool headShot = source && DamagePipeline::IsHeadShot(*this, shooter);
    ReceiveDamage(value, headShot, record->SourceEntityId, source);
    shot->BallisticObjectHit(this, value);
    return true;
}

void EntityUnitLogicBase::HitByWeapon(plat::Collider2D* other) {
    // A weapon never hurts its own unit or that unit's side.
    EntityUnitLogicBase* owner = nullptr;
    // Climbs from the weapon through its parents to the first unit found, which is taken as its
    // owner.
    for (plat::Transform* t = other->transform(); t && !owner; t = t->parent())
        owner = t->gameObject()->GetComponent<EntityUnitLogicBase>();
    if (owner == this || (owner && owner->IsEnemy() == IsEnemy())) return;
    LevelControl* control = levelControl();
    EntityUnitLogicBase* source = control ? control->FindNearestEntity(this, IsEnemy(), false) : nullptr;
    if (!source || !source->unitData()) return;
    PlayHitAnim();
    BattlingUnit& data = *source->unitData();
    // The weapon does a share of the attack: 200 at 0.3 goes into the pipeline as 60.
    BIorF value = BIorF(data.Attack()) * BIorF(data.FireWaveDamagePercentage());
    DamagePipeline::ComputeDamage(*this, value, data, source, false);
    ReceiveDamage(value, false, 0, nullptr);
}

// --- Attack state machine ------------------------------------------------------------------------------

void EntityUnitLogicBase::StrikeTargetEntity() {
    // Unit objects are reused, so the pointer may by now stand for another unit; the strike lands
    // only if the id is still the one that was picked.
    if (!targetEntity || targetEntity->Id() != targetEntityId) return;
    BIorF value = damage;
    targetEntity->ReceiveDamage(value, true, 0, nullptr);
}

std::vector<plat::Fsm<EntityUnitLogicBase>::StateEntry> EntityUnitLogicBase::AddFsmState() {
    std::vector<plat::Fsm<EntityUnitLogicBase>::StateEntry> states;
    auto add = [&](auto state) {
        // The raw pointer has to be taken before the move below empties the unique_ptr. The state
        // machine owns the states, and stateList merely points at them.
        stateList.push_back(state.get());
        using S = typename decltype(state)::element_type;
        // Filed under the concrete class, which is how StartFsm asks for UnitPrepareState.
        states.push_back({std::type_index(typeid(S)), typeid(S).name(), std::move(state)});
    };
    add(std::make_unique<UnitPrepareState>());
    add(std::make_unique<UnitAnticipationState>());
    add(std::make_unique<UnitStrikeState>());
    add(std::make_unique<UnitRecoveryState>());
    add(std::make_unique<UnitAttackIntervalState>());
    return states;
}

void EntityUnitLogicBase::CreateFsm() {
    plat::FsmManager* fsms = GameEntry::Fsm();
    // A second call leaves the running machine as it is.
    if (!fsms || fsm) return;
    fsm = &fsms->CreateFsm<EntityUnitLogicBase>(gameObject()->name(), this, AddFsmState());
    StartFsm();
}

void EntityUnitLogicBase::StartFsm() {
    if (fsm) fsm->Start<UnitPrepareState>();
}

void EntityUnitLogicBase::DestroyFsm() {
    // The machine goes first and the borrowed state pointers are dropped with it. Clearing fsm
    // makes a repeated call harmless and lets CreateFsm build a new machine.
    if (fsm && GameEntry::Fsm()) GameEntry::Fsm()->DestroyFsm(fsm);
    stateList.clear();
    fsm = nullptr;
}

// Measured anew on each call, so it follows both units as they move.
float EntityUnitLogicBase::DistanceToTarget() const {
    return LevelControl::CalculateVector2BetweenEntities(this, targetEntity).second;
}

}  // namespace Varnel
