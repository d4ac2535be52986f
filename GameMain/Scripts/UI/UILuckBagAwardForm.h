#pragma once

#include "GameMain/Scripts/UI/UGuiFormEx.h"
#include "platform/engine/Handle.h"

namespace plat {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace plat

namespace Varnel {

// A lucky bag offering gems or food for a skip-ad ticket, opened from the battle display only with
// --dev-tools. The claim spends the ticket and flies the award, which it grants nothing of to the profile.
// The game stands still while it is open.
class UILuckBagAwardForm : public UGuiFormEx {
    PLAT_COMPONENT("Varnel.UILuckBagAwardForm")

public:
    enum class AwardType : int { Food = 0, Diamond = 1 };
    static constexpr float DiamondChance = 0.3f;
    static constexpr float DiamondAward = 5.0f;

    void OnInit(void* userData) override;
    // userData: a std::vector<int> of the episode and the level (not owned).
    void OnOpen(void* userData) override;
    void OnClose(bool isShutdown, void* userData) override;

    void OnAdBtnClick();
    void OnCloseBtnClick();

    // The food a level of an episode offers.
    static float GetFoodAward(int episode, int level);
    AwardType awardType() const { return m_awardType; }
    float award() const { return m_award; }

private:
    void RandomAward(float roll);
    void PlayFly();

    plat::Handle<plat::Text> award_text, free_award_text, offer_text, text;
    plat::Handle<plat::Button> ad_btn, close_btn;
    plat::Handle<plat::Image> award_icon_small, award_icon_big;
    plat::Handle<plat::GameObject> ad_icon, ad_ticket_icon;
    int currentEpisode = 1;
    int currentLevel = 1;
    AwardType m_awardType = AwardType::Food;
    float m_award = 0;
};

}  // namespace Varnel
