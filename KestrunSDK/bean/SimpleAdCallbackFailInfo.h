#pragma once

#include <string>

namespace KestrunSDKNS {

// A rewarded video that failed to play; its code is a text.
struct SimpleAdCallbackFailInfo {
    std::string unitId;
    std::string code;
    std::string message;

    template <class V>
    void JsonFields(V& v) {
        v("unitId", unitId);
        v("code", code);
        v("message", message);
    }
};

}  // namespace KestrunSDKNS
