/*
 * Passes pause reports to the frame through one atomic slot that each new report overwrites.
 * Taking one empties the slot.
 */
#include "platform/engine/Application.h"

#include <atomic>

namespace plat {

namespace {
// -1 nothing queued, else the reported state (1 paused).
std::atomic<int> g_queued{-1};
bool g_paused = false;
}  // namespace

void Application::QueuePause(bool paused) {
    g_queued.store(paused ? 1 : 0);
}

bool Application::isPaused() {
    return g_paused;
}

std::optional<bool> Application::TakePauseChange() {
    const int queued = g_queued.exchange(-1);
    // From the foreground, a pause and a resume before one take leave 0, so nothing is reported.
    if (queued < 0 || (queued == 1) == g_paused) return std::nullopt;
    g_paused = queued == 1;
    return g_paused;
}

void Application::Reset() {
    g_queued.store(-1);
    g_paused = false;
}

}  // namespace plat
