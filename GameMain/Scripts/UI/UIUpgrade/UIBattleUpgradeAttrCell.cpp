/*
 * Shows one workshop attribute and sells its levels for coins. ConfigureCell is the entry point:
 * it resolves the widgets, takes the attribute, hooks the buttons, draws everything and subscribes
 * to coin changes. InnerRefreshUI redraws what depends on the level and recomputes priceNum, then
 * calls OuterRefreshUI for what depends on the coins; a coin event needs only the latter.
 * CanUpgrade decides from the cached priceNum, so InnerRefreshUI must have run for the current
 * level first.
 */
#include "GameMain/Scripts/UI/UIUpgrade/UIBattleUpgradeAttrCell.h"

#include "GameMain/Scripts/Base/GameEntry.h"
#include "GameMain/Scripts/Data/Player/DataPlayer.h"
#include "GameMain/Scripts/Data/Workshop/WorkshopData.h"
#include "GameMain/Scripts/Event/PlayerCoinChangeEventArgs.h"
#include "GameMain/Scripts/Extension/EventSubscriber.h"
#include "GameMain/Scripts/Extension/UIExtension.h"
#include "GameMain/Scripts/UI/UIUpgrade/UpgradeScreenKit.h"
#include "GameMain/Scripts/UI/Widgets/UIBtnHold.h"
#include "GameMain/Scripts/Utility/IntStringUtility.h"
#include "GameMain/Scripts/Utility/NumericalValueUtility.h"
#include "GameMain/Scripts/Utility/UIBehavior.h"
#include "framework-additions/data/DataComponent.h"
#include "platform/core/DotNetFormat.h"
#include "platform/core/ReferencePool.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"

namespace Varnel {

PLAT_REGISTER_COMPONENT(UIBattleUpgradeAttrCell);

using Kit = UpgradeScreenKit;

void UIBattleUpgradeAttrCell::Find() {
    // The finder handle doubles as the done flag, so configuring the cell again skips the lookups.
    if (uiBehavior) return;
    uiBehavior = UpgradeScreenKit::Finder(gameObject());
    UIBehavior* b = uiBehavior.get();
    attributeDetailBtn = b->FindButton("attribute_detail_btn");
    attributeText = b->FindTextMeshProUGUI("attribute_text");
    attributeUpgradeBtn = b->FindButton("attribute_upgrade_btn");
    attributeBonusText = b->FindTextMeshProUGUI("attribute_bonus");
    priceInfo = b->FindGameObject("price_info");
    priceText = b->FindTextMeshProUGUI("price");
    maxText = b->FindTextMeshProUGUI("max_text");
    if (::DataComponent* data = GameEntry::Data()) dataPlayer = data->GetData<Data::DataPlayer>();
}

void UIBattleUpgradeAttrCell::ConfigureCell(std::shared_ptr<Data::WorkshopData> workshop) {
    Find();
    workshopData = std::move(workshop);
    if (plat::Button* b = attributeDetailBtn.get())
        b->onClick.AddListener(this, &UIBattleUpgradeAttrCell::OnAttributeDetailBtnClick);
    if (workshopData) Kit::SetText(attributeText.get(), workshopData->Title());
    if (plat::Button* b = attributeUpgradeBtn.get()) {
        b->onClick.AddListener(this, &UIBattleUpgradeAttrCell::OnUpgradeBtnClick);
        // An existing hold component is reused, so the button does not collect a second repeater.
        UIBtnHold* hold = b->gameObject()->GetComponent<UIBtnHold>();
        if (!hold) hold = b->gameObject()->AddComponent<UIBtnHold>();
        // Holding runs the same handler as a tap, so each repeat passes the CanUpgrade test again
        // and stops buying once the coins or the levels run out.
        hold->SetHoldBtn([this] { OnUpgradeBtnClick(); }, HoldPeriod);
    }
    InnerRefreshUI();
    if (!eventSubscriber) eventSubscriber = EventSubscriber::Create(this);
    eventSubscriber->Subscribe(PlayerCoinChangeEventArgs::EventId,
                               plat::EventHandler::Of(this, &UIBattleUpgradeAttrCell::OnCrownChanged));
    if (plat::Text* t = maxText.get()) Kit::SetText(t, t->text());
}

int UIBattleUpgradeAttrCell::Level() const {
    if (!workshopData || !dataPlayer) return 0;
    // An attribute that was never upgraded has no entry in the map and counts as level 0.
    const int* level = dataPlayer->userData->workshopAttributeLevel.Find(workshopData->Id());
    return level ? *level : 0;
}

std::string UIBattleUpgradeAttrCell::ValueText(const Data::WorkshopData& workshop, int level) {
    // Growth is linear from the base: a base of 10 and a growth of 0.5 give 11.5 at level 3, and
    // level 0 gives the base itself.
    const float value = workshop.ValueBase() + workshop.ValueGrowthRate() * static_cast<float>(level);
    std::string text;
    if (workshop.ValueFraction() == 2) {
        // At most two decimals, with trailing zeros dropped: 1.50 is written as 1.5 and 2.00 as 2.
        text = plat::DotNetFormat::Format(value, "0.##");
    } else if (workshop.ValueFraction() == 0) {
        text = plat::DotNetFormat::Format(value, "0");
    } else {
        // Any fraction setting other than 0 or 2 falls back to the general number format.
        text = plat::DotNetFormat::General(value);
    }
    return workshop.ValueFormat(text);
}

// A balance equal to the price is enough, while a level equal to the maximum is not upgradable.
bool UIBattleUpgradeAttrCell::CanUpgrade() const {
    if (!workshopData || !dataPlayer) return false;
    return Level() < workshopData->ValueMaxLevel() && dataPlayer->userData->coinNum.bi >= priceNum.bi;
}

void UIBattleUpgradeAttrCell::InnerRefreshUI() {
    if (!workshopData) return;
    const int level = Level();
    const bool atMax = level >= workshopData->ValueMaxLevel();
    // The price belongs to the level being bought: at level 4 it is the cost of level 5. At the
    // maximum it is still computed, but price_info is hidden and max_text takes its place.
    priceNum = BIorF(NumericalValueUtility::WorkshopAttrCost(level + 1));
    if (plat::Text* t = attributeBonusText.get()) t->SetText(ValueText(*workshopData, level));
    Kit::SetActive(priceInfo, !atMax);
    Kit::SetActive(maxText ? maxText->gameObject() : nullptr, atMax);
    if (plat::Text* t = priceText.get()) t->SetText(IntStringUtility::BigIntegerToString02(priceNum.bi));
    OuterRefreshUI();
}

// Touches only the price colour and the button state, because a change of coins alters neither the
// level nor the price.
void UIBattleUpgradeAttrCell::OuterRefreshUI() {
    const bool can = CanUpgrade();
    Kit::SetPriceColor(priceText.get(), can);
    if (plat::Button* b = attributeUpgradeBtn.get()) b->SetInteractable(can);
}

// The level costs its price: the coins are taken before the level rises.
void UIBattleUpgradeAttrCell::OnUpgradeBtnClick() {
    // Tested here as well as through the button state, since the hold callback calls this method
    // directly.
    if (!CanUpgrade()) return;
    dataPlayer->AddCoin(-priceNum, "Upgrade", "Workshop", true);
    dataPlayer->UpgradeWorkshop(workshopData->Id());
    // Must come after UpgradeWorkshop: it reads the new level and replaces priceNum, which until
    // then still holds the price just paid.
    InnerRefreshUI();
}

void UIBattleUpgradeAttrCell::OnAttributeDetailBtnClick() {
    Kit::PlaySound(EnumSound::Sound_UI_Tap);
    if (!workshopData) return;
    m_detailId = workshopData->Id();
    // The form receives a pointer to the member; a local id would be gone once this method
    // returns.
    if (plat::UIModule* ui = GameEntry::UI())
        UIExtension::OpenUIForm(*ui, EnumUIForm::UIBattleUpgradeDetailPopupForm, &m_detailId);
}

void UIBattleUpgradeAttrCell::OnCrownChanged(void*, plat::GameEventArgs&) {
    OuterRefreshUI();
}

void UIBattleUpgradeAttrCell::OnDisable() {
    UpgradeScreenKit::Release(eventSubscriber);
}

// Destruction runs the same release, so the subscription does not outlive the cell it calls back.
void UIBattleUpgradeAttrCell::OnDestroy() {
    OnDisable();
}

}  // namespace Varnel
