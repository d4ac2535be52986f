#pragma once

#include <memory>
#include <string>

#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/SkeletonEvent.h"
#include "platform/skeleton/SkeletonSignal.h"

namespace plat {

// One animation playing (or queued) on a track.
//   Start      when it becomes current and first advances
//   Event      for each of its named events as its time passes them
//   Complete   at its end when not looping (exactly once), at every loop end when looping
//   Interrupt  when another entry replaces it (SetAnimation, or a queued entry taking over): a replaced
//              entry never fires Complete for the loop it was in, so Interrupt is how callers can tell
//   End        when it stops being current (replaced or cleared); nothing fires after it
class TrackEntry {
public:
    TrackEntry(const SkeletonData::Animation* animation, int track, bool loop)
        : m_animation(animation), m_track(track), m_loop(loop) {}

    const SkeletonData::Animation* animation() const { return m_animation; }
    const std::string& name() const { return m_animation->name; }
    int trackIndex() const { return m_track; }
    bool loop() const { return m_loop; }
    void SetLoop(bool loop) { m_loop = loop; }
    float timeScale() const { return m_timeScale; }
    void SetTimeScale(float scale) { m_timeScale = scale; }
    float delay() const { return m_delay; }
    float duration() const { return m_animation->duration; }
    float trackTime() const { return m_trackTime; }
    // Time within the animation (wrapped for loops, held at the end otherwise).
    float animationTime() const;
    bool isComplete() const { return m_completions > 0; }
    bool isCurrent() const { return m_current; }
    bool hasEnded() const { return m_ended; }

    SkeletonSignal<TrackEntry&> Start;
    SkeletonSignal<TrackEntry&> Interrupt;
    SkeletonSignal<TrackEntry&> End;
    SkeletonSignal<TrackEntry&> Complete;
    SkeletonSignal<TrackEntry&, const SkeletonEvent&> Event;

private:
    friend class AnimationState;
    const SkeletonData::Animation* m_animation;
    int m_track;
    bool m_loop;
    float m_timeScale = 1.0f;
    float m_delay = 0.0f;
    double m_trackTime = 0.0;
    long long m_completions = 0;
    bool m_started = false;
    bool m_current = false;
    bool m_ended = false;
};

using TrackEntryHandle = std::shared_ptr<TrackEntry>;

}  // namespace plat
