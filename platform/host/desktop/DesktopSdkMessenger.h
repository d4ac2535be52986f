#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace plat {

class MainLoop;

// Runs the desktop SDK's answers after their delays: in sync delivery on the main thread (pumped each
// frame by the loop, in real time), in thread delivery on a worker thread of its own, as a native SDK
// answers from its threads.
class DesktopSdkMessenger {
public:
    DesktopSdkMessenger();
    ~DesktopSdkMessenger();
    DesktopSdkMessenger(const DesktopSdkMessenger&) = delete;
    DesktopSdkMessenger& operator=(const DesktopSdkMessenger&) = delete;

    void SetThreaded(bool threaded);
    bool Threaded() const;
    void Schedule(float delaySeconds, std::function<void()> action);
    // Sync delivery: runs what is due, `realElapsed` seconds after the last pump.
    void Pump(float realElapsed);
    // Pumps itself from the loop's main-thread phase; the handler is removed on destruction.
    void Attach(MainLoop& loop);
    void Detach();

private:
    struct Pending {
        double due;
        std::function<void()> action;
    };
    void Worker();
    double Now() const;

    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_threaded = false;
    bool m_stop = false;
    double m_syncClock = 0.0;
    std::vector<Pending> m_sync;
    std::vector<Pending> m_threadQueue;
    std::thread m_thread;
    MainLoop* m_loop = nullptr;
    int m_handler = 0;
};

}  // namespace plat
