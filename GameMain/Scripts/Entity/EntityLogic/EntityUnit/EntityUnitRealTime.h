#pragma once

#include <string>

#include "GameMain/Scripts/Entity/EntityLogic/EntityUnit/EntityUnitLogicBase.h"

namespace Varnel {

// Base of the units that fight in real time through the attack state machine instead of by turns: the
// machine starts with the show and goes with the hide. Its hooks are the striking kind's (archer, healer,
// warrior): a wind-up, one scaled "atk" per strike whose "atk" event counts and acts, a recovery. Nothing
// in the battle shows these variants.
class EntityUnitRealTime : public EntityUnitLogicBase {
public:
    void OnShow(void* userData) override;
    void OnHide(bool isShutdown, void* userData) override;
    void PlayMove() override;
    void PlayAnticipation() override;
    void PlayStrike() override;
    void StopStrike() override;
    void PlayRecovery() override;
    void OnUnitEvent(plat::TrackEntry& trackEntry, const plat::SkeletonEvent& e) override;

protected:
    // What one "atk" event does after it is counted.
    virtual void OnAtkEvent() {}
    // Plays on the body without crossfade; `scaled` sets the entry's time scale to AttackSpeed /
    // BaseAttackSpeed.
    void PlayBody(const std::string& name, bool loop, bool scaled);
    bool HasBody(const std::string& name) const;
    // Activates the entity's object before the machine starts (all but the brick do).
    virtual bool ActivateAtShow() const { return true; }
};

}  // namespace Varnel
