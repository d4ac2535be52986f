/*
 * Forwards reads to one ChapterChest row, which it keeps alive by sharing ownership.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "GameMain/Scripts/DataTable/DRChapterChest.h"

namespace Varnel::Data {

// One ChapterChest row as the game reads it.
class ChapterChestData {
public:
    // A null row would only show up at the first getter call.
    explicit ChapterChestData(std::shared_ptr<const DRChapterChest> row) : m_row(std::move(row)) {}

    int Id() const { return m_row->Id(); }
    int ChapterId() const { return m_row->ChapterId(); }
    int WaveId() const { return m_row->WaveId(); }
    // The column's text, handed on unparsed.
    const std::string& Reward() const { return m_row->Reward(); }

    const DRChapterChest& Row() const { return *m_row; }

private:
    std::shared_ptr<const DRChapterChest> m_row;
};

}  // namespace Varnel::Data
