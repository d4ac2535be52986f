/*
 * Runs the popup that pays out a fixed coin reward. OnInit resolves the named widgets, OnOpen
 * hooks the claim button and localizes the texts, and OnClose unhooks the button, so a reopened
 * form does not grant twice for one tap. The tap handler then records the unlock, adds the coins,
 * saves, starts the coin animation and closes the form.
 */
#include "GameMain/Scripts/UI/UIUnlockUIBattleUpgradeRewardForm.h"

#include "GameMain/Scripts/Data/Player/DataPlayer.h"
#include "GameMain/Scripts/Definition/EnumSound.h"
#include "GameMain/Scripts/Extension/DataExtension.h"
#include "GameMain/Scripts/Localization/LocalizationText.h"
#include "GameMain/Scripts/UI/FormLookup.h"
#include "GameMain/Scripts/UI/UIItem/CounterFlyAnimation.h"
#include "GameMain/Scripts/Utility/UIBehavior.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"

namespace Varnel {

PLAT_REGISTER_COMPONENT(UIUnlockUIBattleUpgradeRewardForm);

void UIUnlockUIBattleUpgradeRewardForm::OnInit(void* userData) {
    UGuiFormEx::OnInit(userData);
    UIBehavior* b = FormLookup::Behavior(gameObject());
    claim_btn = b->FindButton("claim_btn");
    title_text = b->FindTextMeshProUGUI("title_text");
    describe = b->FindTextMeshProUGUI("describe");
    claim_text = b->FindTextMeshProUGUI("claim_text");
}

void UIUnlockUIBattleUpgradeRewardForm::OnOpen(void* userData) {
    UGuiFormEx::OnOpen(userData);
    if (plat::Button* b = claim_btn.get())
        b->onClick.AddListener(this, &UIUnlockUIBattleUpgradeRewardForm::OnClaimBtnClick);
    // A handle may be empty, so each text is tested before it is localized.
    for (auto* text : {title_text.get(), describe.get(), claim_text.get()})
        if (text) LocalizationText::UpdateLocalTextUI(text);
}

void UIUnlockUIBattleUpgradeRewardForm::OnClose(bool isShutdown, void* userData) {
    if (plat::Button* b = claim_btn.get())
        b->onClick.RemoveListener(this, &UIUnlockUIBattleUpgradeRewardForm::OnClaimBtnClick);
    UGuiFormEx::OnClose(isShutdown, userData);
}

void UIUnlockUIBattleUpgradeRewardForm::OnClaimBtnClick() {
    PlayUISound(static_cast<int>(EnumSound::Sound_UI_Tap));
    if (auto* player = FindData<Data::DataPlayer>()) {
        // The flag and the coins both change before SaveData below, so one save stores them
        // together.
        player->userData->unlockRewardInfo.Set(EnumFunction::Upgrade_Unlock, true);
        // The coins the counter shows arriving are the player's.
        player->AddCoin(BIorF(static_cast<std::int64_t>(RewardCoins)), "NewFunctionUnlock",
                        "Unlock Upgrade Reward", false);
        player->SaveData();
    }
    // Takes the same RewardCoins constant as the grant above, so the amount shown flying and the
    // amount added can not drift apart.
    CounterFlyAnimation::Play(UIItemsFlyParam::ItemType::COIN, RewardCoins, RewardIcons);
    Close();
}

}  // namespace Varnel
