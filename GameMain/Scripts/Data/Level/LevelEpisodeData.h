/*
 * Offers one episode row through getters that return its list and strings by reference, without
 * copying. The row must not be null.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "GameMain/Scripts/DataTable/DREpisode.h"

namespace Varnel::Data {

// One Episode row as the game reads it.
class LevelEpisodeData {
public:
    explicit LevelEpisodeData(std::shared_ptr<const DREpisode> row) : m_row(std::move(row)) {}

    // DataLevel::GetEpisodeData folds larger ids into 1 to 10, so episode 23 uses the record with
    // id 3.
    int Id() const { return m_row->Id(); }
    const std::vector<int>& EnermyIds() const { return m_row->EnermyIds(); }
    const std::string& Map() const { return m_row->Map(); }
    const std::string& BrickSprite() const { return m_row->BrickSprite(); }
    const std::string& BigBrickSprite() const { return m_row->BigBrickSprite(); }

    const DREpisode& Row() const { return *m_row; }

private:
    std::shared_ptr<const DREpisode> m_row;
};

}  // namespace Varnel::Data
