/*
 * Holds one Episode row: a list of ints and three texts, offered to a visitor through Columns and
 * read back through getters that return const references.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/framework/datatable/DataTableRowOf.h"

namespace Varnel {

// Table Episode. One episode (loaded and indexed, read by nothing).
class DREpisode : public plat::DataTableRowOf<DREpisode> {
public:
    static constexpr const char* TableName = "Episode";
    static constexpr const char* TypeName = "Varnel.DREpisode";
    static constexpr std::uint64_t IgnoredTextColumns = 0;

    // The reference points into the row and is valid no longer than the row is; copy the vector to
    // keep it.
    const std::vector<int>& EnermyIds() const { return m_EnermyIds; }
    const std::string& Map() const { return m_Map; }
    const std::string& BrickSprite() const { return m_BrickSprite; }
    const std::string& BigBrickSprite() const { return m_BigBrickSprite; }

private:
    friend class plat::DataTableRowOf<DREpisode>;

    // The cells after Id, in file order.
    template <class Visitor>
    void Columns(Visitor& v) {
        // This call needs a visitor that accepts std::vector<int>&, besides std::string& for the
        // others.
        v("EnermyIds", m_EnermyIds);
        v("Map", m_Map);
        v("BrickSprite", m_BrickSprite);
        v("BigBrickSprite", m_BigBrickSprite);
    }

    std::vector<int> m_EnermyIds;
    std::string m_Map;
    std::string m_BrickSprite;
    std::string m_BigBrickSprite;
};

}  // namespace Varnel
