#pragma once

#include "platform/core/ReferencePool.h"

namespace plat {

// How one sound plays. Pooled: taken with Create, handed to PlaySound, released by the sound module.
class PlaySoundParams : public IReference {
public:
    float Time = 0;
    bool MuteInSoundGroup = false;
    bool Loop = false;
    int Priority = 0;
    float VolumeInSoundGroup = 1;
    float FadeInSeconds = 0;
    float Pitch = 1;
    float PanStereo = 0;
    float SpatialBlend = 0;
    float MaxDistance = 100;
    float DopplerLevel = 1;

    static PlaySoundParams* Create() { return ReferencePool::Acquire<PlaySoundParams>(); }
    void Clear() override { *this = PlaySoundParams(); }
};

}  // namespace plat
