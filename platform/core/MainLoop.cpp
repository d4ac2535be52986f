/*
 * Drives frames: each Step measures the time, runs the actions posted from other threads, then
 * calls the handlers phase by phase with the same FrameTime. Handler lists keep their size while
 * the phases run; additions wait in a pending list and removals are only marked, and both are
 * settled when the frame ends. Only the posted queue is guarded by a mutex, so everything else
 * belongs to the thread that steps the loop.
 */
#include "platform/core/MainLoop.h"

#include <algorithm>
#include <chrono>

namespace plat {
namespace {
MainLoop* g_current = nullptr;

double MonotonicSeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}
}  // namespace

MainLoop::MainLoop(ClockMode mode, float virtualStep) : m_mode(mode), m_virtualStep(virtualStep) {
    // Remembers the loop it replaces, so that an inner loop can hand the role back when it is
    // destroyed.
    m_previous = g_current;
    g_current = this;
}

MainLoop::~MainLoop() {
    if (g_current == this) g_current = m_previous;
}

MainLoop* MainLoop::Current() {
    return g_current;
}

int MainLoop::AddPhaseHandler(FramePhase phase, std::string name, PhaseHandler handler, int order) {
    int handle = m_nextHandle++;
    // The sequence number is taken now, even for a pending handler, so registration order survives
    // the wait.
    Handler entry{handle, order, m_sequence++, std::move(name), std::move(handler)};
    // Handlers added during a frame start with the next frame.
    if (m_stepping)
        m_pending.emplace_back(static_cast<int>(phase), std::move(entry));
    else
        Insert(static_cast<int>(phase), std::move(entry));
    return handle;
}

void MainLoop::Insert(int phase, Handler handler) {
    auto& list = m_phases[phase];
    list.push_back(std::move(handler));
    // Handlers added with orders 5, 0, 5 run as second, first, third.
    std::stable_sort(list.begin(), list.end(), [](const Handler& a, const Handler& b) {
        return a.order != b.order ? a.order < b.order : a.sequence < b.sequence;
    });
}

void MainLoop::RemovePhaseHandler(int handle) {
    // Marked now, erased between frames, so a handler may remove itself or another while running.
    for (auto& list : m_phases)
        for (Handler& h : list)
            if (h.handle == handle) h.removed = true;
    for (auto& [phase, h] : m_pending)
        if (h.handle == handle) h.removed = true;
}

void MainLoop::SetTimeScale(float scale) {
    m_timeScale = scale < 0.0f ? 0.0f : scale;
}

void MainLoop::Post(std::function<void()> action) {
    std::lock_guard lock(m_queueMutex);
    m_queue.push_back(std::move(action));
}

float MainLoop::NextRealStep() {
    if (m_mode == ClockMode::Virtual) return m_virtualStep;
    double now = MonotonicSeconds();
    // The first real-clock frame has no earlier reading to measure from, so it counts as one
    // virtual step.
    if (m_lastRealClock < 0.0) {
        m_lastRealClock = now;
        return m_virtualStep;
    }
    float step = static_cast<float>(now - m_lastRealClock);
    m_lastRealClock = now;
    // With the default limit of 0.25, a stall of 3 seconds advances the frame by 0.25.
    return std::clamp(step, 0.0f, m_maxRealStep);
}

void MainLoop::Step() {
    float real = NextRealStep();
    m_time.realElapsed = real;
    m_time.timeScale = m_timeScale;
    // A real step of 0.25 at scale 0.5 gives 0.125 game seconds; a handler that changes the scale
    // affects the next frame.
    m_time.elapsed = real * m_timeScale;
    m_time.realTime += real;
    m_time.time += m_time.elapsed;

    std::vector<std::function<void()>> actions;
    {
        std::lock_guard lock(m_queueMutex);
        // Swapped out so the actions run without the lock: an action may then call Post itself,
        // and what it posts waits for the next frame.
        actions.swap(m_queue);
    }
    for (auto& action : actions) action();

    // Also when a handler throws: the loop stays usable (the frame counts as run).
    struct FrameEnd {
        MainLoop& loop;
        ~FrameEnd() {
            loop.m_stepping = false;
            for (auto& list : loop.m_phases)
                list.erase(
                    std::remove_if(list.begin(), list.end(), [](const Handler& h) { return h.removed; }),
                    list.end());
            for (auto& [phase, h] : loop.m_pending)
                if (!h.removed) loop.Insert(phase, std::move(h));
            loop.m_pending.clear();
            ++loop.m_time.frameCount;
        }
    } end{*this};
    // Set after the posted actions, so handlers they add join this very frame.
    m_stepping = true;
    for (auto& list : m_phases) {
        for (std::size_t i = 0; i < list.size(); ++i) {
            // Covers a handler removed earlier in this same frame, which must not be called again.
            if (list[i].removed) continue;
            list[i].fn(m_time);
        }
    }
}

int MainLoop::Run(int maxFrames) {
    int frames = 0;
    // Quit is checked between frames, so a frame that requests it still finishes its phases.
    while (!m_quit && (maxFrames < 0 || frames < maxFrames)) {
        Step();
        ++frames;
    }
    return m_exitCode;
}

void MainLoop::RequestQuit(int exitCode) {
    // The first request decides the exit code; later ones are ignored.
    if (!m_quit) m_exitCode = exitCode;
    m_quit = true;
}

}  // namespace plat
