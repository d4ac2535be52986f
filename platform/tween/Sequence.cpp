/*
 * Plays child tweens and callbacks from one time line by turning its own progress into a local
 * time for each item. The building methods store items with a start time and stretch the duration
 * to cover them; Apply then walks the items in insertion order, not by start time, and starts,
 * positions or completes each child. The sequence itself runs on a linear ease, so children keep
 * their own timing. The last applied time tells forward from backward play, and each item's done
 * flag stops it finishing twice in one loop.
 */
#include "platform/tween/Sequence.h"

#include <algorithm>
#include <limits>

#include "platform/core/Log.h"

namespace plat {

Sequence::Sequence() {
    InitEase(Ease::Linear);
}

SequenceHandle Sequence::Self() {
    return std::static_pointer_cast<plat::Sequence>(shared_from_this());
}

bool Sequence::Accept(const TweenHandle& tween) {
    if (!tween || tween.get() == this) {
        Log::Error("Sequence: can not add an empty tween or the sequence itself.");
        return false;
    }
    if (!tween->IsActive() || tween->IsInSequence()) {
        Log::Error("Sequence: the tween is dead or already in a sequence.");
        return false;
    }
    // An endless child has no finite end from which to extend the duration.
    if (tween->Loops() < 0) {
        Log::Error("Sequence: an endlessly looping tween can not be nested.");
        return false;
    }
    return true;
}

void Sequence::Place(float start, const TweenHandle& tween) {
    tween->MarkInSequence();
    m_items.push_back(Item{start, tween, {}, false});
    float end = start + tween->FullDuration();
    SetDuration(std::max(Duration(), end));
}

SequenceHandle Sequence::Append(const TweenHandle& tween) {
    if (Accept(tween)) {
        // The start must be read before Place extends the duration. Appending 2 s, appending 1 s
        // and joining 3 s starts the last two at 2 and ends the sequence at 5.
        m_lastStart = Duration();
        Place(m_lastStart, tween);
    }
    return Self();
}

SequenceHandle Sequence::Join(const TweenHandle& tween) {
    if (Accept(tween)) Place(m_lastStart, tween);
    return Self();
}

SequenceHandle Sequence::Insert(float atTime, const TweenHandle& tween) {
    // m_lastStart is left alone, so a later Join still lines up with the last append or interval,
    // not with this tween.
    if (Accept(tween)) Place(std::max(0.0f, atTime), tween);
    return Self();
}

SequenceHandle Sequence::AppendInterval(float seconds) {
    m_lastStart = Duration();  // a later Join starts with the interval
    SetDuration(Duration() + std::max(0.0f, seconds));
    return Self();
}

SequenceHandle Sequence::PrependInterval(float seconds) {
    seconds = std::max(0.0f, seconds);
    for (auto& item : m_items) item.start += seconds;
    // Moves along with the items, so that a later Join still matches the tween it was meant to
    // start with.
    m_lastStart += seconds;
    SetDuration(Duration() + seconds);
    return Self();
}

SequenceHandle Sequence::AppendCallback(Callback callback) {
    m_items.push_back(Item{Duration(), nullptr, std::move(callback), false});
    return Self();
}

SequenceHandle Sequence::InsertCallback(float atTime, Callback callback) {
    atTime = std::max(0.0f, atTime);
    m_items.push_back(Item{atTime, nullptr, std::move(callback), false});
    SetDuration(std::max(Duration(), atTime));
    return Self();
}

void Sequence::Startup() {
    // A time below zero makes the first update count as forward, so callbacks placed at 0 fire.
    m_applied = -1.0;
}

void Sequence::RewindLoop() {
    for (auto& item : m_items) {
        item.done = false;
        if (item.tween) {
            // Only the playback state is cleared. m_started stays set, so the next loop does not
            // run the child's Startup or start callback again.
            item.tween->m_completed = false;
            item.tween->m_loopIndex = 0;
            item.tween->m_position = 0.0;
        }
    }
    m_applied = -1.0;
}

bool Sequence::HasTargetDeep(const void* target) const {
    if (Target() == target) return true;
    return std::any_of(m_items.begin(), m_items.end(),
                       [&](const Item& i) { return i.tween && i.tween->HasTargetDeep(target); });
}

void Sequence::Apply(float t, float eased) {
    double time = Duration() > 0.0f ? static_cast<double>(eased) * Duration() : t;
    bool forward = time >= m_applied;
    m_applied = time;
    // Keeps the sequence alive if a callback drops the last outside handle to it.
    auto self = shared_from_this();
    // Index loop: callbacks may append to the sequence.
    for (std::size_t i = 0; i < m_items.size() && IsActive(); ++i) {
        Item& item = m_items[i];
        if (!item.tween) {
            if (!item.done && forward && time >= item.start) {
                // Marked before the call, and the callback copied, because it may append to
                // m_items and move the storage that item refers to.
                item.done = true;
                Callback cb = item.callback;
                Invoke(cb);
            }
            continue;
        }
        TweenHandle child = item.tween;
        if (!child->IsActive()) continue;
        double local = time - item.start;
        if (local < 0.0) {
            // Playing back past a child's start returns it to its first position.
            if (!forward && child->m_started) child->GotoPosition(0.0, false);
            continue;
        }
        // A child whose object is gone dies before it reads it (its start captures the object's value).
        if (child->TargetLost()) {
            child->ForceKill(false);
            continue;
        }
        if (!child->m_started) {
            child->m_started = true;
            child->Startup();
            child->Invoke(child->m_onStart);
            if (!child->IsActive()) continue;
        }
        double position = local - child->Delay();
        if (position < 0.0) continue;
        // With start 1, delay 0.5, duration 2 and two loops, total is 4. Sequence time 3 puts the
        // child at 1.5, and it completes from 5.5 on.
        double total = static_cast<double>(child->Duration()) * child->Loops();
        if (position >= total) {
            if (item.done) continue;
            item.done = true;
            child->GotoPosition(total, true);
            // The move to the end may already have completed or killed the child, so completion is
            // fired only if neither happened.
            if (child->IsActive() && !child->m_completed) child->FireCompletion();
        } else {
            if (item.done && forward) continue;
            // Playing back into a finished child reopens it, so it can complete again when time
            // next runs forward.
            item.done = false;
            child->m_completed = false;
            child->GotoPosition(position, true);
        }
    }
}

}  // namespace plat
