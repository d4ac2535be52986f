#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "GameMain/Scripts/Data/Equip/EquipEnums.h"
#include "GameMain/Scripts/UI/UGuiFormEx.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ui/PointerHandlers.h"

namespace plat {
class Button;
class GameEventArgs;
class GameObject;
class Toggle;
class Transform;
}  // namespace plat

class UIBehavior;

namespace Varnel {

namespace Data {
class Equipment;
}

// Three owned items of one design and quality become one of the next quality at level 1, built by hand
// (a first item, then two more of its kind) or for every complete set at once; the inputs' upgrades are
// refunded.
class UIEquipMergeForm : public UGuiFormEx, public plat::IPointerClickHandler {
    PLAT_COMPONENT("Varnel.UIEquipMergeForm")
public:
    using EquipPtr = std::shared_ptr<Data::Equipment>;
    static constexpr const char* EquipLevelText = "Lv{0}";

    void OnInit(void* userData) override;
    void OnOpen(void* userData) override;
    void OnClose(bool isShutdown, void* userData) override;
    void OnPointerClick(plat::PointerEventData& e) override;

    // The kinds of a merge-all, read once: (items of one set of three) in the order they are merged.
    static std::vector<std::vector<EquipPtr>> MergeAllSets();
    // Merges the sets: refunds and removes the inputs, adds and reports the made items; answers them.
    static std::vector<EquipPtr> MergeSets(const std::vector<std::vector<EquipPtr>>& sets);

    void Pick(const EquipPtr& item, plat::Transform* cell);
    void OnMergeBtnClick();
    void OnMergeAllBtnClick();
    void OnCloseBtnClick();
    void OnFilterBtnClick();
    const EquipPtr& FirstWaitEquip() const { return firstWaitEquip; }
    EquipPtr WaitingIn(int slot) const;
    plat::Transform* Content() const;

private:
    void SetMergeAreaLook();
    void FullList();
    void PartList(Data::EquipType part);
    void FilterState(Data::EquipType type);
    void ShowListItem(plat::Transform* cell, const EquipPtr& item);
    plat::Transform* CellAt(int position);
    void HideAllCells();
    void ReturnItem(int slot);
    void Cancel();
    void EmptyWaitSlot(plat::Transform* slot);
    void OnFreshEquipUI(void*, plat::GameEventArgs&) {}

    int requiredEquipCount = 3;
    EquipPtr firstWaitEquip;
    EquipPtr mergedEquip;
    std::map<int, EquipPtr> waitMergeEquipDic;  // slot child index (1, 2) to its item
    std::vector<EquipPtr> autoMergedEquip;
    int mergedEquipIndex = 0;

    plat::Handle<UIBehavior> uIBehavior;
    plat::Handle<plat::GameObject> cellTemplate;
    plat::Handle<plat::Button> FilterBtn, MergeAllBtn, MergeBtn, CloseBtn;
    plat::Handle<plat::Transform> FilterBar, WaitMergeEquips, MergedEquip, ContentRoot, Adapt;
    std::vector<std::pair<plat::Handle<plat::Toggle>, Data::EquipType>> filterToggles;

public:
    void Fields(plat::FieldVisitor& v) override;
};

}  // namespace Varnel
