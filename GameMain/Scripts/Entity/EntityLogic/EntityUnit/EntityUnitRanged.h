#pragma once

#include <functional>
#include <map>

#include "GameMain/Scripts/Entity/EntityLogic/EntityUnit/EntityUnitLogicBase.h"

namespace Varnel {

// An enemy that shoots: a batch of shots per "attack" event, a bomb or an up shot for three monster kinds,
// and a salvo over five events for one boss. The attack's completion rides the shot that ends it.
class EntityUnitRanged : public EntityUnitLogicBase {
    PLAT_COMPONENT("Varnel.EntityUnitRanged")
public:
    static constexpr int Enemy10BossBallisticCount = 5;
    static constexpr int SalvoBossId = 905;

    void OnShow(void* userData) override;
    void OnHide(bool isShutdown, void* userData) override;
    void PlayAttackAnim(Completion onComplete, float actualDistance, float backPosY) override;
    void UnitMove(plat::Vector2 targetPos, bool isPlayer, bool isStartBattle, Completion onComplete) override;
    void OnUnitEvent(plat::TrackEntry& trackEntry, const plat::SkeletonEvent& e) override;
    std::string BallisticSlotName() const override;

    void InitEnemySpecialAttackHandlers();
    void HandleSpecialAttack();
    void CreateBombBallisticEntity();
    void CreateUpBallisticEntity();

    std::map<int, std::function<void()>> enemySpecialAttackHandlers;
    int currentAttackCount = 0;

private:
    plat::Vector3 TargetPosition() const;
};

}  // namespace Varnel
