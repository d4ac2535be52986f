/*
 * Declares the ad calls an adapter has to provide: listener setters, readiness queries, shows,
 * banner control and a loading summary. It holds no state, and a class must implement all the pure
 * virtual functions before it can be created. The readiness queries take no entry name, while the
 * shows do.
 */
#pragma once

#include <memory>
#include <string>

#include "KestrunSDK/BannerPos.h"
#include "KestrunSDK/KestrunSDKAdListeners.h"
#include "KestrunSDK/bridge/KestrunSDKBridge.h"

namespace KestrunSDKNS {

// The ad functions as the game sees them. Shows answer whether the request reached the SDK.
class AdapterInterface {
public:
    // Virtual so that deleting an adapter through this interface runs the derived destructor.
    virtual ~AdapterInterface() = default;
    virtual void SetKestrunSDKRewardedVideoListener(std::shared_ptr<KestrunSDKRewardedVideoListener> listener) = 0;
    virtual void SetKestrunSDKInterstitialAdListener(std::shared_ptr<KestrunSDKInterstitialAdListener> listener) = 0;
    virtual void SetKestrunSDKBannerAdListener(std::shared_ptr<KestrunSDKBannerAdListener> listener) = 0;
    virtual bool HasReward() = 0;
    virtual bool ShowReward(const std::string& adEntry) = 0;
    virtual bool HasInterstitial() = 0;
    virtual bool ShowInterstitial(const std::string& adEntry) = 0;
    virtual void ShowOrReShowBanner(BannerPos pos) = 0;
    virtual void HideBanner() = 0;
    virtual void RemoveBanner() = 0;
    virtual ParamMap GetLoadingStatusSummary() = 0;
};

}  // namespace KestrunSDKNS
