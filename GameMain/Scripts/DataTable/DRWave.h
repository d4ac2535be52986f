#pragma once

#include <cstdint>
#include <string>

#include "platform/framework/datatable/DataTableRowOf.h"

namespace Varnel {

// Table Wave. One level of a wave of a wave group, with the monsters it spawns.
class DRWave : public plat::DataTableRowOf<DRWave> {
public:
    static constexpr const char* TableName = "Wave";
    static constexpr const char* TypeName = "Varnel.DRWave";
    static constexpr std::uint64_t IgnoredTextColumns = 0;

    int WaveId() const { return m_WaveId; }
    int LevelId() const { return m_LevelId; }
    int GroupId() const { return m_GroupId; }
    int IsCup() const { return m_IsCup; }
    float Multiple() const { return m_Multiple; }
    const std::string& Monster() const { return m_Monster; }

private:
    friend class plat::DataTableRowOf<DRWave>;

    // The cells after Id, in file order.
    template <class Visitor>
    void Columns(Visitor& v) {
        v("WaveId", m_WaveId);
        v("LevelId", m_LevelId);
        v("GroupId", m_GroupId);
        v("IsCup", m_IsCup);
        v("Multiple", m_Multiple);
        v("Monster", m_Monster);
    }

    int m_WaveId = 0;
    int m_LevelId = 0;
    int m_GroupId = 0;
    int m_IsCup = 0;
    float m_Multiple = 0;
    std::string m_Monster;
};

}  // namespace Varnel
