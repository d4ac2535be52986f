#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Coroutine.h"

namespace plat {

class MainLoop;
struct FrameTime;

// Steps the routines of one main loop: once per frame in the Coroutines phase, and once more after
// rendering for those waiting for the end of the frame. A routine is started with an owner key (the
// component that runs it) and runs at once up to its first wait, as a routine started from a script
// does. Stopping a routine destroys its frame; a routine may stop itself or its owner's others.
// Main-thread only. The runner must not outlive its loop.
class CoroutineRunner {
public:
    explicit CoroutineRunner(MainLoop& loop);
    ~CoroutineRunner();
    CoroutineRunner(const CoroutineRunner&) = delete;
    CoroutineRunner& operator=(const CoroutineRunner&) = delete;

    // The most recently created runner still alive, or null.
    static CoroutineRunner* Current();

    // Answers the routine's id (> 0), also when it finished at once; 0 for an empty coroutine.
    int Start(const void* owner, Coroutine routine);
    // False when the id names no running routine.
    bool Stop(int id);
    // Every routine of the owner, children included.
    void StopAll(const void* owner);
    bool IsRunning(int id) const;
    int Count(const void* owner) const;
    int Count() const;

    // The loop's handlers call these; tests may too.
    void StepFrame(const FrameTime& time);
    void StepEndOfFrame(const FrameTime& time);

private:
    friend struct Coroutine::ChildAwaiter;
    struct Routine {
        int id;
        const void* owner;
        Coroutine::Handle handle;
        std::int64_t suspendFrame = 0;
        double readyAt = 0.0;  // game or real seconds, by wait kind
        bool stopped = false;
        bool running = false;
    };
    int StartChild(Coroutine::Handle handle);
    // Runs the routine up to its next wait; false when it has finished (and was freed).
    void Resume(Routine& routine);
    void Stamp(Routine& routine);
    bool Ready(const Routine& routine, const FrameTime& time) const;
    Routine* Find(int id) const;
    std::int64_t FrameNow() const;
    void Collect();

    MainLoop& m_loop;
    int m_handles[2] = {0, 0};
    int m_nextId = 1;
    std::vector<std::unique_ptr<Routine>> m_routines;
    std::vector<Routine*> m_running;  // the stack of routines being resumed
    CoroutineRunner* m_previous = nullptr;
};

}  // namespace plat
