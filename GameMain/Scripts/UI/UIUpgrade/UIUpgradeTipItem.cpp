/*
 * Fills the upgrade tooltip and carries out the purchase. SetData stores a node and a callback,
 * then RefreshUI compares the node with the player's level and highest bought id to choose between
 * the buy button, the bought sign and a text telling why the node is locked. A tap on the button
 * checks the same conditions again along with the coins, asks the player data to buy, redraws and
 * finally tells the owner. The parts have to be found by Init before any of this, so both Awake
 * and SetData call it.
 */
#include "GameMain/Scripts/UI/UIUpgrade/UIUpgradeTipItem.h"

#include "GameMain/Scripts/Base/GameEntry.h"
#include "GameMain/Scripts/Data/Player/DataPlayer.h"
#include "GameMain/Scripts/Data/Upgrade/UpgradeData.h"
#include "GameMain/Scripts/UI/UIUpgrade/UpgradeScreenKit.h"
#include "GameMain/Scripts/Utility/IntStringUtility.h"
#include "GameMain/Scripts/Utility/UIBehavior.h"
#include "framework-additions/data/DataComponent.h"
#include "platform/core/DotNetFormat.h"
#include "platform/core/Log.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"

namespace Varnel {

PLAT_REGISTER_COMPONENT(UIUpgradeTipItem);

using Data::EnumUpgradeAttr;
using Kit = UpgradeScreenKit;

void UIUpgradeTipItem::Awake() {
    Init();
}

void UIUpgradeTipItem::Init() {
    // Awake, SetData and the owning form all call Init. Without this guard the click listener
    // would be added more than once and one tap would run the purchase handler repeatedly.
    if (m_initialised) return;
    m_initialised = true;
    uiBehavior = UpgradeScreenKit::Finder(gameObject());
    UIBehavior* b = uiBehavior.get();
    tipTitle = b->FindTextMeshProUGUI("tipTitle");
    textAttrValue = b->FindTextMeshProUGUI("textAttrValue");
    textTip = b->FindTextMeshProUGUI("textTip");
    unlockSign = b->FindGameObject("unlockSign");
    btnUnlock = b->FindButton("btnUnlock");
    textBuy = b->FindTextMeshProUGUI("textBuy");
    textPrice = b->FindTextMeshProUGUI("textPrice");
    if (::DataComponent* data = GameEntry::Data()) dataPlayer = data->GetData<Data::DataPlayer>();
    InitDic();
    if (plat::Button* button = btnUnlock.get())
        button->onClick.AddListener(this, &UIUpgradeTipItem::OnClickUnlockBtn);
}

void UIUpgradeTipItem::OnDestroy() {
    if (plat::Button* button = btnUnlock.get())
        button->onClick.RemoveListener(this, &UIUpgradeTipItem::OnClickUnlockBtn);
}

// Stores the translated words rather than their ids, so RefreshUI shows the language that was
// current when this last ran.
void UIUpgradeTipItem::InitDic() {
    upgradeAttrDic = {{EnumUpgradeAttr::ATK, Kit::Word(WordIDs::AttackText)},
                      {EnumUpgradeAttr::HP, Kit::Word(WordIDs::HEALTHText)},
                      {EnumUpgradeAttr::DEF, Kit::Word(WordIDs::DefenseText)}};
}

void UIUpgradeTipItem::SetData(std::shared_ptr<Data::UpgradeData> data, std::function<void()> callback) {
    Init();
    upgradeData = std::move(data);
    clickCallback = std::move(callback);
    RefreshUI();
}

void UIUpgradeTipItem::RefreshUI() {
    if (!upgradeData || !dataPlayer) return;
    const auto& user = *dataPlayer->userData;
    // Text that is not a known attribute parses to NONE, which has no entry here, so the title
    // stays at its fallback and the type is logged.
    auto name = upgradeAttrDic.find(Kit::ParseUpgradeAttr(upgradeData->AttriType()));
    std::string title = "UNKNOWN";
    if (name != upgradeAttrDic.end()) {
        title = name->second;
    } else {
        plat::Log::Error("Unknown upgrade attribute type: {}", upgradeData->AttriType());
    }
    Kit::SetText(tipTitle.get(), title);
    Kit::SetText(textAttrValue.get(),
                 title + " +" + IntStringUtility::IntToString2(upgradeData->AttriValue()));
    Kit::SetWord(textBuy.get(), WordIDs::UIUpgradeAttributeForm_btnUnlock_textBuy);
    if (plat::Text* t = textPrice.get()) t->SetText(IntStringUtility::IntToString2(upgradeData->Cost()));
    // Nodes are bought in id order, so one number describes the whole chain. With
    // maxUnlockUpgradeId at 5, ids up to 5 are bought, 6 is next and 7 has to wait.
    const bool bought = user.maxUnlockUpgradeId >= upgradeData->Id();
    plat::GameObject* buy = btnUnlock ? btnUnlock->gameObject() : nullptr;
    plat::GameObject* tip = textTip ? textTip->gameObject() : nullptr;
    // The level test comes first and wins over the chain order: a node that is next in line still
    // shows the level it needs instead of the buy button.
    if (user.playerLevel < upgradeData->PlayerLv()) {
        Kit::SetActive(buy, false);
        Kit::SetActive(unlockSign, false);
        Kit::SetActive(tip, true);
        Kit::SetText(textTip.get(),
                     plat::NetFormat(Kit::Word(WordIDs::UIUpgradeTipItem_tipText2), upgradeData->PlayerLv()));
    } else if (!bought && upgradeData->Id() == user.maxUnlockUpgradeId + 1) {
        Kit::SetActive(buy, true);
        Kit::SetActive(unlockSign, false);
        Kit::SetActive(tip, false);
        // The button stays visible when the coins fall short; the price colour shows it, and the
        // click handler refuses the purchase.
        Kit::SetPriceColor(textPrice.get(), Kit::CanAfford(user.coinNum, upgradeData->Cost()));
    } else if (!bought) {
        Kit::SetActive(buy, false);
        Kit::SetActive(unlockSign, false);
        Kit::SetActive(tip, true);
        Kit::SetWord(textTip.get(), WordIDs::UIUpgradeTipItem_tipText1);
    } else {
        Kit::SetActive(buy, false);
        Kit::SetActive(tip, false);
        Kit::SetActive(unlockSign, true);
    }
}

void UIUpgradeTipItem::OnClickUnlockBtn() {
    if (!upgradeData || !dataPlayer) return;
    const auto& user = *dataPlayer->userData;
    // The purchase itself holds the rules, not only the button being shown: the next node, the level
    // reached and the coins.
    if (upgradeData->Id() != user.maxUnlockUpgradeId + 1 || user.playerLevel < upgradeData->PlayerLv())
        return;
    if (!Kit::CanAfford(user.coinNum, upgradeData->Cost())) return;
    Kit::PlaySound(EnumSound::Sound_UI_Upgrade);
    // A refused purchase leaves the tooltip as it is and does not reach the owner's callback.
    if (!dataPlayer->UpgradePlayerAttr(upgradeData->Id())) return;
    RefreshUI();
    // Runs last because the owner hides this tooltip in its callback.
    if (clickCallback) clickCallback();
}

}  // namespace Varnel
