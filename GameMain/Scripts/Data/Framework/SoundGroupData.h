/*
 * Exposes one sound-group row through getters that forward to it, holding a share in the row
 * instead of a copy of its values. The row must not be null.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "GameMain/Scripts/DataTable/DRSoundGroup.h"

namespace Varnel::Data {

// One SoundGroup row as the game reads it.
class SoundGroupData {
public:
    explicit SoundGroupData(std::shared_ptr<const DRSoundGroup> row) : m_row(std::move(row)) {}

    int Id() const { return m_row->Id(); }
    const std::string& Name() const { return m_row->Name(); }
    int SoundAgentCount() const { return m_row->SoundAgentCount(); }
    bool AvoidBeingReplacedBySamePriority() const { return m_row->AvoidBeingReplacedBySamePriority(); }
    bool Mute() const { return m_row->Mute(); }
    float Volume() const { return m_row->Volume(); }

    // Gives the bare row by reference, valid while something still owns it.
    const DRSoundGroup& Row() const { return *m_row; }

private:
    std::shared_ptr<const DRSoundGroup> m_row;
};

}  // namespace Varnel::Data
