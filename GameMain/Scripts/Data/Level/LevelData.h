/*
 * Wraps one shared, non-null level row in forwarding getters.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "GameMain/Scripts/DataTable/DRLevel.h"

namespace Varnel::Data {

// One Level row as the game reads it.
class LevelData {
public:
    explicit LevelData(std::shared_ptr<const DRLevel> row) : m_row(std::move(row)) {}

    int Id() const { return m_row->Id(); }
    // DataLevel::GetPlayerLevelExpDic copies this value under the row's id, so the copy does not
    // follow later loads.
    int EXP() const { return m_row->EXP(); }
    float ShopGoldMultiple() const { return m_row->ShopGoldMultiple(); }

    const DRLevel& Row() const { return *m_row; }

private:
    std::shared_ptr<const DRLevel> m_row;
};

}  // namespace Varnel::Data
