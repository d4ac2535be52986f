#pragma once

#include <cstdint>
#include <string>

namespace KestrunSDKNS {

// A failed load of any ad kind, or a failed interstitial.
struct KestrunAdFailedInfo {
    std::string unitId;
    std::int32_t errorCode = 0;
    std::string errorMsg;

    template <class V>
    void JsonFields(V& v) {
        v("unitId", unitId);
        v("errorCode", errorCode);
        v("errorMsg", errorMsg);
    }
};

}  // namespace KestrunSDKNS
