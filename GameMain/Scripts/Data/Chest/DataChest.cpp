/*
 * Requests the Chest table in OnPreload, indexes it by id in OnLoad and drops it in OnUnload. The
 * quality chances are parsed from a chest's rate cell on each request, so the caller owns the
 * returned dictionary.
 */
#include "GameMain/Scripts/Data/Chest/DataChest.h"

#include "GameMain/Scripts/Data/CellText.h"
#include "platform/core/Log.h"

namespace Varnel::Data {

namespace {
plat::TypeRegistration<DataChest, ::Data> s_registration("Varnel.Data.DataChest");
}

void DataChest::OnPreload() {
    LoadDataTable("Chest");
}

void DataChest::OnLoad() {
    drChest = IndexTable<DRChest>(dicChestData, "Can not get data table Chest");
}

void DataChest::OnUnload() {
    DestroyDataTable<DRChest>();
    drChest = nullptr;
    dicChestData.Clear();
}

plat::OrderedDictionary<int, int> DataChest::GetEquipGotRate(int id) const {
    plat::OrderedDictionary<int, int> rates;
    auto chest = GetDataChest(id);
    if (!chest) {
        plat::Console::LogError("GetEquipGotRate: no chest {}.", id);
        return rates;
    }
    for (const auto& piece : CellText::Split(chest->NormalRate(), '|')) {
        int quality = 0, percent = 0;
        // Malformed pairs, including the single empty piece of an empty cell, are skipped without
        // a log. The percents are not summed, so callers must not count on a total of 100.
        if (!CellText::TryParseIntPair(piece, '_', quality, percent)) continue;
        // A quality named twice would draw with two chances; the first one stands.
        if (!rates.TryAdd(quality, percent)) {
            plat::Console::LogError("NormalRate of chest {} names quality {} twice; '{}' is ignored.", id,
                                    quality, piece);
        }
    }
    return rates;
}

}  // namespace Varnel::Data
