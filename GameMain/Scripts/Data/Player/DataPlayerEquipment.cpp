/*
 * Keeps the player's list of owned equipment, decides which items are worn, and turns the worn
 * ones into stored hero bonuses; chest draws live here too. Callers may hand in a copy of an item,
 * so methods that change wear or level first find the owned one by instanceId and do nothing if it
 * is absent. RefreshEquipBaseAttrBonus rebuilds the stored ATK, DEF and HP sums from design, level
 * and quality. Wearing, taking off and levelling change only the item, so the refresh has to
 * follow them before the stored sums are read; RemoveEquipment calls it itself.
 */
#include "GameMain/Scripts/Data/Player/DataPlayer.h"

#include <algorithm>
#include <climits>

#include "GameMain/Scripts/Data/CellText.h"
#include "GameMain/Scripts/Data/Chest/DataChest.h"
#include "GameMain/Scripts/Data/Equip/DataEquip.h"
#include "GameMain/Scripts/Data/EquipLevel/DataEquipLevel.h"
#include "GameMain/Scripts/Data/EquipQuality/DataEquipQuality.h"
#include "GameMain/Scripts/Data/Player/DataPlayerSupport.h"
#include "GameMain/Scripts/Managers/GameAnalyticsManager.h"
#include "GameMain/Scripts/Utility/RandomUtility.h"
#include "platform/core/FrameworkException.h"
#include "platform/core/Log.h"

namespace Varnel::Data {

using namespace PlayerSupport;

namespace {

// The design's base attribute (type, value); an unknown design has none.
std::pair<int, float> EquipBaseAttr(int equipId) {
    auto* equips = Module<DataEquip>();
    // The design is looked up first, so GetEquipBaseAttr is asked only about ids the table holds.
    if (!equips || !equips->GetEquipData(equipId)) return {0, 0.0f};
    return equips->GetEquipBaseAttr(equipId);
}

// Null also stands for a missing module, so callers need a single check before they use the row.
std::shared_ptr<EquipLevelData> EquipLevelRow(int level) {
    auto* levels = Module<DataEquipLevel>();
    return levels ? levels->GetEquipLevelData(level) : nullptr;
}

}  // namespace

// --- Equipment ---

Equipment* DataPlayer::FindOwned(const Equipment& equipment) const {
    // Identity is the instanceId, which keeps two items of the same design and quality apart. The
    // raw pointer borrows from the list's shared_ptr and must not be kept past the item's removal.
    for (const auto& item : userData->equipmentList) {
        if (item->instanceId == equipment.instanceId) return item.get();
    }
    return nullptr;
}

void DataPlayer::AddEquipment(std::shared_ptr<Equipment> equipment) {
    // Null is dropped here because the loops over equipmentList dereference their entries without
    // a check.
    if (equipment) userData->equipmentList.push_back(std::move(equipment));
}

// An item merged away must not stay in the worn-item bonus: it is taken off and the bonus recomputed.
void DataPlayer::RemoveEquipment(const Equipment* equipment) {
    auto& list = userData->equipmentList;
    // The match is by address, not by instanceId: a copy of an owned item is not found and nothing
    // is removed.
    auto it =
        std::find_if(list.begin(), list.end(), [&](const auto& item) { return item.get() == equipment; });
    if (it == list.end()) return;
    // Read before the flag is cleared, since the refresh below depends on it. The flag itself is
    // cleared because other holders of the shared item may outlive its place in the list.
    bool wasWorn = (*it)->isEquipped;
    (*it)->isEquipped = false;
    list.erase(it);
    // Runs after the erase so that the item no longer counts. The module check matters: without
    // designs each item would resolve to type 0, and the refresh would overwrite the stored
    // bonuses with zeros.
    if (wasWorn && GetModule<DataEquip>()) RefreshEquipBaseAttrBonus();
}

// The result shares the items with the list, so a change made through it changes the owned item.
std::vector<std::shared_ptr<Equipment>> DataPlayer::GetEquipmentById(int id) const {
    std::vector<std::shared_ptr<Equipment>> found;
    for (const auto& item : userData->equipmentList) {
        if (item->id == id) found.push_back(item);
    }
    return found;
}

std::vector<std::shared_ptr<Equipment>> DataPlayer::GetEquipmentByIdAndQuality(int id,
                                                                               EquipQuality quality) const {
    std::vector<std::shared_ptr<Equipment>> found;
    for (const auto& item : userData->equipmentList) {
        if (item->id == id && item->quality == quality) found.push_back(item);
    }
    return found;
}

DataPlayer::EquipGroups DataPlayer::GetAllSynthesisableEquipments() const {
    // Items are first collected by id and quality in order of first appearance; a group's size is
    // known only after the whole list has been read, so filtering waits for the second loop.
    std::vector<std::pair<std::pair<int, EquipQuality>, std::vector<std::shared_ptr<Equipment>>>> groups;
    for (const auto& item : userData->equipmentList) {
        std::pair<int, EquipQuality> key{item->id, item->quality};
        auto group =
            std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.first == key; });
        if (group == groups.end()) {
            groups.push_back({key, {item}});
        } else {
            group->second.push_back(item);
        }
    }
    EquipGroups result;
    for (auto& [key, items] : groups) {
        // Three alike are the minimum. With three items of one id and quality and two of another,
        // only the first group is returned.
        if (items.size() > 2) result.Add(key, std::move(items));
    }
    return result;
}

// One item per part is worn: wearing an item takes off every other worn item of its part, whoever calls.
void DataPlayer::AddSlotEquip(const Equipment& equipment) {
    // The wear flag is set on the owned item; the caller's object serves for the lookup and the
    // analytics values.
    Equipment* owned = FindOwned(equipment);
    if (!owned) return;
    if (auto* equips = GetModule<DataEquip>()) {
        auto design = equips->GetEquipData(owned->id);
        for (const auto& item : userData->equipmentList) {
            // The item being worn is skipped, so wearing it again does not take it off.
            if (item.get() == owned || !item->isEquipped) continue;
            auto other = equips->GetEquipData(item->id);
            // Parts can be compared only when both designs are known; an item with an unknown
            // design keeps its flag.
            if (design && other && other->Part() == design->Part()) item->isEquipped = false;
        }
    }
    owned->isEquipped = true;
    if (Analytics()) {
        Analytics()->LogEquipEquipDesign(equipment.id, equipment.level, static_cast<int>(equipment.quality));
    }
}

void DataPlayer::UnEquip(const Equipment& equipment) {
    if (Equipment* owned = FindOwned(equipment)) owned->isEquipped = false;
}

// An item that is not owned counts as not worn, whatever the flag on the caller's copy says.
bool DataPlayer::IsEquipEquipped(const Equipment& equipment) const {
    const Equipment* owned = FindOwned(equipment);
    return owned && owned->isEquipped;
}

// The new level comes from the owned item, not from the caller's copy of it.
void DataPlayer::UpgradeEquipLevel(const Equipment& equipment, int levelAdded) {
    // No price is checked or charged here; CanUpgradeEquipment answers whether the upgrade can be
    // paid.
    Equipment* owned = FindOwned(equipment);
    if (!owned) return;
    owned->level = SaturatedAdd(owned->level, levelAdded);
    if (Analytics())
        Analytics()->LogUpgradeEquipDesign(owned->id, owned->level, static_cast<int>(owned->quality));
}

// Level 0 is looked up in the level table like any other, so the item's later bonus and upgrade
// price come from that row.
void DataPlayer::ResetEquipLevel(const Equipment& equipment) {
    if (Equipment* owned = FindOwned(equipment)) owned->level = 0;
}

bool DataPlayer::CanUpgradeEquipment(const Equipment& currentEquip) const {
    // The price row is that of the current level, not of the level to be reached.
    auto row = EquipLevelRow(currentEquip.level);
    auto* equips = Module<DataEquip>();
    auto design = equips ? equips->GetEquipData(currentEquip.id) : nullptr;
    // Stays empty when the design is unknown or its part has no matching blueprint; either way
    // there is no price to compare with, and the answer is false.
    auto kind = design ? BluePrintFromPart(design->Part()) : std::nullopt;
    if (!row || !kind) {
        plat::Console::LogError("No upgrade price for equipment {} at level {}", currentEquip.id,
                                currentEquip.level);
        return false;
    }
    const float* blueprints = userData->bluePrintDic.Find(*kind);
    // Both prices must be met, and an exact match is enough: at a cost of 500 coins and 3
    // blueprints, 500 and 3 pass while 500 and 2 fail. A kind with no entry counts as 0
    // blueprints.
    return userData->coinNum.f >= row->CoinCost() &&
           (blueprints ? *blueprints : 0.0f) >= static_cast<float>(row->BluePrintCost());
}

void DataPlayer::InitBluePrintDic() {
    // Only an empty dictionary is filled, so counts already earned are not reset.
    if (!userData->bluePrintDic.Empty()) return;
    for (auto kind : {BluePrintType::Armor, BluePrintType::Weapon, BluePrintType::Gloves,
                      BluePrintType::Helmet, BluePrintType::Ring, BluePrintType::Shoes}) {
        userData->bluePrintDic.Add(kind, 0);
    }
}

// Saves at once, unlike SetHeroFinalBaseAttrValue. A value set here for ATK, DEF or HP lasts until
// RefreshEquipBaseAttrBonus next replaces it.
void DataPlayer::SetHeroBaseAttrValue(BaseAttrType baseAttrType, float value) {
    userData->equipBaseAttrBonusesDic.Set(baseAttrType, value);
    SaveData();
}

void DataPlayer::AddHeroBaseAttrValue(BaseAttrType baseAttrType, float value) {
    // Taken by reference, so the assignment below writes straight into the dictionary.
    float& stored = userData->equipBaseAttrBonusesDic[baseAttrType];
    stored = ClampedAdd(stored, value);
    SaveData();
}

float DataPlayer::GetHeroBaseAttrValue(BaseAttrType baseAttrType) const {
    const float* stored = userData->equipBaseAttrBonusesDic.Find(baseAttrType);
    return stored ? *stored : 0.0f;
}

void DataPlayer::SetHeroFinalBaseAttrValue(BaseAttrType baseAttrType, float value) {
    userData->heroFinalBaseAttrDic.Set(baseAttrType, value);
}

float DataPlayer::GetEquipBaseAttrPercent(const Equipment& equipment) const {
    auto [type, base] = EquipBaseAttr(equipment.id);
    auto level = EquipLevelRow(equipment.level);
    auto* qualities = Module<DataEquipQuality>();
    auto quality = qualities ? qualities->GetEquipQualityData(static_cast<int>(equipment.quality)) : nullptr;
    // A missing row is reported and gives 0. An unknown design is quieter: its base is 0, so the
    // product is 0 with no message.
    if (!level || !quality) {
        plat::Console::LogError("Equipment {}: no EquipLevel row {} or EquipQuality row {}; its bonus is 0",
                                equipment.id, equipment.level, static_cast<int>(equipment.quality));
        return 0.0f;
    }
    // The level's multiple is in hundredths, the quality's is a plain factor. Multiple 150, base 3
    // and quality factor 1 give 1.5 * 3 * 1 = 4.5, which is rounded to 4.
    float percent = level->Multiple() / 100.0f * base * quality->Multiple();
    return std::nearbyint(percent);  // halves to even
}

void DataPlayer::RefreshEquipBaseAttrBonus() {
    // Indexed by the attribute's number, so slot 0 stays unused. The designs' type numbers 1 to 3
    // must agree with the values of ATK, DEF and HP, because the last loop reads the sums by those
    // enum values.
    float sums[4] = {0, 0, 0, 0};
    for (const auto& item : userData->equipmentList) {
        if (!item->isEquipped) continue;
        int type = EquipBaseAttr(item->id).first;
        // Rounding happens per item before the sum: two items of 4.5 add 4 + 4 = 8, not 9. Unknown
        // designs have type 0 and are left out here.
        if (type >= 1 && type <= 3) sums[type] += GetEquipBaseAttrPercent(*item);
    }
    // All three entries are replaced, so an attribute that no worn item supplies falls back to 0.
    for (auto type : {BaseAttrType::ATK, BaseAttrType::DEF, BaseAttrType::HP}) {
        userData->equipBaseAttrBonusesDic.Set(type, sums[static_cast<int>(type)]);
    }
    SaveData();
}

std::vector<EquipInfo> DataPlayer::RandomChestsEquipReward(int chestId, int count) {
    // A count below 1 throws, so a returned list holds at least one draw.
    if (count <= 0) throw plat::FrameworkException("xxx");
    std::vector<EquipInfo> draws;
    // Draws are independent of each other, so the same result can come up more than once.
    for (int i = 0; i < count; ++i) draws.push_back(RandomOneChestEquipReward(chestId));
    return draws;
}

EquipInfo DataPlayer::RandomOneChestEquipReward(int chestId) {
    auto* chests = Module<DataChest>();
    auto chest = chests ? chests->GetDataChest(chestId) : nullptr;
    // The first field is fixed at 101; only the second is drawn, from the chest's rate text.
    return EquipInfo{101, RandomRateId(chest ? chest->NormalRate() : std::string())};
}

// Draws one id by weight from text such as "1_70|2_30". There the total is 100: a roll of 69 is
// below 70 and gives id 1, while a roll of 70 is reduced to 0, is below 30 and gives id 2.
int DataPlayer::RandomRateId(const std::string& rateStr) {
    std::vector<std::pair<int, int>> pairs;
    // Summed in 64 bits, since several int weights together can pass the int range.
    long long total = 0;
    for (const auto& piece : CellText::Split(rateStr, '|')) {
        auto pieces = CellText::Split(piece, '_');
        int id = 0, weight = 0;
        // A malformed or negative pair is skipped and the others still take part, sharing its
        // chance among them. A weight of 0 is accepted but can not be drawn, because the roll is
        // not below 0.
        if (pieces.size() != 2 || !ParseInt(pieces[0], id) || !ParseInt(pieces[1], weight) || weight < 0) {
            plat::Console::LogError("xx : {}", rateStr);
            continue;
        }
        pairs.emplace_back(id, weight);
        total += weight;
    }
    // With no positive weight there is nothing to draw from, and 0 stands for no id.
    if (total <= 0) return 0;
    long long r = RandomUtility::RandomInt(0, static_cast<int>(std::min<long long>(total, INT_MAX)));
    for (auto [id, weight] : pairs) {
        if (r < weight) return id;
        r -= weight;
    }
    return 0;
}

}  // namespace Varnel::Data
