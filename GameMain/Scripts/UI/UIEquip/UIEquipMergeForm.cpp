/*
 * Merges three owned items into one level 1 item of the next quality, by hand or in bulk. By hand,
 * the first pick narrows the list to its own kind and builds the result as a preview; two more
 * picks fill slots 1 and 2, and the merge button then trades the three for the preview. The bulk
 * path groups items in threes and merges each group at once. The state is `firstWaitEquip`,
 * `waitMergeEquipDic` and `mergedEquip`, while the active flag of the first slot object decides
 * which look the merge area has.
 */
#include "GameMain/Scripts/UI/UIEquip/UIEquipMergeForm.h"

#include <algorithm>

#include "GameMain/Scripts/Data/Equip/DataEquip.h"
#include "GameMain/Scripts/Data/EquipQuality/DataEquipQuality.h"
#include "GameMain/Scripts/Data/Player/DataPlayer.h"
#include "GameMain/Scripts/Definition/EnumUIForm.h"
#include "GameMain/Scripts/Event/FreshEquipUIEventArgs.h"
#include "GameMain/Scripts/Managers/GameAnalyticsManager.h"
#include "GameMain/Scripts/UI/UIEquip/EquipScreenKit.h"
#include "GameMain/Scripts/UI/UIEquip/UIEquipForm.h"
#include "GameMain/Scripts/UI/UIOpenParam/UIEquipMergeResultParam.h"
#include "GameMain/Scripts/UI/UIUpgrade/UpgradeScreenKit.h"
#include "GameMain/Scripts/Utility/UIBehavior.h"
#include "platform/core/DotNetFormat.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/TemplateReader.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Toggle.h"

namespace Varnel {

PLAT_REGISTER_COMPONENT(UIEquipMergeForm);

using namespace Data;
using Kit = EquipScreenKit;
using UKit = UpgradeScreenKit;

namespace {
// Each name serves twice: as the child looked up under SingleEquipToggles and as the part name
// given to GetSamePartEquips. A change here must match both the layout and that lookup.
constexpr std::pair<const char*, EquipType> kParts[] = {
    {"Weapon", EquipType::Weapon}, {"Ring", EquipType::Ring},   {"Gloves", EquipType::Gloves},
    {"Helmet", EquipType::Helmet}, {"Armor", EquipType::Armor}, {"Shoes", EquipType::Shoes}};

// A type outside the table, such as All, falls back to "All".
const char* PartName(EquipType type) {
    for (auto [name, t] : kParts) {
        if (t == type) return name;
    }
    return "All";
}

WordIDs FilterWord(EquipType type) {
    switch (type) {
        case EquipType::Weapon:
            return WordIDs::Weapon;
        case EquipType::Ring:
            return WordIDs::Ring;
        case EquipType::Gloves:
            return WordIDs::Gloves;
        case EquipType::Helmet:
            return WordIDs::Helmet;
        case EquipType::Armor:
            return WordIDs::Armor;
        case EquipType::Shoes:
            return WordIDs::Shoes;
        default:
            return WordIDs::All;
    }
}

// Gives an empty text when the quality table or the row is missing, so callers can put the result
// straight into a label.
std::string QualityName(int quality) {
    DataEquipQuality* qualities = Kit::Qualities();
    auto row = qualities ? qualities->GetEquipQualityData(quality) : nullptr;
    return row ? row->QualityName() : "";
}

void Report(const Equipment& made) {
    if (auto* analytics = GameAnalyticsManager::Instance())
        analytics->LogMergeEquipDesign(made.id, made.level, static_cast<int>(made.quality));
}

plat::Button* ButtonOf(plat::Transform* t) {
    return t ? t->gameObject()->GetComponent<plat::Button>() : nullptr;
}
}  // namespace

// The cell prototype is bound here through its field name; the other controls are looked up by
// name in OnInit.
void UIEquipMergeForm::Fields(plat::FieldVisitor& v) {
    v.Ref("cellTemplate", cellTemplate);
    UGuiFormEx::Fields(v);
}

// Looks the controls up once and keeps handles to them. The listeners belong to OnOpen and OnClose
// instead, so they are added and removed with each showing.
void UIEquipMergeForm::OnInit(void* userData) {
    UGuiFormEx::OnInit(userData);
    uIBehavior = UKit::Finder(gameObject());
    UIBehavior* b = uIBehavior.get();
    FilterBtn = b->FindButton("FilterBtn");
    MergeAllBtn = b->FindButton("MergeAllBtn");
    MergeBtn = b->FindButton("MergeBtn");
    CloseBtn = b->FindButton("CloseBtn");
    FilterBar = b->FindTransForm("FilterBar");
    WaitMergeEquips = b->FindTransForm("WaitMergeEquips");
    MergedEquip = b->FindTransForm("MergedEquip");
    ContentRoot = b->FindTransForm("Content");
    Adapt = b->FindTransForm("Adapt");
}

// Brings the form to its empty state: no item picked, slots hidden, filter at All and the whole
// list shown. Whatever the last showing left in slots, cells or toggles is reset here.
void UIEquipMergeForm::OnOpen(void* userData) {
    UGuiFormEx::OnOpen(userData);
    // Short screens: this screen scales its height only.
    if (plat::Transform* adapt = Adapt.get()) {
        const plat::Rect safe = plat::Screen::safeArea();
        // 2.08 is 1560 / 750, so the height scale is the screen's ratio divided by that one. A
        // safe area of 750 x 1334 has ratio 1.779 and gets 1334 / 1560, about 0.855. The width
        // test guards the division, and a root that is already scaled keeps its scale.
        if (safe.width > 0 && safe.height / safe.width < 2.08f &&
            adapt->localScale() == plat::Vector3(1, 1, 1))
            adapt->SetLocalScale({1, safe.height * 750.0f / 1560.0f / safe.width, 1});
    }
    if (auto* x = FilterBtn.get()) x->onClick.AddListener(this, &UIEquipMergeForm::OnFilterBtnClick);
    if (auto* x = MergeAllBtn.get()) x->onClick.AddListener(this, &UIEquipMergeForm::OnMergeAllBtnClick);
    if (auto* x = MergeBtn.get()) x->onClick.AddListener(this, &UIEquipMergeForm::OnMergeBtnClick);
    if (auto* x = CloseBtn.get()) x->onClick.AddListener(this, &UIEquipMergeForm::OnCloseBtnClick);
    firstWaitEquip.reset();
    mergedEquip.reset();
    if (plat::Transform* slots = WaitMergeEquips.get()) {
        // Every slot starts hidden; the further ones wait empty behind their mask.
        for (int i = 0; i < slots->childCount(); ++i) {
            Kit::SetActive(slots->GetChild(i), false);
            if (i > 0) EmptyWaitSlot(slots->GetChild(i));
        }
    }
    Kit::SetActive(MergedEquip.get(), false);
    Kit::SetActive(MergedEquip.get(), "MaskBg", true);
    // Has to follow the loop above, because it reads whether slot 0 is active.
    SetMergeAreaLook();
    // Filter: "All" on, the bar hidden, the toggles wired.
    filterToggles.clear();
    UIBehavior* b = uIBehavior.get();
    if (auto* all = b->FindToggle("All")) {
        // Set without notifying, so the handler does not run; FilterState and FullList are called
        // by hand further down instead.
        all->SetIsOnWithoutNotify(true);
        all->onValueChanged.RemoveAllListeners();
        // A toggle also reports being switched off. Ignoring that leaves the list to the toggle
        // that was switched on.
        all->onValueChanged.AddListener([this](bool on) {
            if (!on) return;
            FilterState(EquipType::All);
            FullList();
        });
        filterToggles.emplace_back(all, EquipType::All);
    }
    if (plat::Transform* singles = b->FindTransForm("SingleEquipToggles")) {
        for (auto [name, type] : kParts) {
            plat::Transform* t = singles->Find(name);
            auto* toggle = t ? t->gameObject()->GetComponent<plat::Toggle>() : nullptr;
            if (!toggle) continue;
            toggle->onValueChanged.RemoveAllListeners();
            // A plain copy for the lambda, since capturing a structured binding is not allowed
            // before C++20.
            const EquipType part = type;
            toggle->onValueChanged.AddListener([this, part](bool on) {
                if (!on) return;
                FilterState(part);
                PartList(part);
            });
            filterToggles.emplace_back(toggle, type);
        }
    }
    FilterState(EquipType::All);
    Kit::SetActive(FilterBar.get(), false);
    FullList();
    // Keys 1 and 2 are the child indexes of the two further slots. Slot 0 has no entry, as its
    // item is `firstWaitEquip`.
    waitMergeEquipDic = {{1, nullptr}, {2, nullptr}};
    UKit::SetWord(b->FindTextMeshProUGUI("MergeAllText"), WordIDs::UIEquipMergeForm_MergeAllBtn_MergeAllText);
    UKit::SetWord(b->FindTextMeshProUGUI("MergeText"), WordIDs::UIEquipMergeForm_MergeBtn_MergeText);
    UKit::SetWord(b->FindTextMeshProUGUI("TitleText"), WordIDs::UIEquipMergeForm_MiddleSplit_TitleText);
    UKit::SetWord(b->FindTextMeshProUGUI("RequireText"), WordIDs::UIEquipMergeForm_MergeRequire_RequireText);
    UKit::SetWord(b->FindTextMeshProUGUI("MergeTipText"), WordIDs::UIEquipMergeForm_MergeTip_MergeTipText);
    Subscribe(FreshEquipUIEventArgs::EventId,
              plat::EventHandler::Of(this, &UIEquipMergeForm::OnFreshEquipUI));
}

// Removes the listeners OnOpen added, so a second opening does not make one click act twice, and
// lets go of the picked items and the preview.
void UIEquipMergeForm::OnClose(bool isShutdown, void* userData) {
    for (auto* x : {FilterBtn.get(), MergeAllBtn.get(), MergeBtn.get(), CloseBtn.get()}) {
        if (x) x->onClick.RemoveAllListeners();
    }
    for (auto& [toggle, type] : filterToggles) {
        if (plat::Toggle* t = toggle.get()) t->onValueChanged.RemoveAllListeners();
    }
    mergedEquip.reset();
    firstWaitEquip.reset();
    waitMergeEquipDic.clear();
    UGuiFormEx::OnClose(isShutdown, userData);
}

plat::Transform* UIEquipMergeForm::Content() const {
    return ContentRoot.get();
}

// Returns null both for an empty slot and for a key that is absent, as after OnClose. Using find
// keeps the lookup from adding entries to the map.
UIEquipMergeForm::EquipPtr UIEquipMergeForm::WaitingIn(int slot) const {
    auto it = waitMergeEquipDic.find(slot);
    return it == waitMergeEquipDic.end() ? nullptr : it->second;
}

// Switches between the tip and the merge area. Slot 0 acts as the flag, so callers show or hide it
// first. The test uses activeSelf, the object's own flag, which stays readable while the parent
// WaitMergeEquips is hidden by this same method.
void UIEquipMergeForm::SetMergeAreaLook() {
    plat::Transform* slots = WaitMergeEquips.get();
    const bool building = slots && slots->childCount() > 0 && slots->GetChild(0)->gameObject()->activeSelf();
    UIBehavior* b = uIBehavior.get();
    UKit::SetActive(b->FindGameObject("MergeTip"), !building);
    for (const char* name : {"MergeAttr", "MergedEquip", "WaitMergeEquips", "AddIcon", "MergeRequire"})
        UKit::SetActive(b->FindGameObject(name), building);
}

// Cells are hidden, not destroyed, so CellAt can hand them out again for the next list.
void UIEquipMergeForm::HideAllCells() {
    plat::Transform* content = ContentRoot.get();
    for (int i = 0; content && i < content->childCount(); ++i) Kit::SetActive(content->GetChild(i), false);
}

// Grows the pool until the position exists: with 4 cells and position 6 it adds three. New cells
// start hidden, and ShowListItem turns on those that get an item. Returns null without a content
// root or, when a cell must be added, without a prototype.
plat::Transform* UIEquipMergeForm::CellAt(int position) {
    plat::Transform* content = ContentRoot.get();
    if (!content) return nullptr;
    while (content->childCount() <= position) {
        plat::GameObject* prototype = cellTemplate.get();
        if (!prototype) return nullptr;
        plat::GameObject::Instantiate(prototype, content)->SetActive(false);
    }
    return content->GetChild(position);
}

void UIEquipMergeForm::ShowListItem(plat::Transform* cell, const EquipPtr& item) {
    if (!cell) return;
    Kit::SetActive(cell, true);
    Kit::ShowItem(cell, *item);
    if (plat::Button* button = ButtonOf(cell)) {
        // Cells are reused, so the listener of the previous item must go first; otherwise one
        // click would pick both items.
        button->onClick.RemoveAllListeners();
        plat::Handle<plat::Transform> self = cell;
        // The lambda holds the item by shared pointer, which keeps it alive as long as the
        // listener. The cell is resolved from its handle at the click.
        button->onClick.AddListener([this, item, self] { Pick(item, self.get()); });
    }
}

// Only what the list shows can be merged: items at level 0 are not owned items to show.
void UIEquipMergeForm::FullList() {
    HideAllCells();
    DataPlayer* player = Kit::Player();
    if (!player) return;
    const auto& items = player->GetEquipmentList();
    for (std::size_t p = 0; p < items.size(); ++p) {
        // The cell position is the index in the player's list, so a skipped item leaves its cell
        // hidden. Levels 3, 0, 5 fill cells 0 and 2. The layout is left to the content root.
        if (items[p]->level != 0) ShowListItem(CellAt(static_cast<int>(p)), items[p]);
    }
}

// Unlike FullList, this packs the items into consecutive cells from 0.
void UIEquipMergeForm::PartList(EquipType part) {
    HideAllCells();
    DataEquip* equip = Kit::Equip();
    if (!equip) return;
    int p = 0;
    for (const auto& item : equip->GetSamePartEquips(PartName(part))) ShowListItem(CellAt(p++), item);
}

// Changes the filter's caption and icon alone; the callers fill the list themselves. All shows a
// text in place of an icon.
void UIEquipMergeForm::FilterState(EquipType type) {
    UIBehavior* b = uIBehavior.get();
    UKit::SetWord(b->FindTextMeshProUGUI("FilterText"), FilterWord(type));
    plat::Transform* info = b->FindTransForm("FilterInfo");
    plat::Transform* equipInfo = info ? info->Find("Equip") : nullptr;
    Kit::SetActive(equipInfo, "AllText", type == EquipType::All);
    Kit::SetActive(equipInfo, "Icon", type != EquipType::All);
    DataEquip* equip = Kit::Equip();
    if (type != EquipType::All && equip && equipInfo) {
        const std::string* sprite = equip->equipIconDic.Find(type);
        plat::Transform* icon = equipInfo->Find("Icon");
        if (auto* image = icon ? icon->gameObject()->GetComponent<plat::Image>() : nullptr) {
            image->SetSprite(sprite ? Kit::Sprite(*sprite) : nullptr);
            image->SetNativeSize();
        }
    }
}

void UIEquipMergeForm::OnFilterBtnClick() {
    plat::Transform* bar = FilterBar.get();
    if (!bar) return;
    const bool shown = bar->gameObject()->activeSelf();
    if (plat::Transform* arrow = uIBehavior->FindTransForm("ArrowIcon"))
        arrow->SetLocalEulerAngles({0, 0, shown ? 0.0f : 90.0f});
    Kit::SetActive(bar, !shown);
}

void UIEquipMergeForm::OnPointerClick(plat::PointerEventData&) {
    Kit::SetActive(FilterBar.get(), false);
    if (plat::Transform* arrow = uIBehavior->FindTransForm("ArrowIcon"))
        arrow->SetLocalEulerAngles({0, 0, 90});
}

// Handles a click on a list cell. With nothing picked yet, the item sets the kind to merge and
// opens the merge area; after that, a click can add a matching item to slot 1 or 2.
void UIEquipMergeForm::Pick(const EquipPtr& item, plat::Transform* cell) {
    if (!item) return;
    plat::Transform* slots = WaitMergeEquips.get();
    // Children 0, 1 and 2 are addressed directly below, so fewer than three slots would put those
    // lookups out of range.
    if (!slots || slots->childCount() < 3) return;
    DataPlayer* player = Kit::Player();
    DataEquip* equip = Kit::Equip();
    if (!firstWaitEquip) {
        // Red is the ceiling: an item at Red or above cannot start a merge, which keeps `next`
        // from going past it.
        if (item->quality >= EquipQuality::Red || !player || !equip) return;
        // The slot must be active before SetMergeAreaLook runs, since that is how it knows a merge
        // is being built.
        Kit::SetActive(slots->GetChild(0), true);
        firstWaitEquip = item;
        SetMergeAreaLook();
        auto row = equip->GetEquipData(item->id);
        const int next = static_cast<int>(item->quality) + 1;
        UIBehavior* b = uIBehavior.get();
        if (plat::Transform* attr = b->FindTransForm("MergeAttr")) {
            Kit::SetText(attr, "MergedEquipTitle/EquipName", row ? row->Name() : "");
            Kit::SetText(attr, "MergedEquipTitle/Quality", QualityName(next));
            Kit::SetText(attr, "MergedEquipAttrValue/MaxLevelValue/CurrentMaxLevel",
                         std::to_string(Kit::MaxLevel(*item)));
            DataEquipQuality* qualities = Kit::Qualities();
            auto nextRow = qualities ? qualities->GetEquipQualityData(next) : nullptr;
            // Shows 0 when there is no row for the next quality.
            Kit::SetText(attr, "MergedEquipAttrValue/MaxLevelValue/NextMaxLevel",
                         std::to_string(nextRow ? nextRow->MaxLevel() : 0));
            Kit::SetText(attr, "MergedEquipAttrValue/MaxLevelValue/MaxLevelText",
                         UKit::Word(WordIDs::UIEquipMergeForm_MaxLevelValue_MaxLevelText));
            const int type = equip->GetEquipBaseAttr(item->id).first;
            Kit::SetText(attr, "MergedEquipAttrValue/BaseAttrValue/BaseAttrText",
                         EquipScreenKit::BaseAttrName(type) + ":");
        }
        if (plat::Transform* require = b->FindTransForm("MergeRequire")) {
            Kit::SetText(require, "QualityText", QualityName(static_cast<int>(item->quality)));
            Kit::SetText(require, "EquipNameText", row ? row->Name() : "");
        }
        // All slots show the picked item, so the player sees what is required. Slots 1 and 2 keep
        // the mask EmptyWaitSlot gave them until a real item is placed.
        for (int i = 0; i < slots->childCount(); ++i) {
            Kit::SetActive(slots->GetChild(i), true);
            Kit::ShowItem(slots->GetChild(i), *item);
        }
        if (plat::Button* first = ButtonOf(slots->GetChild(0))) {
            first->onClick.RemoveAllListeners();
            // Clicking the first item drops the whole merge, because the other slots and the
            // preview depend on its kind.
            first->onClick.AddListener([this] { Cancel(); });
        }
        Kit::SetActive(cell, false);
        // The preview is a full item at level 1 with the raised quality. OnMergeBtnClick hands
        // this same object to the player, so what is shown is what is received.
        mergedEquip =
            std::make_shared<Equipment>(item->id, 1, item->suitId, static_cast<EquipQuality>(next), false);
        if (plat::Transform* preview = MergedEquip.get()) {
            Kit::SetActive(preview, true);
            Kit::ShowItem(preview, *mergedEquip, "Bg", "IconParent/EquipIcon", "IconParent/LevelText");
        }
        HideAllCells();
        auto same = player->GetEquipmentByIdAndQuality(item->id, item->quality);
        int p = 0;
        for (const auto& other : same) {
            // Compared by pointer, so just the picked copy is left out. Of three equal items, the
            // other two stay in the list.
            if (other != item) ShowListItem(CellAt(p++), other);
        }
        return;
    }
    const bool sameKind = item->id == firstWaitEquip->id && item->quality == firstWaitEquip->quality;
    // Identity, not equality, decides here: another copy of the same kind may be added, but the
    // same object cannot fill two slots.
    const bool waiting = item == firstWaitEquip || WaitingIn(1) == item || WaitingIn(2) == item;
    if (sameKind && !waiting) {
        for (int slot : {1, 2}) {
            // The lowest free slot is taken. If slot 1 was given back while slot 2 is filled, the
            // next pick goes into slot 1.
            if (WaitingIn(slot)) continue;
            waitMergeEquipDic[slot] = item;
            plat::Transform* t = slots->GetChild(slot);
            Kit::SetActive(t, "MaskBg", false);
            Kit::ShowItem(t, *item);
            if (plat::Button* button = ButtonOf(t)) {
                button->onClick.RemoveAllListeners();
                button->onClick.AddListener([this, slot] { ReturnItem(slot); });
            }
            Kit::SetActive(cell, false);
            break;
        }
    }
    if (WaitingIn(1) || WaitingIn(2)) Kit::SetActive(MergedEquip.get(), "MaskBg", false);
}

// Masks the slot but leaves it visible with the kind's icon. Removing the listener makes a click
// on the empty slot do nothing.
void UIEquipMergeForm::EmptyWaitSlot(plat::Transform* slot) {
    Kit::SetActive(slot, "MaskBg", true);
    if (plat::Button* button = ButtonOf(slot)) button->onClick.RemoveAllListeners();
}

void UIEquipMergeForm::ReturnItem(int slot) {
    // This copy keeps the item at hand after the slot's entry is set to null.
    EquipPtr item = WaitingIn(slot);
    plat::Transform* slots = WaitMergeEquips.get();
    if (!item || !slots) return;
    EmptyWaitSlot(slots->GetChild(slot));
    waitMergeEquipDic[slot] = nullptr;
    plat::Transform* content = ContentRoot.get();
    for (int i = 0; content && i < content->childCount(); ++i) {
        // Picking hid a cell, so the first hidden one takes the item. It may land in another place
        // than before: with cells 0 and 3 hidden, it goes to cell 0.
        if (!content->GetChild(i)->gameObject()->activeSelf()) {
            ShowListItem(content->GetChild(i), item);
            break;
        }
    }
}

// Undoes the current picks without touching the player's items. It runs from a click on slot 0 and
// also as the clean-up after a merge.
void UIEquipMergeForm::Cancel() {
    plat::Transform* slots = WaitMergeEquips.get();
    if (slots && slots->childCount() > 0) Kit::SetActive(slots->GetChild(0), false);
    mergedEquip.reset();
    firstWaitEquip.reset();
    // Follows the hiding of slot 0, so the tip comes back in place of the merge area.
    SetMergeAreaLook();
    FullList();
    Kit::SetActive(MergedEquip.get(), "MaskBg", true);
    for (int slot : {1, 2}) {
        if (WaitingIn(slot) && slots) EmptyWaitSlot(slots->GetChild(slot));
        waitMergeEquipDic[slot] = nullptr;
    }
}

void UIEquipMergeForm::OnMergeBtnClick() {
    UKit::PlaySound(EnumSound::Sound_UI_Tap);
    DataPlayer* player = Kit::Player();
    // Needs the first item, both further slots and the preview. With one slot still empty, the
    // click just plays its sound.
    if (!player || !firstWaitEquip || !mergedEquip || !WaitingIn(1) || !WaitingIn(2)) return;
    auto made = mergedEquip;
    Kit::OpenForm(static_cast<int>(EnumUIForm::UIEquipMergeResultForm),
                  UIEquipMergeResultParam::Create({made}));
    player->AddEquipment(made);
    Report(*made);
    for (int slot : {1, 2}) {
        EquipPtr input = WaitingIn(slot);
        // The refund is taken from the input before it leaves the player's list; the local pointer
        // keeps the object alive through both calls.
        Kit::PayRefund(*input, "EquipMergeReturn");
        player->RemoveEquipment(input.get());
    }
    Kit::PayRefund(*firstWaitEquip, "EquipMergeReturn");
    player->RemoveEquipment(firstWaitEquip.get());
    UIEquipForm::RefreshEquipBaseAttrBonus();
    // Comes after the removals, so the list it rebuilds is read from the changed equipment.
    Cancel();
    Close();
}

// Plans the bulk merge without changing anything; MergeSets carries it out. Kinds at Red or above
// are left out, as in a merge by hand.
std::vector<std::vector<UIEquipMergeForm::EquipPtr>> UIEquipMergeForm::MergeAllSets() {
    std::vector<std::vector<EquipPtr>> sets;
    DataPlayer* player = Kit::Player();
    if (!player) return sets;
    for (const auto& [kind, items] : player->GetAllSynthesisableEquipments()) {
        if (kind.second >= EquipQuality::Red) continue;
        // Only items the list shows take part.
        std::vector<EquipPtr> shown;
        for (const auto& item : items) {
            if (item->level > 0) shown.push_back(item);
        }
        // Takes whole groups of three: 7 items give sets starting at 0 and 3, and the last item
        // stays. Writing `i + 3 <= size` avoids the unsigned wrap that `size - 3` would have with
        // fewer than three items.
        for (std::size_t i = 0; i + 3 <= shown.size(); i += 3)
            sets.push_back({shown[i], shown[i + 1], shown[i + 2]});
    }
    return sets;
}

// Pays the refunds, removes the inputs, then adds and reports one new item per set. Results are
// not merged again in the same run: nine items of one kind give three of the next quality, not one
// of the quality above that.
std::vector<UIEquipMergeForm::EquipPtr> UIEquipMergeForm::MergeSets(
    const std::vector<std::vector<EquipPtr>>& sets) {
    std::vector<EquipPtr> made;
    DataPlayer* player = Kit::Player();
    if (!player) return made;
    for (const auto& set : sets) {
        if (set.size() != 3) continue;
        for (const auto& input : set) {
            Kit::PayRefund(*input, "EquipMergeReturn");
            player->RemoveEquipment(input.get());
        }
        // The set still owns its inputs, so `set[0]` can be read after its removal from the
        // player.
        auto item = std::make_shared<Equipment>(
            set[0]->id, 1, set[0]->suitId, static_cast<EquipQuality>(static_cast<int>(set[0]->quality) + 1),
            false);
        player->AddEquipment(item);
        Report(*item);
        made.push_back(item);
    }
    return made;
}

void UIEquipMergeForm::OnMergeAllBtnClick() {
    UKit::PlaySound(EnumSound::Sound_UI_Tap);
    autoMergedEquip.clear();
    mergedEquipIndex = 0;
    autoMergedEquip = MergeSets(MergeAllSets());
    mergedEquipIndex = static_cast<int>(autoMergedEquip.size());
    // With nothing to merge, the form stays open and no result screen appears.
    if (autoMergedEquip.empty()) return;
    // The stored bonus is refreshed once for the whole batch, after the equipment has changed.
    UIEquipForm::RefreshEquipBaseAttrBonus();
    Kit::OpenForm(static_cast<int>(EnumUIForm::UIEquipMergeResultForm),
                  UIEquipMergeResultParam::Create(autoMergedEquip));
    // Set without notifying, so the All handler does not rebuild the list of a form that is about
    // to close.
    if (auto* all = uIBehavior->FindToggle("All")) all->SetIsOnWithoutNotify(true);
    FilterState(EquipType::All);
    autoMergedEquip.clear();
    Close();
}

// Leaving by this button opens the equipment screen, whereas a successful merge opens the result
// screen.
void UIEquipMergeForm::OnCloseBtnClick() {
    UKit::PlaySound(EnumSound::Sound_UI_Tap);
    Kit::OpenForm(static_cast<int>(EnumUIForm::UIEquipForm));
    Close();
}

}  // namespace Varnel
