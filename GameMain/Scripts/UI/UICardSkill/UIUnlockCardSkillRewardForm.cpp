/*
 * Offers the card-skill unlock reward and pays it out when the claim button is tapped. The
 * player's stored flag decides whether gems are due, so the form itself remembers nothing between
 * openings. A claim updates the player, saves, announces the close and then closes the form.
 */
#include "GameMain/Scripts/UI/UICardSkill/UIUnlockCardSkillRewardForm.h"

#include "GameMain/Scripts/Data/Player/DataPlayer.h"
#include "GameMain/Scripts/Event/UIUnlockCardSkillRewardFormCloseEventArgs.h"
#include "GameMain/Scripts/Localization/LocalizationText.h"
#include "GameMain/Scripts/UI/UICardSkill/CardSkillKit.h"
#include "GameMain/Scripts/UI/UIItem/CounterFlyAnimation.h"
#include "GameMain/Scripts/UI/UIUpgrade/UpgradeScreenKit.h"
#include "GameMain/Scripts/Utility/UIBehavior.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"

namespace Varnel {

PLAT_REGISTER_COMPONENT(UIUnlockCardSkillRewardForm);

using UKit = UpgradeScreenKit;

void UIUnlockCardSkillRewardForm::OnInit(void* userData) {
    UGuiFormEx::OnInit(userData);
    claimBtn = UKit::Finder(gameObject())->FindButton("claim_btn");
}

void UIUnlockCardSkillRewardForm::OnOpen(void* userData) {
    UGuiFormEx::OnOpen(userData);
    if (plat::Button* b = claimBtn.get())
        b->onClick.AddListener(this, &UIUnlockCardSkillRewardForm::OnClaimBtnClick);
    UIBehavior* b = gameObject()->GetComponent<UIBehavior>();
    // The texts are localized on each opening, not just once in OnInit. A name that is not found
    // is skipped.
    for (const char* name : {"title_text", "describe", "claim_text"}) {
        if (plat::Text* text = b ? b->FindTextMeshProUGUI(name) : nullptr)
            LocalizationText::UpdateLocalTextUI(text);
    }
}

void UIUnlockCardSkillRewardForm::OnClose(bool isShutdown, void* userData) {
    // Matches the listener added in OnOpen; without this, a reopened form would run the claim
    // twice on one tap.
    if (plat::Button* b = claimBtn.get()) b->onClick.RemoveAllListeners();
    UGuiFormEx::OnClose(isShutdown, userData);
}

// The claim credits the 40 gems its counter flies up to, once.
void UIUnlockCardSkillRewardForm::OnClaimBtnClick() {
    UKit::PlaySound(EnumSound::Sound_UI_Tap);
    dataPlayer = CardSkillKit::Player();
    if (!dataPlayer) return;
    bool* claimed = dataPlayer->userData->unlockRewardInfo.Find(EnumFunction::Card_Unlock);
    // Must be worked out before the flag is set below, or the claim would always look like a
    // repeat. A missing entry counts as unclaimed.
    const bool first = !claimed || !*claimed;
    dataPlayer->userData->unlockRewardInfo.Set(EnumFunction::Card_Unlock, true);
    if (first) dataPlayer->AddGem(RewardGems, "CardSkill", "CardSkillUnlockReward", false);
    // Saving follows both changes, so the flag and the gems are stored together. A repeated claim
    // still saves, fires the event and closes, but adds no gems and plays no flight.
    dataPlayer->SaveData();
    UKit::Fire(UIUnlockCardSkillRewardFormCloseEventArgs::Create());
    if (first) CounterFlyAnimation::Play(UIItemsFlyParam::ItemType::GEM, RewardGems, FlyIcons);
    Close();
}

}  // namespace Varnel
