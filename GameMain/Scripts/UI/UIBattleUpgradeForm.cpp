/*
 * Runs the screen that lists the attribute cells of the unlocked groups in one category and offers
 * the first locked group for coins. OnOpen restores the last chosen category, connects events and
 * widgets and calls RefreshUI, which rebuilds the list from the player's data. A category change
 * or an unlock rebuilds the list too, while a coin change only checks again whether the offered
 * group is affordable. RefreshUI sets nextUnlockGroup, and the unlock button and the affordability
 * check read it.
 */
#include "GameMain/Scripts/UI/UIBattleUpgradeForm.h"

#include "GameMain/Scripts/Data/DataText.h"

#include "GameMain/Scripts/Base/GameEntry.h"
#include "GameMain/Scripts/Data/Player/DataPlayer.h"
#include "GameMain/Scripts/Data/Workshop/DataWorkshop.h"
#include "GameMain/Scripts/Definition/EnumFunction.h"
#include "GameMain/Scripts/Definition/WorkshopCategory.h"
#include "GameMain/Scripts/Event/HideGuidePrintFingerEventArgs.h"
#include "GameMain/Scripts/Event/MainFormTitleChangeEventArgs.h"
#include "GameMain/Scripts/Event/MainFormTogglesEventArgs.h"
#include "GameMain/Scripts/Event/PlayerCoinChangeEventArgs.h"
#include "GameMain/Scripts/UI/ShortScreenFit.h"
#include "GameMain/Scripts/UI/UIUpgrade/UIBattleUpgradeAttrCell.h"
#include "GameMain/Scripts/UI/UIUpgrade/UpgradeScreenKit.h"
#include "GameMain/Scripts/Utility/IntStringUtility.h"
#include "GameMain/Scripts/Utility/UIBehavior.h"
#include "GameMain/Scripts/Utility/UIUtility.h"
#include "framework-additions/data/DataComponent.h"
#include "platform/core/DotNetFormat.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Toggle.h"

namespace Varnel {

PLAT_REGISTER_COMPONENT(UIBattleUpgradeForm);

using Kit = UpgradeScreenKit;

namespace {
// A group's price in coins: the float cost truncated to an integer.
long long GroupCost(const Data::WorkshopGroupData& group) {
    // A cost of 149.9 becomes 149. The label, the check and the charge all use this function, so
    // they agree on the amount.
    return static_cast<long long>(group.Cost());
}

}  // namespace

void UIBattleUpgradeForm::OnInit(void* userData) {
    UGuiFormEx::OnInit(userData);
    uiBehavior = UpgradeScreenKit::Finder(gameObject());
    UIBehavior* b = uiBehavior.get();
    cellTemplate = b->FindGameObject("attribute_cell");
    upgradeInfoContent = b->FindRectTransForm("Content");
    attributes = b->FindTransForm("attributes");
    adaptTrans = b->FindTransForm("adapt");
    unlockNewType = b->FindGameObject("unlock_new_type");
    unlockGroupText = b->FindTextMeshProUGUI("unlock_group_text");
    unlockBtn = b->FindButton("unlock_btn");
    unlockPriceText = b->FindTextMeshProUGUI("unlock_price");
    attackToggle = b->FindToggle("attack_toggle");
    defenseToggle = b->FindToggle("defense_toggle");
    incomeToggle = b->FindToggle("income_toggle");
    // Only clones of the template are meant to be seen, so the template itself stays inactive.
    if (plat::GameObject* cell = cellTemplate.get()) cell->SetActive(false);
    if (::DataComponent* data = GameEntry::Data()) {
        dataPlayer = data->GetData<Data::DataPlayer>();
        dataWorkshop = data->GetData<Data::DataWorkshop>();
    }
    currentCategory = 1;
}

void UIBattleUpgradeForm::Adapt() {
    ShortScreenFit::Fit(adaptTrans.get());
}

void UIBattleUpgradeForm::OnOpen(void* userData) {
    UGuiFormEx::OnOpen(userData);
    Adapt();
    using H = plat::EventHandler;
    Subscribe(MainFormTogglesEventArgs::EventId,
              H::Of(this, &UIBattleUpgradeForm::OnMainFormToggleValueChanged));
    Subscribe(PlayerCoinChangeEventArgs::EventId, H::Of(this, &UIBattleUpgradeForm::OnCoinChanged));
    const int last = dataPlayer ? static_cast<int>(dataPlayer->lastSelectedCategory) : 1;
    // Values other than 2 and 3 fall back to the attack toggle. The assignment to currentCategory
    // below follows the same rule, so a stored 0 selects attack and category 1 together.
    plat::Toggle* restored = last == 3   ? incomeToggle.get()
                             : last == 2 ? defenseToggle.get()
                                         : attackToggle.get();
    // Restoring is not a choice by the player: a notification could lead to SelectCategory, with
    // its tap sound and an extra rebuild.
    if (restored) restored->SetIsOnWithoutNotify(true);
    // The other toggles are switched off by hand so that none stays on from an earlier opening.
    for (plat::Toggle* other : {attackToggle.get(), defenseToggle.get(), incomeToggle.get()}) {
        if (other && other != restored) other->SetIsOnWithoutNotify(false);
    }
    currentCategory = last == 3 || last == 2 ? last : 1;
    if (plat::Button* u = unlockBtn.get())
        u->onClick.AddListener(this, &UIBattleUpgradeForm::OnUnlockBtnClick);
    if (plat::Toggle* t = attackToggle.get())
        t->onValueChanged.AddListener(this, &UIBattleUpgradeForm::OnAttackToggleValueChanged);
    if (plat::Toggle* t = defenseToggle.get())
        t->onValueChanged.AddListener(this, &UIBattleUpgradeForm::OnDefenseToggleValueChanged);
    if (plat::Toggle* t = incomeToggle.get())
        t->onValueChanged.AddListener(this, &UIBattleUpgradeForm::OnIncomeToggleValueChanged);
    // Has to follow the choice of currentCategory, which decides the groups that are listed.
    RefreshUI();
    Kit::Fire(MainFormTitleChangeEventArgs::Create(MainFormToggleType::Upgrade, UpgradesTitle));
    if (dataPlayer) {
        bool* seen = dataPlayer->userData->unlockRewardInfo.Find(EnumFunction::Upgrade_Unlock);
        // A missing entry and a stored false both count as not seen. Saving happens only when the
        // flag changes, so later openings write nothing.
        if (!seen || !*seen) {
            dataPlayer->userData->unlockRewardInfo.Set(EnumFunction::Upgrade_Unlock, true);
            dataPlayer->SaveData();
        }
    }
}

void UIBattleUpgradeForm::OnClose(bool isShutdown, void* userData) {
    Kit::Fire(HideGuidePrintFingerEventArgs::Create());
    // Each listener added in OnOpen is removed here with the same method. Any left connected would
    // run twice after the form is opened again.
    if (plat::Button* u = unlockBtn.get())
        u->onClick.RemoveListener(this, &UIBattleUpgradeForm::OnUnlockBtnClick);
    if (plat::Toggle* t = attackToggle.get())
        t->onValueChanged.RemoveListener(this, &UIBattleUpgradeForm::OnAttackToggleValueChanged);
    if (plat::Toggle* t = defenseToggle.get())
        t->onValueChanged.RemoveListener(this, &UIBattleUpgradeForm::OnDefenseToggleValueChanged);
    if (plat::Toggle* t = incomeToggle.get())
        t->onValueChanged.RemoveListener(this, &UIBattleUpgradeForm::OnIncomeToggleValueChanged);
    UGuiFormEx::OnClose(isShutdown, userData);
}

void UIBattleUpgradeForm::RefreshUI() {
    plat::Transform* parent = attributes.get();
    if (!parent || !dataWorkshop || !dataPlayer) return;
    // The cells go at once, so the new ones are the only children from here on.
    for (int i = parent->childCount() - 1; i >= 0; --i) {
        // Counting down keeps the remaining indices valid: destroying child 4 leaves children 0 to
        // 3 where they were.
        plat::GameObject* child = parent->GetChild(i)->gameObject();
        // The template may sit under the same parent and must survive, because the new cells are
        // cloned from it.
        if (child != cellTemplate.get()) plat::Object::DestroyImmediate(child);
    }
    // Cleared first, so that if the walk below meets no locked group, nothing is on offer and the
    // unlock panel is hidden.
    nextUnlockGroup.reset();
    // The walk starts with -1 in place of a previous id and then passes each group's own id to get
    // the one after it.
    std::shared_ptr<Data::WorkshopGroupData> group = dataWorkshop->GetWorkshopGroupData(currentCategory, -1);
    // Limits the walk to 1000 groups, so a chain of ids that leads back to itself still ends.
    int guard = 0;
    while (group && guard++ < 1000) {
        const bool* unlocked = dataPlayer->userData->workshopGroups.Find(group->Id());
        // No entry means locked, the same as a stored false. The walk stops at the first locked
        // group, so later ones are not listed even if they are marked unlocked.
        if (!unlocked || !*unlocked) {
            nextUnlockGroup = group;
            break;
        }
        for (int id : group->WorkshopIds()) {
            auto workshop = dataWorkshop->GetWorkshopData(id);
            plat::GameObject* proto = cellTemplate.get();
            if (!workshop || !proto) continue;
            plat::GameObject* cell = plat::GameObject::Instantiate(proto, parent, false);
            cell->SetName("attribute_cell_" + std::to_string(id));
            // The clone copies the template's inactive state and has to be switched on itself.
            cell->SetActive(true);
            if (auto* c = cell->GetComponent<UIBattleUpgradeAttrCell>()) c->ConfigureCell(workshop);
        }
        group = dataWorkshop->GetWorkshopGroupData(currentCategory, group->Id());
    }
    Kit::SetActive(unlockNewType, nextUnlockGroup != nullptr);
    if (nextUnlockGroup) {
        // The group's title is a dictionary key too, so it is looked up first and the result goes
        // into the {0} of the unlock line.
        if (plat::Text* t = unlockGroupText.get())
            t->SetText(plat::NetFormat(Data::DataText::Dictionary(UnlockGroupKey),
                                       Data::DataText::Dictionary(nextUnlockGroup->Title())));
        if (plat::Text* t = unlockPriceText.get())
            t->SetText(IntStringUtility::IntToString(GroupCost(*nextUnlockGroup)));
        RefreshUnlockState();
    }
    // Runs after the cells and the unlock panel are in place, so the layout is fitted to the new
    // content.
    UIUtility::RefreshContentFitters(upgradeInfoContent.get());
    // Comes after the unlock line is written, because that label is among those whose text is
    // applied again.
    RefreshLocalization();
}

void UIBattleUpgradeForm::RefreshUnlockState() {
    if (!nextUnlockGroup || !dataPlayer) return;
    // One result drives both the button and the price colour, so they cannot disagree.
    const bool affordable = Kit::CanAfford(dataPlayer->userData->coinNum, GroupCost(*nextUnlockGroup));
    if (plat::Button* u = unlockBtn.get()) u->SetInteractable(affordable);
    Kit::SetPriceColor(unlockPriceText.get(), affordable);
}

void UIBattleUpgradeForm::RefreshLocalization() {
    UIBehavior* b = uiBehavior.get();
    if (!b) return;
    for (const char* name : {"unlock_group_text", "Attack_Text", "Defense_Text", "Income_Text"}) {
        if (plat::Text* t = b->FindTextMeshProUGUI(name)) Kit::SetText(t, t->text());
    }
}

void UIBattleUpgradeForm::OnMainFormToggleValueChanged(void*, plat::GameEventArgs& e) {
    // The cast relies on the subscription in OnOpen, which ties this handler to that event's id.
    // Choosing any other main tab closes the form.
    if (static_cast<MainFormTogglesEventArgs&>(e).ToggleType != MainFormToggleType::Upgrade) Close();
}

void UIBattleUpgradeForm::OnCoinChanged(void*, plat::GameEventArgs&) {
    // The list does not depend on coins, so the cells are kept and only the offer is checked; with
    // no group on offer this does nothing.
    RefreshUnlockState();
}

// The group costs its price: the coins are taken before it unlocks.
void UIBattleUpgradeForm::OnUnlockBtnClick() {
    if (!nextUnlockGroup || !dataPlayer) return;
    const long long cost = GroupCost(*nextUnlockGroup);
    // The balance is checked at the moment of the click and does not rely on the button's last
    // state. The tap sound comes after it, so a refused click is silent.
    if (!Kit::CanAfford(dataPlayer->userData->coinNum, cost)) return;
    Kit::PlaySound(EnumSound::Sound_UI_Tap);
    // A cost of 0.8 truncates to 0; such a group unlocks without a coin entry.
    if (cost > 0)
        dataPlayer->AddCoin(BIorF(static_cast<std::int64_t>(-cost)), "Upgrade", "WorkshopGroup", true);
    dataPlayer->UnlockWorkshopGroup(nextUnlockGroup->Id());
    // Walks the groups again from the start, which replaces nextUnlockGroup and the unlock panel's
    // text.
    RefreshUI();
}

void UIBattleUpgradeForm::SelectCategory(int category) {
    Kit::PlaySound(EnumSound::Sound_UI_Tap);
    // Kept in the player data so that OnOpen can restore the same category next time.
    if (dataPlayer) dataPlayer->lastSelectedCategory = static_cast<Data::WorkshopCategory>(category);
    currentCategory = category;
    RefreshUI();
}

void UIBattleUpgradeForm::OnAttackToggleValueChanged(bool isOn) {
    // Switching category turns one toggle off and another on. Reacting only to the one turned on
    // avoids a second rebuild for the category being left.
    if (isOn) SelectCategory(1);
}

void UIBattleUpgradeForm::OnDefenseToggleValueChanged(bool isOn) {
    if (isOn) SelectCategory(2);
}

void UIBattleUpgradeForm::OnIncomeToggleValueChanged(bool isOn) {
    if (isOn) SelectCategory(3);
}

void UIBattleUpgradeForm::OnAddCrownBtnClick() {
    RefreshUI();
}

}  // namespace Varnel
