#pragma once

#include <functional>
#include <memory>
#include <string>

#include "GameMain/Scripts/Managers/IAnalyticsClient.h"
#include "KestrunSDK/bean/AttributionInfo.h"
#include "KestrunSDK/bean/InitSuccessResult.h"
#include "platform/engine/Component.h"

// The game's one entry to rewarded videos and interstitials. A caller hands it a placement and a
// callback; the manager asks the SDK's ad facade and answers the callback exactly once: yes when the
// reward was earned (or the interstitial was shown), no otherwise - a close without reward, a failure of
// the ad the request is showing, a replaced request, a time-out, an SDK that failed to start or consent
// not gathered. Rewarded videos and interstitials each keep their own pending request. A scene
// singleton: the first instance is the static one, a later duplicate destroys its own object.
class TovikKestrunSDK : public plat::Component {
    PLAT_COMPONENT("TovikKestrunSDK")

public:
    using Callback = std::function<void(bool)>;
    // Real seconds a request may wait for its ad to start, and for a started ad to end.
    static constexpr double StartTimeoutSeconds = 15.0;
    static constexpr double PlayTimeoutSeconds = 180.0;
    static constexpr const char* NetworkName = "applovin";

    ~TovikKestrunSDK() override;
    static TovikKestrunSDK* instance() { return s_instance; }

    // Asks for a rewarded video for the placement `info`; the product arguments are not used.
    void ShowVideoAd(Callback watchAdCallBack, const std::string& info, const std::string& productName,
                     const std::string& productAdId);
    // Asks for an interstitial; its callback says whether it was shown.
    void ShowInterstitialAd(Callback watchAdCallBack, const std::string& info);

    // The SDK-ready and attribution handlers.
    void InitCallback(const KestrunSDKNS::InitSuccessResult& result);
    void AttationInfoCallback(const KestrunSDKNS::AttributionInfo& info);

    // True once the SDK has started successfully and the consent flow has allowed ads.
    bool AdsReady() const { return m_initSucceeded && m_consentAllowsAds; }
    bool HasPendingVideo() const { return static_cast<bool>(m_video.WatchAdCallBack); }
    bool HasPendingInterstitial() const { return static_cast<bool>(m_interstitial.WatchAdCallBack); }

    class TovikRewardListener;
    class TovikInterstitialListener;

    // Placement of the latest request, rewarded or interstitial; never cleared. The listener's analytics
    // events carry it.
    std::string adInfo;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct Pending {
        Callback WatchAdCallBack;  // the answer of the pending request; empty when nothing is pending
        std::string placement;
        std::string unitId;  // the unit the SDK started showing for this request
        bool started = false;
        double since = 0.0;  // real time of the request, then of the start
    };
    void Request(Pending& slot, IAnalyticsClient::AdType type, Callback callback, const std::string& info);
    // Whether an SDK message about `unitId` concerns the pending request of `slot`.
    static bool Concerns(const Pending& slot, const std::string& unitId);
    static bool EndsPlayback(const Pending& slot, const std::string& unitId);
    static void Answer(Pending& slot, bool value, const char* why);
    void CheckTimeout(Pending& slot, const char* kind);
    void SendAdEvent(IAnalyticsClient::AdAction action, IAnalyticsClient::AdType type,
                     const std::string& placement, const std::string& error = "");
    void StartConsent();
    static double Now();

    static TovikKestrunSDK* s_instance;
    Pending m_video;
    Pending m_interstitial;
    bool m_initSucceeded = false;
    bool m_consentAllowsAds = false;
    bool m_consentAsked = false;
};
