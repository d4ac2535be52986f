/*
 * Declares the implementation of ProfileTables that the running game uses, while rule code sees
 * just the abstract interface. The class has no fields of its own, so instances are
 * interchangeable and no call depends on an earlier one. Results are returned by value, which lets
 * a caller keep or change them without touching the modules' tables. Absence is told by the return
 * type: an empty optional for a single row, an empty vector for a list, and zero for the maximum
 * levels.
 */
#pragma once

#include "GameMain/Scripts/Data/Player/ProfileTables.h"

namespace Varnel::Data {

// The profile's table reads answered by the game's data modules, fetched through the data component.
class ModuleProfileTables : public ProfileTables {
public:
    std::vector<int> GetAllHeroesIds() const override;
    int GetHeroMaxLevel() const override;
    std::optional<std::pair<int, int>> GetHeroLevelCost(int level) const override;
    std::vector<CardRow> GetAllCards() const override;
    std::optional<int> GetCardLevelNum(int level) const override;
    std::optional<std::string> GetEquipPart(int equipId) const override;
    std::pair<int, float> GetEquipBaseAttr(int equipId) const override;
    std::vector<std::pair<int, std::vector<int>>> GetEquipUnlockedQualityAttr(int equipId,
                                                                              int quality) const override;
    std::optional<EquipLevelRow> GetEquipLevel(int level) const override;
    std::optional<float> GetEquipQualityMultiple(int quality) const override;
    std::optional<ShopItemRow> GetShopItem(int id) const override;
    std::optional<int> GetDailyShopItemTotalPrice(int id) const override;
    std::vector<std::pair<int, int>> GetDailyShopAmountAndWeight(int id) const override;
    std::optional<float> GetShopGoldMultiple(int playerLevel) const override;
    std::vector<ResearchRow> GetAllResearch() const override;
    std::vector<UpgradeRow> GetUpgradeRows() const override;
    std::vector<WorkshopRow> GetAllWorkshop() const override;
    std::vector<WorkshopGroupRow> GetAllWorkshopGroups() const override;
    int GetDiverMaxLevel() const override;
    std::optional<std::string> GetChestNormalRate(int chestId) const override;
};

}  // namespace Varnel::Data
