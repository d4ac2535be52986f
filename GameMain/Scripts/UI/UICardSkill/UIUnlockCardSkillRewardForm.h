#pragma once

#include "GameMain/Scripts/UI/UGuiFormEx.h"
#include "platform/engine/Handle.h"

namespace plat {
class Button;
}

namespace Varnel {

namespace Data {
class DataPlayer;
}

// The one-time card-skill unlock reward: 40 gems, credited and flown to the counter.
class UIUnlockCardSkillRewardForm : public UGuiFormEx {
    PLAT_COMPONENT("Varnel.UIUnlockCardSkillRewardForm")
public:
    static constexpr int RewardGems = 40;
    static constexpr int FlyIcons = 6;

    void OnInit(void* userData) override;
    void OnOpen(void* userData) override;
    void OnClose(bool isShutdown, void* userData) override;
    void OnClaimBtnClick();

private:
    plat::Handle<plat::Button> claimBtn;
    Data::DataPlayer* dataPlayer = nullptr;
};

}  // namespace Varnel
