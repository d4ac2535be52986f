/*
 * Runs the gear screen: the hero with the worn items in slots, the attribute totals, and a list of
 * owned items that can be shown by set, all together or by body part. A tab press sets the current
 * type, then ShowGroupsOf picks the groups to show and LayoutType fills them, in that order,
 * because the layouts read the group list. Pressing an item opens the detail form, whose changes
 * come back through OnFreshEquipUI and update slots, totals and list. Scrolling back to the top is
 * spread over several frames in OnUpdate, so that the layout has settled first.
 */
#include "GameMain/Scripts/UI/UIEquip/UIEquipForm.h"

#include <algorithm>
#include <cmath>

#include "GameMain/Scripts/Base/DevTools.h"
#include "GameMain/Scripts/Data/Character/DataCharacter.h"
#include "GameMain/Scripts/Data/Equip/DataEquip.h"
#include "GameMain/Scripts/Data/Player/DataPlayer.h"
#include "GameMain/Scripts/Definition/EnumUIForm.h"
#include "GameMain/Scripts/Event/ChangeUserGuidePosEventArgs.h"
#include "GameMain/Scripts/Event/FreshEquipUIEventArgs.h"
#include "GameMain/Scripts/Event/MainFormTogglesEventArgs.h"
#include "GameMain/Scripts/Extension/DataExtension.h"
#include "GameMain/Scripts/UI/UIEquip/EquipScreenKit.h"
#include "GameMain/Scripts/UI/UIOpenParam/UIEquipDetailParam.h"
#include "GameMain/Scripts/UI/UIUpgrade/UpgradeScreenKit.h"
#include "GameMain/Scripts/Utility/SpineLoadManage.h"
#include "GameMain/Scripts/Utility/UIBehavior.h"
#include "platform/core/DotNetFormat.h"
#include "platform/core/Log.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/TemplateReader.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/LayoutRebuilder.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Toggle.h"
#include "platform/skeleton/SkeletonGraphic.h"

namespace Varnel {

PLAT_REGISTER_COMPONENT(UIEquipForm);

using namespace Data;
using Kit = EquipScreenKit;
using UKit = UpgradeScreenKit;

namespace {
// InitList derives the title names from these, so a name needs "Group" in it.
constexpr const char* kSetGroups[] = {"WarriorSetGroup", "TacticianSetGroup", "RougeSetGroup",
                                      "CollectorSetGroup", "DefenderSetGroup"};
// Matches the order of the toggles under EquipTypes: the toggle at position i shows the type at
// position i, so the two must be changed together.
constexpr EquipType kToggleTypes[] = {EquipType::Suit,  EquipType::All,    EquipType::Weapon,
                                      EquipType::Ring,  EquipType::Gloves, EquipType::Helmet,
                                      EquipType::Armor, EquipType::Shoes};

// The reverse of PartName, with an exact, case-sensitive match. An unknown name gives nullopt and
// leaves the reaction to the caller.
std::optional<EquipType> ParseEquipType(const std::string& name) {
    static const std::pair<const char*, EquipType> names[] = {
        {"Suit", EquipType::Suit},   {"All", EquipType::All},       {"Weapon", EquipType::Weapon},
        {"Ring", EquipType::Ring},   {"Gloves", EquipType::Gloves}, {"Helmet", EquipType::Helmet},
        {"Armor", EquipType::Armor}, {"Shoes", EquipType::Shoes}};
    for (auto [n, t] : names) {
        if (name == n) return t;
    }
    return std::nullopt;
}

// Gives the name under which PartLayout asks the equip data for items of one part.
const char* PartName(EquipType type) {
    switch (type) {
        case EquipType::Weapon:
            return "Weapon";
        case EquipType::Ring:
            return "Ring";
        case EquipType::Gloves:
            return "Gloves";
        case EquipType::Helmet:
            return "Helmet";
        case EquipType::Armor:
            return "Armor";
        case EquipType::Shoes:
            return "Shoes";
        case EquipType::Suit:
            return "Suit";
        case EquipType::All:
            return "All";
    }
    return "";
}

// Accepts null, so the result of a failed Find can be passed straight in.
plat::Text* TextOf(plat::Transform* t) {
    return t ? t->gameObject()->GetComponent<plat::Text>() : nullptr;
}
}  // namespace

void UIEquipForm::OnInit(void* userData) {
    UGuiFormEx::OnInit(userData);
    uIBehavior = UKit::Finder(gameObject());
    UIBehavior* b = uIBehavior.get();
    BaseAttrs = b->FindTransForm("BaseAttrs");
    LeftEquipSlots = b->FindTransForm("LeftEquipSlots");
    RightEquipSlots = b->FindTransForm("RightEquipSlots");
    HeroSpine = b->FindSkeletonGraphic("HeroSpine");
    MergeBtn = b->FindButton("MergeBtn");
    SkinBtn = b->FindButton("SkinBtn");
    EquipTypes = b->FindTransForm("EquipTypes");
    EquipGroups = b->FindTransForm("EquipGroups");
    EquipScroll = b->FindScrollRect("EquipScroll");
    EquipSortBtn = b->FindButton("EquipSortBtn");
}

// Binds the cell prototype that AddClones copies, then lets the base class bind its own fields.
void UIEquipForm::Fields(plat::FieldVisitor& v) {
    v.Ref("equipCell", equipCell);
    UGuiFormEx::Fields(v);
}

// The order matters: slots are collected before they are filled, bonuses are refreshed before the
// totals are read, and the icon names are loaded before the blueprint cells use them.
void UIEquipForm::OnOpen(void* userData) {
    UGuiFormEx::OnOpen(userData);
    DataPlayer* player = Kit::Player();
    equipCellMapping.clear();
    // Runs before InitToggles attaches the listeners, so the default tab can be set up without any
    // toggle callback.
    InitList();
    // Hero 1 stands in when there is no player data.
    currentHeroId = player ? player->userData->currentUnitId : 1;
    if (DataEquip* equip = Kit::Equip()) equip->InitEquipLevelDic();
    if (plat::Button* merge = MergeBtn.get()) merge->onClick.AddListener(this, &UIEquipForm::OnMergeBtnClick);
    if (plat::Button* skin = SkinBtn.get()) {
        // Nothing in the game opens the skin preview: its button is there to try it with --dev-tools.
        skin->gameObject()->SetActive(DevTools::Enabled());
        skin->onClick.AddListener(this, &UIEquipForm::OnSkinBtnClick);
    }
    if (plat::Button* sort = EquipSortBtn.get())
        sort->onClick.AddListener(this, &UIEquipForm::OnEquipSortBtnClick);
    InitHeroSpine();
    InitDesignIconDic();
    InitToggles();
    InitSlots();
    LayoutSlots();
    RefreshEquipBaseAttrBonus();
    InitHeroBaseAttr();
    InitBluePrintCells();
    ScrollToTop();
    // Subscribed once the slots and lists exist, since the handler works on all of them.
    Subscribe(FreshEquipUIEventArgs::EventId, plat::EventHandler::Of(this, &UIEquipForm::OnFreshEquipUI));
    Subscribe(MainFormTogglesEventArgs::EventId,
              plat::EventHandler::Of(this, &UIEquipForm::OnMainFormToggle));
    // The guide is pointed at the first cell of this group, or at nothing if the group is missing
    // or has no children.
    plat::Transform* warrior = uIBehavior ? uIBehavior->FindTransForm("WarriorSetGroup") : nullptr;
    UKit::Fire(ChangeUserGuidePosEventArgs::Create(warrior && warrior->childCount() > 0 ? warrior->GetChild(0)
                                                                                        : nullptr));
    InitLocalization();
}

// Drops the slot records and takes back the listeners added in OnOpen, so that reopening does not
// register them a second time.
void UIEquipForm::OnClose(bool isShutdown, void* userData) {
    slotEquipDic.Clear();
    slotEquippedDic.clear();
    if (plat::Button* merge = MergeBtn.get())
        merge->onClick.RemoveListener(this, &UIEquipForm::OnMergeBtnClick);
    if (plat::Button* skin = SkinBtn.get()) skin->onClick.RemoveListener(this, &UIEquipForm::OnSkinBtnClick);
    if (plat::Button* sort = EquipSortBtn.get())
        sort->onClick.RemoveListener(this, &UIEquipForm::OnEquipSortBtnClick);
    // The list itself is kept here and is emptied by InitToggles at the next opening.
    for (auto& [toggle, type] : equipTypeDic) {
        if (plat::Toggle* t = toggle.get()) t->onValueChanged.RemoveAllListeners();
    }
    // A negative value means no scroll is pending, so an unfinished one does not carry on at the
    // next opening.
    m_scrollFramesToWait = -1;
    UGuiFormEx::OnClose(isShutdown, userData);
}

// --- Hero, slots and totals ---

void UIEquipForm::InitHeroSpine() {
    plat::SkeletonGraphic* spine = HeroSpine.get();
    auto* characters = FindData<DataCharacter>();
    auto hero = characters ? characters->GetCharacterData(currentHeroId) : nullptr;
    // Without the widget or the hero's row, whatever the widget showed before stays.
    if (!spine || !hero) return;
    if (auto data = SpineLoadManage::Spine(hero->SkeletonDataAsset())) {
        spine->SetSkeletonData(data);
        // The skeleton has to be rebuilt from the new data before its animation state is used in
        // the next line.
        spine->Initialize(true);
        spine->state().SetAnimation(0, "idle", true);
    }
    // Hero 2 is shown as drawn; the others are mirrored from left to right by the negative x
    // scale.
    spine->transform()->SetLocalScale(currentHeroId == 2 ? plat::Vector3(1, 1, 1) : plat::Vector3(-1, 1, 1));
}

// Maps body parts to slot objects by the objects' names, taking both sides of the hero. If two
// slots carried the same name, the later one would be kept.
void UIEquipForm::InitSlots() {
    slotEquipDic.Clear();
    for (plat::Transform* side : {LeftEquipSlots.get(), RightEquipSlots.get()}) {
        if (!side) continue;
        for (int i = 0; i < side->childCount(); ++i) {
            plat::GameObject* slot = side->GetChild(i)->gameObject();
            auto part = ParseEquipType(slot->name());
            // A slot with an unknown name is logged and left out, and the remaining slots are
            // still collected.
            if (!part) {
                plat::Console::LogError("EquipType Parse Error");
                continue;
            }
            slotEquipDic.Set(*part, slot);
        }
    }
}

// Rebuilds all slots from the player's list, so it can be called at any time after InitSlots
// without regard to what was shown before.
void UIEquipForm::LayoutSlots() {
    slotEquippedDic.clear();
    DataPlayer* player = Kit::Player();
    for (const auto& [part, handle] : slotEquipDic) {
        plat::GameObject* slot = handle.get();
        if (!slot) continue;
        EquipPtr worn;
        if (player) {
            for (const auto& item : player->GetEquipmentList()) {
                // The first worn item that fits the part is taken and the search stops there, as a
                // slot shows a single item.
                if (item->isEquipped && Kit::PartOf(*item) == part) {
                    worn = item;
                    break;
                }
            }
        }
        worn ? FillSlot(slot, worn) : EmptySlot(slot);
    }
}

void UIEquipForm::FillSlot(plat::GameObject* slot, const EquipPtr& item) {
    DataPlayer* player = Kit::Player();
    // Records who sits in the slot; OnFreshEquipUI needs this to find the item that a new one
    // replaces.
    slotEquippedDic[slot] = {item, player ? player->GetEquipBaseAttrPercent(*item) : 0.0f};
    plat::Transform* t = slot->transform();
    Kit::SetActive(t, "IconParent", true);
    Kit::SetActive(t, "IconParent/EquipIcon", true);
    // "Icon" is the picture of the empty slot, and EmptySlot switches it back on.
    Kit::SetActive(t, "Icon", false);
    Kit::ShowItem(t, *item, "Bg", "IconParent/EquipIcon", "IconParent/LevelText");
    Kit::SetActive(t, "LevelUpSpine", Kit::CanLevelUp(*item));
    if (auto* button = slot->GetComponent<plat::Button>()) {
        button->SetInteractable(true);
        // A slot is filled again after changes, so the listener for the previous item has to go
        // first.
        button->onClick.RemoveAllListeners();
        // The lambda holds a share of the item and keeps it alive until the listener is removed.
        // No suit cell is passed, as a slot is not part of the list.
        button->onClick.AddListener([this, item] { OpenDetail(item, nullptr); });
    }
}

void UIEquipForm::EmptySlot(plat::GameObject* slot) {
    // Removing the record makes SlotItem give null for this part.
    slotEquippedDic.erase(slot);
    plat::Transform* t = slot->transform();
    Kit::SetImage(t, "Bg", Kit::Sprite("ui_equip_di_7"));
    Kit::SetActive(t, "IconParent", false);
    Kit::SetActive(t, "IconParent/EquipIcon", false);
    Kit::SetActive(t, "Icon", true);
    Kit::SetActive(t, "LevelUpSpine", false);
    if (auto* button = slot->GetComponent<plat::Button>()) {
        // There is no item to open, so the button is disabled and its old listener, with its share
        // of the former item, is dropped.
        button->SetInteractable(false);
        button->onClick.RemoveAllListeners();
    }
}

plat::GameObject* UIEquipForm::Slot(EquipType part) const {
    const auto* slot = slotEquipDic.Find(part);
    return slot ? slot->get() : nullptr;
}

// The pointer leads into the slot record, so it must not be kept across a change of the slots. It
// is null for an empty or unknown slot.
const UIEquipForm::EquipPtr* UIEquipForm::SlotItem(EquipType part) const {
    auto it = slotEquippedDic.find(Slot(part));
    return it == slotEquippedDic.end() ? nullptr : &it->second.first;
}

void UIEquipForm::RefreshEquipBaseAttrBonus() {
    if (DataPlayer* player = Kit::Player()) player->RefreshEquipBaseAttrBonus();
}

// InitBluePrintCells takes its icon names from here, so this has to run before it.
void UIEquipForm::InitDesignIconDic() {
    if (DataEquip* equip = Kit::Equip()) designIconDic = equip->designIconDic;
}

void UIEquipForm::InitHeroBaseAttr() {
    RecalculateBaseAttr();
}

// Shows the hero's base values raised by the total bonus percentages. It reads the bonuses as they
// stand, which is why callers refresh them first.
void UIEquipForm::RecalculateBaseAttr() {
    DataPlayer* player = Kit::Player();
    auto* characters = FindData<DataCharacter>();
    plat::Transform* rows = BaseAttrs.get();
    if (!player || !characters || !rows || rows->childCount() < 3) return;
    float attack = 0, defence = 0, health = 0;
    // The values come out as attack, defence, health, while the rows on screen run attack, health,
    // defence; the selection below bridges the two orders.
    characters->GetHeroBaseAttr(currentHeroId, attack, defence, health);
    for (const auto& [type, percent] : player->CalculateTotalBonusAttributes()) {
        int row = type == BaseAttrType::ATK   ? 0
                  : type == BaseAttrType::HP  ? 1
                  : type == BaseAttrType::DEF ? 2
                                              : -1;
        // Other bonus types have no row here.
        if (row < 0) continue;
        float base = row == 0 ? attack : row == 1 ? health : defence;
        // A base of 200 with a bonus of 15 percent gives 200 * 1.15, shown as 230.0 with one
        // decimal. A row whose type is not among the bonuses keeps its text.
        Kit::SetText(rows->GetChild(row), "Value",
                     plat::DotNetFormat::Format(base * (percent / 100.0f + 1.0f), "F1"));
    }
}

// Handles two cases: an equip change touches the slot of that item's part, while an upgrade
// redraws all slots. Totals and list are renewed in both.
void UIEquipForm::OnFreshEquipUI(void*, plat::GameEventArgs& e) {
    auto& fresh = static_cast<FreshEquipUIEventArgs&>(e);
    DataPlayer* player = Kit::Player();
    if (!fresh.IsUpgrade && fresh.Equipment && player) {
        auto part = Kit::PartOf(*fresh.Equipment);
        plat::GameObject* slot = part ? Slot(*part) : nullptr;
        if (!part) plat::Console::LogError("EquipType Parse Error");
        if (slot) {
            // The event does not say whether the item was put on or taken off, so the player data
            // is asked.
            if (player->IsEquipEquipped(*fresh.Equipment)) {
                auto held = slotEquippedDic.find(slot);
                // A different item still recorded in this slot is being replaced and is taken off
                // here. This must happen before FillSlot, which overwrites the record. The same
                // item is left alone, or it would unequip itself.
                if (held != slotEquippedDic.end() && held->second.first != fresh.Equipment)
                    player->UnEquip(*held->second.first);
                FillSlot(slot, fresh.Equipment);
            } else {
                EmptySlot(slot);
            }
        }
    } else if (fresh.IsUpgrade) {
        // An upgrade spends coins and blueprints, which can also change the level-up marks of the
        // other slots.
        LayoutSlots();
    }
    // The bonuses come first, as the totals in the next line are built from them.
    RefreshEquipBaseAttrBonus();
    RecalculateBaseAttr();
    // Sets up the groups again before the layout, because the layout hides those that are empty.
    ShowGroupsOf(currentEquipType);
    LayoutType(currentEquipType);
}

void UIEquipForm::OnMainFormToggle(void*, plat::GameEventArgs& e) {
    if (static_cast<MainFormTogglesEventArgs&>(e).ToggleType != MainFormToggleType::Gear) Close();
}

void UIEquipForm::OpenDetail(const EquipPtr& item, plat::GameObject* suitCell) {
    if (suitCell) {
        // The pressed cell gives up its own sorting, so that it is drawn along with its parent
        // canvas when the detail opens.
        if (auto* canvas = suitCell->GetComponent<plat::Canvas>()) {
            canvas->SetSortingOrder(400);
            canvas->SetOverrideSorting(false);
        }
    }
    Kit::OpenForm(static_cast<int>(EnumUIForm::UIEquipDetailForm), UIEquipDetailParam::Create(item));
}

void UIEquipForm::OnMergeBtnClick() {
    UKit::PlaySound(EnumSound::Sound_UI_Tap);
    Kit::OpenForm(static_cast<int>(EnumUIForm::UIEquipMergeForm));
    // The merge screen takes the place of this one, whereas the skin preview opens while this form
    // stays.
    Close();
}

void UIEquipForm::OnSkinBtnClick() {
    UKit::PlaySound(EnumSound::Sound_UI_Tap);
    Kit::OpenForm(static_cast<int>(EnumUIForm::UIEquipSkinForm));
}

void UIEquipForm::InitLocalization() {
    UIBehavior* b = uIBehavior.get();
    if (!b) return;
    UKit::SetWord(b->FindTextMeshProUGUI("MergeText"), WordIDs::UIEquipForm_MergeBtn_MergeText);
    const std::pair<const char*, WordIDs> titles[] = {{"WarriorSetTitle", WordIDs::WarriorSet},
                                                      {"TacticianSetTitle", WordIDs::TacticianSet},
                                                      {"RougeSetTitle", WordIDs::RougeSet},
                                                      {"CollectorSetTitle", WordIDs::CollectorSet},
                                                      {"DefenderSetTitle", WordIDs::DefenderSet}};
    for (auto [name, word] : titles) {
        plat::Transform* title = b->FindTransForm(name);
        plat::Text* text = TextOf(title);
        // The title's text may sit on the named object or on one of its children, so the children
        // are searched second.
        if (!text && title) text = title->gameObject()->GetComponentInChildren<plat::Text>();
        UKit::SetWord(text, word);
    }
    if (plat::Transform* design = b->FindTransForm("DesignGroup"))
        UKit::SetWord(TextOf(design->Find("Title")), WordIDs::DESIGNS);
    SetSortText();
}

// --- The list ---

void UIEquipForm::InitList() {
    equipGroupTitleDic.clear();
    UIBehavior* b = uIBehavior.get();
    for (const char* group : kSetGroups) {
        std::string title(group);
        // Swaps the five letters of "Group" for "Title", so "WarriorSetGroup" leads to
        // "WarriorSetTitle".
        title.replace(title.find("Group"), 5, "Title");
        if (plat::GameObject* g = b->FindGameObject(group)) equipGroupTitleDic[g] = b->FindGameObject(title);
    }
    if (plat::Transform* toggles = EquipTypes.get(); toggles && toggles->childCount() > 0) {
        // Set without a notification, because the lines below do the work of a tab change
        // themselves.
        if (auto* first = toggles->GetChild(0)->gameObject()->GetComponent<plat::Toggle>())
            first->SetIsOnWithoutNotify(true);
    }
    currentEquipType = EquipType::Suit;
    ShowGroupsOf(currentEquipType);
    // Chosen before SuitLayout runs, since Ordered reads it. Each opening starts with sorting by
    // level.
    sortType = SortType::Level;
    SetSortText();
    SuitLayout();
    // The sizes are forced up to date now, first for the canvases and then for the scroll content
    // and groups, instead of waiting for the next layout pass.
    plat::Canvas::UpdateRootCanvases();
    if (plat::ScrollRect* scroll = EquipScroll.get()) {
        if (auto* content = scroll->content.get())
            plat::LayoutRebuilder::ForceRebuildLayoutImmediate(content);
    }
    if (auto* groups = dynamic_cast<plat::RectTransform*>(EquipGroups.get()))
        plat::LayoutRebuilder::ForceRebuildLayoutImmediate(groups);
}

void UIEquipForm::InitToggles() {
    // Toggles from an earlier opening lose their listeners before new ones are added, so one press
    // does not run the handler twice.
    for (auto& [toggle, type] : equipTypeDic) {
        if (plat::Toggle* t = toggle.get()) t->onValueChanged.RemoveAllListeners();
    }
    equipTypeDic.clear();
    plat::Transform* toggles = EquipTypes.get();
    if (!toggles) return;
    // The limit of 8 is the length of kToggleTypes; a further toggle would have no type to stand
    // for.
    for (int i = 0; i < toggles->childCount() && i < 8; ++i) {
        auto* toggle = toggles->GetChild(i)->gameObject()->GetComponent<plat::Toggle>();
        if (!toggle) continue;
        equipTypeDic.emplace_back(toggle, kToggleTypes[i]);
        toggle->onValueChanged.AddListener([this, i](bool on) { OnTypeToggle(i, on); });
    }
}

void UIEquipForm::OnTypeToggle(int index, bool isOn) {
    // Switching tabs can also report the toggle that goes off, and that report must not change the
    // list. The index is checked because it is used on equipTypeDic below.
    if (!isOn || index < 0 || index >= static_cast<int>(equipTypeDic.size())) return;
    currentEquipType = equipTypeDic[index].second;
    ShowGroupsOf(currentEquipType);
    LayoutType(currentEquipType);
    ScrollToTop();
}

plat::Transform* UIEquipForm::Groups() const {
    return EquipGroups.get();
}

// Hides all groups and then rebuilds the list of those that belong to the type. LayoutType relies
// on this list, so this has to be called first.
void UIEquipForm::ShowGroupsOf(EquipType type) {
    plat::Transform* groups = EquipGroups.get();
    if (!groups) return;
    for (int i = 0; i < groups->childCount(); ++i) Kit::SetActive(groups->GetChild(i), false);
    currentEquipGroupList.clear();
    UIBehavior* b = uIBehavior.get();
    if (type == EquipType::Suit || type == EquipType::All) {
        // The order of this list carries meaning: both set layouts take position plus one as the
        // set number. Child 0 is passed over and titles are left out by name, so that neither
        // shifts the count.
        for (int i = 1; i < groups->childCount(); ++i) {
            plat::GameObject* g = groups->GetChild(i)->gameObject();
            if (g->name().find("Title") == std::string::npos) currentEquipGroupList.emplace_back(g);
        }
    } else {
        currentEquipGroupList.emplace_back(b->FindGameObject("SamePartEquips"));
        currentEquipGroupList.emplace_back(b->FindGameObject("DesignGroup"));
        // Set titles make no sense above a list of one part; the set layouts switch them on again
        // for groups that have items.
        for (auto& [group, title] : equipGroupTitleDic) UKit::SetActive(title, false);
    }
    for (auto& group : currentEquipGroupList) {
        // A missing group is logged and ends the loop, so the groups after it stay hidden.
        if (!group.get()) {
            plat::Console::LogError("is null!");
            return;
        }
        group->SetActive(true);
    }
}

void UIEquipForm::LayoutType(EquipType type) {
    if (type == EquipType::Suit) {
        SuitLayout();
    } else if (type == EquipType::All) {
        AllLayout();
    } else {
        PartLayout(type);
    }
}

// Sorts by quality when that is chosen and by level otherwise. The stored choice applies to all
// three layouts.
std::vector<UIEquipForm::EquipPtr> UIEquipForm::Ordered(const std::vector<EquipPtr>& items) const {
    return sortType == SortType::Quality ? DataEquip::SortEquipsByQuality(items)
                                         : DataEquip::SortEquipsByLevel(items);
}

// Fills the groups with the cells they already have; adding cells is left to the other two
// layouts.
void UIEquipForm::SuitLayout() {
    DataEquip* equip = Kit::Equip();
    for (std::size_t i = 0; i < currentEquipGroupList.size(); ++i) {
        plat::GameObject* group = currentEquipGroupList[i].get();
        // The blueprint group holds no items and is filled by InitBluePrintCells, so here it is
        // just kept visible.
        if (!group || group->name() == "DesignGroup") {
            if (group) group->SetActive(true);
            continue;
        }
        // Position 0 asks for set 1, position 1 for set 2, and so on.
        auto items = equip ? equip->GetSameSuitEquips(static_cast<int>(i) + 1) : std::vector<EquipPtr>{};
        auto title = equipGroupTitleDic.find(group);
        // A set without items takes up no room, and its title is not switched on.
        if (items.empty()) {
            group->SetActive(false);
            continue;
        }
        group->SetActive(true);
        if (title != equipGroupTitleDic.end()) UKit::SetActive(title->second, true);
        items = Ordered(items);
        plat::Transform* t = group->transform();
        for (int k = 0; k < t->childCount(); ++k) {
            plat::Transform* cell = t->GetChild(k);
            // With 4 items and 8 cells, cells 0 to 3 show items, 4 and 5 stay visible but empty,
            // and 6 and 7 are hidden. The 6 keeps short sets at a fixed minimum of visible cells.
            if (k < static_cast<int>(items.size())) {
                Kit::SetActive(cell, true);
                // Marks the press as coming from the suit view, so OpenDetail also resets this
                // cell's canvas.
                ShowCellItem(cell, items[k], true);
            } else if (k < 6) {
                Kit::SetActive(cell, true);
                ShowCellEmpty(cell);
            } else {
                Kit::SetActive(cell, false);
            }
        }
    }
}

void UIEquipForm::AllLayout() {
    DataEquip* equip = Kit::Equip();
    for (std::size_t i = 0; i < currentEquipGroupList.size(); ++i) {
        plat::GameObject* group = currentEquipGroupList[i].get();
        if (!group || group->name() == "DesignGroup") {
            if (group) group->SetActive(true);
            continue;
        }
        auto items = equip ? equip->GetAllSameSuitEquips(static_cast<int>(i) + 1) : std::vector<EquipPtr>{};
        if (items.empty()) {
            group->SetActive(false);
            continue;
        }
        group->SetActive(true);
        auto title = equipGroupTitleDic.find(group);
        if (title != equipGroupTitleDic.end()) UKit::SetActive(title->second, true);
        items = Ordered(items);
        plat::Transform* t = group->transform();
        // Done before the loop, so that it also reaches the newly added cells.
        AddClones(t, items.size());
        for (int k = 0; k < t->childCount(); ++k) {
            plat::Transform* cell = t->GetChild(k);
            Kit::SetActive(cell, true);
            if (k < static_cast<int>(items.size())) {
                ShowCellItem(cell, items[k], false);
            } else {
                // Spare cells stay visible in this view but lose their marks and their listener.
                ShowCellEmpty(cell);
            }
        }
    }
}

void UIEquipForm::PartLayout(EquipType type) {
    DataEquip* equip = Kit::Equip();
    plat::GameObject* group = uIBehavior ? uIBehavior->FindGameObject("SamePartEquips") : nullptr;
    if (!group || !equip) return;
    plat::Transform* t = group->transform();
    // The cells may still carry the marks and listeners of another part, so all are reset before
    // the new items go in.
    for (int k = 0; k < t->childCount(); ++k) ShowCellEmpty(t->GetChild(k));
    auto items = equip->GetSamePartEquips(PartName(type));
    if (items.empty()) {
        group->SetActive(false);
        return;
    }
    group->SetActive(true);
    items = Ordered(items);
    // The loop below takes one child per item, so the cells must be added before it starts.
    AddClones(t, items.size());
    for (std::size_t k = 0; k < items.size(); ++k) {
        plat::Transform* cell = t->GetChild(static_cast<int>(k));
        Kit::SetActive(cell, true);
        ShowCellItem(cell, items[k], false);
    }
}

// Grows a group to the wanted number of cells and never shrinks it, so the clones are used again
// by later layouts.
void UIEquipForm::AddClones(plat::Transform* group, std::size_t count) {
    plat::GameObject* prototype = equipCell.get();
    if (!prototype) return;
    while (static_cast<std::size_t>(group->childCount()) < count) {
        plat::GameObject* clone = plat::GameObject::Instantiate(prototype, group);
        // The name counts from zero: when a group of 6 grows to 9, the new cells are EquipCell_6,
        // EquipCell_7 and EquipCell_8.
        clone->SetName(plat::NetFormat("EquipCell_{0}", group->childCount() - 1));
        clone->SetActive(true);
    }
}

// Draws one item into a cell and replaces its click action. As cells are reused, the worn and
// level-up marks are set in both directions, not just switched on.
void UIEquipForm::ShowCellItem(plat::Transform* cell, const EquipPtr& item, bool fromSuitView) {
    DataPlayer* player = Kit::Player();
    Kit::ShowItem(cell, *item);
    const bool worn = player && player->IsEquipEquipped(*item);
    Kit::SetActive(cell, "EquippedBg", worn);
    if (worn) {
        plat::Transform* bg = cell->Find("EquippedBg");
        UKit::SetWord(TextOf(bg ? bg->Find("EquipText") : nullptr), WordIDs::EquippedText);
    }
    Kit::SetActive(cell, "LevelUpSpine", Kit::CanLevelUp(*item));
    if (auto* button = cell->gameObject()->GetComponent<plat::Button>()) {
        button->onClick.RemoveAllListeners();
        // The listener keeps a handle, not a raw pointer, to its own cell. It takes a share of the
        // item, which stays alive as long as the listener does.
        plat::Handle<plat::GameObject> self = cell->gameObject();
        button->onClick.AddListener(
            [this, item, self, fromSuitView] { OpenDetail(item, fromSuitView ? self.get() : nullptr); });
    }
}

void UIEquipForm::UpdatePageUI() {
    for (auto& group : currentEquipGroupList) {
        plat::GameObject* g = group.get();
        if (!g || !g->activeSelf()) continue;
        plat::Transform* t = g->transform();
        for (int k = 0; k < t->childCount(); ++k) {
            plat::GameObject* cell = t->GetChild(k)->gameObject();
            auto mapped = equipCellMapping.find(cell);
            if (cell->activeSelf() && mapped != equipCellMapping.end() && mapped->second)
                ShowCellItem(cell->transform(), mapped->second, false);
        }
    }
}

// Takes the marks and the click action off a cell. Whether the cell itself is visible is left to
// the caller.
void UIEquipForm::ShowCellEmpty(plat::Transform* cell) {
    Kit::SetActive(cell, "Equipped", false);
    Kit::SetActive(cell, "EquippedBg", false);
    Kit::SetActive(cell, "LevelUpSpine", false);
    if (auto* button = cell->gameObject()->GetComponent<plat::Button>()) button->onClick.RemoveAllListeners();
}

void UIEquipForm::OnEquipSortBtnClick() {
    UKit::PlaySound(EnumSound::Sound_UI_Tap);
    sortType = sortType == SortType::Level ? SortType::Quality : SortType::Level;
    SetSortText();
    PartLayout(currentEquipType);
}

void UIEquipForm::SetSortText() {
    plat::Button* sort = EquipSortBtn.get();
    plat::Transform* label = sort ? sort->transform()->Find("EquipSortText") : nullptr;
    plat::Text* text = label ? label->gameObject()->GetComponentInChildren<plat::Text>() : nullptr;
    // The label follows the stored sort type, so this has to be called after each change of it.
    UKit::SetWord(text, sortType == SortType::Quality ? WordIDs::UIEquipForm_EquipSortBtn_EquipSortText2
                                                      : WordIDs::UIEquipForm_EquipSortBtn_EquipSortText1);
}

void UIEquipForm::InitBluePrintCells() {
    plat::Transform* design = uIBehavior ? uIBehavior->FindTransForm("DesignGroup") : nullptr;
    plat::Transform* cells = design ? design->Find("Equips") : nullptr;
    DataPlayer* player = Kit::Player();
    if (!cells || !player) return;
    // Counts the cells filled so far, not the types, so that types without blueprints leave no
    // gap. With 3 for weapons, 0 for rings and 5 for gloves, cell 0 shows weapons and cell 1
    // gloves.
    int k = 0;
    for (auto type : {BluePrintType::Weapon, BluePrintType::Ring, BluePrintType::Gloves,
                      BluePrintType::Helmet, BluePrintType::Armor, BluePrintType::Shoes}) {
        const float* count = player->userData->bluePrintDic.Find(type);
        // Covers a type the player has no entry for, a count of zero and running out of cells.
        if (!count || *count <= 0.0f || k >= cells->childCount()) continue;
        plat::Transform* cell = cells->GetChild(k++);
        Kit::SetActive(cell, "Equipped", true);
        const std::string* sprite = designIconDic.Find(type);
        Kit::SetImage(cell, "Equipped/IconParent/EquipIcon", sprite ? Kit::Sprite(*sprite) : nullptr);
        Kit::SetText(cell, "Equipped/EquipCount", plat::DotNetFormat::General(*count));
    }
    // The remaining cells hide their content, which may be left from an earlier opening with more
    // types.
    for (; k < cells->childCount(); ++k) Kit::SetActive(cells->GetChild(k), "Equipped", false);
}

// Merely arms the scroll; OnUpdate carries it out. Calling it again during a scroll starts the
// wait and the timing anew.
void UIEquipForm::ScrollToTop() {
    m_scrollFramesToWait = 2;
    m_scrollElapsed = 0.0f;
}

// Works through three stages after ScrollToTop: the first frame rebuilds the layout, the second
// notes where the list stands, and the following ones move it.
void UIEquipForm::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    UGuiFormEx::OnUpdate(elapseSeconds, realElapseSeconds);
    plat::ScrollRect* scroll = EquipScroll.get();
    if (m_scrollFramesToWait < 0 || !scroll) return;
    if (m_scrollFramesToWait > 0) {
        // The counter goes from 2 to 1 in the first frame. New cells change the content's height,
        // and the scroll position is relative to that height, so the rebuild has to come before
        // the position is read.
        if (--m_scrollFramesToWait == 1) {
            plat::Canvas::UpdateRootCanvases();
            if (auto* content = scroll->content.get())
                plat::LayoutRebuilder::ForceRebuildLayoutImmediate(content);
            if (auto* groups = dynamic_cast<plat::RectTransform*>(EquipGroups.get()))
                plat::LayoutRebuilder::ForceRebuildLayoutImmediate(groups);
        } else if (m_scrollFramesToWait == 0) {
            m_scrollStart = scroll->verticalNormalizedPosition();
        }
        return;
    }
    m_scrollElapsed += elapseSeconds;
    // Clamped because a long frame can pass the 0.3 seconds, and the curve below would then turn
    // back.
    const float t = std::clamp(m_scrollElapsed / 0.3f, 0.0f, 1.0f);
    // Starts and ends gently. After 0.15 seconds t is 0.5 and s is 0.5, so a list that began at
    // 0.2 stands at 0.2 + 0.8 * 0.5 = 0.6; 1 is the top.
    const float s = 3 * t * t - 2 * t * t * t;
    scroll->SetVerticalNormalizedPosition(m_scrollStart + (1.0f - m_scrollStart) * s);
    if (m_scrollElapsed >= 0.3f) {
        // Sets the exact end value, free of rounding, and the -1 below ends the scroll so the
        // player can move the list freely.
        scroll->SetVerticalNormalizedPosition(1.0f);
        m_scrollFramesToWait = -1;
    }
}

}  // namespace Varnel
