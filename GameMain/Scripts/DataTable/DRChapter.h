/*
 * Describes one Chapter row, filled through Columns and read through const getters. ChapterData
 * wraps it for the game, and GroupId is the key by which DataWave finds the waves of the chapter.
 */
#pragma once

#include <cstdint>
#include <string>

#include "platform/framework/datatable/DataTableRowOf.h"

namespace Varnel {

// Table Chapter. One chapter: wave group, rewards, enemy factor, background and ball boards.
class DRChapter : public plat::DataTableRowOf<DRChapter> {
public:
    static constexpr const char* TableName = "Chapter";
    static constexpr const char* TypeName = "Varnel.DRChapter";
    // Text columns 9 to 12 are marked as ignored and have no entries in Columns.
    static constexpr std::uint64_t IgnoredTextColumns = plat::TextColumns({9, 10, 11, 12});

    const std::string& Name() const { return m_Name; }
    const std::string& Difficulty() const { return m_Difficulty; }
    const std::string& Reward() const { return m_Reward; }
    float Multiple() const { return m_Multiple; }
    int GroupId() const { return m_GroupId; }
    const std::string& MapId() const { return m_MapId; }
    // Kept as raw text; DataWave::ParseCupIdStr splits it into layout and weight pairs at each
    // call.
    const std::string& CupId() const { return m_CupId; }
    const std::string& DifficultyTextColor() const { return m_DifficultyTextColor; }

private:
    // Lets the base class template call the private Columns.
    friend class plat::DataTableRowOf<DRChapter>;

    // The cells after Id, in file order.
    template <class Visitor>
    void Columns(Visitor& v) {
        // Name and Difficulty hold what ChapterData later passes to DataText::Localized.
        v("Name", m_Name);
        v("Difficulty", m_Difficulty);
        v("Reward", m_Reward);
        v("Multiple", m_Multiple);
        v("GroupId", m_GroupId);
        v("MapId", m_MapId);
        v("CupId", m_CupId);
        v("DifficultyTextColor", m_DifficultyTextColor);
    }

    std::string m_Name;
    std::string m_Difficulty;
    std::string m_Reward;
    float m_Multiple = 0;
    int m_GroupId = 0;
    std::string m_MapId;
    std::string m_CupId;
    std::string m_DifficultyTextColor;
};

}  // namespace Varnel
