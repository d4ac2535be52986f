#pragma once

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/tween/Ease.h"

namespace plat {

class Tween;
class Sequence;
template <class T>
class Tweener;
using TweenHandle = std::shared_ptr<Tween>;
using SequenceHandle = std::shared_ptr<Sequence>;

// One tween, sequence or delayed call. Created through the static API below, driven by the TweenManager
// in the frame's Tweens phase, on game time (scaled) unless SetUpdate(true) puts it on real time.
// Handles stay valid after the tween ends; calls on a dead tween do nothing.
class Tween : public std::enable_shared_from_this<Tween> {
public:
    enum class LoopType { Restart, Yoyo };
    using Callback = std::function<void()>;
    using AliveCheck = std::function<bool()>;

    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    TweenHandle SetEase(Ease ease);
    TweenHandle SetDelay(float seconds);
    // loops: 1 plays once, -1 loops forever.
    TweenHandle SetLoops(int loops, LoopType type = LoopType::Restart);
    TweenHandle SetUpdate(bool realTime);
    TweenHandle SetId(std::string id);
    TweenHandle SetId(int id);
    // The object the tween writes into: kill-by-target key, and a liveness check read before every write.
    TweenHandle SetTarget(const void* target, AliveCheck alive = {});
    // Cancellation scope (see TweenOwnerScope); by default the owner current at creation.
    TweenHandle SetOwner(const void* owner);
    TweenHandle OnStart(Callback callback);
    TweenHandle OnUpdate(Callback callback);
    TweenHandle OnStepComplete(Callback callback);
    TweenHandle OnComplete(Callback callback);
    TweenHandle OnKill(Callback callback);

    // complete = true jumps to the end (firing the completion) before killing.
    void Kill(bool complete = false);
    void Complete();
    void Pause() { m_paused = true; }
    void Play() { m_paused = false; }

    bool IsActive() const { return !m_killed; }
    bool IsPlaying() const { return !m_killed && !m_paused; }
    bool IsComplete() const { return m_completed; }
    bool IsRealTime() const { return m_realTime; }
    const std::string& Id() const { return m_id; }
    const void* Target() const { return m_target; }
    const void* Owner() const { return m_owner; }
    Ease GetEase() const { return m_ease; }
    int Loops() const { return m_loops; }
    float Delay() const { return m_delay; }
    // One loop, without delay.
    float Duration() const { return m_duration; }
    // Delay plus every loop; negative for endless loops.
    float FullDuration() const;
    // Seconds played since the delay ended.
    double Elapsed() const { return m_position; }
    bool IsInSequence() const { return m_inSequence; }

    // Advances by dt seconds of the tween's own clock. Called by the manager or by the owning sequence.
    void Advance(double dt);

    // --- Creation API ---
    static SequenceHandle Sequence();
    static TweenHandle DelayedCall(float delay, Callback callback, bool realTime = false);
    template <class T>
    static std::shared_ptr<Tweener<T>> To(std::function<T()> getter, std::function<void(T)> setter, T end,
                                          float duration);
    // Value tweens that hand every step's value to a callback.
    static TweenHandle Float(float from, float to, float duration, std::function<void(float)> onStep);
    static TweenHandle Int(int from, int to, float duration, std::function<void(int)> onStep);

    // --- Control API; each answers how many tweens it killed ---
    static int Kill(const std::string& id, bool complete = false);
    static int Kill(const char* id, bool complete = false) { return Kill(std::string(id), complete); }
    static int Kill(int id, bool complete = false);
    static int KillTarget(const void* target, bool complete = false);
    static int KillOwner(const void* owner);
    static int KillAll(bool complete = false);
    static bool IsTweening(const std::string& id);
    static int ActiveCount();

protected:
    Tween();
    // Writes the state at `t` seconds into one loop (0 .. Duration()), eased progress `eased`.
    virtual void Apply(float t, float eased) = 0;
    // First time the tween plays (after its delay): capture start values.
    virtual void Startup() {}
    // A new loop begins (sequences rewind their children).
    virtual void RewindLoop() {}
    virtual bool HasTargetDeep(const void* target) const { return m_target == target; }
    // The target is gone: the tween dies without callbacks, never writing into it.
    bool TargetLost() const { return m_alive && !m_alive(); }
    void Register();
    void Invoke(const Callback& callback);
    void SetDuration(float duration) { m_duration = duration; }
    void InitEase(Ease ease) { m_ease = ease; }
    void MarkInSequence() { m_inSequence = true; }
    void ForceKill(bool fireKill);
    friend class plat::Sequence;
    friend class TweenManager;

private:
    void GotoPosition(double position, bool fireCallbacks);
    void FireCompletion();

    std::string m_id;
    const void* m_target = nullptr;
    AliveCheck m_alive;
    const void* m_owner = nullptr;
    Ease m_ease = Ease::Default;
    float m_duration = 0.0f;
    float m_delay = 0.0f;
    int m_loops = 1;
    LoopType m_loopType = LoopType::Restart;
    bool m_realTime = false;
    bool m_paused = false;
    bool m_killed = false;
    bool m_started = false;
    bool m_completed = false;
    bool m_inSequence = false;
    double m_delayElapsed = 0.0;
    double m_position = 0.0;
    long long m_loopIndex = 0;
    Callback m_onStart, m_onUpdate, m_onStepComplete, m_onComplete, m_onKill;
};

// A tween over a getter and a setter: from the value at creation (or when its sequence reaches it) to `end`.
template <class T>
class Tweener : public Tween {
public:
    Tweener(std::function<T()> getter, std::function<void(T)> setter, T end, float duration)
        : m_getter(std::move(getter)), m_setter(std::move(setter)), m_end(end) {
        SetDuration(duration);
        if (m_getter) m_start = m_getter();
    }
    const T& StartValue() const { return m_start; }
    const T& EndValue() const { return m_end; }
    // Start from a given value instead of the current one.
    std::shared_ptr<Tweener<T>> From(T start) {
        m_start = start;
        m_fixedStart = true;
        return std::static_pointer_cast<Tweener<T>>(shared_from_this());
    }

protected:
    void Startup() override {
        if (IsInSequence() && m_getter && !m_fixedStart) m_start = m_getter();
    }
    void Apply(float, float eased) override {
        if (m_setter) m_setter(Interpolate(m_start, m_end, eased));
    }
    static T Interpolate(const T& a, const T& b, float k) {
        if constexpr (std::is_integral_v<T>) {
            return static_cast<T>(std::lround(static_cast<float>(a) + static_cast<float>(b - a) * k));
        } else {
            return a + (b - a) * k;
        }
    }

private:
    std::function<T()> m_getter;
    std::function<void(T)> m_setter;
    T m_start{};
    T m_end{};
    bool m_fixedStart = false;
};

template <class T>
std::shared_ptr<Tweener<T>> Tween::To(std::function<T()> getter, std::function<void(T)> setter, T end,
                                      float duration) {
    auto tween = std::make_shared<Tweener<T>>(std::move(getter), std::move(setter), end, duration);
    tween->Register();
    return tween;
}

}  // namespace plat
