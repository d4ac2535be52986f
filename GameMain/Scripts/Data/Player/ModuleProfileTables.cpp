/*
 * Answers the profile's questions about the design tables by asking the data modules and copying
 * the needed cells into plain rows. Each method fetches its module through Module<T>() on every
 * call, so no module pointer or row is kept between calls. A missing module is logged and then
 * gives the same result as missing data: an empty optional, an empty list or zeros. A missing row
 * gives that result without a log entry here, so callers have to handle it themselves.
 */
#include "GameMain/Scripts/Data/Player/ModuleProfileTables.h"

#include "GameMain/Scripts/Data/Card/DataCard.h"
#include "GameMain/Scripts/Data/Character/DataCharacter.h"
#include "GameMain/Scripts/Data/Chest/DataChest.h"
#include "GameMain/Scripts/Data/DailyShop/DataDailyShop.h"
#include "GameMain/Scripts/Data/DiverLevel/DataDiverLevel.h"
#include "GameMain/Scripts/Data/Equip/DataEquip.h"
#include "GameMain/Scripts/Data/EquipLevel/DataEquipLevel.h"
#include "GameMain/Scripts/Data/EquipQuality/DataEquipQuality.h"
#include "GameMain/Scripts/Data/Level/DataLevel.h"
#include "GameMain/Scripts/Data/Shop/DataShopItem.h"
#include "GameMain/Scripts/Data/Upgrade/DataUpgrade.h"
#include "GameMain/Scripts/Data/Workshop/DataWorkshop.h"
#include "platform/core/Log.h"

namespace Varnel::Data {

namespace {

// A module the profile reads; missing ones are logged and read as empty.
template <class T>
T* Module() {
    // The lookup is repeated on each call, so a module registered later is picked up without any
    // reset here. The null is handed on after the log entry, which is why each caller tests the
    // pointer before using it.
    T* module = DataBase::GetModule<T>();
    if (!module) plat::Console::LogError("The profile found no data module {}", typeid(T).name());
    return module;
}

}  // namespace

std::vector<int> ModuleProfileTables::GetAllHeroesIds() const {
    auto* m = Module<DataCharacter>();
    return m ? m->GetAllHeroesIds() : std::vector<int>{};
}

int ModuleProfileTables::GetHeroMaxLevel() const {
    auto* m = Module<DataCharacter>();
    // 0 stands for a missing module, so a caller that compares a hero's level with this maximum
    // sees no level left to reach.
    return m ? m->GetHeroMaxLevel() : 0;
}

std::optional<std::pair<int, int>> ModuleProfileTables::GetHeroLevelCost(int level) const {
    auto* m = Module<DataCharacter>();
    // The null branch takes the type of the row pointer, so a missing module and an unknown level
    // both end in the one test below. The other single-row reads use the same pattern.
    auto row = m ? m->GetCharacterLvData(level) : nullptr;
    if (!row) return std::nullopt;
    // Token cost comes first and card cost second. Both are int, so swapping them would still
    // compile and charge the wrong currency.
    return std::pair<int, int>{row->TokenCost(), row->CardCost()};
}

std::vector<ProfileTables::CardRow> ModuleProfileTables::GetAllCards() const {
    std::vector<CardRow> rows;
    if (auto* m = Module<DataCard>()) {
        // The row takes its Id from the card record and ignores the map key; the order is the one
        // in which the module's map is walked.
        for (const auto& [id, card] : m->GetAllCardData())
            rows.push_back({card->Id(), card->MaxLevel(), card->CalcuType()});
    }
    return rows;
}

std::optional<int> ModuleProfileTables::GetCardLevelNum(int level) const {
    auto* m = Module<DataCard>();
    auto row = m ? m->GetCardLevelData(level) : nullptr;
    if (!row) return std::nullopt;
    return row->CardNum();
}

std::optional<std::string> ModuleProfileTables::GetEquipPart(int equipId) const {
    auto* m = Module<DataEquip>();
    auto row = m ? m->GetEquipData(equipId) : nullptr;
    if (!row) return std::nullopt;
    return row->Part();
}

std::pair<int, float> ModuleProfileTables::GetEquipBaseAttr(int equipId) const {
    auto* m = Module<DataEquip>();
    // The row is looked up first, so an id without an Equip row answers {0, 0.0f} and the module's
    // own GetEquipBaseAttr is not called for it.
    if (!m || !m->GetEquipData(equipId)) return {0, 0.0f};
    return m->GetEquipBaseAttr(equipId);
}

std::vector<std::pair<int, std::vector<int>>> ModuleProfileTables::GetEquipUnlockedQualityAttr(
    int equipId, int quality) const {
    std::vector<std::pair<int, std::vector<int>>> attrs;
    auto* m = Module<DataEquip>();
    // An unknown equipId gives an empty list before the module's attribute read is reached; the
    // quality goes to the module as given.
    if (!m || !m->GetEquipData(equipId)) return attrs;
    for (const auto& [attr, values] : m->GetEquipUnlockedQualityAttr(equipId, quality)) {
        // The interface names attributes by plain int, so the module's key is cast here and
        // callers need the enum's integer values to read it.
        attrs.emplace_back(static_cast<int>(attr), values);
    }
    return attrs;
}

std::optional<ProfileTables::EquipLevelRow> ModuleProfileTables::GetEquipLevel(int level) const {
    auto* m = Module<DataEquipLevel>();
    auto row = m ? m->GetEquipLevelData(level) : nullptr;
    if (!row) return std::nullopt;
    // Filled by position in the order of EquipLevelRow: coin cost, blueprint cost, multiplier. A
    // field inserted into that struct has to be inserted here at the same place.
    return EquipLevelRow{row->CoinCost(), row->BluePrintCost(), row->Multiple()};
}

std::optional<float> ModuleProfileTables::GetEquipQualityMultiple(int quality) const {
    auto* m = Module<DataEquipQuality>();
    auto row = m ? m->GetEquipQualityData(quality) : nullptr;
    if (!row) return std::nullopt;
    return row->Multiple();
}

std::optional<ProfileTables::ShopItemRow> ModuleProfileTables::GetShopItem(int id) const {
    auto* m = Module<DataShopItem>();
    auto row = m ? m->GetShopItemData(id) : nullptr;
    if (!row) return std::nullopt;
    // Also filled by position, and several neighbours share a type: Free and Ad are both int, so
    // an exchanged pair would not be noticed by the compiler.
    return ShopItemRow{row->Id(), row->Type(),  row->Item(),   row->Free(),
                       row->Ad(), row->Price(), row->TaponId()};
}

std::optional<int> ModuleProfileTables::GetDailyShopItemTotalPrice(int id) const {
    auto* m = Module<DataDailyShop>();
    // Two different misses share nullopt: no module, and a price the module itself could not work
    // out. A caller can't tell them apart, except by the log entry for the first.
    return m ? m->TryGetDailyShopItemTotalPrice(id) : std::nullopt;
}

std::vector<std::pair<int, int>> ModuleProfileTables::GetDailyShopAmountAndWeight(int id) const {
    auto* m = Module<DataDailyShop>();
    return m ? m->GetDailyShopAmountAndWeight(id) : std::vector<std::pair<int, int>>{};
}

std::optional<float> ModuleProfileTables::GetShopGoldMultiple(int playerLevel) const {
    auto* m = Module<DataLevel>();
    auto row = m ? m->GetLevelData(playerLevel) : nullptr;
    if (!row) return std::nullopt;
    return row->ShopGoldMultiple();
}

std::vector<ProfileTables::ResearchRow> ModuleProfileTables::GetAllResearch() const {
    std::vector<ResearchRow> rows;
    if (auto* m = Module<DataLevel>()) {
        // This list holds the records directly, without keys, unlike the card and workshop maps,
        // so the loop takes one name per element.
        for (const auto& r : m->GetAllResearchData()) {
            rows.push_back({r->Id(), r->UnitId(), r->Base(), r->GrowthRate(), r->CalcuType()});
        }
    }
    return rows;
}

std::vector<ProfileTables::UpgradeRow> ModuleProfileTables::GetUpgradeRows() const {
    std::vector<UpgradeRow> rows;
    if (auto* m = Module<DataUpgrade>()) {
        // Rows are passed on in the order GetAllData gives them. The Id order that ProfileTables
        // promises therefore rests on the module, as nothing is sorted here.
        for (const auto& r : m->GetAllData())
            rows.push_back({r->Id(), r->PlayerLv(), r->Cost(), r->AttriType(), r->AttriValue()});
    }
    return rows;
}

std::vector<ProfileTables::WorkshopRow> ModuleProfileTables::GetAllWorkshop() const {
    std::vector<WorkshopRow> rows;
    if (auto* m = Module<DataWorkshop>()) {
        for (const auto& [id, w] : m->GetAllWorkshopData()) {
            rows.push_back({w->Id(), w->ValueBase(), w->ValueGrowthRate(), w->CalcuType()});
        }
    }
    return rows;
}

std::vector<ProfileTables::WorkshopGroupRow> ModuleProfileTables::GetAllWorkshopGroups() const {
    std::vector<WorkshopGroupRow> rows;
    if (auto* m = Module<DataWorkshop>()) {
        // NeedGroup is copied as it stands; whether that group exists among the rows is not
        // checked here.
        for (const auto& [id, g] : m->GetAllWorkshopGroupData())
            rows.push_back({g->Id(), g->NeedGroup(), g->Cost()});
    }
    return rows;
}

int ModuleProfileTables::GetDiverMaxLevel() const {
    auto* m = Module<DataDiverLevel>();
    return m ? m->MaxLevel() : 0;
}

std::optional<std::string> ModuleProfileTables::GetChestNormalRate(int chestId) const {
    auto* m = Module<DataChest>();
    auto row = m ? m->GetDataChest(chestId) : nullptr;
    if (!row) return std::nullopt;
    return row->NormalRate();
}

}  // namespace Varnel::Data
