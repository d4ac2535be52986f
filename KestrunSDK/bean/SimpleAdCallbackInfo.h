#pragma once

#include <string>

#include "KestrunSDK/bean/CallbackInfo.h"

namespace KestrunSDKNS {

// An ad message of show, click, close, load or reward: the SDK's unit and what it says about the ad.
struct SimpleAdCallbackInfo {
    std::string unitId;
    CallbackInfo callbackInfo;

    template <class V>
    void JsonFields(V& v) {
        v("unitId", unitId);
        v("callbackInfo", callbackInfo);
    }
};

}  // namespace KestrunSDKNS
