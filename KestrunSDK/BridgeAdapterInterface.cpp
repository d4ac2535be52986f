/*
 * Puts a single facade in front of the ad bridge and forwards each call to it by way of a guard.
 * Actions go through GuardCall and queries through GuardValue, both with the call's name, and
 * queries also pass a default value. The web ad listener is the one thing stored here before the
 * bridge is called.
 */
#include "KestrunSDK/BridgeAdapterInterface.h"

#include "KestrunSDK/base/SdkGuard.h"
#include "KestrunSDK/bridge/KestrunSDKBridgeFactory.h"

namespace KestrunSDKNS {

// The facade is built on the first call and asks the factory for its bridge only then. It is a
// static object, so callers must not delete the returned pointer.
BridgeAdapterInterface* KestrunSDKAd::instance() {
    static BridgeAdapterInterface facade(KestrunSDKBridgeFactory::instance());
    return &facade;
}

bool BridgeAdapterInterface::ShowReward(const std::string& adEntry) {
    // The result comes from the guard around the request and does not tell whether the ad was
    // watched to its end.
    return GuardCall("ShowReward", [&] { bridge->ShowReward(adEntry); });
}

bool BridgeAdapterInterface::HasReward(const std::string& adEntry) {
    // The false is the default given to the guard, so it reads as no ad being ready.
    return GuardValue("HasReward", false, [&] { return bridge->HasReward(adEntry); });
}

bool BridgeAdapterInterface::ShowInterstitial(const std::string& adEntry) {
    return GuardCall("ShowInterstitial", [&] { bridge->ShowInterstitial(adEntry); });
}

bool BridgeAdapterInterface::HasInterstitial(const std::string& adEntry) {
    return GuardValue("HasInterstitial", false, [&] { return bridge->HasInterstitial(adEntry); });
}

void BridgeAdapterInterface::ShowAppOpenWithTimeout(float timeout) {
    // A null bridge ends the call here, before the guard is entered.
    if (bridge) GuardCall("ShowAppOpenWithTimeout", [&] { bridge->ShowAppOpenWithTimeout(timeout); });
}

void BridgeAdapterInterface::ShowOrReShowBanner(BannerPos pos) {
    GuardCall("ShowOrReShowBanner", [&] { bridge->ShowOrReShowBanner(pos); });
}

void BridgeAdapterInterface::HideBanner() {
    GuardCall("HideBanner", [&] { bridge->HideBanner(); });
}

void BridgeAdapterInterface::RemoveBanner() {
    GuardCall("RemoveBanner", [&] { bridge->RemoveBanner(); });
}

void BridgeAdapterInterface::SetBannerBackgroundColor(float red, float green, float blue, float alpha) {
    GuardCall("SetBannerBackgroundColor", [&] { bridge->SetBannerBackgroundColor(red, green, blue, alpha); });
}

bool BridgeAdapterInterface::IsWebAdReady() {
    return GuardValue("IsWebAdReady", false, [&] { return bridge->IsWebAdReady(); });
}

void BridgeAdapterInterface::ShowUrl() {
    GuardCall("ShowUrl", [&] { bridge->ShowUrl(); });
}

ParamMap BridgeAdapterInterface::GetLoadingStatusSummary() {
    return GuardValue("GetLoadingStatusSummary", ParamMap(), [&] { return bridge->GetLoadingStatusSummary(); });
}

void BridgeAdapterInterface::SetkestrunSDKWebAdListener(std::shared_ptr<KestrunSDKWebAdListener> listener) {
    // Stored first because SetWebAdListener on the bridge takes no argument; the listener is
    // already in place when that call runs.
    kestrunSDKWebAdListener = std::move(listener);
    GuardCall("SetWebAdListener", [&] { bridge->SetWebAdListener(); });
}

}  // namespace KestrunSDKNS
