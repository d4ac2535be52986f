#include "KestrunSDK/bridge/DesktopHost.h"

#include "KestrunSDK/KestrunSDK.h"
#include "KestrunSDK/KestrunSDKGoogleUMP.h"
#include "KestrunSDK/bridge/KestrunSDKBridgeAndroid.h"
#include "platform/core/MainLoop.h"

namespace KestrunSDKNS {

namespace {

std::shared_ptr<plat::DesktopPublisherSdk>& Installed() {
    static std::shared_ptr<plat::DesktopPublisherSdk> sdk;
    return sdk;
}

}  // namespace

std::shared_ptr<plat::DesktopPublisherSdk> DesktopHost::Install() {
    Uninstall();
    auto sdk = std::make_shared<plat::DesktopPublisherSdk>(KestrunSDK::ReceiverName);
    auto& interop = plat::HostInterop::Instance();
    interop.RegisterClass(KestrunSDKBridgeAndroid::ClassName, sdk);
    interop.RegisterClass(KestrunSDKGoogleUMP::className, sdk->ConsentClass());
    if (auto* loop = plat::MainLoop::Current()) sdk->messenger().Attach(*loop);
    Installed() = sdk;
    return sdk;
}

void DesktopHost::Uninstall() {
    auto& sdk = Installed();
    if (!sdk) return;
    auto& interop = plat::HostInterop::Instance();
    interop.UnregisterClass(KestrunSDKBridgeAndroid::ClassName);
    interop.UnregisterClass(KestrunSDKGoogleUMP::className);
    sdk->messenger().Detach();
    sdk.reset();
}

std::shared_ptr<plat::DesktopPublisherSdk> DesktopHost::Sdk() {
    return Installed();
}

}  // namespace KestrunSDKNS
