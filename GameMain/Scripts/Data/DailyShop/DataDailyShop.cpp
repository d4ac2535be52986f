/*
 * Holds the daily-shop offers by id and parses their list cells on demand. Offers are searched by
 * slot, amounts are returned with their weights, and a total price combines the offer's TotalPrice
 * cell with the amount index stored in the player's profile. The three price methods form a chain:
 * the plain one calls the optional one, which supplies the current profile to the one that does
 * the work.
 */
#include "GameMain/Scripts/Data/DailyShop/DataDailyShop.h"

#include "GameMain/Scripts/Data/CellText.h"
#include "GameMain/Scripts/Data/Player/UserData.h"
#include "platform/core/Log.h"

namespace Varnel::Data {

namespace {
plat::TypeRegistration<DataDailyShop, ::Data> s_registration("Varnel.Data.DataDailyShop");
}

void DataDailyShop::OnPreload() {
    LoadDataTable("DailyShop");
}

void DataDailyShop::OnLoad() {
    drDailyShop = IndexTable<DRDailyShop>(dicDailyShopData, "Can not get data table DailyShop");
}

void DataDailyShop::OnUnload() {
    DestroyDataTable<DRDailyShop>();
    drDailyShop = nullptr;
    dicDailyShopData.Clear();
}

std::vector<std::pair<int, int>> DataDailyShop::GetDailyShopAmountAndWeight(int id) const {
    std::vector<std::pair<int, int>> amounts;
    auto offer = GetDailyShopData(id);
    if (!offer) {
        plat::Console::LogError("GetDailyShopAmountAndWeight: no daily-shop offer {}.", id);
        return amounts;
    }
    for (const auto& piece : CellText::Split(offer->AmountWeight(), '|')) {
        int amount = 0, weight = 0;
        // Skipped pairs move later ones forward, so a position in the result equals the position
        // in the cell only when each pair before it was readable.
        if (CellText::TryParseIntPair(piece, '_', amount, weight)) amounts.emplace_back(amount, weight);
    }
    return amounts;
}

std::vector<int> DataDailyShop::GetSlotPairId(int slotId) const {
    std::vector<int> ids;
    // Scans each offer and splits its slots anew, so the cost grows with the table; the ids come
    // out in dictionary order.
    for (const auto& [id, offer] : dicDailyShopData) {
        for (const auto& piece : CellText::Split(offer->SlotId(), '|')) {
            int slot = 0;
            if (CellText::TryParseInt(piece, slot) && slot == slotId) {
                ids.push_back(id);
                // Stops at the first match so that a cell such as "2|2" lists the offer once.
                break;
            }
        }
    }
    return ids;
}

int DataDailyShop::GetDailyShopItemTotalPrice(int dailyShopItemId) const {
    // A failure and a real total of 0 look the same here; use the optional form where that
    // matters.
    return TryGetDailyShopItemTotalPrice(dailyShopItemId).value_or(0);
}

std::optional<int> DataDailyShop::TryGetDailyShopItemTotalPrice(int dailyShopItemId) const {
    return TryGetDailyShopItemTotalPrice(dailyShopItemId, Profile());
}

std::optional<int> DataDailyShop::TryGetDailyShopItemTotalPrice(int dailyShopItemId,
                                                                const UserData* profile) const {
    auto offer = GetDailyShopData(dailyShopItemId);
    if (!offer) {
        plat::Console::LogError("GetDailyShopItemTotalPrice: no daily-shop offer {}.", dailyShopItemId);
        return std::nullopt;
    }
    // No profile and no stored index are treated alike, since neither says which total applies.
    const int* index = profile ? profile->dailyShopItemDic.Find(dailyShopItemId) : nullptr;
    if (!index) {
        plat::Console::LogError("GetDailyShopItemTotalPrice: daily-shop offer {} has no amount index.",
                                dailyShopItemId);
        return std::nullopt;
    }
    const std::string& cell = offer->TotalPrice();
    std::string piece = cell;
    // A cell without a separator is one total for any index: "300" gives 300 even at index 2. Only
    // a list is subject to the range check.
    if (cell.find('|') != std::string::npos) {
        auto pieces = CellText::Split(cell, '|');
        // With "100|180|250", index 1 gives 180, while -1 and 3 are refused before the list is
        // read.
        if (*index < 0 || *index >= static_cast<int>(pieces.size())) {
            plat::Console::LogError(
                "GetDailyShopItemTotalPrice: amount index {} is past the {} totals of offer {}.", *index,
                pieces.size(), dailyShopItemId);
            return std::nullopt;
        }
        piece = pieces[*index];
    }
    int total = 0;
    // The chosen piece alone is parsed, so a bad total elsewhere in the list does no harm to this
    // lookup.
    if (!CellText::TryParseInt(piece, total)) {
        plat::Console::LogError("GetDailyShopItemTotalPrice: TotalPrice '{}' of offer {} is no integer.",
                                piece, dailyShopItemId);
        return std::nullopt;
    }
    return total;
}

}  // namespace Varnel::Data
