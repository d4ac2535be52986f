/*
 * Indexes the Equip and EquipSuit tables at load and answers queries about designs, suits and the
 * items the player owns. Item queries walk the design records in row order and ask the profile
 * module for the owned items of each match. Attribute queries parse the packed text cells anew on
 * each call; GetEquipUnlockedQualityAttr builds on GetEquipQualityAttr, which shares
 * ParseAttrPiece with GetEquipUnlockedSuitAttr. Lookups need OnLoad to have run, and OnUnload
 * empties them again.
 */
#include "GameMain/Scripts/Data/Equip/DataEquip.h"

#include <algorithm>
#include <unordered_map>

#include "GameMain/Scripts/Data/CellText.h"
#include "GameMain/Scripts/Data/Player/UserData.h"
#include "platform/core/FrameworkException.h"
#include "platform/core/Log.h"

namespace Varnel::Data {

namespace {

// The string has to match this module's entry in kDataModuleOrder, which lists modules by
// registered name.
plat::TypeRegistration<DataEquip, ::Data> s_registration("Varnel.Data.DataEquip");

// One "id:amount_amount" piece. False when the piece has no ":" or its id is no integer (logged).
bool ParseAttrPiece(const std::string& piece, int ownerId, const char* column,
                    DataEquip::QualityAttrData& attr) {
    // For example, "3:10_20" gives QualityPart 3 and Values {10, 20}. On failure attr is left
    // untouched.
    size_t colon = piece.find(':');
    if (colon == std::string::npos) return false;
    int part = 0;
    if (!CellText::TryParseInt(std::string_view(piece).substr(0, colon), part)) {
        plat::Console::LogError("{} of {} holds '{}', whose attribute id is no integer.", column, ownerId,
                                piece);
        return false;
    }
    std::string_view amounts = std::string_view(piece).substr(colon + 1);
    // A second ':' ends the amounts, so "3:10_20:7" reads the same as "3:10_20". Without one, find
    // gives npos and the whole rest is kept.
    amounts = amounts.substr(0, amounts.find(':'));
    attr.QualityPart = part;
    attr.Values.clear();
    for (const auto& text : CellText::Split(amounts, '_')) {
        int value = 0;
        // An amount that is no integer is dropped and later ones move up: "10_x_30" gives {10,
        // 30}, so positions count only the readable amounts.
        if (CellText::TryParseInt(text, value)) attr.Values.push_back(value);
    }
    return true;
}

// Items in descending order of `key`, equal keys keeping their input order.
template <class Key>
std::vector<std::shared_ptr<Equipment>> SortDescending(const std::vector<std::shared_ptr<Equipment>>& equips,
                                                       Key key) {
    std::vector<std::shared_ptr<Equipment>> sorted;
    for (const auto& item : equips) {
        // Inserting before the first strictly smaller key keeps the list descending and puts equal
        // keys behind earlier ones. Keys 3, 5, 3 grow as {3}, {5, 3}, {5, 3, 3}, the last 3 going
        // to the end.
        auto at = std::find_if(sorted.begin(), sorted.end(), [&](const std::shared_ptr<Equipment>& other) {
            return key(other) < key(item);
        });
        sorted.insert(at, item);
    }
    return sorted;
}

}  // namespace

void DataEquip::OnPreload() {
    LoadDataTable("Equip");
    LoadDataTable("EquipSuit");
}

void DataEquip::OnLoad() {
    // A missing table used to leave the module "loaded" with empty lookups; it is a failed load.
    dREquip = GetDataTable<DREquip>();
    if (!dREquip) {
        plat::Log::Error("Can not get data table Equip");
        throw plat::FrameworkException("Can not get data table Equip");
    }
    IndexRows(dREquip, dicEquipData);
    dREquipSuit = GetDataTable<DREquipSuit>();
    if (!dREquipSuit) {
        plat::Log::Error("Can not get data table EquipSuit");
        throw plat::FrameworkException("Can not get data table EquipSuit");
    }
    IndexRows(dREquipSuit, dicEquipSuitData);
    // Only the pointer is taken here. DataPlayer comes last in the load order, so its profile must
    // not be read during this load; the methods fetch it when called.
    dataPlayer = PlayerModule();

    // Both icon dictionaries are cleared first because OnUnload leaves them filled and a repeated
    // load adds the same keys.
    equipIconDic.Clear();
    equipIconDic.Add(EquipType::Gloves, "ui_equip_tubiao_7");
    equipIconDic.Add(EquipType::Helmet, "ui_equip_tubiao_2");
    equipIconDic.Add(EquipType::Armor, "ui_equip_tubiao_3");
    equipIconDic.Add(EquipType::Shoes, "ui_equip_tubiao_4");
    equipIconDic.Add(EquipType::Weapon, "ui_equip_tubiao_5");
    equipIconDic.Add(EquipType::Ring, "ui_equip_tubiao_6");
    designIconDic.Clear();
    designIconDic.Add(BluePrintType::Weapon, "ui_equip_bluePrint_1");
    designIconDic.Add(BluePrintType::Ring, "ui_equip_bluePrint_2");
    designIconDic.Add(BluePrintType::Gloves, "ui_equip_bluePrint_3");
    designIconDic.Add(BluePrintType::Helmet, "ui_equip_bluePrint_4");
    designIconDic.Add(BluePrintType::Armor, "ui_equip_bluePrint_5");
    designIconDic.Add(BluePrintType::Shoes, "ui_equip_bluePrint_6");
}

void DataEquip::OnUnload() {
    DestroyDataTable<DREquip>();
    dREquip = nullptr;
    dicEquipData.Clear();
    // The suit table is this module's too: left loaded, the next preload could not create it again.
    DestroyDataTable<DREquipSuit>();
    dREquipSuit = nullptr;
    dicEquipSuitData.Clear();
}

void DataEquip::InitEquipLevelDic() {
    UserData* profile = ProfileOf(dataPlayer);
    if (!profile) return;
    // A reference, so the additions below go straight into the profile. Designs already listed
    // keep their level and quality; only missing ones start at level 0 and White.
    auto& levels = profile->equipLevelDic;
    for (const auto& [id, design] : dicEquipData) {
        if (!levels.ContainsKey(id)) levels.Add(id, std::make_tuple(0, EquipQuality::White));
    }
}

std::vector<std::shared_ptr<Equipment>> DataEquip::GetAllSameSuitEquips(int suitId) const {
    std::vector<std::shared_ptr<Equipment>> items;
    if (!dataPlayer) return items;
    for (const auto& [id, design] : dicEquipData) {
        if (design->SuitId() != suitId) continue;
        for (const auto& item : EquipmentsOf(dataPlayer, id)) {
            // Items at level 0 or below are left out. Several items of one design all stay in the
            // result, unlike in GetSameSuitEquips.
            if (item->level > 0) items.push_back(item);
        }
    }
    return items;
}

std::vector<std::shared_ptr<Equipment>> DataEquip::GetSamePartEquips(const std::string& partName) const {
    std::vector<std::shared_ptr<Equipment>> items;
    if (!dataPlayer) return items;
    for (const auto& [id, design] : dicEquipData) {
        // The part is matched as exact text, including case.
        if (design->Part() != partName) continue;
        for (const auto& item : EquipmentsOf(dataPlayer, id)) {
            if (item->level > 0) items.push_back(item);
        }
    }
    return items;
}

std::vector<std::shared_ptr<Equipment>> DataEquip::GetSameSuitEquips(int suitId) const {
    plat::OrderedDictionary<int, std::shared_ptr<Equipment>> best;
    if (!dataPlayer) return {};
    for (const auto& [id, design] : dicEquipData) {
        if (design->SuitId() != suitId) continue;
        for (const auto& item : EquipmentsOf(dataPlayer, id)) {
            if (item->level <= 0) continue;
            // Keeps one item per design, the one of highest quality. The comparison is strict, so
            // with qualities 2, 4, 4 the first 4 replaces the 2 and the second changes nothing.
            std::shared_ptr<Equipment>* stored = best.Find(id);
            if (!stored) {
                best.Add(id, item);
            } else if (static_cast<int>(item->quality) > static_cast<int>((*stored)->quality)) {
                *stored = item;
            }
        }
    }
    return best.Values();
}

std::vector<std::shared_ptr<Equipment>> DataEquip::SortEquipsByLevel(
    const std::vector<std::shared_ptr<Equipment>>& equips) {
    return SortDescending(equips, [](const std::shared_ptr<Equipment>& item) { return item->level; });
}

std::vector<std::shared_ptr<Equipment>> DataEquip::SortEquipsByQuality(
    const std::vector<std::shared_ptr<Equipment>>& equips) {
    return SortDescending(
        equips, [](const std::shared_ptr<Equipment>& item) { return static_cast<int>(item->quality); });
}

std::pair<int, float> DataEquip::GetEquipBaseAttr(int equipId) const {
    auto design = GetEquipData(equipId);
    if (!design) {
        plat::Console::LogError("GetEquipBaseAttr: no equipment design {}.", equipId);
        return {0, 0.f};
    }
    auto pieces = CellText::Split(design->BasicAttri(), '_');
    int type = 0;
    float value = 0;
    // Exactly two readable pieces are required: "2_15.5" gives {2, 15.5}. Any other shape gives
    // {0, 0} without a log entry, the same pair as for an unknown design.
    if (pieces.size() == 2 && CellText::TryParseInt(pieces[0], type) &&
        CellText::TryParseFloat(pieces[1], value)) {
        return {type, value};
    }
    return {0, 0.f};
}

std::pair<plat::OrderedDictionary<int, std::vector<int>>, std::vector<DataEquip::QualityAttrData>>
DataEquip::GetEquipQualityAttr(int equipId) const {
    std::pair<plat::OrderedDictionary<int, std::vector<int>>, std::vector<QualityAttrData>> result;
    auto design = GetEquipData(equipId);
    if (!design) {
        plat::Console::LogError("GetEquipQualityAttr: no equipment design {}.", equipId);
        return result;
    }
    for (const auto& piece : CellText::Split(design->QualityAttri(), '|')) {
        // ParseAttrPiece also returns false for a piece without ':', which would end the loop at
        // the break below. Testing here first skips such a piece and lets later steps through.
        if (piece.find(':') == std::string::npos) continue;
        QualityAttrData step;
        // A step whose attribute id is no integer ends the parse; the steps before it stand.
        if (!ParseAttrPiece(piece, equipId, "QualityAttri of design", step)) break;
        plat::Console::Log("qualityPart: {}", step.QualityPart);
        // This must come before the push_back: the current size is the step's zero-based index,
        // and the move afterwards takes the values out of step.
        result.first.Add(static_cast<int>(result.second.size()), step.Values);
        result.second.push_back(std::move(step));
    }
    return result;
}

DataEquip::AttrDic DataEquip::GetEquipUnlockedQualityAttr(int equipId, int quality) const {
    AttrDic unlocked;
    auto steps = GetEquipQualityAttr(equipId).second;
    // Quality q unlocks the first q - 1 steps, limited to those that exist. With 5 steps, quality
    // 3 gives 2 and quality 9 gives 5, while quality 1 or less gives none.
    const int count = std::min(static_cast<int>(steps.size()), std::max(quality - 1, 0));
    for (int i = 0; i < count; ++i) {
        const auto& step = steps[i];
        const auto attr = static_cast<EnumEquipQualityAttr>(step.QualityPart);
        std::vector<int>* stored = unlocked.Find(attr);
        if (!stored) {
            unlocked.Add(attr, step.Values);
            continue;
        }
        // A repeated attribute is added position by position, cut to the shorter list: {10, 20}
        // plus {5} becomes {15}.
        std::vector<int> sums(std::min(stored->size(), step.Values.size()));
        for (size_t k = 0; k < sums.size(); ++k) sums[k] = (*stored)[k] + step.Values[k];
        *stored = std::move(sums);
    }
    return unlocked;
}

DataEquip::AttrDic DataEquip::GetEquipUnlockedSuitAttr() const {
    AttrDic effects;
    UserData* profile = ProfileOf(dataPlayer);
    if (!profile) return effects;
    std::vector<int> suits;
    std::unordered_map<int, int> wornPerSuit;
    for (const auto& item : profile->equipmentList) {
        if (!item->isEquipped) continue;
        // The post-increment yields 0 only for the first worn item of a suit, so each suit is
        // listed once, in the order first met. The map alone would give no fixed order.
        if (wornPerSuit[item->suitId]++ == 0) suits.push_back(item->suitId);
    }
    for (int suitId : suits) {
        auto suit = GetEquipSuitData(suitId);
        // The count is of worn items, not of distinct designs. With an EquipNeed of 3, two worn
        // items give nothing and three or more give the effect.
        if (!suit || wornPerSuit[suitId] < suit->EquipNeed() || suit->Effect().empty()) continue;
        QualityAttrData effect;
        if (ParseAttrPiece(suit->Effect(), suitId, "Effect of suit", effect)) {
            // Set is used rather than a sum, so suits sharing an attribute id are not added
            // together as quality steps are.
            effects.Set(static_cast<EnumEquipQualityAttr>(effect.QualityPart), effect.Values);
        }
    }
    return effects;
}

std::vector<std::string> DataEquip::GetQualityDesc(int equipId) const {
    auto design = GetEquipData(equipId);
    if (!design) {
        plat::Console::LogError("GetQualityDesc: no equipment design {}.", equipId);
        return {};
    }
    return CellText::Split(design->QualityDesc(), '|');
}

std::vector<int> DataEquip::GetEquipSuitEffectValue(int suitId) const {
    std::vector<int> values;
    auto suit = GetEquipSuitData(suitId);
    if (!suit) {
        plat::Console::LogError("GetEquipSuitEffectValue: no suit {}.", suitId);
        return values;
    }
    // Reads the same "id:amount_amount" form as ParseAttrPiece but never checks the id, so the
    // amounts come back even when the id is no integer. It also ignores how many items are worn.
    size_t colon = suit->Effect().find(':');
    if (colon == std::string::npos) return values;
    std::string_view amounts = std::string_view(suit->Effect()).substr(colon + 1);
    for (const auto& text : CellText::Split(amounts.substr(0, amounts.find(':')), '_')) {
        int value = 0;
        if (CellText::TryParseInt(text, value)) values.push_back(value);
    }
    return values;
}

}  // namespace Varnel::Data
