#pragma once

#include <memory>
#include <vector>

#include "GameMain/Scripts/DataTable/DRDungeonEvent.h"

namespace Varnel::Data {

// One dungeon level and its reward per tier.
class DungeonEventData {
public:
    explicit DungeonEventData(std::shared_ptr<const DRDungeonEvent> row) : m_row(std::move(row)) {}

    int Id() const { return m_row->Id(); }
    int Potion() const { return m_row->Potion(); }
    int Gem() const { return m_row->Gem(); }
    int EnemyCount() const { return m_row->EnemyCount(); }
    const std::vector<int>& EnemyIds() const { return m_row->EnermyIds(); }

    // tier times the level's Potion or Gem; 0 for an unknown level.
    static int DungeonRewardRedBottle(int dungeonLevel, int tier);
    static int DungeonRewardGem(int dungeonLevel, int tier);

private:
    std::shared_ptr<const DRDungeonEvent> m_row;
};

}  // namespace Varnel::Data
