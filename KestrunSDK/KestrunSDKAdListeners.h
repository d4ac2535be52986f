/*
 * Callback interfaces through which the game hears about ads, one for each ad kind. The game
 * derives from the one it needs and gives the ad facade a shared pointer to it. Apart from the
 * destructors the methods are pure virtual, so an implementation has to define even the events it
 * ignores, and a method added here stops existing implementations from compiling until they define
 * it. Except for web ads, events name the ad unit they concern.
 */
#pragma once

#include <cstdint>
#include <string>

#include "KestrunSDK/bean/CallbackInfo.h"

namespace KestrunSDKNS {

class KestrunSDKRewardedVideoListener {
public:
    virtual ~KestrunSDKRewardedVideoListener() = default;
    virtual void onRewardedVideoAdPlayStart(const std::string& unitId, const CallbackInfo& callbackInfo) = 0;
    // The code is a string here, while onRewardedVideoAdLoadFailed and the interstitial play
    // failure use a 32-bit integer. An override with the wrong type does not match and leaves the
    // class abstract.
    virtual void onRewardedVideoAdPlayFail(const std::string& unitId, const std::string& code,
                                           const std::string& message) = 0;
    virtual void onRewardedVideoAdPlayClosed(const std::string& unitId, const CallbackInfo& callbackInfo) = 0;
    virtual void onRewardedVideoAdPlayClicked(const std::string& unitId, const CallbackInfo& callbackInfo) = 0;
    virtual void onRewardedVideoAdLoaded(const std::string& unitId, const CallbackInfo& callbackInfo) = 0;
    virtual void onRewardedVideoAdLoadFailed(const std::string& unitId, std::int32_t errorCode,
                                             const std::string& errorMsg) = 0;
    // Separate from onRewardedVideoAdPlayClosed. Nothing in the interface fixes which of the two
    // comes first, so a handler should not rely on an order.
    virtual void onReward(const std::string& unitId, const CallbackInfo& callbackInfo) = 0;
};

class KestrunSDKInterstitialAdListener {
public:
    virtual ~KestrunSDKInterstitialAdListener() = default;
    virtual void onInterstitialAdShow(const std::string& unitId, const CallbackInfo& callbackInfo) = 0;
    virtual void onInterstitialAdClose(const std::string& unitId, const CallbackInfo& callbackInfo) = 0;
    virtual void onInterstitialAdClick(const std::string& unitId, const CallbackInfo& callbackInfo) = 0;
    virtual void onInterstitialAdLoaded(const std::string& unitId, const CallbackInfo& callbackInfo) = 0;
    virtual void onInterstitialAdLoadFailed(const std::string& unitId, std::int32_t errorCode,
                                            const std::string& errorMsg) = 0;
    virtual void onInterstitialAdPlayFail(const std::string& unitId, std::int32_t errorCode,
                                          const std::string& errorMsg) = 0;
};

// Has no close or play-failure event: after loading, a banner reports impressions and clicks.
class KestrunSDKBannerAdListener {
public:
    virtual ~KestrunSDKBannerAdListener() = default;
    virtual void onAdImpress(const std::string& unitId, const CallbackInfo& callbackInfo) = 0;
    virtual void onAdClick(const std::string& unitId, const CallbackInfo& callbackInfo) = 0;
    virtual void onAdLoaded(const std::string& unitId, const CallbackInfo& callbackInfo) = 0;
    virtual void onAdLoadFailed(const std::string& unitId, std::int32_t errorCode, const std::string& errorMsg) = 0;
};

class KestrunSDKAppOpenAdListener {
public:
    virtual ~KestrunSDKAppOpenAdListener() = default;
    // Carries the unit id alone, with neither the CallbackInfo of a show nor the error code of a
    // failed load.
    virtual void onAppOpenAdTimeout(const std::string& unitId) = 0;
    virtual void onAppOpenAdShow(const std::string& unitId, const CallbackInfo& callbackInfo) = 0;
    virtual void onAppOpenAdClose(const std::string& unitId, const CallbackInfo& callbackInfo) = 0;
    virtual void onAppOpenAdClick(const std::string& unitId, const CallbackInfo& callbackInfo) = 0;
    virtual void onAppOpenAdLoaded(const std::string& unitId, const CallbackInfo& callbackInfo) = 0;
    virtual void onAppOpenAdLoadFailed(const std::string& unitId, std::int32_t errorCode,
                                       const std::string& errorMsg) = 0;
};

// No method here names an ad unit, so a listener cannot tell units apart by the arguments.
// Failures bring a text without a code.
class KestrunSDKWebAdListener {
public:
    virtual ~KestrunSDKWebAdListener() = default;
    virtual void onWebAdLoaded() = 0;
    virtual void onWebAdLoadFailed(const std::string& errorMsg) = 0;
    virtual void onWebAdClose() = 0;
    virtual void onWebAdPlayStart() = 0;
    virtual void onWebAdPlayFailed(const std::string& errorMsg) = 0;
    // The reward arrives as a plain string, not as the CallbackInfo used by onReward.
    virtual void onWebAdReward(const std::string& msg) = 0;
};

}  // namespace KestrunSDKNS
