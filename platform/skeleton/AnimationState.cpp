/*
 * Plays skeleton animations on numbered tracks, each with one current entry and a queue of
 * followers. Update scales the time step and passes it to AdvanceEntry, which moves the current
 * entry's clock, fires the events and completions it passed, and hands over to the next queued
 * entry. Handlers run in the middle of this and may change the tracks, so the code after a
 * callback asks StillCurrent before it goes on. m_generation rises whenever a track's current
 * entry changes.
 */
#include "platform/skeleton/AnimationState.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"

namespace plat {

namespace {
constexpr int MaxTrack = 64;
constexpr int MaxCyclesPerUpdate = 1000;  // a tiny looping animation and a huge step do not spin forever
}  // namespace

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data) : m_data(std::move(data)) {}

// The tracks are cleared first because their entries point at animations inside the old data, and
// the End handlers run while that data is still held.
void AnimationState::SetData(std::shared_ptr<const SkeletonData> data) {
    ClearTracks();
    m_data = std::move(data);
}

AnimationState::Track& AnimationState::TrackAt(int track) {
    if (track >= static_cast<int>(m_tracks.size())) m_tracks.resize(track + 1);
    return m_tracks[track];
}

const SkeletonData::Animation* AnimationState::Find(std::string_view name) const {
    const SkeletonData::Animation* anim = m_data ? m_data->FindAnimation(name) : nullptr;
    if (!anim) {
        Log::Error("Animation not found: {} (skeleton '{}')", name,
                   m_data ? m_data->source() : std::string("none"));
    }
    return anim;
}

// Compares addresses, which is enough because the caller holds a handle: the entry can not be
// freed and its address reused by a new one.
bool AnimationState::StillCurrent(int track, const TrackEntry* entry) const {
    return track < static_cast<int>(m_tracks.size()) && m_tracks[track].current.get() == entry;
}

// Call this after the track has let go of the entry, so that handlers asking for the current entry
// see its successor or none. The caller's own handle keeps the entry alive meanwhile. Queued
// entries that are dropped do not pass through here and get no callbacks.
void AnimationState::EndEntry(const TrackEntryHandle& entry, bool interrupted) {
    ++m_generation;
    entry->m_current = false;
    if (interrupted) {
        entry->Interrupt(*entry);
        Interrupt(*entry);
    }
    entry->m_ended = true;
    entry->End(*entry);
    End(*entry);
}

TrackEntryHandle AnimationState::SetAnimation(int track, std::string_view name, bool loop) {
    if (track < 0 || track > MaxTrack) {
        Log::Error("Animation track {} out of range", track);
        return nullptr;
    }
    const SkeletonData::Animation* anim = Find(name);
    if (!anim) return nullptr;
    auto entry = std::make_shared<TrackEntry>(anim, track, loop);
    Track& t = TrackAt(track);
    TrackEntryHandle old = t.current;
    t.queue.clear();
    t.current = entry;
    entry->m_current = true;
    ++m_generation;
    if (old) EndEntry(old, true);
    return entry;
}

TrackEntryHandle AnimationState::AddAnimation(int track, std::string_view name, bool loop, float delay) {
    if (track < 0 || track > MaxTrack) {
        Log::Error("Animation track {} out of range", track);
        return nullptr;
    }
    const SkeletonData::Animation* anim = Find(name);
    if (!anim) return nullptr;
    auto entry = std::make_shared<TrackEntry>(anim, track, loop);
    Track& t = TrackAt(track);
    TrackEntryHandle last = t.queue.empty() ? t.current : t.queue.back();
    // An empty track takes the entry at once, with the delay as negative time: a delay of 0.5
    // starts the clock at -0.5, and playback begins when it reaches 0.
    if (!last) {
        entry->m_delay = std::max(0.0f, delay);
        entry->m_trackTime = -static_cast<double>(entry->m_delay);
        t.current = entry;
        entry->m_current = true;
        ++m_generation;
        return entry;
    }
    // A delay above zero counts from the start of the previous entry, any other from its end: with
    // a duration of 2, -0.5 becomes 1.5, while -3 gives -1 and is raised to 0.
    if (delay <= 0.0f) delay += last->duration();
    entry->m_delay = std::max(0.0f, delay);
    t.queue.push_back(entry);
    return entry;
}

TrackEntryHandle AnimationState::GetCurrent(int track) const {
    if (track < 0 || track >= static_cast<int>(m_tracks.size())) return nullptr;
    return m_tracks[track].current;
}

void AnimationState::ClearTrack(int track) {
    if (track < 0 || track >= static_cast<int>(m_tracks.size())) return;
    m_tracks[track].queue.clear();
    TrackEntryHandle old = m_tracks[track].current;
    // Emptied before the handlers run, so an animation that an End handler sets on this track is
    // not wiped.
    m_tracks[track].current = nullptr;
    if (old) EndEntry(old, false);
}

void AnimationState::ClearTracks() {
    for (int i = 0; i < static_cast<int>(m_tracks.size()); ++i) ClearTrack(i);
}

void AnimationState::Update(float dt) {
    if (!(dt > 0.0f)) return;
    double scaled = static_cast<double>(dt) * m_timeScale;
    if (!(scaled > 0.0)) return;
    for (int i = 0; i < static_cast<int>(m_tracks.size()); ++i) AdvanceEntry(i, scaled);
}

void AnimationState::AdvanceEntry(int track, double dt) {
    TrackEntryHandle e = m_tracks[track].current;
    if (!e) return;
    double remaining = dt * e->m_timeScale;
    for (int guard = 0; guard < MaxCyclesPerUpdate && e; ++guard) {
        if (!(remaining > 0.0)) return;
        double prev = e->m_trackTime;
        double cur = prev + remaining;
        e->m_trackTime = cur;
        if (cur < 0.0) return;  // still waiting for its delay
        bool fromStart = false;
        if (!e->m_started) {
            e->m_started = true;
            fromStart = true;
            e->Start(*e);
            Start(*e);
            if (!StillCurrent(track, e.get())) return;
        }
        // Time spent waiting for the delay is not playing time; a negative start would also put
        // the cycle below 0.
        if (prev < 0.0) prev = 0.0;
        const double d = e->m_animation->duration;
        const auto& events = e->m_animation->events;
        auto fireEvent = [&](const SkeletonData::EventKey& k) {
            SkeletonEvent ev{k.name, k.time, k.intValue, k.floatValue, k.stringValue};
            // The state hears what happened even when the entry's own handler replaced it.
            e->Event(*e, ev);
            Event(*e, ev);
            return StillCurrent(track, e.get());
        };
        auto fireComplete = [&]() {
            ++e->m_completions;
            e->Complete(*e);
            Complete(*e);
            return StillCurrent(track, e.get());
        };
        if (d <= 0.0) {
            // A zero-length animation: its events at the start, and a completion (every update if it loops).
            if (fromStart) {
                for (const auto& k : events) {
                    if (!fireEvent(k)) return;
                }
            }
            if (e->m_loop || e->m_completions == 0) {
                if (!fireComplete()) return;
            }
        } else {
            long long cycle = static_cast<long long>(std::floor(prev / d));
            // The cap limits callbacks, not the clock: a looping animation of 0.5 with a step of
            // 1000 completes 1000 times here instead of 2000.
            for (int n = 0; n < MaxCyclesPerUpdate; ++n, ++cycle) {
                if (!e->m_loop && cycle >= 1) break;
                double base = static_cast<double>(cycle) * d;
                if (base > cur) break;
                for (const auto& k : events) {
                    double at = base + k.time;
                    // The window is open at prev and closed at cur, so an event exactly on an
                    // update's end fires once. With d = 1, prev = 0.9 and cur = 1.1, the
                    // completion at 1.0 comes first, then an event at time 0 of the next cycle.
                    // Stopping early relies on events being sorted by time.
                    if (at > cur) break;
                    bool passed = at > prev || (fromStart && cycle == 0 && at >= prev);
                    if (passed && !fireEvent(k)) return;
                }
                double end = base + d;
                if (end > cur) break;
                if (end > prev || (fromStart && end >= prev)) {
                    if (!e->m_loop) {
                        if (e->m_completions == 0 && !fireComplete()) return;
                        break;
                    }
                    if (!fireComplete()) return;
                }
                fromStart = false;
            }
        }
        // A queued entry takes over once its delay has passed on this one's clock.
        Track& t = m_tracks[track];
        if (t.queue.empty() || e->m_trackTime < t.queue.front()->m_delay) return;
        TrackEntryHandle next = t.queue.front();
        t.queue.pop_front();
        // The excess is in the old entry's time: clock 2.3 and delay 2.0 leave 0.3, which at speed
        // 2 is 0.15 for a follower at speed 1.
        double leftover = e->m_trackTime - next->m_delay;
        t.current = next;
        next->m_current = true;
        next->m_trackTime = 0.0;
        EndEntry(e, true);
        if (!StillCurrent(track, next.get())) return;
        // Carry the rest of this update over, at the new entry's own speed.
        remaining = (e->m_timeScale != 0.0f ? leftover / e->m_timeScale : 0.0) * next->m_timeScale;
        e = next;
        if (!(remaining > 0.0)) {
            e->m_started = true;
            e->Start(*e);
            Start(*e);
            return;
        }
    }
}

}  // namespace plat
