/*
 * Loads the DiverLevel table into records, tracks the highest level id and decides whether a red
 * point is due. The red point reads the profile on every call, so it follows the current coins and
 * levels.
 */
#include "GameMain/Scripts/Data/DiverLevel/DataDiverLevel.h"

#include <algorithm>

#include "GameMain/Scripts/Data/Player/UserData.h"

namespace Varnel::Data {

namespace {
plat::TypeRegistration<DataDiverLevel, ::Data> s_registration("Varnel.Data.DataDiverLevel");
}

void DataDiverLevel::OnPreload() {
    LoadDataTable("DiverLevel");
}

// The message names the row class; kept as the log readers know it.
void DataDiverLevel::OnLoad() {
    m_maxLevel = 0;
    drDiverLevel = IndexTable<DRDiverLevel>(dicDiverLevelData, "Can not get data table DRDiverLevel");
    for (const auto& [id, level] : dicDiverLevelData) m_maxLevel = std::max(m_maxLevel, id);
}

void DataDiverLevel::OnUnload() {
    DestroyDataTable<DRDiverLevel>();
    drDiverLevel = nullptr;
    dicDiverLevelData.Clear();
}

bool DataDiverLevel::DiverLevelRedPoint() const {
    const UserData* profile = Profile();
    if (!profile) return false;
    const plat::BigInteger& coins = profile->coinNum.bi;
    for (const auto& [id, level] : dicDiverLevelData) {
        // This ends the whole scan instead of skipping one row, so the table's row order matters:
        // an affordable row behind a locked one is not seen.
        if (level->UnlockLevel() > profile->level) return false;
        if (id <= profile->diverLevel) continue;
        if (plat::BigInteger(level->Cost()) <= coins) return true;
    }
    return false;
}

}  // namespace Varnel::Data
