#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace plat {

// A routine that goes on over several frames, written as a C++20 coroutine and run by a CoroutineRunner:
//     plat::Coroutine Blink(Widget* w) {
//         for (int i = 0; i < 3; ++i) { w->Toggle(); co_await plat::WaitForSeconds{0.5f}; }
//     }
//     runner.Start(owner, Blink(w));
// Pass what the routine needs as parameters (copied into its frame); a capturing lambda that returns a
// Coroutine dangles once the lambda object is gone.
class Coroutine {
public:
    enum class WaitKind { None, NextFrame, GameSeconds, RealSeconds, Until, EndOfFrame, Child };

    struct Wait {
        WaitKind kind = WaitKind::None;
        double seconds = 0.0;
        std::function<bool()> until;
        int child = 0;
    };

    struct promise_type {
        Wait wait;
        std::exception_ptr error;
        Coroutine get_return_object() { return Coroutine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Coroutine() = default;
    Coroutine(Coroutine&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
    Coroutine& operator=(Coroutine&& other) noexcept {
        if (this != &other) {
            Reset();
            m_handle = std::exchange(other.m_handle, {});
        }
        return *this;
    }
    Coroutine(const Coroutine&) = delete;
    Coroutine& operator=(const Coroutine&) = delete;
    ~Coroutine() { Reset(); }

    bool Valid() const { return static_cast<bool>(m_handle); }
    // Hands the frame over (to the runner).
    Handle Release() { return std::exchange(m_handle, {}); }

    // `co_await Child()` inside a routine: the child starts at once under the same owner and the parent
    // goes on at the first frame update after the child has finished.
    struct ChildAwaiter {
        Coroutine& child;
        bool await_ready() const noexcept { return !child.Valid(); }
        void await_suspend(Handle parent);
        void await_resume() const noexcept {}
    };
    ChildAwaiter operator co_await() && { return ChildAwaiter{*this}; }

private:
    explicit Coroutine(Handle handle) : m_handle(handle) {}
    void Reset() {
        if (m_handle) m_handle.destroy();
        m_handle = {};
    }
    Handle m_handle;
};

namespace detail {
template <Coroutine::WaitKind Kind>
struct SimpleWait {
    double seconds = 0.0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Coroutine::Handle h) const noexcept {
        h.promise().wait = Coroutine::Wait{Kind, seconds, {}, 0};
    }
    void await_resume() const noexcept {}
};
}  // namespace detail

// Resumes at the next frame's coroutine update.
struct NextFrame : detail::SimpleWait<Coroutine::WaitKind::NextFrame> {};
// Resumes once this many seconds of game time (scaled; frozen at time scale 0) have passed.
struct WaitForSeconds : detail::SimpleWait<Coroutine::WaitKind::GameSeconds> {
    explicit WaitForSeconds(float s) { seconds = s; }
};
// Resumes once this many real seconds have passed, whatever the time scale.
struct WaitForSecondsRealtime : detail::SimpleWait<Coroutine::WaitKind::RealSeconds> {
    explicit WaitForSecondsRealtime(float s) { seconds = s; }
};
// Resumes after the frame's rendering.
struct WaitForEndOfFrame : detail::SimpleWait<Coroutine::WaitKind::EndOfFrame> {};
// Tested at every coroutine update from the next frame on; resumes the first time it holds.
struct WaitUntil {
    std::function<bool()> predicate;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Coroutine::Handle h) const {
        h.promise().wait = Coroutine::Wait{Coroutine::WaitKind::Until, 0.0, predicate, 0};
    }
    void await_resume() const noexcept {}
};

}  // namespace plat
