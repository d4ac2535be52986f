#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "GameMain/Scripts/Data/Equip/EquipEnums.h"
#include "GameMain/Scripts/Data/Player/PlayerEnums.h"
#include "GameMain/Scripts/UI/UGuiFormEx.h"
#include "platform/core/OrderedDictionary.h"
#include "platform/engine/Handle.h"

namespace plat {
class Button;
class GameEventArgs;
class GameObject;
class ScrollRect;
class SkeletonGraphic;
class Toggle;
class Transform;
}  // namespace plat

class UIBehavior;

namespace Varnel {

namespace Data {
class Equipment;
}

// The equipment screen of the Gear tab: the hero between its six part slots, the hero's totals with every
// bonus, and under them the owned equipment by set, by part or all, with the blueprints held.
class UIEquipForm : public UGuiFormEx {
    PLAT_COMPONENT("Varnel.UIEquipForm")
public:
    using EquipPtr = std::shared_ptr<Data::Equipment>;

    static constexpr const char* EquipLevelText = "Lv{0}";
    // English wording of the sort texts and the blueprint sprite names; the screen shows the catalogue's
    // texts and the sprites of the design data.
    static constexpr const char* SortByLevelText = "BY LEVEL";
    static constexpr const char* SortByQualityText = "BY QUALITY";
    static constexpr const char* BluePrintIconName = "ui_equip_bluePrint_{0}";

    void OnInit(void* userData) override;
    void OnOpen(void* userData) override;
    void OnClose(bool isShutdown, void* userData) override;
    void Fields(plat::FieldVisitor& v) override;

    void InitLocalization();
    // The stored bonus of the worn items; needs no open screen.
    static void RefreshEquipBaseAttrBonus();

    plat::GameObject* Slot(Data::EquipType part) const;
    const EquipPtr* SlotItem(Data::EquipType part) const;
    Data::EquipType CurrentEquipType() const { return currentEquipType; }
    Data::SortType CurrentSortType() const { return sortType; }
    plat::Transform* Groups() const;
    void OnEquipSortBtnClick();
    void OnMergeBtnClick();
    // The skin preview opens over the equipment screen.
    void OnSkinBtnClick();

private:
    void OnFreshEquipUI(void* sender, plat::GameEventArgs& e);
    void OnMainFormToggle(void* sender, plat::GameEventArgs& e);
    void InitHeroSpine();
    void InitSlots();
    void LayoutSlots();
    void FillSlot(plat::GameObject* slot, const EquipPtr& item);
    void EmptySlot(plat::GameObject* slot);
    // The hero's totals with every bonus: at opening, and again after each change of the worn items.
    void InitHeroBaseAttr();
    void RecalculateBaseAttr();
    void InitDesignIconDic();
    // Lays out again each shown cell of the current groups that `equipCellMapping` holds.
    void UpdatePageUI();
    void OpenDetail(const EquipPtr& item, plat::GameObject* suitCell);
    // The list (lower half).
    void InitList();
    void InitToggles();
    void OnTypeToggle(int index, bool isOn);
    void ShowGroupsOf(Data::EquipType type);
    void LayoutType(Data::EquipType type);
    void SuitLayout();
    void AllLayout();
    void PartLayout(Data::EquipType type);
    std::vector<EquipPtr> Ordered(const std::vector<EquipPtr>& items) const;
    void ShowCellItem(plat::Transform* cell, const EquipPtr& item, bool fromSuitView);
    static void ShowCellEmpty(plat::Transform* cell);
    void AddClones(plat::Transform* group, std::size_t count);
    void SetSortText();
    void InitBluePrintCells();
    // Two frames, then 0.3 s of smooth motion to the top (run from OnUpdate).
    void ScrollToTop();
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

    plat::Handle<UIBehavior> uIBehavior;
    int currentHeroId = 1;
    plat::OrderedDictionary<Data::EquipType, plat::Handle<plat::GameObject>> slotEquipDic;
    std::map<plat::GameObject*, std::pair<EquipPtr, float>> slotEquippedDic;
    plat::OrderedDictionary<Data::BluePrintType, std::string> designIconDic;
    Data::EquipType currentEquipType = Data::EquipType::Suit;
    Data::SortType sortType = Data::SortType::Level;
    std::vector<std::pair<plat::Handle<plat::Toggle>, Data::EquipType>> equipTypeDic;
    std::vector<plat::Handle<plat::GameObject>> currentEquipGroupList;
    std::map<plat::GameObject*, plat::Handle<plat::GameObject>> equipGroupTitleDic;
    plat::Handle<plat::GameObject> equipCell;
    // Cell -> its item, for UpdatePageUI; cleared at every opening, no view fills it.
    std::map<plat::GameObject*, EquipPtr> equipCellMapping;

    plat::Handle<plat::Transform> BaseAttrs;
    plat::Handle<plat::Transform> LeftEquipSlots;
    plat::Handle<plat::Transform> RightEquipSlots;
    plat::Handle<plat::SkeletonGraphic> HeroSpine;
    plat::Handle<plat::Button> MergeBtn;
    plat::Handle<plat::Button> SkinBtn;
    plat::Handle<plat::Transform> EquipTypes;
    plat::Handle<plat::Transform> EquipGroups;
    plat::Handle<plat::ScrollRect> EquipScroll;
    plat::Handle<plat::Button> EquipSortBtn;
    std::vector<int> m_toggleListeners;
    int m_scrollFramesToWait = -1;
    float m_scrollStart = 0.0f;
    float m_scrollElapsed = 0.0f;
};

}  // namespace Varnel
