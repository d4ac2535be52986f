/*
 * Wraps one shared, read-only DRChapter row and serves its cells to the game. Name and Difficulty
 * go through DataText::Localized on each call, while the other getters pass the stored cell on
 * unchanged.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "GameMain/Scripts/Data/DataText.h"
#include "GameMain/Scripts/DataTable/DRChapter.h"

namespace Varnel::Data {

// One Chapter row as the game reads it.
class ChapterData {
public:
    // The row must not be null, since the getters dereference it unchecked. Shared ownership keeps
    // it alive as long as this object.
    explicit ChapterData(std::shared_ptr<const DRChapter> row) : m_row(std::move(row)) {}

    int Id() const { return m_row->Id(); }
    std::string Name() const { return DataText::Localized(m_row->Name()); }
    std::string Difficulty() const { return DataText::Localized(m_row->Difficulty()); }
    const std::string& Reward() const { return m_row->Reward(); }
    float Multiple() const { return m_row->Multiple(); }
    int GroupId() const { return m_row->GroupId(); }
    const std::string& MapId() const { return m_row->MapId(); }
    const std::string& CupId() const { return m_row->CupId(); }
    const std::string& DifficultyTextColor() const { return m_row->DifficultyTextColor(); }

    // Gives the cells as stored, for instance Name before localization.
    const DRChapter& Row() const { return *m_row; }

private:
    std::shared_ptr<const DRChapter> m_row;
};

}  // namespace Varnel::Data
