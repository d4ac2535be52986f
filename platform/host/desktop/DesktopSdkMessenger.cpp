/*
 * Runs callbacks after a delay, on one of two paths that share a mutex. Schedule queues an action
 * either for the worker thread, timed by the steady clock, or for Pump, timed by a clock that
 * moves only when Pump is called; a sync action without delay runs at once in the caller. Actions
 * run with the mutex released, so one may call Schedule again.
 */
#include "platform/host/desktop/DesktopSdkMessenger.h"

#include <algorithm>
#include <chrono>

#include "platform/core/Log.h"
#include "platform/core/MainLoop.h"

namespace plat {

namespace {

// Runs one answer; an answer that throws must not take the worker or the frame down.
void RunGuarded(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& e) {
        Log::Error("Desktop SDK answer failed: {}", e.what());
    }
}

}  // namespace

DesktopSdkMessenger::DesktopSdkMessenger() = default;

DesktopSdkMessenger::~DesktopSdkMessenger() {
    Detach();
    {
        std::lock_guard lock(m_mutex);
        // Set under the mutex, so the worker cannot check the flag, miss the notify and then
        // sleep. Actions still queued are dropped.
        m_stop = true;
    }
    m_wake.notify_all();
    if (m_thread.joinable()) m_thread.join();
}

void DesktopSdkMessenger::SetThreaded(bool threaded) {
    std::lock_guard lock(m_mutex);
    m_threaded = threaded;
    // The thread is started once: going back to sync leaves it running, and what it has queued
    // still runs there.
    if (threaded && !m_thread.joinable()) m_thread = std::thread([this] { Worker(); });
}

bool DesktopSdkMessenger::Threaded() const {
    std::lock_guard lock(m_mutex);
    return m_threaded;
}

double DesktopSdkMessenger::Now() const {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

void DesktopSdkMessenger::Schedule(float delaySeconds, std::function<void()> action) {
    std::unique_lock lock(m_mutex);
    if (m_threaded) {
        m_threadQueue.push_back({Now() + delaySeconds, std::move(action)});
        lock.unlock();
        // Also wakes a worker sleeping towards a later answer: with 5 s to go and a new 1 s entry,
        // it picks again and waits 1 s.
        m_wake.notify_all();
        return;
    }
    if (delaySeconds <= 0.0f) {
        lock.unlock();
        RunGuarded(action);
        return;
    }
    m_sync.push_back({m_syncClock + delaySeconds, std::move(action)});
}

void DesktopSdkMessenger::Pump(float realElapsed) {
    std::vector<std::function<void()>> due;
    {
        std::lock_guard lock(m_mutex);
        m_syncClock += realElapsed;
        // Stable: answers due at the same time keep their order.
        std::stable_sort(m_sync.begin(), m_sync.end(),
                         [](const Pending& a, const Pending& b) { return a.due < b.due; });
        auto it = m_sync.begin();
        while (it != m_sync.end() && it->due <= m_syncClock) {
            due.push_back(std::move(it->action));
            ++it;
        }
        m_sync.erase(m_sync.begin(), it);
    }
    // A delayed action scheduled from here lands in m_sync and waits for a later Pump.
    for (auto& action : due) RunGuarded(action);
}

void DesktopSdkMessenger::Worker() {
    std::unique_lock lock(m_mutex);
    while (!m_stop) {
        if (m_threadQueue.empty()) {
            m_wake.wait(lock);
            continue;
        }
        // The first of equal times wins, so they run in the order they were queued.
        auto next = std::min_element(m_threadQueue.begin(), m_threadQueue.end(),
                                     [](const Pending& a, const Pending& b) { return a.due < b.due; });
        const double wait = next->due - Now();
        if (wait > 0.0) {
            // The wait releases the mutex and the queue may grow meanwhile, so the loop searches
            // anew and does not reuse the iterator.
            m_wake.wait_for(lock, std::chrono::duration<double>(wait));
            continue;
        }
        auto action = std::move(next->action);
        m_threadQueue.erase(next);
        lock.unlock();
        RunGuarded(action);
        lock.lock();
    }
}

void DesktopSdkMessenger::Attach(MainLoop& loop) {
    Detach();
    m_loop = &loop;
    m_handler = loop.AddPhaseHandler(
        FramePhase::MainThreadQueue, "DesktopSdkMessenger",
        [this](const FrameTime& t) { Pump(t.realElapsed); }, 100);
}

void DesktopSdkMessenger::Detach() {
    // A loop that is no longer the current one is forgotten without following its pointer.
    if (m_loop && MainLoop::Current() == m_loop) m_loop->RemovePhaseHandler(m_handler);
    m_loop = nullptr;
    m_handler = 0;
}

}  // namespace plat
