#pragma once

#include <exception>
#include <utility>

#include "platform/core/Log.h"

namespace KestrunSDKNS {

// The facades' boundary: a failed host call (a missing method, a wrong answer) is logged and turned into a
// neutral result instead of reaching the game.
template <class F>
bool GuardCall(const char* operation, F&& call) {
    try {
        std::forward<F>(call)();
        return true;
    } catch (const std::exception& e) {
        plat::Log::Error("SDK call {} failed: {}", operation, e.what());
        return false;
    }
}

template <class R, class F>
R GuardValue(const char* operation, R fallback, F&& call) {
    try {
        return std::forward<F>(call)();
    } catch (const std::exception& e) {
        plat::Log::Error("SDK call {} failed: {}", operation, e.what());
        return fallback;
    }
}

}  // namespace KestrunSDKNS
