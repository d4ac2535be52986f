#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace plat {

// What one frame hands to everything it updates.
struct FrameTime {
    float elapsed = 0.0f;         // game seconds of this frame (scaled by the time scale, may be 0)
    float realElapsed = 0.0f;     // real seconds of this frame (unscaled)
    double time = 0.0;            // game seconds since start
    double realTime = 0.0;        // real seconds since start
    std::int64_t frameCount = 0;  // frames completed before this one
    float timeScale = 1.0f;
};

// The fixed order of a frame. Everything that runs per frame registers into one phase.
enum class FramePhase : int {
    MainThreadQueue = 0,  // actions handed over from other threads
    Input = 1,            // pointer and keys polled and routed (UI first)
    FixedUpdate = 2,      // physics steps for the game time that passed; callbacks delivered after each step
    Modules = 3,  // framework modules: events, resources, procedures, forms, entities, items, sound, data
    Update = 4,   // component Start and Update
    Coroutines = 5,
    Tweens = 6,  // tweens and delayed calls
    LateUpdate = 7,
    Destroy = 8,  // deferred destruction
    Render = 9,
    Count = 10
};

// Runs frames. In virtual-clock mode (headless) every frame advances exactly `virtualStep` real seconds,
// as fast as the machine allows, so a run is reproducible from its seed and inputs.
class MainLoop {
public:
    enum class ClockMode { Real, Virtual };
    using PhaseHandler = std::function<void(const FrameTime&)>;

    explicit MainLoop(ClockMode mode = ClockMode::Virtual, float virtualStep = 1.0f / 60.0f);
    ~MainLoop();
    MainLoop(const MainLoop&) = delete;
    MainLoop& operator=(const MainLoop&) = delete;

    // The loop of this process (the most recently created one that is alive), or null.
    static MainLoop* Current();

    // Within a phase, handlers run by ascending `order`, then in registration order. Returns a handle.
    int AddPhaseHandler(FramePhase phase, std::string name, PhaseHandler handler, int order = 0);
    void RemovePhaseHandler(int handle);

    void Step();             // one frame
    int Run(int maxFrames);  // until quit or maxFrames frames (negative: no limit); answers the exit code
    void RequestQuit(int exitCode = 0);
    bool QuitRequested() const { return m_quit; }
    int ExitCode() const { return m_exitCode; }

    void SetTimeScale(float scale);  // 0 freezes game time; real time goes on
    float TimeScale() const { return m_timeScale; }
    ClockMode Mode() const { return m_mode; }
    const FrameTime& Time() const { return m_time; }
    // True while a frame's phases run (Time().frameCount is then the running frame's index).
    bool InFrame() const { return m_stepping; }
    // Real elapsed seconds per frame in virtual mode; a test may change it between frames (slow frames).
    float VirtualStep() const { return m_virtualStep; }
    void SetVirtualStep(float seconds) { m_virtualStep = seconds; }
    // In real-clock mode, the longest frame counted (a stall is not replayed as a huge step).
    void SetMaxRealStep(float seconds) { m_maxRealStep = seconds; }

    // Thread-safe: the action runs on the main thread at the start of the next frame, in order.
    void Post(std::function<void()> action);

private:
    struct Handler {
        int handle;
        int order;
        std::int64_t sequence;
        std::string name;
        PhaseHandler fn;
        bool removed = false;
    };
    float NextRealStep();
    void Insert(int phase, Handler handler);

    ClockMode m_mode;
    float m_virtualStep;
    float m_maxRealStep = 0.25f;
    float m_timeScale = 1.0f;
    bool m_quit = false;
    int m_exitCode = 0;
    int m_nextHandle = 1;
    std::int64_t m_sequence = 0;
    FrameTime m_time;
    double m_lastRealClock = -1.0;
    std::vector<Handler> m_phases[static_cast<int>(FramePhase::Count)];
    std::mutex m_queueMutex;
    std::vector<std::function<void()>> m_queue;
    MainLoop* m_previous = nullptr;
    bool m_stepping = false;
    std::vector<std::pair<int, Handler>> m_pending;  // added while a frame runs
};

}  // namespace plat
