#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <string>

#include "platform/core/Coroutine.h"
#include "platform/core/DateTime.h"

namespace KestrunSDKNS {

// Small utilities of the SDK layer: its own debug log, a delayed call and timestamps.
class KestrunSDKBase {
public:
    static bool debug;
    static std::string prefix;

    static void Log(const std::string& s);
    static void Log(const std::string& s, const std::exception& e);

    // Calls `callBack` after `time` seconds: below 0.01 s at the next frame; on real time with
    // `ignoreTimeScale`, else on game time. Run it with StartCoroutine.
    static plat::Coroutine DelayedCall(double time, std::function<void()> callBack, bool ignoreTimeScale);

    // Whole seconds since 1970-01-01 00:00 UTC. 64 bits: nothing stored holds these, and 32 bits end in 2038.
    static std::int64_t NowTimestamp();
    static std::int64_t ToTimestamp(const plat::DateTime& value);

    // Absent, empty or only white space.
    static bool IsBlank(const std::string& s);
};

}  // namespace KestrunSDKNS
