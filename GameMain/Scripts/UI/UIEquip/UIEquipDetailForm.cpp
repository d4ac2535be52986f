/*
 * Drives the detail popup of one owned item, from the moment it is handed over at opening until
 * the popup closes. OnOpen stores the item, hooks up the buttons and calls RefreshUI, which draws
 * the item and also sets the base attribute and blueprint type that the purchases and the refresh
 * event use later. The level-up handlers pay first, then raise the level, redraw and announce the
 * change through FireFresh. The equip handler swaps the worn state, announces it and closes. The
 * number of levels on offer is kept in canUpgradeNum, which must be set before SetMaxLabel is
 * called.
 */
#include "GameMain/Scripts/UI/UIEquip/UIEquipDetailForm.h"

#include <cmath>

#include "GameMain/Scripts/Data/Equip/DataEquip.h"
#include "GameMain/Scripts/Data/EquipLevel/DataEquipLevel.h"
#include "GameMain/Scripts/Data/EquipQuality/DataEquipQuality.h"
#include "GameMain/Scripts/Data/Player/DataPlayer.h"
#include "GameMain/Scripts/Definition/EnumUIForm.h"
#include "GameMain/Scripts/Event/ChangeUserGuidePosEventArgs.h"
#include "GameMain/Scripts/Event/FreshEquipUIEventArgs.h"
#include "GameMain/Scripts/Event/MainFormTogglesEventArgs.h"
#include "GameMain/Scripts/UI/UIEquip/EquipScreenKit.h"
#include "GameMain/Scripts/UI/UIOpenParam/UIEquipDetailParam.h"
#include "GameMain/Scripts/UI/UIUpgrade/UpgradeScreenKit.h"
#include "GameMain/Scripts/Utility/BIorF.h"
#include "GameMain/Scripts/Utility/IntStringUtility.h"
#include "GameMain/Scripts/Utility/SpriteLoadManage.h"
#include "GameMain/Scripts/Utility/UIBehavior.h"
#include "platform/core/DotNetFormat.h"
#include "platform/engine/Color.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

namespace Varnel {

PLAT_REGISTER_COMPONENT(UIEquipDetailForm);

using namespace Data;
using Kit = EquipScreenKit;
using UKit = UpgradeScreenKit;

namespace {
// Gives null for a null parent, an unknown path or a child without a Text, so callers can chain it
// without checking each step.
plat::Text* TextAt(plat::Transform* parent, const char* path) {
    plat::Transform* t = parent ? parent->Find(path) : nullptr;
    return t ? t->gameObject()->GetComponent<plat::Text>() : nullptr;
}

std::string Green(int value) {
    return plat::NetFormat("<color=#00FF00>{0}</color>", value);
}

// A format text with as many arguments as it asks for; missing ones are empty.
std::string FormatWith(const std::string& format, const std::vector<int>& values) {
    std::vector<std::string> args;
    for (int v : values) args.push_back(Green(v));
    while (args.size() < 4) args.emplace_back();
    // The first four values are used. With the values 5 and 10, {0} and {1} become a green 5 and
    // 10, while {2} and {3} become empty.
    return plat::NetFormat(format, args[0], args[1], args[2], args[3]);
}
}  // namespace

// Finds the buttons once. Their listeners are added in OnOpen instead, because OnClose removes
// them each time.
void UIEquipDetailForm::OnInit(void* userData) {
    UGuiFormEx::OnInit(userData);
    uIBehavior = UKit::Finder(gameObject());
    UIBehavior* b = uIBehavior.get();
    CloseBtn = b->FindButton("CloseBtn");
    EquipBtn = b->FindButton("EquipBtn");
    LevelUpBtn = b->FindButton("LevelUpBtn");
    MaxLevelBtn = b->FindButton("MaxLevelBtn");
    ResetBtn = b->FindButton("ResetBtn");
}

void UIEquipDetailForm::OnOpen(void* userData) {
    UGuiFormEx::OnOpen(userData);
    auto* param = static_cast<UIEquipDetailParam*>(userData);
    currentEquip = param ? param->Equipment : nullptr;
    // Leaving here means no listener, subscription or guide call has been set up yet, and the
    // click handlers that use the item check it for null.
    if (!currentEquip) {
        plat::Console::LogError("UIEquipDetailForm opened without an item");
        Kit::CloseAfterOpening(this);
        return;
    }
    equipId = currentEquip->id;
    DataEquip* equip = Kit::Equip();
    auto row = equip ? equip->GetEquipData(equipId) : nullptr;
    // An item without a table row gets set 0 here; the set block in RefreshUI shows only if that
    // id has a row marked as a set.
    suitId = row ? row->SuitId() : 0;
    canUpgradeNum = 0;
    if (auto* b = CloseBtn.get()) b->onClick.AddListener(this, &UIEquipDetailForm::OnCloseBtnClick);
    if (auto* b = LevelUpBtn.get()) b->onClick.AddListener(this, &UIEquipDetailForm::OnLevelUpBtnClick);
    if (auto* b = MaxLevelBtn.get()) b->onClick.AddListener(this, &UIEquipDetailForm::OnMaxLevelBtnClick);
    if (auto* b = ResetBtn.get()) b->onClick.AddListener(this, &UIEquipDetailForm::OnResetBtnClick);
    Subscribe(MainFormTogglesEventArgs::EventId,
              plat::EventHandler::Of(this, &UIEquipDetailForm::OnMainFormToggle));
    // Must be filled before RefreshUI, which reads it with operator[]; a missing key there would
    // silently insert an empty sprite name.
    baseAttrIconDic = {{BaseAttrType::ATK, "ui_common_item_3"},
                       {BaseAttrType::DEF, "ui_common_item_1"},
                       {BaseAttrType::HP, "ui_common_item_2"}};
    RefreshUI();
    // Counted after the first drawing and before the two calls below, since SetMaxLabel reads the
    // stored number instead of counting itself.
    canUpgradeNum = CountAffordableLevels(*currentEquip);
    SetMaxLabel();
    SetLevelUpButton();
    UIBehavior* b = uIBehavior.get();
    UKit::SetWord(b->FindTextMeshProUGUI("LevelUpText"), WordIDs::UIEquipDetailForm_LevelUpBtn_LevelUpText);
    // Text 493 reads "Equip" (the hero pages' equip button shares it), so the max button says "Max level".
    UKit::SetWord(b->FindTextMeshProUGUI("MaxlevelText"),
                  WordIDs::UIEquipMergeForm_MaxLevelValue_MaxLevelText);
    // The guide's target is only announced while this screen is still open.
    plat::Handle<UIEquipDetailForm> self = this;
    // The handle to the call is kept so that OnClose can kill it. The lambda holds a weak handle
    // to the form, as the form may be gone or hidden when the 0.3 seconds are over.
    m_guideCall = plat::Tween::DelayedCall(
        0.3f,
        [self] {
            UIEquipDetailForm* form = self.get();
            if (!form || !form->Visible() || !form->uIBehavior) return;
            UKit::Fire(ChangeUserGuidePosEventArgs::Create(form->uIBehavior->FindTransForm("EquipBtn")));
        },
        true);
}

void UIEquipDetailForm::OnClose(bool isShutdown, void* userData) {
    // Stops a pending guide announcement, which would otherwise point at a button of a closed
    // screen.
    if (m_guideCall) m_guideCall->Kill();
    m_guideCall.reset();
    // OnOpen adds the listeners again, so leaving any here would make one press act twice after
    // the next opening.
    for (auto* b : {CloseBtn.get(), EquipBtn.get(), LevelUpBtn.get(), MaxLevelBtn.get(), ResetBtn.get()}) {
        if (b) b->onClick.RemoveAllListeners();
    }
    if (plat::Button* equip = EquipBtn.get()) {
        // With the override off, the equip button is sorted together with its parent canvas again.
        if (auto* canvas = equip->gameObject()->GetComponent<plat::Canvas>())
            canvas->SetOverrideSorting(false);
    }
    baseAttrIconDic.clear();
    UGuiFormEx::OnClose(isShutdown, userData);
}

// Walks up from the item's level and adds up both costs until one of them no longer fits. With 250
// coins, enough blueprints and coin costs of 100, 120 and 150, the sums are 100, 220 and 370, so
// the result is 2. Nothing is spent here.
int UIEquipDetailForm::CountAffordableLevels(const Equipment& item) {
    DataPlayer* player = Kit::Player();
    auto kind = Kit::BluePrintOf(item);
    // Without a player or a known blueprint kind no price can be checked, so no level counts as
    // affordable.
    if (!player || !kind) return 0;
    const float coins = player->userData->coinNum.f;
    const float blueprints = Kit::BluePrintsHeld(*kind);
    const int cap = Kit::MaxLevel(item);
    float coinSum = 0, blueprintSum = 0;
    int count = 0;
    // The row of a level holds the price of leaving it, so the cap's own row is not charged, and
    // an item at its cap gives 0.
    for (int level = item.level; level < cap; ++level) {
        // Both balances must cover the running sum plus this level. The null test comes first
        // because the price tests read the row; a gap in the table ends the count.
        auto row = Kit::LevelRow(level);
        if (!row || coins < coinSum + row->CoinCost() || blueprints < blueprintSum + row->BluePrintCost())
            break;
        coinSum += row->CoinCost();
        blueprintSum += static_cast<float>(row->BluePrintCost());
        ++count;
    }
    return count;
}

// Joins the two parts with a slash and, when short, wraps what stands before the first slash. Held
// 30 and needed 50 gives "<color=red>30</color>/50". The held text must therefore not contain a
// slash itself.
std::string UIEquipDetailForm::CostText(const std::string& held, const std::string& needed, bool shortOf) {
    const std::string text = held + "/" + needed;
    if (!shortOf) return text;
    const auto slash = text.find('/');
    const std::string before = slash == std::string::npos ? text : text.substr(0, slash);
    const std::string rest =
        slash == std::string::npos || slash + 1 >= text.size() ? "" : text.substr(slash + 1);
    return "<color=red>" + before + "</color>/" + rest;
}

// Redraws the whole popup from the current item. It is called at opening and after purchases, and
// must run before FireFresh so that the event carries the new base value.
void UIEquipDetailForm::RefreshUI() {
    UIBehavior* b = uIBehavior.get();
    Equipment* item = currentEquip.get();
    DataEquip* equip = Kit::Equip();
    DataPlayer* player = Kit::Player();
    // If any of these is missing, nothing is drawn and the stored attribute and blueprint type
    // stay as they were.
    if (!b || !item || !equip || !player) return;
    auto row = equip->GetEquipData(equipId);
    auto quality = Kit::Quality(*item);
    // 1. Name, quality, level.
    if (plat::Text* q = b->FindTextMeshProUGUI("QualityText")) {
        UKit::SetText(q, quality ? quality->QualityName() : "");
        // A missing quality or a colour text that does not parse ends up as white below.
        auto colour = quality ? plat::Color::Parse(quality->QualityNameColor()) : std::nullopt;
        q->color = colour.value_or(plat::Color::white());
    }
    UKit::SetText(b->FindTextMeshProUGUI("EquipNameText"), row ? row->Name() : "");
    UKit::SetText(b->FindTextMeshProUGUI("EquipLevelText"),
                  plat::NetFormat("Lv: {0}/{1}", item->level, Kit::MaxLevel(*item)));
    // 2. Icon cell.
    if (plat::Transform* cell = b->FindTransForm("EquipSlotCell")) {
        Kit::SetImage(cell, "Bg", quality ? Kit::Sprite(quality->Icon()) : nullptr);
        plat::Transform* parent = cell->Find("IconParent");
        // The children are taken by position: the first holds the icon, the second the level text.
        if (parent && parent->childCount() >= 2) {
            if (auto* icon = parent->GetChild(0)->gameObject()->GetComponent<plat::Image>())
                icon->SetSprite(row ? Kit::Sprite(row->Icon()) : nullptr);
            UKit::SetText(parent->GetChild(1)->gameObject()->GetComponent<plat::Text>(),
                          plat::NetFormat("Lv{0}", item->level));
        }
    }
    // 3. Base attribute and the next level's gain.
    auto [type, base] = equip->GetEquipBaseAttr(equipId);
    // A type outside 1 to 3 has no matching enum value here, so the previous attribute type is
    // kept.
    if (type >= 1 && type <= 3) baseAttrType = static_cast<BaseAttrType>(type);
    baseAttrValue = player->GetEquipBaseAttrPercent(*item);
    // Starting from the current value makes the gain read +0% when there is no row for the next
    // level or no quality.
    float next = baseAttrValue;
    // The row's multiple is a percentage of the base, then scaled by the quality and rounded to a
    // whole number. With base 10, a row multiple of 150 and a quality multiple of 2, the result is
    // 2 * (150 * 10 / 100) = 30; if the item now gives 28, the text reads +28% (+2%).
    if (auto nextRow = Kit::LevelRow(item->level + 1); nextRow && quality)
        next = std::nearbyint(quality->Multiple() * (nextRow->Multiple() * base / 100.0f));
    if (plat::Transform* attr = b->FindTransForm("BaseAttr")) {
        UKit::SetText(TextAt(attr, "AttrNameText"), Kit::BaseAttrName(static_cast<int>(baseAttrType)));
        UKit::SetText(TextAt(attr, "AttrValueText"), plat::NetFormat("+{0}% <color=#00FF00>(+{1}%)</color>",
                                                                     baseAttrValue, next - baseAttrValue));
        plat::Transform* icon = attr->Find("Icon");
        if (auto* image = icon ? icon->gameObject()->GetComponent<plat::Image>() : nullptr) {
            image->SetSprite(SpriteLoadManage::Sprite("Community", baseAttrIconDic[baseAttrType]));
            // The icons may differ in size, so the image takes the size of the sprite just set.
            image->SetNativeSize();
        }
    }
    // 4. Quality steps: step i is reached at quality i + 2.
    if (plat::Transform* qualityAttrs = b->FindTransForm("QualityAttrs")) {
        plat::Transform* rows = qualityAttrs->Find("Attrs");
        auto steps = equip->GetEquipQualityAttr(equipId).first;
        auto texts = equip->GetQualityDesc(equipId);
        // The number of rows comes from the layout, not from the data, so a row beyond the data
        // gets an empty text.
        for (int i = 0; rows && i < rows->childCount(); ++i) {
            plat::Transform* stepRow = rows->GetChild(i);
            const std::vector<int>* values = steps.Find(i);
            const std::string format = i < static_cast<int>(texts.size()) ? texts[i] : "";
            plat::Text* text = TextAt(stepRow, "AttrValueText");
            UKit::SetText(text, FormatWith(format, values ? *values : std::vector<int>{}));
            // At quality 3, steps 0 and 1 are open because 3 is not below 2 or 3, while step 2 is
            // locked because 3 is below 4.
            const bool locked = static_cast<int>(item->quality) < i + 2;
            Kit::SetActive(stepRow, "Icon/LockIcon", locked);
            if (text) text->color = plat::Color(1, 1, 1, locked ? 0.5f : 1.0f);
        }
    }
    // 5. Set.
    if (plat::GameObject* suit = b->FindGameObject("SuitAttr")) {
        auto suitRow = equip->GetEquipSuitData(suitId);
        // The block is hidden both when the set has no row and when its row is marked as not being
        // a set.
        const bool shown = suitRow && suitRow->IsSuit() != 0;
        suit->SetActive(shown);
        if (shown) {
            int worn = 0;
            // Counts the worn items that share this item's set id; the condition adds 1 or 0.
            for (const auto& owned : player->GetEquipmentList())
                worn += owned->isEquipped && owned->suitId == suitId;
            UKit::SetText(TextAt(suit->transform(), "SuitText"),
                          plat::NetFormat(UKit::Word(WordIDs::UIEquipDetailForm_SuitAttr_SuitText),
                                          suitRow->SuitName(), worn, suitRow->EquipNeed()));
            UKit::SetText(TextAt(suit->transform(), "AttrText"),
                          FormatWith(suitRow->EffectDesc(), equip->GetEquipSuitEffectValue(suitId)));
        }
    }
    // 6 and 8. Costs of the next level, the held part red when short.
    if (auto kind = Kit::BluePrintOf(*item)) {
        // Remembered because the costs below and both purchase handlers charge this type. If no
        // kind is found, the earlier value stays.
        currentBluePrintType = *kind;
        if (plat::Transform* cost = b->FindTransForm("BluePrintCost")) {
            const std::string* sprite = equip->designIconDic.Find(*kind);
            Kit::SetImage(cost, "Icon", sprite ? Kit::Sprite(*sprite) : nullptr);
        }
    }
    // The row of the current level prices the next step. Without a row both costs are 0, so
    // neither part is marked as short.
    auto levelRow = Kit::LevelRow(item->level);
    const float coins = player->userData->coinNum.f;
    const float blueprints = Kit::BluePrintsHeld(currentBluePrintType);
    const float coinCost = levelRow ? levelRow->CoinCost() : 0.0f;
    const int blueprintCost = levelRow ? levelRow->BluePrintCost() : 0;
    if (plat::Transform* cost = b->FindTransForm("CoinCost")) {
        plat::Text* text = TextAt(cost, "CostText");
        // The held coins are rounded down for display, but the comparison uses the exact balance.
        UKit::SetText(
            text,
            CostText(IntStringUtility::IntToString2(static_cast<std::int64_t>(std::floor(coins))),
                     IntStringUtility::IntToString2(static_cast<std::int64_t>(coinCost)), coins < coinCost));
        // White is set when the cost is covered. When short, the red tags colour the held part and
        // the label's own colour is left alone.
        if (text && coins >= coinCost) text->color = plat::Color::white();
    }
    if (plat::Transform* cost = b->FindTransForm("BluePrintCost")) {
        plat::Text* text = TextAt(cost, "CostText");
        UKit::SetText(text, CostText(plat::DotNetFormat::General(blueprints), std::to_string(blueprintCost),
                                     blueprints < blueprintCost));
        if (text && blueprints >= blueprintCost) text->color = plat::Color::white();
    }
    // 7. Equip button.
    SetEquipButton();
}

// Runs on each redraw, so the old listener is removed before the new one is added; otherwise one
// press would equip and unequip in turn.
void UIEquipDetailForm::SetEquipButton() {
    DataPlayer* player = Kit::Player();
    plat::Button* button = EquipBtn.get();
    if (!button || !player || !currentEquip) return;
    const bool worn = player->IsEquipEquipped(*currentEquip);
    UKit::SetWord(TextAt(button->transform(), "EquipText"),
                  worn ? WordIDs::UIEquipDetailForm_EquipBtn_EquipText_2
                       : WordIDs::UIEquipDetailForm_EquipBtn_EquipText_1);
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(this, &UIEquipDetailForm::OnEquipBtnClick);
}

// With nothing affordable the "(+n)" label is hidden and the button cannot be pressed; with 3
// levels it reads (+3).
void UIEquipDetailForm::SetMaxLabel() {
    plat::Button* max = MaxLevelBtn.get();
    if (!max) return;
    plat::Transform* label = max->transform()->Find("goIn/LevelAddedText");
    Kit::SetActive(label, canUpgradeNum > 0);
    if (canUpgradeNum > 0)
        UKit::SetText(TextAt(max->transform(), "goIn/LevelAddedText"),
                      plat::NetFormat("(+{0})", canUpgradeNum));
    max->SetInteractable(canUpgradeNum > 0);
}

void UIEquipDetailForm::SetLevelUpButton() {
    if (plat::Button* b = LevelUpBtn.get())
        b->SetInteractable(currentEquip && Kit::CanLevelUp(*currentEquip));
}

void UIEquipDetailForm::OnLevelUpBtnClick() {
    UKit::PlaySound(EnumSound::Sound_UI_Tap);
    DataPlayer* player = Kit::Player();
    // Checked again at the press, because the balances may have changed since the button was last
    // enabled.
    if (!player || !currentEquip || !Kit::CanLevelUp(*currentEquip)) return;
    UKit::PlaySound(EnumSound::Sound_UI_GearLvup);
    // Read before the upgrade, while the item's level still points at the row with the price to
    // pay.
    auto row = Kit::LevelRow(currentEquip->level);
    player->AddCoin(BIorF(-row->CoinCost()), "Equip", "UpgradeEquip", true);
    player->AddBluePrint(-static_cast<float>(row->BluePrintCost()), currentBluePrintType, "Equip",
                         "UpgradeEquipCost", false);
    player->UpgradeEquipLevel(*currentEquip, 1);
    RefreshUI();
    // One of the counted levels has now been bought, so the count drops by one instead of being
    // worked out again. It never goes below 0.
    canUpgradeNum = std::max(0, canUpgradeNum - 1);
    SetMaxLabel();
    SetLevelUpButton();
    // Sent after RefreshUI has stored the new base value, which the event carries.
    FireFresh(true);
}

// The count shown was made at opening; the balances may have moved since, so only what they pay for now
// is bought.
void UIEquipDetailForm::OnMaxLevelBtnClick() {
    UKit::PlaySound(EnumSound::Sound_UI_Tap);
    DataPlayer* player = Kit::Player();
    if (canUpgradeNum <= 0 || !player || !currentEquip) return;
    // If 5 levels were on offer but the balances now cover 3, then 3 are bought.
    const int levels = std::min(canUpgradeNum, CountAffordableLevels(*currentEquip));
    if (levels > 0) {
        UKit::PlaySound(EnumSound::Sound_UI_GearLvup);
        // The item's level is not raised until all prices are paid, so k picks the rows: from
        // level 4, three levels charge rows 4, 5 and 6. Raising the level inside the loop would
        // skip rows.
        for (int k = 0; k < levels; ++k) {
            auto row = Kit::LevelRow(currentEquip->level + k);
            player->AddCoin(BIorF(-row->CoinCost()), "Equip", "EquipMaxLevel", true);
            player->AddBluePrint(-static_cast<float>(row->BluePrintCost()), currentBluePrintType, "Equip",
                                 "EquipMaxLevelCost", false);
        }
        player->UpgradeEquipLevel(*currentEquip, levels);
    }
    // Cleared even when nothing was bought, so the button stays disabled until the form is opened
    // again.
    canUpgradeNum = 0;
    RefreshUI();
    SetMaxLabel();
    SetLevelUpButton();
    if (levels > 0) FireFresh(true);
}

void UIEquipDetailForm::OnEquipBtnClick() {
    UKit::PlaySound(EnumSound::Sound_UI_Tap);
    DataPlayer* player = Kit::Player();
    if (!player || !currentEquip) return;
    // Taken before the swap, because asking afterwards would give the opposite answer and the
    // guide event below depends on it.
    const bool worn = player->IsEquipEquipped(*currentEquip);
    worn ? player->UnEquip(*currentEquip) : player->AddSlotEquip(*currentEquip);
    SetEquipButton();
    FireFresh(false);
    // Equipping clears the guide's target, as the press it pointed at is done; unequipping leaves
    // the target alone.
    if (!worn) UKit::Fire(ChangeUserGuidePosEventArgs::Create(nullptr));
    Close();
}

void UIEquipDetailForm::OnResetBtnClick() {
    UKit::PlaySound(EnumSound::Sound_UI_Tap);
    // The next form gets its own parameter with the same item, created before this form closes.
    Kit::OpenForm(static_cast<int>(EnumUIForm::UIEquipResetForm), UIEquipDetailParam::Create(currentEquip));
    Close();
}

void UIEquipDetailForm::OnCloseBtnClick() {
    UKit::PlaySound(EnumSound::Sound_UI_Tap);
    Close();
}

void UIEquipDetailForm::OnPointerClick(plat::PointerEventData& e) {
    plat::GameObject* hit = e.pointerCurrentRaycast.get();
    // Clicks on the popup's content must not close it, so the hit object has to be the "Bg" that
    // sits directly under this form.
    if (hit && hit->name() == "Bg" && hit->transform()->parent() == transform()) OnCloseBtnClick();
}

void UIEquipDetailForm::OnMainFormToggle(void*, plat::GameEventArgs& e) {
    // The popup belongs to the gear tab, so choosing another main tab closes it.
    if (static_cast<MainFormTogglesEventArgs&>(e).ToggleType != MainFormToggleType::Gear) Close();
}

// Passes on the attribute type and value stored by the last RefreshUI; it does not work them out
// again.
void UIEquipDetailForm::FireFresh(bool isUpgrade) {
    UKit::Fire(FreshEquipUIEventArgs::Create(currentEquip, baseAttrType, baseAttrValue, isUpgrade));
}

}  // namespace Varnel
