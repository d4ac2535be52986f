/*
 * Moves the state machine on by toggles and finished animations instead of strike events. The
 * strike loops until something outside these hooks ends it.
 */
#include "GameMain/Scripts/Entity/EntityLogic/EntityUnit/EntityUnitSpinner.h"

namespace Varnel {

void EntityUnitSpinner::PlayMove() {
    PlayBody("move", true, true);
}

void EntityUnitSpinner::PlayAnticipation() {
    if (HasBody("anticipation")) {
        PlayBody("anticipation", false, false);
    } else {
        stateToggles.Anticipation2Strike = true;
    }
}

void EntityUnitSpinner::PlayStrike() {
    PlayBody("atk", true, ScaledStrike());
}

// Skips any recovery animation and lets the machine prepare again at once.
void EntityUnitSpinner::PlayRecovery() {
    stateToggles.Recovery2Prepare = true;
}

// Overrides the real-time base so "atk" events are neither counted nor acted on.
void EntityUnitSpinner::OnUnitEvent(plat::TrackEntry&, const plat::SkeletonEvent&) {}

void EntityUnitSpinner::OnUnitAnimationComplete(plat::TrackEntry& trackEntry) {
    if (trackEntry.name() == "anticipation") stateToggles.Anticipation2Strike = true;
    if (trackEntry.name() == "recovery") stateToggles.Recovery2Prepare = true;
}

}  // namespace Varnel
