/*
 * Freezes, restarts or rescales an entity's skeleton by setting its time scale together with a
 * stored rate. Pause overwrites that rate with 0, so Resume has to be given the speed to return
 * to.
 */
#include "GameMain/Scripts/Entity/EntityLogic/EntityPausable.h"

#include "GameMain/Scripts/Entity/EntityLogic/SpineUtility.h"

namespace Varnel {

void EntityPausable::Pause() {
    IsPause = true;
    speedUpRate = 0;
    SpineUtility::SetTimeScale(pausedSpine, 0);
}

void EntityPausable::Resume(float speedUpMulti) {
    IsPause = false;
    speedUpRate = speedUpMulti;
    SpineUtility::SetTimeScale(pausedSpine, speedUpMulti);
}

void EntityPausable::SpeedUp(float speedUpMulti) {
    speedUpRate = speedUpMulti;
    SpineUtility::SetTimeScale(pausedSpine, speedUpMulti);
}

}  // namespace Varnel
