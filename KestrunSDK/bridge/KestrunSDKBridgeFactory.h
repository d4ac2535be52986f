#pragma once

#include <memory>

#include "KestrunSDK/bridge/KestrunSDKBridge.h"

namespace KestrunSDKNS {

// The one bridge of the run, made the first time any facade asks.
class KestrunSDKBridgeFactory {
public:
    static KestrunSDKBridge* instance();
    static std::unique_ptr<KestrunSDKBridge> newBridge();
};

}  // namespace KestrunSDKNS
