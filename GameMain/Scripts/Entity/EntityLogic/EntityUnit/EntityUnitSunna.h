#pragma once

#include <string>

#include "GameMain/Scripts/Entity/EntityLogic/EntityUnit/EntityUnitLogicBase.h"

namespace Varnel {

// The fire hero: fireballs that burn what they hit, a fire shield that absorbs two hits, a fire blade on
// the enemy with the most health, or a fire wave that burns everything it touches.
class EntityUnitSunna : public EntityUnitLogicBase {
    PLAT_COMPONENT("Varnel.EntityUnitSunna")
public:
    static constexpr int FIRE_BLADE = 504;
    static constexpr int FIRE_SHIED = 505;
    static constexpr int FIRE_WAVE = 506;

    void OnInit(void* userData) override;
    void OnShow(void* userData) override;
    void PlayAttackAnim(Completion onComplete, float actualDistance, float backPosY) override;
    void UnitMove(plat::Vector2 targetPos, bool isPlayer, bool isStartBattle, Completion onComplete) override;
    void AddDotToEnemy(EntityUnitLogicBase* target) override;
    void OnUnitEvent(plat::TrackEntry& trackEntry, const plat::SkeletonEvent& e) override;
    CombatUnitKind GetCombatKind() const override { return CombatUnitKind::Sunna; }
    void ComputeVolatileFireShieldDamage() override;
    void PlayFireShieldBoom() override;

    void FireShied();
    void PlayAnimation(const std::string& name, Completion onComplete, bool loop);
    bool IsSpellMastery() const;
    void CreateSunnaSkill1BallisticEntity(Completion onComplete);
    void FireBlade();
    void FireWave();

    plat::SkeletonAnimation* fireShiedSpine = nullptr;
    std::string animationName;
    // The wave's collider tagged "Weapon", swept across the field during "skill3".
    plat::Transform* fireWave = nullptr;
};

}  // namespace Varnel
