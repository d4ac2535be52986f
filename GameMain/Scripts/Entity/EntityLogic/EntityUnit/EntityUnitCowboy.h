/*
 * Declares a shooting hero on top of the shared unit base. PlayAttackAnim sets the flags and shot
 * count for one attack, the coroutine works the count down, and OnUnitEvent reads both to create
 * each projectile. The magazine methods change the slots under the bullets transform and the
 * copies of the magazine numbers held here.
 */
#pragma once

#include <utility>
#include <vector>

#include "GameMain/Scripts/Entity/EntityLogic/EntityUnit/EntityUnitLogicBase.h"

namespace Varnel {

// The gunslinger hero: one shot per shot animation, alternating hands, with its magazine shown as icons;
// by chance a dynamite stick that waits for the enemy side, or a storm of 12 shots.
class EntityUnitCowboy : public EntityUnitLogicBase {
    PLAT_COMPONENT("Varnel.EntityUnitCowboy")
public:
    // Either pointer is null when no enemy stands on that side of the target; the pointers are
    // borrowed from the battle's table.
    struct NearestEnemies {
        EntityUnitLogicBase* aboveEnemy = nullptr;
        EntityUnitLogicBase* belowEnemy = nullptr;
    };
    static constexpr int BulletStormShots = 12;
    static constexpr float BulletSpacing = 0.15f;

    void OnInit(void* userData) override;
    void OnShow(void* userData) override;
    void PlayAttackAnim(Completion onComplete, float actualDistance, float backPosY) override;
    void UnitMove(plat::Vector2 targetPos, bool isPlayer, bool isStartBattle, Completion onComplete) override;
    void OnUnitEvent(plat::TrackEntry& trackEntry, const plat::SkeletonEvent& e) override;
    void UpdateMagazineSize(float magazineSize) override;
    void UpdateReloadBulletNum(float reloadBullets) override;
    void UpdateStartBulletNum(float startBulletNum) override;
    void UpdateRemainingBulletNum() override;
    void ReloadBullet(float bulletNum) override;
    CombatUnitKind GetCombatKind() const override { return CombatUnitKind::Cowboy; }
    std::string BallisticSlotName() const override;

    void SetBulletIconActive(float startBulletNum);
    void InitStartBullet();
    void ArrangeBullets();
    bool IsThrowDynamite() const;
    bool IsBulletStorm() const;
    // The first overload picks the target, builds the damage list and decides who carries the
    // completion; the second creates the entity from those values, and the diagonal shots call it
    // directly.
    void CreateCowboyBallisticEntity(int projectileNumberCreated, int projectileIndex,
                                     Completion onCompleted);
    void CreateCowboyBallisticEntity(plat::Vector3 startPos, plat::Vector3 targetPos, float distance,
                                     int projectileIndex, const std::vector<float>& finalAttackList,
                                     int targetEntityId, Completion callback);
    // The index is zero-based, so the first shot of a batch already gets one share of the bonus.
    float CalculateCowboyOverDriveAttack(float projectileNumber, int projectileIndex,
                                         float originalAttack) const;
    plat::Vector2 GetBombTargetPos() const;
    void CreateDiagonalShotBallisticEntity();
    NearestEnemies FindNearestEnemies() const;
    std::pair<plat::Vector2, plat::Vector2> CalculateBranchingPos(const NearestEnemies& enemies) const;
    static plat::Vector2 RotateVector2(plat::Vector2 vector, float degrees);
    void AddBullet();
    // Lit magazine slots (tests and the display).
    int LitBulletCount() const;

    float reloadBulletNum = 0;
    // A copy of the unit data's value that the slot methods read; UpdateMagazineSize must keep it
    // current.
    float magazineSize = 0;
    plat::Transform* bullets = nullptr;
    bool isThrowDynamite = false;
    bool isBulletStorm = false;
    bool isDiagonalShot = false;
    // Includes the shot being played until its animation is over.
    int remainingShots = 0;
    int remainingBulletStormCount = 0;
    // Taken in OnShow for the shot routine; other methods ask levelControl() afresh.
    LevelControl* levelControl_ = nullptr;

private:
    static plat::Coroutine PerformMultiShotAttack(EntityUnitCowboy* self);
    plat::Transform* Slot(int i) const;
};

}  // namespace Varnel
