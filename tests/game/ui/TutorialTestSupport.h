#pragma once

#include "GameMain/Scripts/Event/HideGuidePrintFingerEventArgs.h"
#include "game/ui/InProcessGame.h"

// On a fresh profile the battle tab points the finger at its fight button and dims everything else; a
// test that wants the screen to itself marks that step done and sends the finger away first.
inline void PutAwayTheFightFinger(InProcessGame& game) {
    game.WaitForForm(Varnel::EnumUIForm::UIGuideForm);
    game.Wait(30);
    game.Do("the fight finger put away", [] {
        InProcessGame::Player()->userData->GuideInfo.Set(Varnel::Data::GuideStep::Battle, true);
        InProcessGame::Fire(Varnel::HideGuidePrintFingerEventArgs::Create());
    });
    game.Wait(3);
}
