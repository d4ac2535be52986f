#pragma once

#include "GameMain/Scripts/UI/UGuiFormEx.h"
#include "platform/engine/Handle.h"

namespace plat {
class Button;
class Text;
}  // namespace plat

namespace Varnel {

// The claim popup of the upgrade unlock's reward: the claim grants the coins it shows flying into the
// counter and saves the profile.
class UIUnlockUIBattleUpgradeRewardForm : public UGuiFormEx {
    PLAT_COMPONENT("Varnel.UIUnlockUIBattleUpgradeRewardForm")
public:
    static constexpr int RewardCoins = 100;
    static constexpr int RewardIcons = 6;

    void OnInit(void* userData) override;
    void OnOpen(void* userData) override;
    void OnClose(bool isShutdown, void* userData) override;
    void OnClaimBtnClick();

private:
    plat::Handle<plat::Button> claim_btn;
    plat::Handle<plat::Text> title_text, describe, claim_text;
};

}  // namespace Varnel
