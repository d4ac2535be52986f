/*
 * Creates the Android bridge on the first instance() call; the function's static owns it, so
 * callers must not delete the pointer.
 */
#include "KestrunSDK/bridge/KestrunSDKBridgeFactory.h"

#include "KestrunSDK/bridge/KestrunSDKBridgeAndroid.h"

namespace KestrunSDKNS {

KestrunSDKBridge* KestrunSDKBridgeFactory::instance() {
    static std::unique_ptr<KestrunSDKBridge> bridge = newBridge();
    return bridge.get();
}

std::unique_ptr<KestrunSDKBridge> KestrunSDKBridgeFactory::newBridge() {
    return std::make_unique<KestrunSDKBridgeAndroid>();
}

}  // namespace KestrunSDKNS
