/*
 * Presents one row of play settings through forwarding getters, with no conversion or range check
 * on the way. The row is shared and const, so these values cannot be changed through this class; a
 * sound gets other settings by being given another record.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "GameMain/Scripts/DataTable/DRSoundPlayParam.h"

namespace Varnel::Data {

// One SoundPlayParam row as the game reads it.
class SoundPlayParamData {
public:
    explicit SoundPlayParamData(std::shared_ptr<const DRSoundPlayParam> row) : m_row(std::move(row)) {}

    int Id() const { return m_row->Id(); }
    float Time() const { return m_row->Time(); }
    bool Mute() const { return m_row->Mute(); }
    bool Loop() const { return m_row->Loop(); }
    int Priority() const { return m_row->Priority(); }
    float Volume() const { return m_row->Volume(); }
    float FadeInSeconds() const { return m_row->FadeInSeconds(); }
    float Pitch() const { return m_row->Pitch(); }
    float PanStereo() const { return m_row->PanStereo(); }
    float SpatialBlend() const { return m_row->SpatialBlend(); }
    float MaxDistance() const { return m_row->MaxDistance(); }
    float DopplerLevel() const { return m_row->DopplerLevel(); }

    // Dereferences the pointer, so a record built on a null row cannot be used here or in the
    // getters.
    const DRSoundPlayParam& Row() const { return *m_row; }

private:
    std::shared_ptr<const DRSoundPlayParam> m_row;
};

}  // namespace Varnel::Data
