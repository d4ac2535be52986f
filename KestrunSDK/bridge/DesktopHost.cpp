/*
 * Registers one DesktopPublisherSdk and its consent class in the host interop under the names the
 * Android bridge and the consent component use, so calls to those names land in desktop code.
 * Install also attaches the messenger and gives the ad overlay its word lookup; Uninstall undoes
 * all of this. Both work on the one shared pointer held by Installed, where null means nothing is
 * installed.
 */
#include "KestrunSDK/bridge/DesktopHost.h"

#include "KestrunSDK/KestrunSDK.h"
#include "KestrunSDK/KestrunSDKGoogleUMP.h"
#include "KestrunSDK/bridge/KestrunSDKBridgeAndroid.h"
#include "platform/core/MainLoop.h"
#include "platform/framework/ModuleRegistry.h"
#include "platform/framework/localization/LocalizationModule.h"
#include "platform/host/desktop/DesktopAdOverlay.h"

namespace KestrunSDKNS {

namespace {

std::shared_ptr<plat::DesktopPublisherSdk>& Installed() {
    static std::shared_ptr<plat::DesktopPublisherSdk> sdk;
    return sdk;
}

}  // namespace

std::shared_ptr<plat::DesktopPublisherSdk> DesktopHost::Install() {
    // Clears an earlier installation first, so its messenger is detached before the new one takes
    // over.
    Uninstall();
    auto sdk = std::make_shared<plat::DesktopPublisherSdk>(KestrunSDK::ReceiverName);
    auto& interop = plat::HostInterop::Instance();
    interop.RegisterClass(KestrunSDKBridgeAndroid::ClassName, sdk);
    interop.RegisterClass(KestrunSDKGoogleUMP::className, sdk->ConsentClass());
    // Attaching needs a current main loop, so create the loop before calling Install.
    if (auto* loop = plat::MainLoop::Current()) sdk->messenger().Attach(*loop);
    // The stand-in ad speaks the player's language: its words are in the game's dictionary.
    plat::DesktopAdOverlay::SetWords([](const std::string& key) {
        // Found, never made here: a run without the dictionary shows the overlay's own words.
        auto* registry = plat::ModuleRegistry::Current();
        // Looked up at each call and not captured, so the lookup follows a registry that appears
        // or goes away after Install.
        auto* localization = registry ? registry->Find<plat::LocalizationModule>() : nullptr;
        return localization && localization->HasRawString(key) ? localization->GetRawString(key)
                                                               : std::string{};
    });
    Installed() = sdk;
    return sdk;
}

void DesktopHost::Uninstall() {
    auto& sdk = Installed();
    // Makes a second call harmless, and lets Install call this when nothing was installed.
    if (!sdk) return;
    auto& interop = plat::HostInterop::Instance();
    interop.UnregisterClass(KestrunSDKBridgeAndroid::ClassName);
    interop.UnregisterClass(KestrunSDKGoogleUMP::className);
    sdk->messenger().Detach();
    plat::DesktopAdOverlay::SetWords(nullptr);
    // The name sdk refers to the stored pointer itself, so this empties Installed. A caller still
    // holding the pointer from Install keeps the object alive.
    sdk.reset();
}

std::shared_ptr<plat::DesktopPublisherSdk> DesktopHost::Sdk() {
    return Installed();
}

}  // namespace KestrunSDKNS
