/*
 * Runs coroutines as entries in a list, each holding an owner key, a frame handle and the moment
 * of its last suspension. A start resumes the routine at once. After that, two handlers registered
 * with the main loop resume it when its recorded wait is over. Awaiters write the wait into the
 * promise, Resume runs the frame and stamps the suspension, and Ready judges the stamp on later
 * frames. Stopped entries stay in the list until Collect removes them, because nested resumes keep
 * raw pointers to entries.
 */
#include "platform/core/CoroutineRunner.h"

#include <algorithm>
#include <climits>

#include "platform/core/FrameworkException.h"
#include "platform/core/MainLoop.h"

namespace plat {
namespace {
// Head of a chain of runners linked through m_previous; a new runner puts itself in front.
CoroutineRunner* g_current = nullptr;
}

void Coroutine::ChildAwaiter::await_suspend(Handle parent) {
    CoroutineRunner* runner = CoroutineRunner::Current();
    if (!runner) throw FrameworkException("A coroutine awaited a child outside a coroutine runner.");
    // The wait is recorded before the child starts, since the child runs at once inside StartChild
    // and its id is known only afterwards. The runner check comes first, so a throw there leaves
    // the child frame with its Coroutine object.
    parent.promise().wait = Wait{WaitKind::Child, 0.0, {}, 0};
    int id = runner->StartChild(child.Release());
    parent.promise().wait.child = id;
}

CoroutineRunner::CoroutineRunner(MainLoop& loop) : m_loop(loop) {
    m_previous = g_current;
    g_current = this;
    m_handles[0] = loop.AddPhaseHandler(FramePhase::Coroutines, "coroutines",
                                        [this](const FrameTime& t) { StepFrame(t); });
    // After everything else that renders.
    m_handles[1] = loop.AddPhaseHandler(
        FramePhase::Render, "end of frame", [this](const FrameTime& t) { StepEndOfFrame(t); }, INT_MAX);
}

CoroutineRunner::~CoroutineRunner() {
    // The handlers capture this, so they are removed before the frames they would step are
    // destroyed.
    m_loop.RemovePhaseHandler(m_handles[0]);
    m_loop.RemovePhaseHandler(m_handles[1]);
    for (auto& r : m_routines)
        if (r->handle) r->handle.destroy();
    if (g_current == this) g_current = m_previous;
}

CoroutineRunner* CoroutineRunner::Current() {
    return g_current;
}

std::int64_t CoroutineRunner::FrameNow() const {
    // Between frames, code belongs to the frame that is about to run.
    std::int64_t count = m_loop.Time().frameCount;
    // A routine suspended in frame 10 is stamped 10 and can resume in frame 11. Between frames
    // with the count at 10 the stamp is 9, so a frame numbered 10 may already resume it.
    return m_loop.InFrame() ? count : count - 1;
}

int CoroutineRunner::Start(const void* owner, Coroutine routine) {
    if (!routine.Valid()) return 0;
    auto made = std::make_unique<Routine>();
    made->id = m_nextId++;
    made->owner = owner;
    made->handle = routine.Release();
    // The reference stays good when m_routines grows during Resume, because the vector holds
    // pointers and the entry itself doesn't move.
    Routine& r = *made;
    m_routines.push_back(std::move(made));
    int id = r.id;
    Resume(r);
    if (m_running.empty()) Collect();
    return id;
}

int CoroutineRunner::StartChild(Coroutine::Handle handle) {
    if (m_running.empty())
        throw FrameworkException("A coroutine awaited a child outside a coroutine runner.");
    // The child takes the owner of the innermost running routine, which is the awaiting parent, so
    // StopAll on that owner reaches it too.
    const void* owner = m_running.back()->owner;
    auto made = std::make_unique<Routine>();
    made->id = m_nextId++;
    made->owner = owner;
    made->handle = handle;
    Routine& r = *made;
    m_routines.push_back(std::move(made));
    int id = r.id;
    Resume(r);
    return id;
}

void CoroutineRunner::Resume(Routine& r) {
    r.running = true;
    m_running.push_back(&r);
    // Clears the finished wait, so a suspension that records none is seen as None and resumes on
    // the next frame.
    r.handle.promise().wait = Coroutine::Wait{};
    r.handle.resume();
    m_running.pop_back();
    r.running = false;
    // Copied out before the frame is destroyed, because the promise lives inside the frame. An
    // exception from a child's first run is rethrown through StartChild into the parent's
    // co_await.
    std::exception_ptr error = r.handle.promise().error;
    if (r.handle.done() || r.stopped) {
        r.stopped = true;
        r.handle.destroy();
        r.handle = {};
    } else {
        Stamp(r);
    }
    if (error) {
        r.handle = {};
        std::rethrow_exception(error);
    }
}

void CoroutineRunner::Stamp(Routine& r) {
    // Deadlines count from the suspension: a wait of 0.5 seconds at game time 2.0 is ready at 2.5.
    r.suspendFrame = FrameNow();
    const Coroutine::Wait& w = r.handle.promise().wait;
    const FrameTime& t = m_loop.Time();
    if (w.kind == Coroutine::WaitKind::GameSeconds) r.readyAt = t.time + w.seconds;
    if (w.kind == Coroutine::WaitKind::RealSeconds) r.readyAt = t.realTime + w.seconds;
}

bool CoroutineRunner::Ready(const Routine& r, const FrameTime& time) const {
    // This test comes before the wait kinds, so even a wait of zero seconds lasts until a later
    // frame.
    if (time.frameCount <= r.suspendFrame) return false;
    const Coroutine::Wait& w = r.handle.promise().wait;
    switch (w.kind) {
        case Coroutine::WaitKind::None:
        case Coroutine::WaitKind::NextFrame:
            return true;
        case Coroutine::WaitKind::GameSeconds:
            return time.time >= r.readyAt;
        case Coroutine::WaitKind::RealSeconds:
            return time.realTime >= r.readyAt;
        case Coroutine::WaitKind::Until:
            return !w.until || w.until();
        case Coroutine::WaitKind::Child:
            return !IsRunning(w.child);
        case Coroutine::WaitKind::EndOfFrame:
            return false;
    }
    return false;
}

void CoroutineRunner::StepFrame(const FrameTime& time) {
    // Routines started during this pass wait for the next frame.
    std::vector<int> ids;
    ids.reserve(m_routines.size());
    for (auto& r : m_routines) ids.push_back(r->id);
    // Resuming can add or erase entries, so the pass walks a copy of the ids and looks each one up
    // again.
    for (int id : ids) {
        Routine* r = Find(id);
        if (!r || r->stopped || r->running) continue;
        if (r->handle.promise().wait.kind == Coroutine::WaitKind::EndOfFrame) continue;
        if (Ready(*r, time)) Resume(*r);
    }
    Collect();
}

void CoroutineRunner::StepEndOfFrame(const FrameTime& time) {
    std::vector<int> ids;
    for (auto& r : m_routines)
        if (r->handle && !r->stopped && r->handle.promise().wait.kind == Coroutine::WaitKind::EndOfFrame &&
            r->suspendFrame <= time.frameCount)
            ids.push_back(r->id);
    for (int id : ids) {
        Routine* r = Find(id);
        if (r && !r->stopped && !r->running) Resume(*r);
    }
    Collect();
}

bool CoroutineRunner::Stop(int id) {
    Routine* r = Find(id);
    if (!r || r->stopped) return false;
    // Marked before the frame is destroyed, so a second Stop for this id, even from a destructor
    // in that frame, answers false.
    r->stopped = true;
    // A routine that is running is freed when it next suspends.
    if (!r->running && r->handle) {
        r->handle.destroy();
        r->handle = {};
    }
    if (m_running.empty()) Collect();
    return true;
}

void CoroutineRunner::StopAll(const void* owner) {
    std::vector<int> ids;
    for (auto& r : m_routines)
        if (r->owner == owner && !r->stopped) ids.push_back(r->id);
    for (int id : ids) Stop(id);
}

CoroutineRunner::Routine* CoroutineRunner::Find(int id) const {
    for (auto& r : m_routines)
        if (r->id == id) return r.get();
    return nullptr;
}

bool CoroutineRunner::IsRunning(int id) const {
    Routine* r = Find(id);
    return r && !r->stopped;
}

int CoroutineRunner::Count(const void* owner) const {
    return static_cast<int>(std::count_if(m_routines.begin(), m_routines.end(),
                                          [&](const auto& r) { return r->owner == owner && !r->stopped; }));
}

int CoroutineRunner::Count() const {
    return static_cast<int>(
        std::count_if(m_routines.begin(), m_routines.end(), [](const auto& r) { return !r->stopped; }));
}

void CoroutineRunner::Collect() {
    m_routines.erase(std::remove_if(m_routines.begin(), m_routines.end(),
                                    [](const auto& r) { return r->stopped && !r->running; }),
                     m_routines.end());
}

}  // namespace plat
