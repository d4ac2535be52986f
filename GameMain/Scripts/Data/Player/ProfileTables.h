#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Varnel::Data {

// What the profile rules read of the design tables, as plain rows. The game reads them from the data
// modules (ModuleProfileTables); rule tests give fixture rows.
class ProfileTables {
public:
    struct CardRow {
        int Id = 0;
        int MaxLevel = 0;
        int CalcuType = 0;
    };
    struct EquipLevelRow {
        float CoinCost = 0;
        int BluePrintCost = 0;
        float Multiple = 0;
    };
    struct ShopItemRow {
        int Id = 0;
        int Type = 1;
        std::string Item;
        int Free = 0;
        int Ad = 0;
        std::string Price;
        std::string TaponId;
    };
    struct DailyShopRow {
        int Id = 0;
        std::string Item;
        int DailyFree = 0;
        float Price = 0;
        int Discount = 0;
    };
    struct UpgradeRow {
        int Id = 0;
        int PlayerLv = 0;
        long long Cost = 0;
        std::string AttriType;
        long long AttriValue = 0;
    };
    struct ResearchRow {
        int Id = 0;
        int UnitId = 0;
        float Base = 0;
        float GrowthRate = 0;
        int CalcuType = 0;
    };
    struct WorkshopRow {
        int Id = 0;
        float ValueBase = 0;
        float ValueGrowthRate = 0;
        int CalcuType = 0;
    };
    struct WorkshopGroupRow {
        int Id = 0;
        int NeedGroup = 0;
        float Cost = 0;
    };

    virtual ~ProfileTables() = default;

    // Heroes ("Charactor", "CharactorLv").
    virtual std::vector<int> GetAllHeroesIds() const = 0;
    virtual int GetHeroMaxLevel() const = 0;
    virtual std::optional<std::pair<int, int>> GetHeroLevelCost(
        int level) const = 0;  // (TokenCost, CardCost)
    // Cards ("Card", "CardLevel").
    virtual std::vector<CardRow> GetAllCards() const = 0;
    virtual std::optional<int> GetCardLevelNum(int level) const = 0;
    // Equipment ("Equip", "EquipLevel", "EquipQuality").
    virtual std::optional<std::string> GetEquipPart(int equipId) const = 0;
    virtual std::pair<int, float> GetEquipBaseAttr(int equipId) const = 0;
    virtual std::vector<std::pair<int, std::vector<int>>> GetEquipUnlockedQualityAttr(int equipId,
                                                                                      int quality) const = 0;
    virtual std::optional<EquipLevelRow> GetEquipLevel(int level) const = 0;
    virtual std::optional<float> GetEquipQualityMultiple(int quality) const = 0;
    // Shop ("ShopItem", "DailyShop").
    virtual std::optional<ShopItemRow> GetShopItem(int id) const = 0;
    // None when the price can not be told (no drawn amount, an index past the list, a piece no integer).
    virtual std::optional<int> GetDailyShopItemTotalPrice(int id) const = 0;
    virtual std::vector<std::pair<int, int>> GetDailyShopAmountAndWeight(int id) const = 0;
    // Player levels ("Level") and researches.
    virtual std::optional<float> GetShopGoldMultiple(int playerLevel) const = 0;
    virtual std::vector<ResearchRow> GetAllResearch() const = 0;
    // Attribute upgrades in Id order ("Upgrade"), workshop, diver levels, chests.
    virtual std::vector<UpgradeRow> GetUpgradeRows() const = 0;
    virtual std::vector<WorkshopRow> GetAllWorkshop() const = 0;
    virtual std::vector<WorkshopGroupRow> GetAllWorkshopGroups() const = 0;
    virtual int GetDiverMaxLevel() const = 0;
    virtual std::optional<std::string> GetChestNormalRate(int chestId) const = 0;
};

}  // namespace Varnel::Data
