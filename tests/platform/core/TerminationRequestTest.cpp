// SIGTERM and SIGINT only raise the flag while the game's handlers are in; afterwards the handlers the
// process had before are back.
#include <gtest/gtest.h>

#include <csignal>

#include "platform/core/TerminationRequest.h"

namespace {

using plat::TerminationRequest;

void (*CurrentHandler(int signal))(int) {
    struct sigaction now {};
    sigaction(signal, nullptr, &now);
    return now.sa_handler;
}

TEST(TerminationRequest, ASignalRaisesTheFlagAndUninstallPutsBackThePreviousHandlers) {
    for (int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signal);
        const auto before = CurrentHandler(signal);
        TerminationRequest::Clear();
        TerminationRequest::Install();
        EXPECT_FALSE(TerminationRequest::Requested());
        std::raise(signal);  // would end the test process without the handler
        EXPECT_TRUE(TerminationRequest::Requested());
        TerminationRequest::Uninstall();
        EXPECT_EQ(CurrentHandler(signal), before);
        TerminationRequest::Clear();
        EXPECT_FALSE(TerminationRequest::Requested());
    }
}

}  // namespace
