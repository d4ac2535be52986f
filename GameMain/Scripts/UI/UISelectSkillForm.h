#pragma once

#include <array>
#include <string>
#include <vector>

#include "GameMain/Scripts/UI/UGuiFormEx.h"
#include "GameMain/Scripts/UI/UIBattle/AdRequestToken.h"
#include "GameMain/Scripts/UI/UIBattle/CardPickOffer.h"
#include "platform/engine/Color.h"
#include "platform/engine/Handle.h"
#include "platform/tween/Tween.h"

namespace plat {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace plat

namespace Varnel {

class EntityUnitLogicBase;

// The in-battle card pick: three cards bought with balls, the ad slot's card or all cards for an ad (or a
// skip-ad ticket), re-rolls for balls, free or for an ad. A grant raises the card for this battle and
// tells the battle controller; the closing animation then resumes the battle and closes the screen.
class UISelectSkillForm : public UGuiFormEx {
    PLAT_COMPONENT("Varnel.UISelectSkillForm")

public:
    static constexpr const char* CardQualityBgPath = "ui_quality_{0}";
    static constexpr const char* YellowStarName = "ui_xzjn_9";
    static constexpr const char* BlackStarName = "ui_xzjn_10";
    static constexpr float RefreshBaseCost = CardPickOffer::RefreshBaseCost;
    static constexpr float OpenDelaySeconds = 0.3f;
    static constexpr plat::Color insufficientColor{1.0f, 0.5f, 0.5f, 1.0f};
    static constexpr plat::Color sufficientColor{1.0f, 1.0f, 1.0f, 1.0f};

    void OnInit(void* userData) override;
    void OnOpen(void* userData) override;
    void OnClose(bool isShutdown, void* userData) override;

    // The player's operations (also what the buttons call).
    void OnClickSkill(int cardId);
    void OnCardAdClick(plat::Button* adBtn, int cardId);
    void OnGetAllBallClick();
    void OnRefreshBtnClick();
    void OnRefreshAdBtnClick();

    const CardPickOffer& offer() const { return m_offer; }
    // The card a slot holds; 0 for an empty slot.
    int CardOfSlot(int slot) const;
    plat::Transform* Slot(int slot) const;
    // The price of a card as the slot shows and charges it.
    float CardPrice(int cardId) const;
    float RefreshPrice() const;
    // A card's description with its value (or the chapter's defence) filled in.
    std::string GetCardDesc(int cardId) const;
    // True once a grant has started: every slot, ad and re-roll tap is ignored until the screen closes.
    bool isInputLocked() const { return m_inputLocked; }
    bool hasOffer() const { return m_hasOffer; }

private:
    void PrepareOffer();
    bool ComposeOffer();
    void ShowOffer(bool isBegin);
    void InitCardInfo(int slot, int cardId);
    void InitCardLevel(plat::Transform* stars, int cardId);
    void InitCardCost(int slot, int cardId);
    void UpdateRefreshCostText();
    void AddSkillListener();
    void PlaySkillsAnim(bool isBegin);
    bool IsShowInterstitialAutoAd() const;
    void WatchGetCardAdSucceed(int cardId);
    void WatchGetAllCardAdSucceed();
    void WatchRefreshVideoAdSucceed();
    void ReRoll(bool isBegin);
    void StartGrant(int slot);
    void UpgradeCardLevel(int cardId, int slot);
    void PlayPlayerCardBuffAnim();
    void PlaySelectSkillAnim(const std::vector<int>& slots);
    void EndWithoutOffer();
    void RefreshBadges();
    void InitLocalization();
    int SlotOfCard(int cardId) const;
    float Balls() const;
    std::vector<CardPickCard> CardTable() const;
    EntityUnitLogicBase* Player() const;

    // Layout.
    plat::Handle<plat::Transform> Skills, StartPos, EndPos, Adapt;
    plat::Handle<plat::Button> GetAllBtn, RefreshBtn, RefreshAdBtn;
    plat::Handle<plat::GameObject> ExtraText, getAllTicket, refreshAdTicket;
    plat::Handle<plat::Text> RefreshPriceText, ExtraTextText, TipText, GetAllText, RefreshText;
    std::array<plat::Handle<plat::Transform>, CardPickOffer::SlotCount> m_slots;

    // Open parameter.
    std::vector<int> playerUnitIds;
    int selectCardCount = 0;
    bool isCanOpenAgain = false;
    bool isStartSelect = false;

    CardPickOffer m_offer;
    float forceAdPercentage = 0;
    int skillSelect = -1;  // the chosen slot; -1 while the offer is open
    bool m_inputLocked = false;
    bool m_hasOffer = false;
    AdRequestToken m_adToken;
    int m_openSerial = 0;
};

}  // namespace Varnel
