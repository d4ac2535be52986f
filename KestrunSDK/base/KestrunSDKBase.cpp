/*
 * Implements the SDK layer's log, which prints only while debug is set, along with its delayed
 * call, second timestamps and blank test.
 */
#include "KestrunSDK/base/KestrunSDKBase.h"

#include "platform/core/Log.h"
#include "platform/core/MainLoop.h"

namespace KestrunSDKNS {

bool KestrunSDKBase::debug = false;
std::string KestrunSDKBase::prefix = "ss:";

void KestrunSDKBase::Log(const std::string& s) {
    if (debug) plat::Console::Log("{}{}", prefix, s);
}

void KestrunSDKBase::Log(const std::string& s, const std::exception& e) {
    if (debug) plat::Console::Log("{}{} {}", prefix, s, e.what());
}

plat::Coroutine KestrunSDKBase::DelayedCall(double time, std::function<void()> callBack, bool ignoreTimeScale) {
    if (time < 0.01) {
        co_await plat::NextFrame{};
    } else if (ignoreTimeScale) {
        // With start 100.0 and time 2.5 the callback runs at the first frame whose realTime is
        // 102.5 or more. Without a current main loop there is no clock, so the wait is skipped.
        auto* loop = plat::MainLoop::Current();
        const double start = loop ? loop->Time().realTime : 0.0;
        while (loop && start + time > loop->Time().realTime) co_await plat::NextFrame{};
    } else {
        co_await plat::WaitForSeconds{static_cast<float>(time)};
    }
    if (callBack) callBack();
}

std::int64_t KestrunSDKBase::NowTimestamp() {
    return ToTimestamp(plat::DateTime::UtcNow());
}

std::int64_t KestrunSDKBase::ToTimestamp(const plat::DateTime& value) {
    // Integer division drops the fraction towards zero: 1.9 s after the epoch gives 1, and 1.9 s
    // before it gives -1.
    return (value.Ticks() - plat::DateTime::UnixEpochTicks) / plat::TimeSpan::TicksPerSecond;
}

bool KestrunSDKBase::IsBlank(const std::string& s) {
    return s.find_first_not_of(" \t\r\n\v\f") == std::string::npos;
}

}  // namespace KestrunSDKNS
