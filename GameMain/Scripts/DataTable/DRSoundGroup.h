/*
 * Supplies the settings of one sound group: a name, an agent count, two flags and a volume. A
 * visitor receives them through Columns, and callers read them through accessors that return the
 * stored values as they are.
 */
#pragma once

#include <cstdint>
#include <string>

#include "platform/framework/datatable/DataTableRowOf.h"

namespace Varnel {

// Table SoundGroup. One sound group of the framework's sound module.
class DRSoundGroup : public plat::DataTableRowOf<DRSoundGroup> {
public:
    static constexpr const char* TableName = "SoundGroup";
    static constexpr const char* TypeName = "Varnel.DRSoundGroup";
    static constexpr std::uint64_t IgnoredTextColumns = plat::TextColumns({2});

    const std::string& Name() const { return m_Name; }
    int SoundAgentCount() const { return m_SoundAgentCount; }
    bool AvoidBeingReplacedBySamePriority() const { return m_AvoidBeingReplacedBySamePriority; }
    bool Mute() const { return m_Mute; }
    float Volume() const { return m_Volume; }

private:
    friend class plat::DataTableRowOf<DRSoundGroup>;

    // The cells after Id, in file order.
    template <class Visitor>
    void Columns(Visitor& v) {
        v("Name", m_Name);
        v("SoundAgentCount", m_SoundAgentCount);
        // Third cell after Id, directly followed by Mute. Both are bool, so exchanging these two
        // lines would swap the flags without a type error.
        v("AvoidBeingReplacedBySamePriority", m_AvoidBeingReplacedBySamePriority);
        v("Mute", m_Mute);
        v("Volume", m_Volume);
    }

    std::string m_Name;
    int m_SoundAgentCount = 0;
    bool m_AvoidBeingReplacedBySamePriority = false;
    bool m_Mute = false;
    // Stays 0 until a visitor writes the fifth cell, and no range is enforced here.
    float m_Volume = 0;
};

}  // namespace Varnel
