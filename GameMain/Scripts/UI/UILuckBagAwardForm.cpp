/*
 * Offers a random award, gems or food, while game time is stopped. OnOpen takes the episode and
 * level, rolls the award and sets up the buttons; a claim needs a skip-ad ticket and then goes
 * through ViewAd, PlayFly, a success event and Close, in that order. The award lives in m_award
 * from the roll until PlayFly takes it. OnClose undoes the time scale and the button listeners set
 * on opening.
 */
#include "GameMain/Scripts/UI/UILuckBagAwardForm.h"

#include <cmath>
#include <vector>

#include "GameMain/Scripts/Base/GameEntry.h"
#include "GameMain/Scripts/Data/DataBase.h"
#include "GameMain/Scripts/Data/Player/DataPlayer.h"
#include "GameMain/Scripts/Definition/EnumUIForm.h"
#include "GameMain/Scripts/Event/FoodDropEventArgs.h"
#include "GameMain/Scripts/Event/ItemUIChangeEventArgs.h"
#include "GameMain/Scripts/Event/WatchAdSucceedEventArgs.h"
#include "GameMain/Scripts/Extension/UIExtension.h"
#include "GameMain/Scripts/UI/FormLookup.h"
#include "GameMain/Scripts/UI/UIBattle/BattleScreenKit.h"
#include "GameMain/Scripts/UI/UIOpenParam/UIItemsFlyParam.h"
#include "GameMain/Scripts/Utility/BIorF.h"
#include "GameMain/Scripts/Utility/IntStringUtility.h"
#include "GameMain/Scripts/Utility/SpriteLoadManage.h"
#include "GameMain/Scripts/Utility/UIBehavior.h"
#include "platform/core/MainLoop.h"
#include "platform/core/Random.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

namespace Varnel {

PLAT_REGISTER_COMPONENT(UILuckBagAwardForm);

namespace {

void SetTimeScale(float scale) {
    if (plat::MainLoop* loop = plat::MainLoop::Current()) loop->SetTimeScale(scale);
}

}  // namespace

// Two growth curves over the level, switching after level 5, times 1.26 for each episode past the
// first. Episode 1: level 1 gives 650 * 1.31 = 851.5, level 5 about 2508 and level 6 3300 * 1.09 =
// 3597. Episode 2 at level 1 gives 851.5 * 1.26, about 1072.9.
float UILuckBagAwardForm::GetFoodAward(int episode, int level) {
    const float base = level <= 5 ? 650.0f * std::pow(1.31f, static_cast<float>(level))
                                  : 3300.0f * std::pow(1.09f, static_cast<float>(level - 5));
    return base * std::pow(1.26f, static_cast<float>(episode - 1));
}

void UILuckBagAwardForm::OnInit(void* userData) {
    UGuiFormEx::OnInit(userData);
    UIBehavior* b = FormLookup::Behavior(gameObject());
    award_text = b->FindTextMeshProUGUI("award_text");
    free_award_text = b->FindTextMeshProUGUI("free_award_text");
    offer_text = b->FindTextMeshProUGUI("offer_text");
    text = b->FindTextMeshProUGUI("text");
    ad_btn = b->FindButton("ad_btn");
    close_btn = b->FindButton("close_btn");
    award_icon_small = b->FindImage("award_icon_small");
    award_icon_big = b->FindImage("award_icon_big");
    ad_icon = b->FindGameObject("ad_icon");
    ad_ticket_icon = b->FindGameObject("ad_ticket_icon");
}

void UILuckBagAwardForm::OnOpen(void* userData) {
    UGuiFormEx::OnOpen(userData);
    // OnClose sets the scale to 1, not to the value that was in force before this call.
    SetTimeScale(0);
    // A missing or too short list keeps the current episode and level, 1 and 1 on a fresh
    // instance. This has to come before the roll, since the food award depends on both.
    if (auto* levels = static_cast<std::vector<int>*>(userData); levels && levels->size() >= 2) {
        currentEpisode = (*levels)[0];
        currentLevel = (*levels)[1];
    }
    RandomAward(plat::Random::Global().ValueInclusive());
    const bool hasTicket = BattleScreenKit::SkipAdTickets() > 0;
    FormLookup::SetActive(ad_icon, !hasTicket);
    FormLookup::SetActive(ad_ticket_icon, hasTicket);
    // Added on opening and removed on closing, so a reused form does not react twice to one click.
    if (plat::Button* b = ad_btn.get()) b->onClick.AddListener(this, &UILuckBagAwardForm::OnAdBtnClick);
    if (plat::Button* b = close_btn.get()) b->onClick.AddListener(this, &UILuckBagAwardForm::OnCloseBtnClick);
    if (plat::Text* t = offer_text.get()) BattleScreenKit::SetText(t, t->text());
    if (plat::Text* t = text.get()) BattleScreenKit::SetText(t, t->text());
}

void UILuckBagAwardForm::OnClose(bool isShutdown, void* userData) {
    SetTimeScale(1);
    if (plat::Button* b = ad_btn.get()) b->onClick.RemoveListener(this, &UILuckBagAwardForm::OnAdBtnClick);
    if (plat::Button* b = close_btn.get())
        b->onClick.RemoveListener(this, &UILuckBagAwardForm::OnCloseBtnClick);
    UGuiFormEx::OnClose(isShutdown, userData);
}

void UILuckBagAwardForm::RandomAward(float roll) {
    const char* big;
    const char* small;
    // A roll of 0.3 or less gives gems: 0.25 means 5 gems, 0.8 means food for the current episode
    // and level.
    if (roll <= DiamondChance) {
        m_awardType = AwardType::Diamond;
        m_award = DiamondAward;
        big = "zdjm_gem";
        small = "icon_zuanshi";
    } else {
        m_awardType = AwardType::Food;
        m_award = GetFoodAward(currentEpisode, currentLevel);
        big = "zdjm_meat";
        small = "icon_darou";
    }
    FormLookup::ShowSprite(award_icon_big.get(), SpriteLoadManage::Sprite("BattleForm", big));
    FormLookup::ShowSprite(award_icon_small.get(), SpriteLoadManage::Sprite("Icons", small));
    // The fraction is cut off for display: 1072.9 is passed on as 1072, while m_award keeps it.
    BattleScreenKit::SetText(award_text.get(),
                             IntStringUtility::IntToString(static_cast<std::int64_t>(m_award)));
}

void UILuckBagAwardForm::OnAdBtnClick() {
    BattleScreenKit::PlaySound(EnumSound::Sound_UI_Tap);
    auto* player = Data::DataBase::GetModule<Data::DataPlayer>();
    if (!player || player->GetSkipAdTicketCount() <= 0) return;  // without a ticket the bag shows no ad
    player->ViewAd();
    PlayFly();
    BattleScreenKit::Fire(this, WatchAdSucceedEventArgs::Create());
    Close();
}

// The icons fly through the item-fly screen; their landing announces the award, which the bag shows but
// never puts into the profile.
void UILuckBagAwardForm::PlayFly() {
    plat::UIModule* ui = GameEntry::UI();
    if (!ui) return;
    const bool food = m_awardType == AwardType::Food;
    const float award = m_award;
    // Taken out of the member, so a second call before the form is gone would carry an award of 0.
    m_award = 0;
    // Captures copies and not this form, because the icons land after the claim has asked it to
    // close.
    auto landed = [food, award] {
        if (food)
            BattleScreenKit::Fire(nullptr, FoodDropEventArgs::Create(BIorF(award), {0, 0}));
        else
            BattleScreenKit::Fire(
                nullptr, ItemUIChangeEventArgs::Create(0, static_cast<std::int64_t>(award), true, true,
                                                       UIItemsFlyParam::ItemType::BattleGem));
    };
    // The empty point list makes the fly screen start its icons at the centre.
    UIExtension::OpenUIForm(
        *ui, EnumUIForm::UIItemsFlyForm,
        UIItemsFlyParam::Create(food ? UIItemsFlyParam::ItemType::Food : UIItemsFlyParam::ItemType::BattleGem,
                                UIItemsFlyParam::FlyTrackType::PointExplosion_PointBack, 6, landed, {}));
}

void UILuckBagAwardForm::OnCloseBtnClick() {
    BattleScreenKit::PlaySound(EnumSound::Sound_UI_Tap);
    Close();
}

}  // namespace Varnel
