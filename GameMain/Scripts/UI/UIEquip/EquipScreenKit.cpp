/*
 * Gathers the lookups, rules and cell drawing that equipment screens have in common, as static
 * functions that keep no state of their own. An item leads to its table rows through its id,
 * quality and level, and those rows supply the level cap, the costs, the part and the pictures.
 * The level-up test and the refund build on these lookups, and payments go through the player
 * module. A missing module or row yields null, an empty optional or zero, which the functions
 * further up turn into a refusal or a skipped step.
 */
#include "GameMain/Scripts/UI/UIEquip/EquipScreenKit.h"

#include "GameMain/Scripts/Base/GameEntry.h"
#include "GameMain/Scripts/Data/DataText.h"
#include "GameMain/Scripts/Data/Equip/DataEquip.h"
#include "GameMain/Scripts/Data/EquipLevel/DataEquipLevel.h"
#include "GameMain/Scripts/Data/EquipQuality/DataEquipQuality.h"
#include "GameMain/Scripts/Data/Player/DataPlayer.h"
#include "GameMain/Scripts/Data/Player/DataPlayerSupport.h"
#include "GameMain/Scripts/Extension/DataExtension.h"
#include "GameMain/Scripts/Extension/UIExtension.h"
#include "GameMain/Scripts/UI/UGuiForm.h"
#include "GameMain/Scripts/UI/UIUpgrade/UpgradeScreenKit.h"
#include "GameMain/Scripts/Utility/BIorF.h"
#include "GameMain/Scripts/Utility/SpriteLoadManage.h"
#include "platform/core/DotNetFormat.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Tween.h"

namespace Varnel {

using namespace Data;

DataPlayer* EquipScreenKit::Player() {
    return FindData<DataPlayer>();
}
DataEquip* EquipScreenKit::Equip() {
    return FindData<DataEquip>();
}
DataEquipLevel* EquipScreenKit::Levels() {
    return FindData<DataEquipLevel>();
}
DataEquipQuality* EquipScreenKit::Qualities() {
    return FindData<DataEquipQuality>();
}
plat::UIModule* EquipScreenKit::UI() {
    return GameEntry::UI();
}

const plat::Sprite* EquipScreenKit::Sprite(const std::string& name) {
    return name.empty() ? nullptr : SpriteLoadManage::Sprite("Equip", name);
}

std::shared_ptr<EquipQualityData> EquipScreenKit::Quality(const Equipment& item) {
    DataEquipQuality* qualities = Qualities();
    return qualities ? qualities->GetEquipQualityData(static_cast<int>(item.quality)) : nullptr;
}

std::shared_ptr<EquipLevelData> EquipScreenKit::LevelRow(int level) {
    DataEquipLevel* levels = Levels();
    return levels ? levels->GetEquipLevelData(level) : nullptr;
}

// The cap comes from the item's quality, not from its design, so two items with the same id can
// have different caps.
int EquipScreenKit::MaxLevel(const Equipment& item) {
    if (auto quality = Quality(item)) return quality->MaxLevel();
    plat::Console::LogError("Equipment {}: no EquipQuality row {}", item.id, static_cast<int>(item.quality));
    return 0;
}

std::string EquipScreenKit::BaseAttrName(int type) {
    switch (static_cast<Data::BaseAttrType>(type)) {
        case Data::BaseAttrType::ATK:
            return Data::DataText::Dictionary("Stat.ATK");
        case Data::BaseAttrType::DEF:
            return Data::DataText::Dictionary("Stat.DEF");
        case Data::BaseAttrType::HP:
            return Data::DataText::Dictionary("Stat.HP");
    }
    return {};
}

// The design's part is a text that must match one of these six names exactly, including case. An
// unknown name gives the same empty result as a missing table or row, so callers can't tell these
// cases apart.
std::optional<EquipType> EquipScreenKit::PartOf(const Equipment& item) {
    DataEquip* equip = Equip();
    auto row = equip ? equip->GetEquipData(item.id) : nullptr;
    if (!row) return std::nullopt;
    static const std::pair<const char*, EquipType> parts[] = {
        {"Weapon", EquipType::Weapon}, {"Ring", EquipType::Ring},   {"Gloves", EquipType::Gloves},
        {"Helmet", EquipType::Helmet}, {"Armor", EquipType::Armor}, {"Shoes", EquipType::Shoes}};
    for (auto [name, type] : parts) {
        if (row->Part() == name) return type;
    }
    return std::nullopt;
}

// Works from the same part text as PartOf, but PlayerSupport does the mapping, so a new part name
// has to be known in both places.
std::optional<BluePrintType> EquipScreenKit::BluePrintOf(const Equipment& item) {
    DataEquip* equip = Equip();
    auto row = equip ? equip->GetEquipData(item.id) : nullptr;
    return row ? PlayerSupport::BluePrintFromPart(row->Part()) : std::nullopt;
}

float EquipScreenKit::BluePrintsHeld(BluePrintType type) {
    DataPlayer* player = Player();
    // A kind the player has no entry for counts as 0 held.
    const float* held = player ? player->userData->bluePrintDic.Find(type) : nullptr;
    return held ? *held : 0.0f;
}

// The costs come from the row of the current level, so going from 4 to 5 is paid by row 4. Holding
// exactly the cost is enough, and an item already at its cap is refused. A quality without a row
// has cap 0, which refuses any level from 0 up.
bool EquipScreenKit::CanLevelUp(const Equipment& item) {
    DataPlayer* player = Player();
    auto row = LevelRow(item.level);
    auto kind = BluePrintOf(item);
    if (!player || !row || !kind || item.level >= MaxLevel(item)) return false;
    return player->userData->coinNum.f >= row->CoinCost() && BluePrintsHeld(*kind) >= row->BluePrintCost();
}

// The first number is coins and the second blueprints, the order in which PayBack reads them. A
// level 1 item has had no upgrade paid for, so both are 0.
std::pair<float, float> EquipScreenKit::Refund(const Equipment& item) {
    DataEquipLevel* levels = Levels();
    if (item.level < 2 || !levels) return {0.0f, 0.0f};
    return levels->GetCurrentEquipCost(item.level);
}

void EquipScreenKit::PayRefund(const Equipment& item, const char* reason) {
    PayBack(BluePrintOf(item), Refund(item), reason);
}

// The two payments are independent: without a blueprint kind the coins are still paid, and an
// amount of 0 makes no call, so no empty entry is booked. With amounts 300 and 0, only the coins
// are added.
void EquipScreenKit::PayBack(std::optional<BluePrintType> kind, std::pair<float, float> amounts,
                             const char* reason, const char* coinReason) {
    DataPlayer* player = Player();
    if (!player) return;
    if (amounts.first != 0.0f)
        player->AddCoin(BIorF(amounts.first), "Equip", coinReason ? coinReason : reason, true);
    if (kind && amounts.second != 0.0f) player->AddBluePrint(amounts.second, *kind, "Equip", reason, false);
}

void EquipScreenKit::ShowItem(plat::Transform* cell, const Equipment& item, const char* bgPath,
                              const char* iconPath, const char* levelPath) {
    ShowItemAtLevel(cell, item, item.level, bgPath, iconPath, levelPath);
}

// The level is passed separately so that a cell can show one the item doesn't have, such as "Lv4"
// for an item at level 3. Only the text follows it; frame and icon come from the item's quality
// and id.
void EquipScreenKit::ShowItemAtLevel(plat::Transform* cell, const Equipment& item, int level,
                                     const char* bgPath, const char* iconPath, const char* levelPath) {
    if (!cell) return;
    plat::Transform* equipped = cell->Find("Equipped");
    // The paths are searched below "Equipped" when the cell has such a child, else below the cell
    // itself, so both cell layouts work with the same paths.
    plat::Transform* root = equipped ? equipped : cell;
    SetActive(equipped, true);
    auto quality = Quality(item);
    DataEquip* equip = Equip();
    auto row = equip ? equip->GetEquipData(item.id) : nullptr;
    // A missing row passes a null sprite instead of skipping the call, so a reused cell doesn't
    // keep the picture of its previous item.
    SetImage(root, bgPath, quality ? Sprite(quality->Icon()) : nullptr);
    SetImage(root, iconPath, row ? Sprite(row->Icon()) : nullptr);
    SetText(root, levelPath, plat::NetFormat("Lv{0}", level));
}

void EquipScreenKit::SetActive(plat::Transform* t, bool active) {
    // Compares the object's own flag, not whether its parents are active, and skips the call when
    // nothing would change. A null transform is ignored, which lets callers pass the result of
    // Find directly.
    if (t && t->gameObject()->activeSelf() != active) t->gameObject()->SetActive(active);
}

void EquipScreenKit::SetActive(plat::Transform* parent, const char* path, bool active) {
    if (parent) SetActive(parent->Find(path), active);
}

// A missing parent, path or Image is silently ignored, but a null sprite is still assigned.
void EquipScreenKit::SetImage(plat::Transform* parent, const char* path, const plat::Sprite* sprite) {
    plat::Transform* t = parent ? parent->Find(path) : nullptr;
    if (auto* image = t ? t->gameObject()->GetComponent<plat::Image>() : nullptr) image->SetSprite(sprite);
}

void EquipScreenKit::SetText(plat::Transform* parent, const char* path, const std::string& text) {
    plat::Transform* t = parent ? parent->Find(path) : nullptr;
    UpgradeScreenKit::SetText(t ? t->gameObject()->GetComponent<plat::Text>() : nullptr, text);
}

void EquipScreenKit::OpenForm(int formId, void* userData) {
    // Without the UI module the request is dropped silently.
    if (plat::UIModule* ui = UI()) UIExtension::OpenUIForm(*ui, formId, userData);
}

// The close runs from a zero-delay tween call, after the current call chain has returned, so
// OnOpen can finish first. The lambda holds a handle instead of the raw pointer because the form
// may be gone by then, and in that case nothing is closed.
void EquipScreenKit::CloseAfterOpening(UGuiForm* form) {
    plat::Handle<UGuiForm> self = form;
    plat::Tween::DelayedCall(
        0.0f,
        [self] {
            if (UGuiForm* f = self.get()) f->Close(true);
        },
        true)
        ->SetOwner(form);
}

}  // namespace Varnel
