/*
 * Routes SIGTERM and SIGINT to a handler that sets one process-wide flag, which stays set until
 * Clear.
 */
#include "platform/core/TerminationRequest.h"

#include <csignal>

namespace plat {

namespace {

// A volatile sig_atomic_t is a type a signal handler may portably write.
volatile std::sig_atomic_t g_requested = 0;
struct sigaction g_previousTerm {};
struct sigaction g_previousInt {};
bool g_installed = false;

extern "C" void OnTerminationSignal(int) {
    g_requested = 1;
}

}  // namespace

void TerminationRequest::Install() {
    // A second pass would save our own handler as the previous one, and Uninstall could no longer
    // restore the original.
    if (g_installed) return;
    struct sigaction action {};
    action.sa_handler = OnTerminationSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGTERM, &action, &g_previousTerm);
    sigaction(SIGINT, &action, &g_previousInt);
    g_installed = true;
}

void TerminationRequest::Uninstall() {
    if (!g_installed) return;
    sigaction(SIGTERM, &g_previousTerm, nullptr);
    sigaction(SIGINT, &g_previousInt, nullptr);
    g_installed = false;
}

bool TerminationRequest::Requested() {
    return g_requested != 0;
}

void TerminationRequest::Clear() {
    g_requested = 0;
}

}  // namespace plat
