#include "platform/core/TerminationRequest.h"

#include <csignal>

namespace plat {

namespace {

volatile std::sig_atomic_t g_requested = 0;

extern "C" void OnTerminationSignal(int) {
    g_requested = 1;
}

}  // namespace

void TerminationRequest::Install() {
    struct sigaction action {};
    action.sa_handler = OnTerminationSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

bool TerminationRequest::Requested() {
    return g_requested != 0;
}

void TerminationRequest::Clear() {
    g_requested = 0;
}

}  // namespace plat
