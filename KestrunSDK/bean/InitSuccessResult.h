/*
 * Converts the start report to and from JSON through one key list.
 */
#pragma once

#include <string>

#include "platform/core/JsonFields.h"

namespace KestrunSDKNS {

// The SDK's start report.
struct InitSuccessResult {
    // Starts as false, so a report that never sets the flag does not count as a success.
    bool isSuccess = false;
    std::string msg;

    static InitSuccessResult FromJson(const std::string& str) {
        InitSuccessResult r;
        plat::JsonRead(str, r, "InitSuccessResult");
        return r;
    }
    std::string ToJson() const { return plat::JsonWrite(*this); }

    template <class V>
    void JsonFields(V& v) {
        v("isSuccess", isSuccess);
        v("msg", msg);
    }
};

}  // namespace KestrunSDKNS
