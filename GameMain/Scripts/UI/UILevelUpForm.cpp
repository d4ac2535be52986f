/*
 * Shows a level-up: OnOpen takes the experience figures from the param and the new level from the
 * profile, empties the bar and schedules its fill, and OnClose cancels a fill that is still
 * pending.
 */
#include "GameMain/Scripts/UI/UILevelUpForm.h"

#include "GameMain/Scripts/Data/Player/DataPlayer.h"
#include "GameMain/Scripts/Extension/DataExtension.h"
#include "GameMain/Scripts/UI/FormLookup.h"
#include "GameMain/Scripts/UI/UIOpenParam/UILevelUpParam.h"
#include "GameMain/Scripts/Utility/UIBehavior.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Tween.h"

namespace Varnel {

PLAT_REGISTER_COMPONENT(UILevelUpForm);

void UILevelUpForm::OnInit(void* userData) {
    UGuiFormEx::OnInit(userData);
    UIBehavior* b = FormLookup::Behavior(gameObject());
    CurrentLevel = b->FindTextMeshProUGUI("CurrentLevel");
    NextLevel = b->FindTextMeshProUGUI("NextLevel");
    Fill = b->FindImage("Fill");
}

void UILevelUpForm::OnOpen(void* userData) {
    UGuiFormEx::OnOpen(userData);
    // Without a param the two figures keep their earlier values, zero on a fresh instance.
    if (auto* param = FormLookup::Param<UILevelUpParam>(userData)) {
        currentPlayerExp = param->CurrentExp;
        currentLevelExp = param->CurrentLevelNeedExp;
    }
    int level = 1;
    if (auto* player = FindData<Data::DataPlayer>()) level = player->userData->playerLevel;
    // The profile is expected to hold the new level already, so the old one is one less: level 5
    // shows 4 and 5.
    if (plat::Text* t = CurrentLevel.get()) t->SetText(std::to_string(level - 1));
    if (plat::Text* t = NextLevel.get()) t->SetText(std::to_string(level));
    if (plat::Image* fill = Fill.get()) fill->SetFillAmount(0);
    // 30 of 120 experience fills a quarter of the bar, and a need of 0 leaves it empty instead of
    // dividing by it.
    plat::Tween::DelayedCall(
        FillDelay,
        [this] {
            if (plat::Image* fill = Fill.get())
                fill->SetFillAmount(
                    currentLevelExp == 0 ? 0.0f : static_cast<float>(currentPlayerExp) / currentLevelExp);
        },
        true)
        ->SetOwner(this);
}

void UILevelUpForm::OnClose(bool isShutdown, void* userData) {
    // The pending fill captures this form, so it must not outlive the opening.
    plat::Tween::KillOwner(this);
    UGuiFormEx::OnClose(isShutdown, userData);
}

void UILevelUpForm::OnPointerClick(plat::PointerEventData&) {
    Close();
}

}  // namespace Varnel
