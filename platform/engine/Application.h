#pragma once

#include <optional>

namespace plat {

// Whether the application runs in the foreground. The platform reports going to the background (the
// window minimised or losing the focus, the system's background notice) and coming back; the next frame's
// input step hands each change to every running component's OnApplicationPause.
class Application {
public:
    // From the platform's event pump (or a test); the last report before a frame wins.
    static void QueuePause(bool paused);
    static bool isPaused();
    // The change the frame delivers: the queued state when it differs from the current one.
    static std::optional<bool> TakePauseChange();
    // Back to running in the foreground with nothing queued (tests, shutdown).
    static void Reset();
};

}  // namespace plat
