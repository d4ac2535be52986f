/*
 * Runs one card pick of a battle: it draws an offer, shows it on the slots, takes balls, a ticket
 * or an ad for it, raises the chosen cards and closes. OnOpen copies the open parameter, composes
 * the offer and fills the slots before a tween slides them in; ReRoll repeats the drawing and
 * filling. The click handlers check m_inputLocked first, and a grant sets it, so one opening ends
 * in at most one grant. The closing animation then fires BeginBattleTurnEventArgs and closes the
 * form, and an opening without an offer ends through the same event. The tweens belong to the
 * form, which lets OnClose and ReRoll stop them together.
 */
#include "GameMain/Scripts/UI/UISelectSkillForm.h"

#include <cmath>

#include "GameMain/Scripts/Base/GameEntry.h"
#include "GameMain/Scripts/Data/Card/DataCard.h"
#include "GameMain/Scripts/Data/Character/DataCharacter.h"
#include "GameMain/Scripts/Data/DataBase.h"
#include "GameMain/Scripts/Data/Player/DataPlayer.h"
#include "GameMain/Scripts/Definition/Constant.h"
#include "GameMain/Scripts/Entity/EntityLogic/EntityUnit/EntityUnitLogicBase.h"
#include "GameMain/Scripts/Event/BattleSkillEffectEventArgs.h"
#include "GameMain/Scripts/Event/BeginBattleTurnEventArgs.h"
#include "GameMain/Scripts/Event/CollectedBallEventArgs.h"
#include "GameMain/Scripts/Level/BattlingUnit.h"
#include "GameMain/Scripts/UI/CardDescText.h"
#include "GameMain/Scripts/UI/FormLookup.h"
#include "GameMain/Scripts/UI/ShortScreenFit.h"
#include "GameMain/Scripts/UI/UIBattle/BattleScreenKit.h"
#include "GameMain/Scripts/UI/UIOpenParam/UISelectSkillParam.h"
#include "GameMain/Scripts/Utility/IntStringUtility.h"
#include "GameMain/Scripts/Utility/SpriteLoadManage.h"
#include "GameMain/Scripts/Utility/UIBehavior.h"
#include "platform/core/DotNetFormat.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/ReferencePool.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/framework/config/ConfigManager.h"
#include "platform/framework/entity/Entity.h"
#include "platform/framework/entity/EntityModule.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenShortcuts.h"

namespace Varnel {

PLAT_REGISTER_COMPONENT(UISelectSkillForm);

namespace {

using AdAction = IAnalyticsClient::AdAction;

// A null root or a path that is not in the layout gives null, so callers can look up optional
// parts without checking the root first.
plat::Button* ButtonAt(plat::Transform* root, const char* path) {
    plat::Transform* t = root ? root->Find(path) : nullptr;
    return t ? t->gameObject()->GetComponent<plat::Button>() : nullptr;
}

plat::GameObject* ObjectAt(plat::Transform* root, const char* path) {
    plat::Transform* t = root ? root->Find(path) : nullptr;
    return t ? t->gameObject() : nullptr;
}

float Uniform01() {
    return plat::Random::Global().Value();
}

}  // namespace

void UISelectSkillForm::OnInit(void* userData) {
    UGuiFormEx::OnInit(userData);
    UIBehavior* b = FormLookup::Behavior(gameObject());
    Skills = b->FindTransForm("Skills");
    StartPos = b->FindTransForm("StartPos");
    EndPos = b->FindTransForm("EndPos");
    Adapt = b->FindTransForm("Adapt");
    GetAllBtn = b->FindButton("GetAllBtn");
    RefreshBtn = b->FindButton("RefreshBtn");
    RefreshAdBtn = b->FindButton("RefreshAdBtn");
    ExtraText = b->FindGameObject("ExtraText");
    ExtraTextText = b->FindTextMeshProUGUI("ExtraText");
    TipText = b->FindTextMeshProUGUI("TipText");
    GetAllText = b->FindTextMeshProUGUI("GetAllText");
    RefreshText = b->FindTextMeshProUGUI("RefreshText");
    // The ticket badges are children of these buttons, so they can only be looked up once the
    // buttons are found; a missing button leaves its badge handle empty.
    if (GetAllBtn) getAllTicket = ObjectAt(GetAllBtn->transform(), "ticketInfo");
    if (RefreshAdBtn) refreshAdTicket = ObjectAt(RefreshAdBtn->transform(), "ticketInfo");
    if (RefreshBtn)
        RefreshPriceText = BattleScreenKit::TextAt(RefreshBtn->transform(), "RefreshInfo/RefreshPriceText");
    plat::Transform* skills = Skills.get();
    // Too few children is logged but does not stop the form: the loop below stores the slots that
    // exist, and Slot() returns null for the rest.
    if (!skills || skills->childCount() < CardPickOffer::SlotCount)
        plat::Log::Error("UISelectSkillForm: \"Skills\" needs {} card slots", CardPickOffer::SlotCount);
    for (int i = 0; skills && i < CardPickOffer::SlotCount && i < skills->childCount(); ++i)
        m_slots[static_cast<std::size_t>(i)] = skills->GetChild(i);
    if (plat::ConfigManager* config = GameEntry::Config()) {
        m_offer.refreshBuffK1 = config->GetFloat(Constant::Config::RefreshBuffK1, 0.0f);
        m_offer.refreshBuffK2 = config->GetFloat(Constant::Config::RefreshBuffK2, 0.0f);
        forceAdPercentage = config->GetFloat(Constant::Config::ForceAdPercentage, 0.0f);
    }
}

void UISelectSkillForm::OnOpen(void* userData) {
    UGuiFormEx::OnOpen(userData);
    plat::Console::Log("open Select form");
    // Gives each opening its own number, which the closing animation compares when it ends.
    ++m_openSerial;
    // An ad asked for during an earlier opening must not grant anything on this one's offer.
    m_adToken.Invalidate();
    if (auto* param = static_cast<UISelectSkillParam*>(userData)) {
        playerUnitIds = param->UnitIdList;
        selectCardCount = param->SelectCardCount;
        isCanOpenAgain = param->IsCanOpenAgain;
        isStartSelect = param->isStartSelect;
        // The record returns to its pool here, so every field has to be copied above this line and
        // userData must not be read below it.
        plat::ReferencePool::Release(param);
    }
    ShortScreenFit::Fit(Adapt.get(), true);
    PrepareOffer();
    m_hasOffer = ComposeOffer();
    // Returns before the three listeners are added and before the slide-in is scheduled, so
    // nothing can be picked while the form waits to close.
    if (!m_hasOffer) {
        EndWithoutOffer();
        return;
    }
    if (plat::Button* b = GetAllBtn.get())
        b->onClick.AddListener(this, &UISelectSkillForm::OnGetAllBallClick);
    if (plat::Button* b = RefreshBtn.get())
        b->onClick.AddListener(this, &UISelectSkillForm::OnRefreshBtnClick);
    if (plat::Button* b = RefreshAdBtn.get())
        b->onClick.AddListener(this, &UISelectSkillForm::OnRefreshAdBtnClick);
    // Has to follow ComposeOffer and come before the loop and AddSkillListener, since both read
    // the slot-to-card map.
    m_offer.AssignCardSkillIds();
    for (const auto& [slot, card] : m_offer.cardSkillIds) InitCardInfo(slot, card);
    UpdateRefreshCostText();
    AddSkillListener();
    // AddSkillListener has hidden the slots, and they stay hidden for these 0.3 seconds. A re-roll
    // within that time kills this call and slides in with isBegin false, so the automatic
    // interstitial is then left out.
    plat::Tween::DelayedCall(
        OpenDelaySeconds, [this] { PlaySkillsAnim(true); }, true)
        ->SetOwner(this);
    // A grant in an earlier opening turned this button's interaction off, so it is turned on again
    // here.
    if (plat::Button* b = GetAllBtn.get()) {
        b->gameObject()->SetActive(m_offer.isShowGetAllBallButton);
        b->SetInteractable(true);
    }
    InitLocalization();
    RefreshBadges();
}

void UISelectSkillForm::InitLocalization() {
    BattleScreenKit::SetWord(ExtraTextText.get(), WordIDs::UISelectSkillForm_Adapt_ExtraText);
    BattleScreenKit::SetWord(TipText.get(), WordIDs::UISelectSkillForm_Adapt_TipText);
    BattleScreenKit::SetWord(GetAllText.get(), WordIDs::UISelectSkillForm_GetAllBtn_GetAllText);
    BattleScreenKit::SetWord(RefreshText.get(), WordIDs::UISelectSkillForm_RefreshBtn_RefreshText);
}

void UISelectSkillForm::OnClose(bool isShutdown, void* userData) {
    // Stops the delayed call and the sequences first, so none of their callbacks works on a form
    // that is closing.
    plat::Tween::KillOwner(this);
    m_adToken.Invalidate();
    if (plat::Button* b = GetAllBtn.get())
        b->onClick.RemoveListener(this, &UISelectSkillForm::OnGetAllBallClick);
    if (plat::Button* b = RefreshBtn.get())
        b->onClick.RemoveListener(this, &UISelectSkillForm::OnRefreshBtnClick);
    if (plat::Button* b = RefreshAdBtn.get())
        b->onClick.RemoveListener(this, &UISelectSkillForm::OnRefreshAdBtnClick);
    // The effect belongs to the hero and not to this form, so the handler bound under this form's
    // address is taken off before the form goes.
    if (EntityUnitLogicBase* hero = Player())
        if (hero->cardBuffSpine) hero->cardBuffSpine->state().Complete.Unbind(this);
    // The closing animation leaves the chosen slots at scale 0, so full size is restored for the
    // next opening.
    for (auto& slot : m_slots)
        if (plat::Transform* t = slot.get()) t->SetLocalScale({1, 1, 1});
    UGuiFormEx::OnClose(isShutdown, userData);
}

// ---- Offer ----------------------------------------------------------------------------------------

void UISelectSkillForm::PrepareOffer() {
    // Resets what belongs to a single opening. ReRoll does not call this method, so refreshTimes
    // and the hero's card list last through all re-rolls of the opening.
    skillSelect = -1;
    m_inputLocked = false;
    m_offer.refreshTimes = 0;
    m_offer.currentUnitCardIds.clear();
    // The first unit in the list is taken as the hero whose cards are offered; an empty list gives
    // id 0, which goes through the same lookups.
    const int heroId = playerUnitIds.empty() ? 0 : playerUnitIds.front();
    if (auto* characters = Data::DataBase::GetModule<Data::DataCharacter>())
        m_offer.currentUnitCardIds = characters->GetCharacterCards(heroId);
    // The unlocked ultimate card is appended after the assignment above, which would otherwise
    // overwrite it.
    if (Data::UserData* profile = BattleScreenKit::Profile())
        if (const int* ultimate = profile->ultimateCardUnlockDic.Find(heroId))
            m_offer.currentUnitCardIds.push_back(*ultimate);
    FormLookup::SetActive(ExtraText, isStartSelect);
}

// Built anew for every draw, so levels and costs are those of this moment. Without the card module
// the table is empty.
std::vector<CardPickCard> UISelectSkillForm::CardTable() const {
    std::vector<CardPickCard> table;
    auto* cards = Data::DataBase::GetModule<Data::DataCard>();
    if (!cards) return table;
    for (const auto& [id, card] : cards->GetAllCardData()) {
        if (!card) continue;
        const auto [level, maxLevel] = cards->GetCardLevel(id);
        table.push_back({id, cards->GetCardUpgradeCost(id), level, maxLevel, card->Weight()});
    }
    return table;
}

// The ball count is read at the time of the draw. A paid re-roll deducts its price first, so the
// new offer is composed with what is left.
bool UISelectSkillForm::ComposeOffer() {
    return m_offer.CardAppearRule(CardTable(), Balls(), Uniform01);
}

// A missing profile counts as 0 balls, which leaves only prices of 0 affordable.
float UISelectSkillForm::Balls() const {
    Data::UserData* profile = BattleScreenKit::Profile();
    return profile ? profile->ballNum.f : 0.0f;
}

// Looked up on every call instead of being stored. The result is null when the profile, the entity
// module or the entity is missing or the logic has another type, so callers must check it.
EntityUnitLogicBase* UISelectSkillForm::Player() const {
    Data::UserData* profile = BattleScreenKit::Profile();
    plat::EntityModule* entities = GameEntry::Entity();
    if (!profile || !entities) return nullptr;
    plat::Entity* entity = entities->GetEntity(profile->playerEntityId);
    return entity ? dynamic_cast<EntityUnitLogicBase*>(entity->Logic()) : nullptr;
}

// The discount is read from the hero at each call and is 0 without a hero. OnClickSkill asks again
// at the tap instead of relying on the number shown.
float UISelectSkillForm::CardPrice(int cardId) const {
    auto* cards = Data::DataBase::GetModule<Data::DataCard>();
    const float cost = cards ? cards->GetCardUpgradeCost(cardId) : 0.0f;
    EntityUnitLogicBase* hero = Player();
    const float discount = hero && hero->unitData() ? hero->unitData()->SkillsDiscount() : 0.0f;
    return CardPickOffer::Price(cost, discount);
}

// Feeds the price text only. OnRefreshBtnClick works out its own charge from the free count and
// GetRefreshCost, so a change to the pricing rule has to be made in both places.
float UISelectSkillForm::RefreshPrice() const {
    EntityUnitLogicBase* hero = Player();
    return CardPickOffer::RefreshCost(hero ? hero->cardSkillFreeRefreshCount : 0.0f, m_offer.refreshTimes);
}

int UISelectSkillForm::CardOfSlot(int slot) const {
    auto it = m_offer.cardSkillIds.find(slot);
    return it == m_offer.cardSkillIds.end() ? 0 : it->second;
}

// An index out of range gives null, and so does a slot absent from the layout. SlotOfCard's -1 can
// therefore be passed in without a check.
plat::Transform* UISelectSkillForm::Slot(int slot) const {
    if (slot < 0 || slot >= CardPickOffer::SlotCount) return nullptr;
    return m_slots[static_cast<std::size_t>(slot)].get();
}

// The result is -1 when the current offer does not hold the card; the grant methods use this to
// drop a request for a card that is no longer on show.
int UISelectSkillForm::SlotOfCard(int cardId) const {
    for (const auto& [slot, card] : m_offer.cardSkillIds)
        if (card == cardId) return slot;
    return -1;
}

// No offer can be drawn: the series of picks ends here, and the battle goes on as after a pick.
void UISelectSkillForm::EndWithoutOffer() {
    plat::Log::Warning("UISelectSkillForm: no card can be offered; the pick is skipped");
    // Locks the taps for the short time until the deferred close below.
    m_inputLocked = true;
    for (auto& slot : m_slots)
        if (plat::Transform* t = slot.get()) t->gameObject()->SetActive(false);
    FormLookup::SetActive(plat::Handle<plat::GameObject>(GetAllBtn ? GetAllBtn->gameObject() : nullptr),
                          false);
    // Closing goes through the tween system instead of happening directly, because this method can
    // be called from within OnOpen, while the form is still opening. The event carries false, so
    // no further pick is asked for.
    plat::Tween::DelayedCall(
        0.0f,
        [this] {
            BattleScreenKit::Fire(this, BeginBattleTurnEventArgs::Create(false));
            Close();
        },
        true)
        ->SetOwner(this);
}

// ---- Card faces -----------------------------------------------------------------------------------

void UISelectSkillForm::InitCardInfo(int slot, int cardId) {
    // Without a slot or card data the face is left as it was; below, a missing child only skips
    // its own part.
    plat::Transform* root = Slot(slot);
    auto* cards = Data::DataBase::GetModule<Data::DataCard>();
    auto card = cards ? cards->GetCardData(cardId) : nullptr;
    if (!root || !card) return;
    plat::Transform* info = root->Find("CardInfo");
    // The card's quality picks the background by name: quality 3 turns "ui_quality_{0}" into
    // "ui_quality_3".
    if (auto* bg = info ? info->Find("Bg") : nullptr)
        FormLookup::ShowSprite(
            bg->gameObject()->GetComponent<plat::Image>(),
            SpriteLoadManage::Sprite("BattleForm", plat::NetFormat(CardQualityBgPath, card->Quality())));
    if (auto* icon = info ? info->Find("Icon") : nullptr) {
        const plat::Sprite* sprite = SpriteLoadManage::Sprite("Icons", card->Icon());
        // A missing icon is logged with the card id, and the rest of the face is still filled in.
        if (!sprite) plat::Log::Error("cardId: {} can't find icon: {}", cardId, card->Icon());
        FormLookup::ShowSprite(icon->gameObject()->GetComponent<plat::Image>(), sprite);
    }
    BattleScreenKit::SetText(BattleScreenKit::TextAt(info, "Name"), card->CardName());
    BattleScreenKit::SetText(BattleScreenKit::TextAt(info, "Desc"), GetCardDesc(cardId));
    InitCardLevel(info ? info->Find("Stars") : nullptr, cardId);
    InitCardCost(slot, cardId);
    BattleScreenKit::SetWord(BattleScreenKit::TextAt(root, "BuyBtn/BuyInfo/BuyText"),
                             WordIDs::UIUpgradeAttributeForm_btnUnlock_textBuy);
}

std::string UISelectSkillForm::GetCardDesc(int cardId) const {
    auto* cards = Data::DataBase::GetModule<Data::DataCard>();
    auto card = cards ? cards->GetCardData(cardId) : nullptr;
    if (!card) return {};
    // The chapter takes part in the text, and without a profile chapter 1 is used.
    Data::UserData* profile = BattleScreenKit::Profile();
    return CardDescText::Format(card->Description(), card->EffectValue(),
                                profile ? profile->currentChapter : 1);
}

void UISelectSkillForm::InitCardLevel(plat::Transform* stars, int cardId) {
    auto* cards = Data::DataBase::GetModule<Data::DataCard>();
    if (!stars || !cards) return;
    const auto [level, maxLevel] = cards->GetCardLevel(cardId);
    // The level decides the colour and the maximum level decides how many stars are visible. With
    // level 2, a maximum of 3 and five children, stars 0 and 1 are yellow, star 2 is black, and
    // stars 3 and 4 are hidden.
    for (int i = 0; i < stars->childCount(); ++i) {
        plat::GameObject* star = stars->GetChild(i)->gameObject();
        auto* image = star->GetComponent<plat::Image>();
        const bool lit = i < level;
        if (image)
            image->SetSprite(SpriteLoadManage::Sprite("BattleForm", lit ? YellowStarName : BlackStarName));
        star->SetActive(i < maxLevel);
    }
}

void UISelectSkillForm::InitCardCost(int slot, int cardId) {
    plat::Text* text = BattleScreenKit::TextAt(Slot(slot), "BuyBtn/BuyInfo/PriceText");
    if (!text) return;
    const float price = CardPrice(cardId);
    // A price of 0 is shown as the word for free. The warning colour needs a price above the
    // balance, so 30 balls for a price of 30 keep the normal colour, in line with OnClickSkill,
    // which refuses only when the balance is below the price.
    if (price != 0) {
        BattleScreenKit::SetText(text, IntStringUtility::IntToString(static_cast<std::int64_t>(price)));
        text->color = price > Balls() ? insufficientColor : sufficientColor;
    } else {
        BattleScreenKit::SetWord(text, WordIDs::UIShopItemCell_freeBtn_freeText);
        text->color = sufficientColor;
    }
}

void UISelectSkillForm::UpdateRefreshCostText() {
    plat::Text* text = RefreshPriceText.get();
    if (!text) return;
    // Depends on the hero's free re-rolls and on refreshTimes. An ad re-roll changes neither,
    // which is why only the opening and the ball re-roll update this text.
    const float price = RefreshPrice();
    if (price != 0)
        BattleScreenKit::SetText(text, IntStringUtility::IntToString2(static_cast<std::int64_t>(price)));
    else
        BattleScreenKit::SetWord(text, WordIDs::UIShopItemCell_freeBtn_freeText);
    text->color = price > Balls() ? insufficientColor : sufficientColor;
}

// Makes the slots ready to slide in: hidden, at full size, at the start height, with their buttons
// bound to the cards they now hold. It must run after AssignCardSkillIds and before
// PlaySkillsAnim, which shows the slots and moves them to the end height.
void UISelectSkillForm::AddSkillListener() {
    const float startY = StartPos ? StartPos->position().y : 0.0f;
    for (int i = 0; i < CardPickOffer::SlotCount; ++i) {
        plat::Transform* slot = Slot(i);
        if (!slot) continue;
        slot->gameObject()->SetActive(false);
        slot->SetLocalScale({1, 1, 1});
        slot->SetPosition({slot->position().x, startY, 0});
        const int card = CardOfSlot(i);
        for (const char* name : {"CardInfo", "BuyBtn"})
            if (plat::Button* b = ButtonAt(slot, name)) {
                // The listeners capture a card id, so those of the previous offer must go. If they
                // stayed, a tap after a re-roll would also call OnClickSkill with the old card.
                b->onClick.RemoveAllListeners();
                b->onClick.AddListener([this, card] { OnClickSkill(card); });
            }
        if (plat::Button* ad = ButtonAt(slot, "AdBtn")) {
            ad->onClick.RemoveAllListeners();
            // The button is captured along with the card so that OnCardAdClick can update this
            // button's own ticket badge.
            ad->onClick.AddListener([this, ad, card] { OnCardAdClick(ad, card); });
            BattleScreenKit::RefreshAdTicket(ObjectAt(ad->transform(), "ticketInfo"));
        }
    }
    // Only the last slot's ad button follows the offer; the others keep what the template gives them.
    if (plat::GameObject* ad = ObjectAt(Slot(CardPickOffer::SlotCount - 1), "AdBtn"))
        ad->SetActive(m_offer.isShowTheLastCardAdBtn);
}

// Covers the two shared ad buttons; the badges on the slots are refreshed by AddSkillListener and
// OnCardAdClick.
void UISelectSkillForm::RefreshBadges() {
    BattleScreenKit::RefreshAdTicket(refreshAdTicket.get());
    BattleScreenKit::RefreshAdTicket(getAllTicket.get());
}

// ---- Animations -----------------------------------------------------------------------------------

void UISelectSkillForm::PlaySkillsAnim(bool isBegin) {
    const float endY = EndPos ? EndPos->position().y : 0.0f;
    plat::SequenceHandle seq = plat::Tween::Sequence();
    seq->SetOwner(this);
    for (int i = 0; i < CardPickOffer::SlotCount; ++i) {
        plat::Transform* slot = Slot(i);
        if (!slot) continue;
        // Each slot starts 0.08 seconds after the one before it. Slots 0, 1 and 2 start at 0, 0.08
        // and 0.16 seconds, and with a move of 0.2 seconds the last one arrives at 0.36.
        const float at = static_cast<float>(i) * 0.08f;
        // The callback runs later, so it holds a handle that can be checked then instead of a raw
        // pointer.
        plat::Handle<plat::Transform> handle = slot;
        seq->InsertCallback(at, [handle] {
            if (plat::Transform* t = handle.get()) t->gameObject()->SetActive(true);
        });
        seq->Insert(at, plat::DOMoveY(slot, endY, 0.2f));
    }
    // Only the slide-in of a fresh opening may lead to the interstitial, since re-rolls pass
    // false. It is appended, so it waits until the last slot has arrived, and its callbacks
    // capture nothing, so they do not need the form to be alive.
    if (isBegin && IsShowInterstitialAutoAd()) {
        seq->AppendCallback([] {
            BattleScreenKit::ShowInterstitialAd("CardInterstitialAutoAd", [](bool shown) {
                // What happened is reported: a shown interstitial, or its failure.
                BattleScreenKit::ReportAd(shown ? AdAction::RewardReceived : AdAction::FailedShow,
                                          "CardInterstitialAutoAd", IAnalyticsClient::AdType::Interstitial,
                                          shown ? "" : IAnalyticsClient::NoAdUndefined);
            });
        });
    }
}

// Buying the no-ad option or being in chapter 1 rules the ad out, and chapter 2 leaves it to a
// random draw against forceAdPercentage. Other chapters show it when selectCardCount is 3, 6, 9
// and so on; 0 needs its own test because 0 % 3 is also 0.
bool UISelectSkillForm::IsShowInterstitialAutoAd() const {
    Data::UserData* profile = BattleScreenKit::Profile();
    if (!profile || profile->hasBoughtNoAd) return false;
    if (profile->currentChapter == 1) return false;
    if (profile->currentChapter == 2) return Uniform01() < forceAdPercentage;
    return selectCardCount != 0 && selectCardCount % 3 == 0;
}

void UISelectSkillForm::PlayPlayerCardBuffAnim() {
    EntityUnitLogicBase* hero = Player();
    plat::SkeletonAnimation* spine = hero ? hero->cardBuffSpine : nullptr;
    if (!spine) return;
    spine->gameObject()->SetActive(true);
    // Removes a handler this form may have bound before, so that two do not pile up on the same
    // animation.
    spine->state().Complete.Unbind(this);
    plat::Handle<plat::GameObject> object = spine->gameObject();
    spine->state().Complete.Bind(this, [object](plat::TrackEntry&) {
        if (plat::GameObject* go = object.get()) go->SetActive(false);
    });
    // Played without looping, so the Complete handler above hides the effect after a single run.
    spine->state().SetAnimation(0, "animation", false);
}

void UISelectSkillForm::PlaySelectSkillAnim(const std::vector<int>& slots) {
    // The chosen cards grow to 1.1 over 0.4 seconds while they rise, hold for 0.7 and shrink to 0
    // in 0.2, which makes 1.3 seconds. In both scaling steps the first slot found is appended and
    // the others join it, so taking all cards lasts no longer than taking one.
    plat::SequenceHandle seq = plat::Tween::Sequence();
    seq->SetOwner(this);
    // Both scalings run at an even pace; only the lift keeps the default ease.
    auto scale = [](plat::Transform* slot, float to, float seconds) {
        plat::TweenHandle t = plat::DOScale(slot, to, seconds);
        t->SetEase(plat::Ease::Linear);
        return t;
    };
    bool first = true;
    for (int i : slots) {
        plat::Transform* slot = Slot(i);
        if (!slot) continue;
        if (first)
            seq->Append(scale(slot, 1.1f, 0.4f));
        else
            seq->Join(scale(slot, 1.1f, 0.4f));
        first = false;
        // The lift is 80 units in the slot's own scale, converted to world units because DOMoveY
        // works on the world position. With a lossy scale of 0.01 the card rises by 0.8.
        seq->Join(plat::DOMoveY(slot, slot->position().y + 80.0f * slot->lossyScale().y, 0.3f));
    }
    // Added even if none of the slots exists in the layout, so the sequence still ends in
    // OnComplete and the battle resumes.
    seq->AppendInterval(0.7f);
    first = true;
    for (int i : slots) {
        plat::Transform* slot = Slot(i);
        if (!slot) continue;
        if (first)
            seq->Append(scale(slot, 0.0f, 0.2f));
        else
            seq->Join(scale(slot, 0.0f, 0.2f));
        first = false;
    }
    // Captured by value: if the form has been opened again by the time the sequence completes, the
    // numbers differ and the callback leaves the new opening alone.
    const int serial = m_openSerial;
    seq->OnComplete([this, serial] {
        if (serial != m_openSerial) return;
        // Hands isCanOpenAgain from the open parameter on to the battle, and only then closes the
        // form.
        BattleScreenKit::Fire(this, BeginBattleTurnEventArgs::Create(isCanOpenAgain));
        Close();
    });
}

// ---- Grants -----------------------------------------------------------------------------------------

void UISelectSkillForm::StartGrant(int slot) {
    // Set before any other step, because from here until the form closes no tap or ad answer may
    // start a second grant.
    m_inputLocked = true;
    // OnClickSkill does not test for a pending ad, so a card can be bought while a request is
    // still out. Dropping the request keeps its answer from granting another card.
    m_adToken.Invalidate();
    skillSelect = slot;
    PlayPlayerCardBuffAnim();
    // The chosen slot alone stays visible, because the closing animation still has to play on it.
    for (int i = 0; i < CardPickOffer::SlotCount; ++i)
        if (i != slot)
            if (plat::Transform* t = Slot(i)) t->gameObject()->SetActive(false);
    if (plat::Button* b = GetAllBtn.get()) b->SetInteractable(false);
    BattleScreenKit::PlaySound(EnumSound::Sound_UI_SelectBuff);
}

void UISelectSkillForm::UpgradeCardLevel(int cardId, int slot) {
    auto* cards = Data::DataBase::GetModule<Data::DataCard>();
    const int level = cards ? static_cast<int>(cards->UpgradeCardLevel(cardId)) : 0;
    // A level of 0 means that nothing was raised, so the stars stay as they are.
    if (level == 0) return;
    plat::Transform* stars = Slot(slot) ? Slot(slot)->Find("CardInfo/Stars") : nullptr;
    // Only stars below the new level are repainted: at level 2 these are children 0 and 1. How
    // many stars are visible was settled by InitCardLevel.
    for (int i = 0; stars && i < level && i < stars->childCount(); ++i)
        if (auto* image = stars->GetChild(i)->gameObject()->GetComponent<plat::Image>())
            image->SetSprite(SpriteLoadManage::Sprite("BattleForm", YellowStarName));
}

void UISelectSkillForm::OnClickSkill(int cardId) {
    if (m_inputLocked || skillSelect >= 0) return;
    const int slot = SlotOfCard(cardId);
    if (slot < 0) return;
    const float price = CardPrice(cardId);
    // Checked before StartGrant, so a tap on a card that costs too much leaves the offer open and
    // the input unlocked.
    if (Balls() < price) return;
    StartGrant(slot);
    // Spending is passed on as a negative amount, both in the event and to AddBall: a price of 30
    // is sent as -30.
    BattleScreenKit::Fire(this, CollectedBallEventArgs::Create(-price, false, isStartSelect));
    if (auto* player = Data::DataBase::GetModule<Data::DataPlayer>()) player->AddBall(BIorF(-price));
    UpgradeCardLevel(cardId, slot);
    BattleScreenKit::Fire(this, BattleSkillEffectEventArgs::Create(cardId));
    PlaySelectSkillAnim({slot});
}

void UISelectSkillForm::OnCardAdClick(plat::Button* adBtn, int cardId) {
    // A second tap while an ad request is pending is ignored, so one tap cannot lead to two ads or
    // also spend a ticket.
    if (m_inputLocked || skillSelect >= 0 || m_adToken.Pending()) return;
    // A skip-ad ticket takes the place of the ad, and the card is granted at once. This button's
    // badge is updated separately because RefreshBadges does not reach the slots.
    if (BattleScreenKit::SpendSkipAdTicket()) {
        WatchGetCardAdSucceed(cardId);
        if (adBtn) BattleScreenKit::RefreshAdTicket(ObjectAt(adBtn->transform(), "ticketInfo"));
        RefreshBadges();
        return;
    }
    BattleScreenKit::ShowVideoAd("Select One Card Ad", m_adToken.Request([this, cardId](bool watched) {
        // Tested again when the ad answers, since the state may have changed between the tap and
        // the end of the ad.
        if (m_inputLocked || skillSelect >= 0) return;
        if (watched) {
            WatchGetCardAdSucceed(cardId);
            BattleScreenKit::ReportAd(AdAction::RewardReceived, "Card");
        } else {
            BattleScreenKit::ReportAdNotWatched("CardGetOne");
        }
    }));
}

void UISelectSkillForm::WatchGetCardAdSucceed(int cardId) {
    const int slot = SlotOfCard(cardId);
    // Nothing is granted and no balls are taken when the card is not in the current offer.
    if (slot < 0) return;
    StartGrant(slot);
    BattleScreenKit::Fire(this, CollectedBallEventArgs::Create(0, true, isStartSelect));
    // A card taken this way is not charged its price; the whole ball count is set to 0 instead.
    // The event above says so with an amount of 0 and true, where a purchase sends the negative
    // price and false.
    if (Data::UserData* profile = BattleScreenKit::Profile()) profile->ballNum = BIorF(0);
    UpgradeCardLevel(cardId, slot);
    BattleScreenKit::Fire(this, BattleSkillEffectEventArgs::Create(cardId));
    PlaySelectSkillAnim({slot});
}

void UISelectSkillForm::OnGetAllBallClick() {
    // Does not look at skillSelect, because StartGrant sets the lock together with it.
    if (m_inputLocked || m_adToken.Pending()) return;
    BattleScreenKit::PlaySound(EnumSound::Sound_UI_Tap);
    if (BattleScreenKit::SpendSkipAdTicket()) {
        WatchGetAllCardAdSucceed();
        RefreshBadges();
        return;
    }
    BattleScreenKit::ShowVideoAd("Select All Cards Ad", m_adToken.Request([this](bool watched) {
        if (m_inputLocked) return;
        if (watched) {
            WatchGetAllCardAdSucceed();
            BattleScreenKit::ReportAd(AdAction::RewardReceived, "Card");
        } else {
            BattleScreenKit::ReportAdNotWatched("CardGetAll");
        }
    }));
}

// Does not use StartGrant, which would hide every slot but one. The lock, the ad token, the hero
// effect, the button and the sound are handled here as well, so a change to those steps belongs in
// both methods. skillSelect stays -1, and the lock alone keeps further taps out.
void UISelectSkillForm::WatchGetAllCardAdSucceed() {
    // One grant per opening: a second tap during the closing animation must not start a second chain.
    m_inputLocked = true;
    m_adToken.Invalidate();
    PlayPlayerCardBuffAnim();
    std::vector<int> slots;
    for (const auto& [slot, card] : m_offer.cardSkillIds) {
        UpgradeCardLevel(card, slot);
        // The price is read after the upgrade, so the text shows what the card costs at its
        // present level.
        if (plat::Text* text = BattleScreenKit::TextAt(Slot(slot), "BuyBtn/BuyInfo/PriceText"))
            BattleScreenKit::SetText(
                text, IntStringUtility::IntToString(static_cast<std::int64_t>(CardPrice(card))));
        BattleScreenKit::Fire(this, BattleSkillEffectEventArgs::Create(card));
        slots.push_back(slot);
    }
    if (plat::Button* b = GetAllBtn.get()) b->SetInteractable(false);
    BattleScreenKit::PlaySound(EnumSound::Sound_UI_SelectBuff);
    BattleScreenKit::Fire(this, CollectedBallEventArgs::Create(0, true, isStartSelect));
    // Emptied once after the loop, whatever the number of cards granted.
    if (Data::UserData* profile = BattleScreenKit::Profile()) profile->ballNum = BIorF(0);
    PlaySelectSkillAnim(slots);
    plat::Console::Log("Get All Ball");
}

// ---- Re-rolls ---------------------------------------------------------------------------------------

void UISelectSkillForm::OnRefreshBtnClick() {
    if (m_inputLocked || m_adToken.Pending()) return;
    EntityUnitLogicBase* hero = Player();
    float price = 0;
    // A free re-roll of the hero is used before balls are; the price then stays 0 and the balance
    // check below lets it through.
    const bool free = hero && hero->cardSkillFreeRefreshCount > 0;
    if (!free) price = CardPickOffer::GetRefreshCost(m_offer.refreshTimes);
    BattleScreenKit::PlaySound(EnumSound::Sound_UI_Tap);
    if (Balls() < price) return;
    // Taken off only after the balance check, so a refused tap changes nothing.
    if (free) hero->cardSkillFreeRefreshCount -= 1;
    BattleScreenKit::Fire(this, CollectedBallEventArgs::Create(-price, false, false));
    if (auto* player = Data::DataBase::GetModule<Data::DataPlayer>()) player->AddBall(BIorF(-price));
    // Only a paid re-roll counts towards the next price; free ones leave refreshTimes as it is.
    if (price > 0) ++m_offer.refreshTimes;
    ReRoll(false);
    // Comes last because the free count, the balance and refreshTimes have all changed by now.
    UpdateRefreshCostText();
}

void UISelectSkillForm::OnRefreshAdBtnClick() {
    if (m_inputLocked || m_adToken.Pending()) return;
    plat::Console::Log("Refresh Ad Button Clicked");
    BattleScreenKit::PlaySound(EnumSound::Sound_UI_Tap);
    if (BattleScreenKit::SpendSkipAdTicket()) {
        WatchRefreshVideoAdSucceed();
        RefreshBadges();
        return;
    }
    BattleScreenKit::ShowVideoAd("Refresh Card Ad", m_adToken.Request([this](bool watched) {
        // A grant may have begun while the ad was running; re-rolling then would kill the closing
        // animation that resumes the battle.
        if (m_inputLocked) return;
        if (watched) {
            WatchRefreshVideoAdSucceed();
            BattleScreenKit::ReportAd(AdAction::RewardReceived, "RefreshCard");
        } else {
            BattleScreenKit::ReportAdNotWatched("CardGetAll");
        }
    }));
}

// Takes no balls and leaves the free count and refreshTimes alone, so the next ball re-roll costs
// the same as before.
void UISelectSkillForm::WatchRefreshVideoAdSucceed() {
    ReRoll(false);
}

void UISelectSkillForm::ReRoll(bool isBegin) {
    // Stops the opening delay or a slide-in still under way, whose callbacks would otherwise show
    // and move slots that are being set up again.
    plat::Tween::KillOwner(this);
    m_hasOffer = ComposeOffer();
    // A re-roll can also end without an offer; the pick is then closed in the same way as at
    // opening.
    if (!m_hasOffer) {
        EndWithoutOffer();
        return;
    }
    m_offer.AssignCardSkillIds();
    for (const auto& [slot, card] : m_offer.cardSkillIds) InitCardInfo(slot, card);
    AddSkillListener();
    PlaySkillsAnim(isBegin);
    // The new offer decides again whether all cards may be taken, so the button can appear or
    // vanish with a re-roll.
    if (plat::Button* b = GetAllBtn.get()) {
        b->SetInteractable(true);
        b->gameObject()->SetActive(m_offer.isShowGetAllBallButton);
    }
}

}  // namespace Varnel
