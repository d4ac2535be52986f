#pragma once

#include <memory>

#include "GameMain/Scripts/DataTable/DRBossEvent.h"

namespace Varnel::Data {

// One boss level and its reward per tier.
class BossEventData {
public:
    explicit BossEventData(std::shared_ptr<const DRBossEvent> row) : m_row(std::move(row)) {}

    int Id() const { return m_row->Id(); }
    int Potion() const { return m_row->Potion(); }
    int Gem() const { return m_row->Gem(); }

    // tier times the level's Potion or Gem; 0 for an unknown level.
    static int BossRewardRedBottle(int bossLevel, int tier);
    static int BossRewardGem(int bossLevel, int tier);

private:
    std::shared_ptr<const DRBossEvent> m_row;
};

}  // namespace Varnel::Data
