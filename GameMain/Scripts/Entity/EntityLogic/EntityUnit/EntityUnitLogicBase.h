#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "GameMain/Scripts/Definition/EnumSound.h"
#include "GameMain/Scripts/Entity/EntityData/EntityDataUnit.h"
#include "GameMain/Scripts/Entity/EntityLogic/EntityUnit/CombatUnit.h"
#include "GameMain/Scripts/Entity/EntityLogic/EntityUnit/UnitFsmStateToggles.h"
#include "GameMain/Scripts/Entity/EnumAttackTextType.h"
#include "GameMain/Scripts/Extension/EntityLogicEx.h"
#include "GameMain/Scripts/Level/IPause.h"
#include "GameMain/Scripts/Utility/BIorF.h"
#include "platform/core/Coroutine.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/physics/CollisionReceiver2D.h"
#include "platform/framework/fsm/Fsm.h"
#include "platform/skeleton/TrackEntry.h"

namespace plat {
class SkeletonAnimation;
class SpriteRenderer;
class Transform;
class WorldText;
class CapsuleCollider2D;
class Collider2D;
struct SkeletonEvent;
}  // namespace plat

namespace Varnel {

namespace Data {
class DataPlayer;
class DataCharacter;
class DataSkill;
}  // namespace Data
class BattlingUnit;
class EntityBallisticObject;
class LevelControl;
class StallWatch;

// The logic behind every fighting unit: the entity side of a CombatUnit (whose working copies, counters,
// effect tables and damage operations it shares), its child objects, projectile fire and trigger hits, and
// the hooks of the real-time attack cycle. The concrete heroes, the pet and the enemies override its
// virtual operations; the battle controller drives them.
class EntityUnitLogicBase : public EntityLogicEx,
                            public CombatUnit,
                            public IPause,
                            public plat::CollisionReceiver2D {
    PLAT_COMPONENT("Varnel.EntityUnitLogicBase")
public:
    using Completion = std::function<void()>;

    EntityUnitLogicBase();
    ~EntityUnitLogicBase() override;

    void OnInit(void* userData) override;
    void OnShow(void* userData) override;
    void OnHide(bool isShutdown, void* userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void Pause() override;
    void Resume(float speedUpMulti) override;
    void SpeedUp(float speedUpMulti) override;

    virtual void UpdateTargetEntity();
    virtual void PlayMove() {}
    virtual void PlayAnticipation() { inStrike = true; }
    virtual void PlayStrike() {}
    virtual void PlayAttackAnim(Completion onCompleted, float backDistance, float backPosY);
    virtual void StopStrike() {}
    virtual void ResetStrikeAction() { inStrike = false; }
    virtual void PlayRecovery() {}
    virtual void CreateBallisticEntity(float unitAttack, Completion onCompleted);
    virtual void StrikeTargetEntity();
    virtual void UnitMove(plat::Vector2 targetPos, bool isPlayer, bool isStartBattle, Completion onCompleted);
    virtual void AddDotToEnemy(EntityUnitLogicBase* target);
    virtual void OnUnitEvent(plat::TrackEntry& trackEntry, const plat::SkeletonEvent& e);
    virtual void OnUnitAnimationComplete(plat::TrackEntry& trackEntry);
    virtual void OnReviveAnimationComplete(plat::TrackEntry& trackEntry);
    virtual void OnHealAnimationComplete(plat::TrackEntry& trackEntry);
    virtual void OnThunderAnimationComplete(plat::TrackEntry& trackEntry);
    virtual void UpdateStartBulletNum(float /*startBulletNum*/) {}
    virtual void UpdateRemainingBulletNum() {}
    virtual void ReloadBullet(float /*bulletNum*/) {}

    // What the damage pipeline asks of the unit.
    BattlingUnit* GetUnitData() const override { return unitData(); }
    BattlingPet* GetPetData() const override {
        return m_EntityDataUnit ? m_EntityDataUnit->PetData : nullptr;
    }
    bool IsEnemy() const override { return m_EntityDataUnit && m_EntityDataUnit->IsEnemy; }
    CombatBattle* GetBattle() const override;
    void SetHealthPreference() override;
    void SetDefense() override;
    void CreateAttackText(BIorF damageValue, EnumAttackTextType enumAttackTextType) override;
    void PlayReviveAnim() override;

    bool IsTargetEnemyBoss() const;
    float GetCurrentHealthRate() const;
    // Hooks kept for a revive and a second event route; nothing calls or binds them.
    void HandleReviveLogic() {}
    void OnSpineEvent(plat::TrackEntry& trackEntry, const plat::SkeletonEvent& e);
    void InStun(float stunDuration);
    void ChangeMonsterSkin();

    // Projectiles
    plat::Vector3 ComputeBallisticStartPos() const;
    void CreateSingleBallisticEntity(plat::Vector3 startPos, plat::Vector3 targetPos, float distance,
                                     float attack, Completion callback);
    void OnTriggerEnter2D(plat::Collider2D* other) override;
    void OnTriggerExit2D(plat::Collider2D* other) override;
    // A straight shot reaches the unit (its trigger entered, or its path crossed the trigger during a frame):
    // true when the hit counts and was dealt, false when the unit ignores the shot.
    bool CatchBallistic(EntityBallisticObject* shot);
    // The trigger collider on "Collider" that shots and weapons enter; null without one.
    plat::Collider2D* triggerCollider() const;

    // Attack state machine
    // The real-time attack cycle: AddFsmState builds the five states, the machine is created over them
    // and StartFsm enters the prepare state.
    void CreateFsm();
    std::vector<plat::Fsm<EntityUnitLogicBase>::StateEntry> AddFsmState();
    void StartFsm();
    void DestroyFsm();
    float DistanceToTarget() const;

    // Plays "hit" then "idle", unless the unit is in the middle of its own action (a hit never replaces
    // an animation whose end carries an action's completion).
    void PlayHitAnim();
    bool IsActing() const { return m_acting; }

    EntityDataUnit* entityDataUnit() const { return m_EntityDataUnit; }
    BattlingUnit* unitData() const { return m_EntityDataUnit ? m_EntityDataUnit->UnitData : nullptr; }
    LevelControl* levelControl() const { return m_EntityDataUnit ? m_EntityDataUnit->LevelControl : nullptr; }
    bool IsPause() const { return m_IsPause; }
    // World position of the hit point, or of the unit without one.
    plat::Vector3 HitPointPosition() const;
    plat::CapsuleCollider2D* capsule() const;

    EntityUnitLogicBase* targetEntity = nullptr;
    int targetEntityId = -1;
    float nearestDistance = 0;
    bool isMelee = false;
    // Frozen by the wild roar: skips its sides until the roar ends (the time scale alone is rewritten by
    // the speed toggle).
    bool isFrozen = false;
    bool canAttackTwice = false;
    int multiAttackNum = 2, currentMultiAttackCount = 0;
    bool isPowerShot = false, isRainOfArrows = false, isLeftAttack = false, isFireBlade = false,
         isFireShied = false, isFireWave = false, isDanceOfAxe = false;
    float startSelectCardCount = 0, extraSelectCardCount = 0;
    bool isExtraSelectingCard = false;
    float cardSkillFreeRefreshCount = 0;
    int unitId = 0;
    EnumSound heroNormalAtkSfx = EnumSound::None, heroNormalHitSfx = EnumSound::None,
              monsterNormalAtkSfx = EnumSound::None, monsterNormalHitSfx = EnumSound::None;
    int skinNameInt = 0;
    std::map<int, bool> dicInnerBallistic;
    float speedUpRate = 1.0f;

    // Child objects
    plat::Transform* beHitPoint = nullptr;
    plat::Transform* meleeHitPoint = nullptr;
    plat::Transform* firePoint = nullptr;
    plat::Transform* healthBar = nullptr;
    plat::WorldText* healthText = nullptr;
    plat::Transform* defenseBar = nullptr;
    plat::WorldText* defenceNumText = nullptr;
    plat::Transform* unitCollider = nullptr;
    plat::Transform* dot = nullptr;
    plat::SpriteRenderer* dotIcon = nullptr;
    plat::WorldText* dotNumText = nullptr;
    plat::SkeletonAnimation* hitSpine = nullptr;
    plat::SkeletonAnimation* reviveSpine = nullptr;
    plat::SkeletonAnimation* cardBuffSpine = nullptr;
    plat::SkeletonAnimation* unitSpine = nullptr;
    plat::SkeletonAnimation* healSpine = nullptr;
    plat::SkeletonAnimation* stunSpine = nullptr;
    plat::SkeletonAnimation* thunderSpine = nullptr;
    // The bar's and the dot badge's renderers with their template sorting orders: each show draws them a
    // layer of its own, so that the bars of bunched units lie one over another instead of mixing.
    std::vector<std::pair<plat::SpriteRenderer*, int>> barSprites;
    std::vector<std::pair<plat::WorldText*, int>> barTexts;
    void LayerBars();
    static constexpr int BarLayers = 7;
    static constexpr int BarLayerStep = 10;

    Data::DataPlayer* dataPlayer = nullptr;
    Data::DataCharacter* dataCharacter = nullptr;
    Data::DataSkill* dataSkill = nullptr;

    // Attack state machine
    plat::Fsm<EntityUnitLogicBase>* fsm = nullptr;
    std::vector<plat::FsmState<EntityUnitLogicBase>*> stateList;

    UnitFsmStateToggles stateToggles;
    int atkEventCount = 0;
    bool inStrike = false;
    float strikeDuration = 0;
    BIorF damage;
    plat::Transform* unitPreference = nullptr;
    plat::Transform* unitPreferenceCenterBounds = nullptr;

    // A sign of life of the action under way (a shot of it shown or turning to its next target): its
    // watchdog waits on.
    void FeedAction();

protected:
    // An action under way: its completion runs once, from its own end or from the battle's watchdog when
    // the action shows no sign of life (no animation event or end, no shot) for a while.
    Completion BeginAction(Completion onCompleted);
    // For actions whose completion rides a projectile: kept in currentOnComplete until a shot takes it.
    void StartAction(Completion onCompleted);
    Completion HandOver();
    // The action's animation ended and no shot took the completion (no "attack" event, no target): the
    // action ends here instead of never.
    void EndIfNotHandedOver();
    void EndAction();
    // Plays the action's animation once; `onComplete` at its end. A missing animation ends at once.
    void PlayActionAnimation(const std::string& name, std::function<void()> onComplete);
    // Whether the action animation raised any event yet (an animation without its "attack" event must not
    // leave the action hanging).
    bool ActionEventSeen() const;
    // The skeleton slot the unit's shots leave from.
    virtual std::string BallisticSlotName() const;
    EnumSound BallisticHitSound(const EntityUnitLogicBase* source, const BattlingUnit& shooter) const;
    // Runs `fn` after `seconds`; owned by this unit (gone at its hide).
    void After(float seconds, std::function<void()> fn, bool realTime = false);
    // A move action: "run" to (x, y) in `duration`, then "idle" and the completion.
    void RunTo(plat::Vector2 target, float duration, Completion onCompleted);
    // Moves to (x, y, 0) in `duration` with in-out quadratic easing, then runs `onArrived`.
    void MoveTo(plat::Vector2 target, float duration, std::function<void()> onArrived);
    void StartRoutine(plat::Coroutine routine);
    // Enemies of this unit in table order (a snapshot).
    std::vector<EntityUnitLogicBase*> EnemySnapshot() const;
    // Attack times the boss factor when the target is a boss.
    float BossAttack(float attack) const;
    bool Roll(float chance) const;  // a fresh draw strictly below the chance

    EntityDataUnit* m_EntityDataUnit = nullptr;
    Completion currentOnComplete;
    bool m_handedOver = true;
    bool m_IsPause = false;
    bool m_acting = false;

private:
    static plat::Coroutine CreateBallisticBatch(EntityUnitLogicBase* self, int batchSize, float unitAttack,
                                                Completion batchCompleted);
    void HitByWeapon(plat::Collider2D* other);
    void BindBodyEvents();
    void UnbindBodyEvents();
    int m_actionSerial = 0;
    std::shared_ptr<StallWatch> m_actionWatch;
    std::string m_actionAnimation;
    bool m_actionEventSeen = false;
};

}  // namespace Varnel
