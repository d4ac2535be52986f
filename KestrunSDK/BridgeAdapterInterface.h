/*
 * Lets the game ask for ads and register for what happens to them. Requests are declared as
 * methods served through a raw bridge pointer, while events come back through public slots filled
 * by the setters and read through the getters. Setting a slot gives up the share of the listener
 * held before, so a slot has one listener at a time and a null one empties it. Nothing in this
 * header locks the slots.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "KestrunSDK/AdapterInterface.h"

namespace KestrunSDKNS {

// The ad facade: forwards show, readiness and banner requests to the bridge and holds one listener slot
// per ad kind, read by the receiver when an ad message arrives. A failed host call is logged here and
// answers false (not ready, not shown).
class BridgeAdapterInterface : public AdapterInterface {
public:
    // Only stores the pointer. The implicit destructor does not delete it, so the bridge must stay
    // alive as long as the facade is used.
    explicit BridgeAdapterInterface(KestrunSDKBridge* inputBridge) : bridge(inputBridge) {}

    KestrunSDKBridge* bridge;
    // Empty until set. Calling an empty std::function throws std::bad_function_call, so test it
    // before use.
    std::function<void(const std::string&)> advertisingActiveListenter;
    std::shared_ptr<KestrunSDKWebAdListener> kestrunSDKWebAdListener;
    // From here on the slots bear the same names as their types. Inside the class the bare name
    // means the member, so the type has to be written with its namespace.
    std::shared_ptr<KestrunSDKNS::KestrunSDKAppOpenAdListener> KestrunSDKAppOpenAdListener;
    std::shared_ptr<KestrunSDKNS::KestrunSDKBannerAdListener> KestrunSDKBannerAdListener;
    std::shared_ptr<KestrunSDKNS::KestrunSDKInterstitialAdListener> KestrunSDKInterstitialAdListener;
    std::shared_ptr<KestrunSDKNS::KestrunSDKRewardedVideoListener> KestrunSDKRewardedVideoListener;

    bool ShowReward(const std::string& adEntry) override;
    bool HasReward(const std::string& adEntry);
    // Takes the same path as the overload with an entry, so a change to that one reaches both.
    bool HasReward() override { return HasReward(""); }
    bool ShowInterstitial(const std::string& adEntry) override;
    bool HasInterstitial(const std::string& adEntry);
    bool HasInterstitial() override { return HasInterstitial(""); }
    void ShowAppOpenWithTimeout(float timeout);
    void ShowOrReShowBanner(BannerPos pos) override;
    void HideBanner() override;
    void RemoveBanner() override;
    void SetBannerBackgroundColor(float red, float green, float blue, float alpha);
    bool IsWebAdReady();
    void ShowUrl();
    ParamMap GetLoadingStatusSummary() override;

    void SetkestrunSDKWebAdListener(std::shared_ptr<KestrunSDKWebAdListener> listener);
    std::shared_ptr<KestrunSDKWebAdListener> getKestrunSDKWebAdListener() const { return kestrunSDKWebAdListener; }
    void SetKestrunSDKAppOpenAdListener(std::shared_ptr<KestrunSDKNS::KestrunSDKAppOpenAdListener> listener) {
        KestrunSDKAppOpenAdListener = std::move(listener);
    }
    void SetKestrunSDKBannerAdListener(std::shared_ptr<KestrunSDKNS::KestrunSDKBannerAdListener> listener) override {
        KestrunSDKBannerAdListener = std::move(listener);
    }
    void SetKestrunSDKInterstitialAdListener(
        std::shared_ptr<KestrunSDKNS::KestrunSDKInterstitialAdListener> listener) override {
        KestrunSDKInterstitialAdListener = std::move(listener);
    }
    void SetKestrunSDKRewardedVideoListener(
        std::shared_ptr<KestrunSDKNS::KestrunSDKRewardedVideoListener> listener) override {
        KestrunSDKRewardedVideoListener = std::move(listener);
    }
    // Returns a further share: the caller's listener stays alive even if the slot is replaced
    // while it is in use.
    std::shared_ptr<KestrunSDKNS::KestrunSDKAppOpenAdListener> GetKestrunSDKAppOpenAdListener() const {
        return KestrunSDKAppOpenAdListener;
    }
    std::shared_ptr<KestrunSDKNS::KestrunSDKBannerAdListener> GetKestrunSDKBannerAdListener() const {
        return KestrunSDKBannerAdListener;
    }
    std::shared_ptr<KestrunSDKNS::KestrunSDKInterstitialAdListener> GetKestrunSDKInterstitialAdListener() const {
        return KestrunSDKInterstitialAdListener;
    }
    std::shared_ptr<KestrunSDKNS::KestrunSDKRewardedVideoListener> GetKestrunSDKRewardedVideoListener() const {
        return KestrunSDKRewardedVideoListener;
    }
    void SetAdvertisingActiveListenter(std::function<void(const std::string&)> action) {
        advertisingActiveListenter = std::move(action);
    }
    // Returns a reference to the slot itself, not a copy. A later SetAdvertisingActiveListenter
    // changes what the holder sees, so copy it if it has to outlast a change.
    const std::function<void(const std::string&)>& GetAdvertisingActiveListenter() const {
        return advertisingActiveListenter;
    }
};

// The one ad facade of the run.
class KestrunSDKAd {
public:
    static BridgeAdapterInterface* instance();
};

}  // namespace KestrunSDKNS
