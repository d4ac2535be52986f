#pragma once

#include <deque>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/TrackEntry.h"

namespace plat {

// Tracks of animations over one skeleton's data. Time advances only through Update(dt), scaled by the
// state's and each entry's time scale: a scale of 0 freezes an entry's time, events and completions.
// Handlers may set, add or clear animations from inside any notification.
class AnimationState {
public:
    explicit AnimationState(std::shared_ptr<const SkeletonData> data = nullptr);

    void SetData(std::shared_ptr<const SkeletonData> data);
    const std::shared_ptr<const SkeletonData>& data() const { return m_data; }

    // Replaces the track's current entry (which gets Interrupt and End, no Complete) and drops its queue.
    // Null (logged) when the animation is unknown.
    TrackEntryHandle SetAnimation(int track, std::string_view name, bool loop);
    // Queues after the track's last entry. `delay` <= 0 counts from that entry's end (its first loop end
    // when it loops), so 0 plays right after it; on an empty track it is a delay from now.
    TrackEntryHandle AddAnimation(int track, std::string_view name, bool loop, float delay);
    TrackEntryHandle GetCurrent(int track) const;
    void ClearTrack(int track);
    void ClearTracks();

    float timeScale() const { return m_timeScale; }
    void SetTimeScale(float scale) { m_timeScale = scale; }

    void Update(float dt);

    // State-wide notifications, raised after the entry's own.
    SkeletonSignal<TrackEntry&> Start;
    SkeletonSignal<TrackEntry&> Interrupt;
    SkeletonSignal<TrackEntry&> End;
    SkeletonSignal<TrackEntry&> Complete;
    SkeletonSignal<TrackEntry&, const SkeletonEvent&> Event;

private:
    struct Track {
        TrackEntryHandle current;
        std::deque<TrackEntryHandle> queue;
    };
    Track& TrackAt(int track);
    const SkeletonData::Animation* Find(std::string_view name) const;
    void EndEntry(const TrackEntryHandle& entry, bool interrupted);
    void AdvanceEntry(int track, double dt);
    bool StillCurrent(int track, const TrackEntry* entry) const;

    std::shared_ptr<const SkeletonData> m_data;
    std::vector<Track> m_tracks;
    float m_timeScale = 1.0f;
    unsigned m_generation = 0;  // bumped by every change of a current entry
};

}  // namespace plat
