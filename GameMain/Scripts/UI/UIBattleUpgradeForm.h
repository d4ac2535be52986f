/*
 * Declares the form that shows one category of workshop groups at a time and sells the next locked
 * one. currentCategory decides what RefreshUI lists, and nextUnlockGroup carries the group on
 * offer from one refresh to the click that buys it. OnInit must run before OnOpen, since it fills
 * the handles and data pointers that the other methods use.
 */
#pragma once

#include <memory>

#include "GameMain/Scripts/UI/UGuiFormEx.h"
#include "platform/engine/Handle.h"

namespace plat {
class Button;
class GameEventArgs;
class GameObject;
class RectTransform;
class Text;
class Toggle;
class Transform;
}  // namespace plat

class UIBehavior;

namespace Varnel {

namespace Data {
class DataPlayer;
class DataWorkshop;
class WorkshopGroupData;
}  // namespace Data

// The workshop: three categories of attribute groups; groups unlock one after the other for coins and their
// attributes level one step at a time.
class UIBattleUpgradeForm : public UGuiFormEx {
    PLAT_COMPONENT("Varnel.UIBattleUpgradeForm")
public:
    // OnOpen sends this with the title-change event for the main form.
    static constexpr const char* UpgradesTitle = "UIMainForm_WorkShopTitle";
    // The next locked group's line: "Unlock {0}" with the group's title, both from the dictionary.
    static constexpr const char* UnlockGroupKey = "Workshop.Unlock";

    void OnInit(void* userData) override;
    void OnOpen(void* userData) override;
    void OnClose(bool isShutdown, void* userData) override;

    void Adapt();
    void RefreshUI();
    void RefreshLocalization();
    void OnMainFormToggleValueChanged(void* sender, plat::GameEventArgs& e);
    void OnCoinChanged(void* sender, plat::GameEventArgs& e);
    void OnUnlockBtnClick();
    void OnAttackToggleValueChanged(bool isOn);
    void OnDefenseToggleValueChanged(bool isOn);
    void OnIncomeToggleValueChanged(bool isOn);
    void OnAddCrownBtnClick();

    int CurrentCategory() const { return currentCategory; }
    // Null before the first refresh and when the walk through the category met no locked group. It
    // is a reference to the member, so a caller that needs the group beyond the next refresh must
    // copy the pointer.
    const std::shared_ptr<Data::WorkshopGroupData>& NextUnlockGroup() const { return nextUnlockGroup; }
    plat::Transform* Attributes() const { return attributes.get(); }

private:
    // Does nothing while no group is on offer.
    void RefreshUnlockState();
    // The toggle handlers pass 1, 2 or 3; the value is stored without a range check.
    void SelectCategory(int category);

    plat::Handle<UIBehavior> uiBehavior;
    // The prototype for the cells; RefreshUI spares it when it clears the old ones.
    plat::Handle<plat::GameObject> cellTemplate;
    plat::Handle<plat::RectTransform> upgradeInfoContent;
    plat::Handle<plat::Transform> attributes;
    plat::Handle<plat::Transform> adaptTrans;
    plat::Handle<plat::GameObject> unlockNewType;
    plat::Handle<plat::Text> unlockGroupText;
    plat::Handle<plat::Button> unlockBtn;
    plat::Handle<plat::Text> unlockPriceText;
    plat::Handle<plat::Toggle> attackToggle;
    plat::Handle<plat::Toggle> defenseToggle;
    plat::Handle<plat::Toggle> incomeToggle;
    // Both pointers are borrowed from the data component and stay null if there was none at
    // OnInit.
    Data::DataPlayer* dataPlayer = nullptr;
    Data::DataWorkshop* dataWorkshop = nullptr;
    // 1 is attack, 2 is defense and 3 is income.
    int currentCategory = 1;
    std::shared_ptr<Data::WorkshopGroupData> nextUnlockGroup;
};

}  // namespace Varnel
