/*
 * Drives a tween from creation to death. Advance uses up the delay, calls Startup and the start
 * callback once, then has GotoPosition turn a position in seconds into a loop index, a time within
 * that loop and an eased progress for the derived class's Apply. Reaching the total length leads
 * to FireCompletion, which also kills a tween that stands outside a sequence. User callbacks can
 * kill the tween at nearly any step, so m_killed is checked again after them. The static functions
 * build and register tweens, or pick victims through the manager's KillWhere.
 */
#include "platform/tween/Tween.h"

#include <cmath>
#include <limits>

#include "platform/core/Log.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/TweenOwnerScope.h"

namespace plat {

namespace {

// A tween whose only job is its completion (delayed calls) or its per-step callback.
class CallbackTween : public Tween {
public:
    explicit CallbackTween(float duration, std::function<void(float)> step = {}) : m_step(std::move(step)) {
        SetDuration(duration);
    }

protected:
    void Apply(float, float eased) override {
        // Delayed calls pass no step, so an empty function is normal here.
        if (m_step) m_step(eased);
    }

private:
    std::function<void(float)> m_step;
};

}  // namespace

// The owner is taken at construction, so a tween made inside another tween's callback inherits the
// scope that Invoke opened.
Tween::Tween() : m_owner(TweenOwnerScope::Current()) {}

void Tween::Register() {
    // shared_from_this needs an existing shared_ptr, so Register must follow make_shared and can't
    // be called from a constructor.
    TweenManager::Instance().Add(shared_from_this());
}

TweenHandle Tween::SetEase(Ease ease) {
    m_ease = ease;
    return shared_from_this();
}

TweenHandle Tween::SetDelay(float seconds) {
    m_delay = std::max(0.0f, seconds);
    return shared_from_this();
}

TweenHandle Tween::SetLoops(int loops, LoopType type) {
    // Any negative count becomes -1 (endless) and 0 becomes 1, so later code needs to test only
    // for m_loops < 0.
    m_loops = loops < 0 ? -1 : std::max(1, loops);
    m_loopType = type;
    return shared_from_this();
}

TweenHandle Tween::SetUpdate(bool realTime) {
    m_realTime = realTime;
    return shared_from_this();
}

TweenHandle Tween::SetId(std::string id) {
    m_id = std::move(id);
    return shared_from_this();
}

TweenHandle Tween::SetId(int id) {
    // Integer ids share the text id space: SetId(7) is also found by Kill("7").
    return SetId(std::to_string(id));
}

TweenHandle Tween::SetTarget(const void* target, AliveCheck alive) {
    m_target = target;
    m_alive = std::move(alive);
    return shared_from_this();
}

TweenHandle Tween::SetOwner(const void* owner) {
    m_owner = owner;
    return shared_from_this();
}

TweenHandle Tween::OnStart(Callback callback) {
    m_onStart = std::move(callback);
    return shared_from_this();
}
TweenHandle Tween::OnUpdate(Callback callback) {
    m_onUpdate = std::move(callback);
    return shared_from_this();
}
TweenHandle Tween::OnStepComplete(Callback callback) {
    m_onStepComplete = std::move(callback);
    return shared_from_this();
}
TweenHandle Tween::OnComplete(Callback callback) {
    m_onComplete = std::move(callback);
    return shared_from_this();
}
TweenHandle Tween::OnKill(Callback callback) {
    m_onKill = std::move(callback);
    return shared_from_this();
}

float Tween::FullDuration() const {
    if (m_loops < 0) return -1.0f;
    // The delay counts once, not per loop: delay 0.5, duration 2 and 3 loops give 6.5.
    return m_delay + m_duration * static_cast<float>(m_loops);
}

void Tween::Invoke(const Callback& callback) {
    if (!callback) return;
    // Keep the tween alive while user code runs (it may drop the last handle).
    auto self = shared_from_this();
    // Tweens created by the callback get this tween's owner, so KillOwner reaches them too.
    TweenOwnerScope scope(m_owner);
    callback();
}

void Tween::ForceKill(bool fireKill) {
    if (m_killed) return;
    // Set before the callback runs, so a Kill from inside m_onKill returns at once instead of
    // recursing.
    m_killed = true;
    if (fireKill) Invoke(m_onKill);
}

void Tween::Kill(bool complete) {
    if (m_killed) return;
    if (complete) {
        Complete();
        // Outside a sequence, Complete has already killed the tween; inside one it stays active
        // and is killed below.
        if (m_killed) return;
    }
    ForceKill(true);
}

void Tween::Complete() {
    if (m_killed || m_completed) return;
    if (TargetLost()) {
        ForceKill(false);
        return;
    }
    auto self = shared_from_this();
    // Completing a tween that is still waiting skips the rest of its delay, but start values and
    // the start callback still come first.
    if (!m_started) {
        m_started = true;
        Startup();
        Invoke(m_onStart);
    }
    // Endless loops complete at the end of the current loop.
    double end = m_loops < 0 ? (static_cast<double>(m_loopIndex) + 1.0) * m_duration
                             : static_cast<double>(m_duration) * m_loops;
    GotoPosition(end, true);
    if (!m_killed && !m_completed) FireCompletion();
}

void Tween::FireCompletion() {
    // Set before the callback, so calling Complete from inside it does nothing.
    m_completed = true;
    Invoke(m_onComplete);
    if (!m_inSequence) ForceKill(true);
}

void Tween::Advance(double dt) {
    if (m_killed || m_paused || m_completed) return;
    // Invoke's own reference ends when it returns, while the code after each callback still uses
    // members.
    auto self = shared_from_this();
    if (TargetLost()) {
        ForceKill(false);
        return;
    }
    if (!m_started) {
        m_delayElapsed += dt;
        if (m_delayElapsed < m_delay) return;
        // Time beyond the delay is played, not lost: delay 0.5 with 0.4 already waited and a dt of
        // 0.2 starts the tween 0.1 s in.
        dt = m_delayElapsed - m_delay;
        m_started = true;
        Startup();
        Invoke(m_onStart);
        if (m_killed) return;
    }
    double target = m_position + dt;
    bool endless = m_loops < 0;
    double total =
        endless ? std::numeric_limits<double>::infinity() : static_cast<double>(m_duration) * m_loops;
    // The infinite total keeps endless tweens out of this branch. For the others, overshoot is
    // dropped and the position lands exactly on the end.
    if (target >= total) {
        GotoPosition(total, true);
        if (!m_killed && !m_completed) FireCompletion();
        return;
    }
    GotoPosition(target, true);
}

void Tween::GotoPosition(double position, bool fireCallbacks) {
    const double duration = m_duration;
    // For endless tweens the limit is so large that the loops - 1 tests never stop them.
    long long loops = m_loops < 0 ? std::numeric_limits<long long>::max() : m_loops;
    // This branch also keeps the divisions by duration below away from zero.
    if (duration <= 0.0) {
        // A zero-length tween jumps to its end.
        m_position = position;
        if (TargetLost()) {
            ForceKill(false);
            return;
        }
        Apply(0.0f, 1.0f);
        if (fireCallbacks) Invoke(m_onUpdate);
        return;
    }
    // With 2 s loops, going from 1.5 to 5.5 gives index 2, so two loop ends are applied before the
    // final write at 1.5 s into the third loop.
    long long index = static_cast<long long>(std::floor(position / duration));
    if (index < m_loopIndex) m_loopIndex = std::max<long long>(0, index);  // a sequence playing backwards
    // Cross every loop end between the old and the new position.
    while (m_loopIndex < index && m_loopIndex < loops - 1) {
        // In Yoyo, odd loops run from end to start, so their last state is time 0 and progress 0.
        bool backward = m_loopType == LoopType::Yoyo && (m_loopIndex % 2 == 1);
        float endT = backward ? 0.0f : static_cast<float>(duration);
        if (TargetLost()) {
            ForceKill(false);
            return;
        }
        Apply(endT, EaseFunction::Evaluate(m_ease, backward ? 0.0f : 1.0f));
        if (fireCallbacks) Invoke(m_onStepComplete);
        if (m_killed) return;
        // Advanced after the step callback and before RewindLoop, so the rewind happens with the
        // new loop already current.
        ++m_loopIndex;
        RewindLoop();
    }
    m_position = position;
    double local = position - static_cast<double>(m_loopIndex) * duration;
    // The index stops at the last loop, so three 2 s loops at position 6 give 6 - 4 = 2, the full
    // end of loop 2 rather than the start of a fourth.
    local = std::clamp(local, 0.0, duration);
    bool backward = m_loopType == LoopType::Yoyo && (m_loopIndex % 2 == 1);
    // On the way back, 0.5 s into a 2 s loop reads as t = 1.5, progress 0.75, so the ease curve is
    // retraced in reverse.
    double t = backward ? duration - local : local;
    if (TargetLost()) {
        ForceKill(false);
        return;
    }
    Apply(static_cast<float>(t), EaseFunction::Evaluate(m_ease, static_cast<float>(t / duration)));
    if (fireCallbacks) Invoke(m_onUpdate);
    // The loop above stops before the last loop's end, so that step is reported here.
    if (!m_killed && local >= duration && m_loopIndex == loops - 1 && fireCallbacks) Invoke(m_onStepComplete);
}

SequenceHandle Tween::Sequence() {
    // Qualified because inside Tween the plain name Sequence means this static function.
    auto seq = std::make_shared<plat::Sequence>();
    seq->Register();
    return seq;
}

TweenHandle Tween::DelayedCall(float delay, Callback callback, bool realTime) {
    // The wait is the tween's duration, not its m_delay, and the callback is its completion.
    // Kill(true) therefore fires the call early, while Kill(false) drops it.
    auto tween = std::make_shared<CallbackTween>(std::max(0.0f, delay));
    tween->SetEase(Ease::Linear);
    tween->OnComplete(std::move(callback));
    tween->SetUpdate(realTime);
    tween->Register();
    return tween;
}

TweenHandle Tween::Float(float from, float to, float duration, std::function<void(float)> onStep) {
    auto tween = std::make_shared<CallbackTween>(duration, [from, to, step = std::move(onStep)](float k) {
        if (step) step(from + (to - from) * k);
    });
    tween->Register();
    return tween;
}

TweenHandle Tween::Int(int from, int to, float duration, std::function<void(int)> onStep) {
    auto tween = std::make_shared<CallbackTween>(duration, [from, to, step = std::move(onStep)](float k) {
        // Rounds to nearest, halves away from zero: 0 to 10 at k = 0.26 gives 3.
        if (step) step(static_cast<int>(std::lround(from + static_cast<float>(to - from) * k)));
    });
    tween->Register();
    return tween;
}

int Tween::Kill(const std::string& id, bool complete) {
    // KillWhere skips tweens inside a sequence, so an id set on a child doesn't match here.
    return TweenManager::Instance().KillWhere([&](const Tween& t) { return t.m_id == id; }, complete);
}

int Tween::Kill(int id, bool complete) {
    return Kill(std::to_string(id), complete);
}

int Tween::KillTarget(const void* target, bool complete) {
    // Tweens without a target store null, so a null key would match them all.
    if (!target) return 0;
    return TweenManager::Instance().KillWhere([&](const Tween& t) { return t.HasTargetDeep(target); },
                                              complete);
}

int Tween::KillOwner(const void* owner) {
    if (!owner) return 0;
    // Owner cancellation never completes tweens, but their kill callbacks still run.
    return TweenManager::Instance().KillWhere([&](const Tween& t) { return t.m_owner == owner; }, false);
}

int Tween::KillAll(bool complete) {
    // Victims are collected first, so tweens created by the callbacks of this call survive it.
    return TweenManager::Instance().KillWhere([](const Tween&) { return true; }, complete);
}

bool Tween::IsTweening(const std::string& id) {
    bool found = false;
    TweenManager::Instance().KillWhere(
        [&](const Tween& t) {
            // The predicate is used just to look: it returns false each time, so nothing is
            // killed. Paused tweens don't count.
            if (t.m_id == id && t.IsPlaying()) found = true;
            return false;
        },
        false);
    return found;
}

int Tween::ActiveCount() {
    return TweenManager::Instance().ActiveCount();
}

}  // namespace plat
