/*
 * Gathers the numbers and flags that describe how a sound is played, leaving their use to callers.
 * Columns offers the eleven fields to a visitor: eight floats, two flags and one integer, in cell
 * order. Nothing here clamps them or relates one to another.
 */
#pragma once

#include <cstdint>

#include "platform/framework/datatable/DataTableRowOf.h"

namespace Varnel {

// Table SoundPlayParam. Play settings copied into the framework's play-sound parameters.
class DRSoundPlayParam : public plat::DataTableRowOf<DRSoundPlayParam> {
public:
    static constexpr const char* TableName = "SoundPlayParam";
    static constexpr const char* TypeName = "Varnel.DRSoundPlayParam";
    // None of the visited fields is a string, so the index 2 does not refer to a text field of
    // this class.
    static constexpr std::uint64_t IgnoredTextColumns = plat::TextColumns({2});

    float Time() const { return m_Time; }
    bool Mute() const { return m_Mute; }
    bool Loop() const { return m_Loop; }
    int Priority() const { return m_Priority; }
    float Volume() const { return m_Volume; }
    float FadeInSeconds() const { return m_FadeInSeconds; }
    float Pitch() const { return m_Pitch; }
    float PanStereo() const { return m_PanStereo; }
    float SpatialBlend() const { return m_SpatialBlend; }
    float MaxDistance() const { return m_MaxDistance; }
    float DopplerLevel() const { return m_DopplerLevel; }

private:
    friend class plat::DataTableRowOf<DRSoundPlayParam>;

    // The cells after Id, in file order.
    template <class Visitor>
    void Columns(Visitor& v) {
        v("Time", m_Time);
        v("Mute", m_Mute);
        v("Loop", m_Loop);
        v("Priority", m_Priority);
        v("Volume", m_Volume);
        v("FadeInSeconds", m_FadeInSeconds);
        // Pitch and the four fields after it are all float. Inserting or moving a line among them
        // compiles but puts later cells into the wrong fields, so change this list together with
        // the table.
        v("Pitch", m_Pitch);
        v("PanStereo", m_PanStereo);
        v("SpatialBlend", m_SpatialBlend);
        v("MaxDistance", m_MaxDistance);
        v("DopplerLevel", m_DopplerLevel);
    }

    float m_Time = 0;
    bool m_Mute = false;
    bool m_Loop = false;
    int m_Priority = 0;
    // Zero is just the starting value of an unfilled row, not a chosen playback default.
    float m_Volume = 0;
    float m_FadeInSeconds = 0;
    float m_Pitch = 0;
    float m_PanStereo = 0;
    float m_SpatialBlend = 0;
    float m_MaxDistance = 0;
    float m_DopplerLevel = 0;
};

}  // namespace Varnel
