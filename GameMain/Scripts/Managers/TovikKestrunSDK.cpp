/*
 * Carries rewarded-video and interstitial requests from a caller to the SDK and brings a yes or no
 * back. Request puts the caller's callback into a Pending slot, the SDK's listener messages move
 * that slot forward, Answer empties it, and Update ends a slot that has waited too long. The SDK's
 * handlers reach the manager through s_instance, which Awake sets and OnDestroy or the destructor
 * clears, so a message that comes later has no manager to touch. Ads are refused until
 * InitCallback has seen a success and the consent flow it starts has allowed them.
 */
#include "GameMain/Scripts/Managers/TovikKestrunSDK.h"

#include <nlohmann/json.hpp>

#include "GameMain/Scripts/Managers/GameAnalyticsManager.h"
#include "KestrunSDK/BridgeAdapterInterface.h"
#include "KestrunSDK/KestrunSDK.h"
#include "KestrunSDK/KestrunSDKGoogleUMP.h"
#include "KestrunSDK/KestrunSDKUserPayment.h"
#include "platform/core/Log.h"
#include "platform/core/MainLoop.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"

PLAT_REGISTER_COMPONENT(TovikKestrunSDK);

TovikKestrunSDK* TovikKestrunSDK::s_instance = nullptr;

using AdAction = IAnalyticsClient::AdAction;
using AdType = IAnalyticsClient::AdType;
using KestrunSDKNS::CallbackInfo;
using AdManager = TovikKestrunSDK;

// The rewarded-video messages of the SDK, on the manager's static instance.
class AdManager::TovikRewardListener : public KestrunSDKNS::KestrunSDKRewardedVideoListener {
public:
    void onRewardedVideoAdPlayStart(const std::string& unitId, const CallbackInfo&) override {
        auto* m = s_instance;
        if (!m) return;
        plat::Console::Log("reward video start, adEntry:{}, adInfo:{}", unitId, m->adInfo);
        // Only the first start of a pending request is recorded. It ties the slot to this unit and
        // restarts its clock, so the play limit counts from here and not from the request. A
        // repeated start message can not push the time-out back.
        if (m->m_video.WatchAdCallBack && !m->m_video.started) {
            m->m_video.started = true;
            m->m_video.unitId = unitId;
            m->m_video.since = Now();
        }
        m->SendAdEvent(AdAction::Show, AdType::RewardedVideo, m->adInfo);
    }
    void onRewardedVideoAdPlayFail(const std::string& unitId, const std::string& code,
                                   const std::string& message) override {
        auto* m = s_instance;
        if (!m) return;
        plat::Console::LogError("reward video play fail, adEntry:{}, code:{}, message: {}, adInfo:{}", unitId,
                                code, message, m->adInfo);
        // Concerns and not EndsPlayback, because a show can fail before any start was recorded,
        // and the caller must get its no then too.
        if (Concerns(m->m_video, unitId)) Answer(m->m_video, false, "play failed");
        m->SendAdEvent(AdAction::FailedShow, AdType::RewardedVideo, m->adInfo, IAnalyticsClient::NoAdUnknown);
    }
    void onRewardedVideoAdPlayClosed(const std::string& unitId, const CallbackInfo&) override {
        auto* m = s_instance;
        if (!m) return;
        plat::Console::Log("reward video close, unitId:{}, adInfo:{}", unitId, m->adInfo);
        // If onReward came first it has already emptied the slot, so this test is false and the
        // caller keeps its yes. A slot still pending at the close means that no reward was
        // reported, and the answer is no.
        if (EndsPlayback(m->m_video, unitId)) Answer(m->m_video, false, "closed without reward");
        m->SendAdEvent(AdAction::Undefined, AdType::RewardedVideo, m->adInfo);
    }
    void onRewardedVideoAdPlayClicked(const std::string& unitId, const CallbackInfo&) override {
        auto* m = s_instance;
        if (!m) return;
        plat::Console::Log("reward video click, adEntry:{}, adInfo:{}", unitId, m->adInfo);
        m->SendAdEvent(AdAction::Clicked, AdType::RewardedVideo, m->adInfo);
    }
    void onRewardedVideoAdLoaded(const std::string& unitId, const CallbackInfo&) override {
        auto* m = s_instance;
        if (!m) return;
        plat::Console::Log("reward video loaded, unitId:{}, adInfo:{}", unitId, m->adInfo);
        m->SendAdEvent(AdAction::Loaded, AdType::RewardedVideo, m->adInfo);
    }
    void onRewardedVideoAdLoadFailed(const std::string& unitId, std::int32_t errorCode,
                                     const std::string& errorMsg) override {
        auto* m = s_instance;
        if (!m) return;
        plat::Console::LogError("reward video load failed, unitId:{}, errorCode:{}, errorMsg:{}, adInfo:{}",
                                unitId, errorCode, errorMsg, m->adInfo);
        // Before the start, a failed load of any unit answers the waiting request. After it, only
        // a failure of the playing unit does, so a failed preload of another one leaves the video
        // running.
        if (Concerns(m->m_video, unitId)) Answer(m->m_video, false, "load failed");
        m->SendAdEvent(AdAction::Loaded, AdType::RewardedVideo, m->adInfo, IAnalyticsClient::NoAdUnknown);
    }
    void onReward(const std::string& unitId, const CallbackInfo&) override {
        auto* m = s_instance;
        if (!m) return;
        plat::Console::Log("give reward in onReward, unitId:{}, adInfo:{}", unitId, m->adInfo);
        // The yes is given here and not at the close, so the caller may be called while the ad is
        // still on screen. The close that follows finds an empty slot.
        if (EndsPlayback(m->m_video, unitId)) Answer(m->m_video, true, "reward earned");
        m->SendAdEvent(AdAction::RewardReceived, AdType::RewardedVideo, m->adInfo);
    }
};

// The interstitial's own messages answer the interstitial's own request.
class AdManager::TovikInterstitialListener : public KestrunSDKNS::KestrunSDKInterstitialAdListener {
public:
    void onInterstitialAdShow(const std::string& unitId, const CallbackInfo&) override {
        auto* m = s_instance;
        if (!m) return;
        plat::Console::Log("interstitial show, unitId:{}, adInfo:{}", unitId, m->m_interstitial.placement);
        // Same rule as for the rewarded video: the first start fixes the unit and restarts the
        // clock.
        if (m->m_interstitial.WatchAdCallBack && !m->m_interstitial.started) {
            m->m_interstitial.started = true;
            m->m_interstitial.unitId = unitId;
            m->m_interstitial.since = Now();
        }
        m->SendAdEvent(AdAction::Show, AdType::Interstitial, m->m_interstitial.placement);
    }
    void onInterstitialAdClose(const std::string& unitId, const CallbackInfo&) override {
        auto* m = s_instance;
        if (!m) return;
        plat::Console::Log("interstitial close, unitId:{}", unitId);
        // There is no reward to wait for, so closing the unit that started is what counts as
        // success.
        if (EndsPlayback(m->m_interstitial, unitId)) Answer(m->m_interstitial, true, "interstitial shown");
    }
    void onInterstitialAdClick(const std::string& unitId, const CallbackInfo&) override {
        auto* m = s_instance;
        if (!m) return;
        plat::Console::Log("interstitial click, unitId:{}", unitId);
        m->SendAdEvent(AdAction::Clicked, AdType::Interstitial, m->m_interstitial.placement);
    }
    void onInterstitialAdLoaded(const std::string& unitId, const CallbackInfo&) override {
        plat::Console::Log("interstitial loaded, unitId:{}", unitId);
    }
    void onInterstitialAdLoadFailed(const std::string& unitId, std::int32_t errorCode,
                                    const std::string& errorMsg) override {
        Failed("load", unitId, errorCode, errorMsg);
    }
    void onInterstitialAdPlayFail(const std::string& unitId, std::int32_t errorCode,
                                  const std::string& errorMsg) override {
        Failed("play", unitId, errorCode, errorMsg);
    }

private:
    // Shared by load and play failures, with `what` serving only the log text. A failure that does
    // not concern the pending request, such as a preload with nothing pending, is logged but sends
    // no event.
    static void Failed(const char* what, const std::string& unitId, std::int32_t errorCode,
                       const std::string& errorMsg) {
        auto* m = s_instance;
        if (!m) return;
        plat::Console::LogError("interstitial {} failed, unitId:{}, errorCode:{}, errorMsg:{}", what, unitId,
                                errorCode, errorMsg);
        if (!Concerns(m->m_interstitial, unitId)) return;
        // Answer resets the slot and its placement with it, and the callback may even fill it with
        // a new request, so the event needs a copy taken before.
        const std::string placement = m->m_interstitial.placement;
        Answer(m->m_interstitial, false, "interstitial failed");
        m->SendAdEvent(AdAction::FailedShow, AdType::Interstitial, placement, IAnalyticsClient::NoAdUnknown);
    }
};

// A duplicate that is destroyed must leave the first instance's pointer alone, hence the
// comparison.
TovikKestrunSDK::~TovikKestrunSDK() {
    if (s_instance == this) s_instance = nullptr;
}

// Falls back to the world's clock when no main loop is current. The time-outs subtract `since`
// from this reading, so each stamp in a slot must come from here as well.
double TovikKestrunSDK::Now() {
    auto* loop = plat::MainLoop::Current();
    return loop ? loop->Time().realTime : plat::World::Instance().time().realTime;
}

void TovikKestrunSDK::Awake() {
    if (s_instance && s_instance != this) {
        Destroy(gameObject());
        return;
    }
    s_instance = this;
    // Only an object without a parent is marked to survive scene loads; a child is left to the
    // fate of its parent.
    if (!gameObject()->transform()->parent()) plat::World::Instance().DontDestroyOnLoad(gameObject());
}

void TovikKestrunSDK::Start() {
    // A duplicate may still get here after Awake has asked for its destruction; it must not
    // register handlers a second time.
    if (s_instance != this) return;
    auto* sdk = KestrunSDKNS::KestrunSDK::instance();
    if (!sdk) {
        plat::Log::Error("No SDK facade in the scene: ads stay off");
        return;
    }
    // The handlers look up s_instance at call time instead of capturing this, so a call after the
    // manager has gone is dropped rather than reaching a dead object.
    sdk->SetAttributionInfoListener([](const KestrunSDKNS::AttributionInfo& info) {
        if (s_instance) s_instance->AttationInfoCallback(info);
    });
    sdk->setInitSuccessDelegate([](const KestrunSDKNS::InitSuccessResult& result) {
        if (s_instance) s_instance->InitCallback(result);
    });
    auto* ads = KestrunSDKNS::KestrunSDKAd::instance();
    ads->KestrunSDKRewardedVideoListener = std::make_shared<TovikRewardListener>();
    ads->KestrunSDKInterstitialAdListener = std::make_shared<TovikInterstitialListener>();
}

void TovikKestrunSDK::OnDestroy() {
    if (s_instance != this) return;
    // Going with the scene at shutdown: the callers may be gone too, so nobody is called.
    m_video = Pending{};
    m_interstitial = Pending{};
    s_instance = nullptr;
}

void TovikKestrunSDK::Update() {
    CheckTimeout(m_video, "rewarded video");
    CheckTimeout(m_interstitial, "interstitial");
}

// Ends a slot whose SDK message never came. A request made at 100.0 s with no start is answered no
// on the first update at or after 115.0 s. If its ad starts at 110.0 s, `since` becomes 110.0 and
// the limit 180 s, so the answer falls due at 290.0 s.
void TovikKestrunSDK::CheckTimeout(Pending& slot, const char* kind) {
    if (!slot.WatchAdCallBack) return;
    const double limit = slot.started ? PlayTimeoutSeconds : StartTimeoutSeconds;
    if (Now() - slot.since < limit) return;
    plat::Log::Warning("The {} for '{}' got no answer in {} s: answered no", kind, slot.placement, limit);
    Answer(slot, false, "timed out");
}

// With a request started on unit "a", a message for "b" gives false and one for "a" gives true;
// before the start both give true. An empty slot gives false whatever the unit.
bool TovikKestrunSDK::Concerns(const Pending& slot, const std::string& unitId) {
    if (!slot.WatchAdCallBack) return false;
    // Before its ad starts, the SDK answers a show it can not serve with a failure of its unit; once it
    // plays, only messages of that unit concern it (a background preload of another unit does not).
    return !slot.started || slot.unitId == unitId;
}

bool TovikKestrunSDK::EndsPlayback(const Pending& slot, const std::string& unitId) {
    // A reward or a close belongs to an ad that started: a late close of the previous ad must not answer
    // a request whose own ad has not started yet.
    return slot.WatchAdCallBack && slot.started && slot.unitId == unitId;
}

// The single way out for a pending request. On an empty slot it calls nobody, so several endings
// of one ad, say a reward and then a close, can not answer twice. The text in `why` goes only to
// the log.
void TovikKestrunSDK::Answer(Pending& slot, bool value, const char* why) {
    Callback callback = std::move(slot.WatchAdCallBack);
    // The slot is cleared before the call, because the callback may ask for the next ad at once;
    // clearing afterwards would wipe that new request. It also makes the moved-from function truly
    // empty, which the move alone does not promise.
    slot = Pending{};
    if (!callback) return;
    plat::Log::Debug("Ad request answered {} ({})", value ? "yes" : "no", why);
    // Answers are given from inside SDK messages and from Update, so an exception of the caller is
    // logged here instead of travelling up into them. Only types derived from std::exception are
    // caught.
    try {
        callback(value);
    } catch (const std::exception& e) {
        plat::Log::Error("An ad caller failed on its answer: {}", e.what());
    }
}

void TovikKestrunSDK::SendAdEvent(AdAction action, AdType type, const std::string& placement,
                                  const std::string& error) {
    // Without an analytics manager the event is dropped, and the ad flow goes on unchanged.
    if (auto* analytics = GameAnalyticsManager::Instance())
        analytics->Client().AdEvent(action, type, NetworkName, placement, error);
}

void TovikKestrunSDK::Request(Pending& slot, AdType type, Callback callback, const std::string& info) {
    SendAdEvent(AdAction::Request, type, info);
    // Whoever still waits is answered, not dropped.
    Answer(slot, false, "replaced by a newer request");
    adInfo = info;
    // Stored before the checks below, so that a refusal goes out through Answer like any other
    // ending. With an empty callback the ad is still asked for, but the slot counts as idle: no
    // start is recorded and no time-out runs.
    slot.WatchAdCallBack = std::move(callback);
    if (!AdsReady()) {
        plat::Log::Warning("Ad for '{}' refused: {}", info,
                           m_initSucceeded ? "consent has not allowed ads" : "the SDK has not started");
        SendAdEvent(AdAction::FailedShow, type, info, IAnalyticsClient::NoAdUnknown);
        Answer(slot, false, "refused");
        return;
    }
    // Placement and time are set before the SDK is asked, so a start or failure message arriving
    // during the call finds a complete slot and is not overwritten afterwards.
    slot.placement = info;
    slot.since = Now();
    auto* ads = KestrunSDKNS::KestrunSDKAd::instance();
    const bool sent = type == AdType::RewardedVideo ? ads->ShowReward(info) : ads->ShowInterstitial(info);
    // The caller gets its no at once instead of waiting for the start time-out. If a message has
    // already answered during the call, the slot is empty and Answer does nothing.
    if (!sent) {
        SendAdEvent(AdAction::FailedShow, type, info, IAnalyticsClient::NoAdUnknown);
        Answer(slot, false, "the SDK could not be asked");
    }
}

void TovikKestrunSDK::ShowVideoAd(Callback watchAdCallBack, const std::string& info, const std::string&,
                                  const std::string&) {
    Request(m_video, AdType::RewardedVideo, std::move(watchAdCallBack), info);
}

void TovikKestrunSDK::ShowInterstitialAd(Callback watchAdCallBack, const std::string& info) {
    Request(m_interstitial, AdType::Interstitial, std::move(watchAdCallBack), info);
}

// Success opens the first of the two gates in AdsReady and starts the consent flow for the second.
// The login that follows does not affect ads.
void TovikKestrunSDK::InitCallback(const KestrunSDKNS::InitSuccessResult& result) {
    plat::Console::Log("sdk init success  {} and test auto login", result.ToJson());
    if (!result.isSuccess) {
        plat::Log::Error("The SDK failed to start ({}): ads stay off until it starts", result.msg);
        m_initSucceeded = false;
        return;
    }
    m_initSucceeded = true;
    StartConsent();
    auto* sdk = KestrunSDKNS::KestrunSDK::instance();
    if (!sdk) return;
    sdk->UploadIntoGame("s1", "server1", "n1", "name1");
    KestrunSDKNS::KestrunSDKUserPayment::instance()->autoLoginAsync(
        true,
        [](const KestrunSDKNS::AutoLoginResult&) {
            // The account's ids stay out of the log.
            plat::Console::Log("autologin success");
            if (auto* facade = KestrunSDKNS::KestrunSDK::instance())
                facade->UploadRoleLogin("s2", "server2", "n2", "name2");
        },
        [](const KestrunSDKNS::State& state) {
            // Doubled braces print as single ones, and dump quotes and escapes the message, so the
            // logged part stays valid JSON whatever the message contains.
            plat::Console::Log("autologin fail {{\"code\":{},\"msg\":{}}}", state.code,
                               nlohmann::json(state.msg).dump());
        });
}

void TovikKestrunSDK::StartConsent() {
    if (m_consentAsked) return;
    // Set before the call and never reset, so a second success report does not start the consent
    // flow again, even after one that failed.
    m_consentAsked = true;
    KestrunSDKNS::KestrunSDKGoogleUMP::instance()->DoInit(
        [] { plat::Console::Log("consent flow started"); },
        [] {
            auto* m = s_instance;
            if (!m) return;
            // With exceptions switched off, malformed text gives a discarded value that is not an
            // object. That case and a missing key both end as false, so ads need an explicit true.
            auto params = nlohmann::json::parse(
                KestrunSDKNS::KestrunSDKGoogleUMP::instance()->GetUMPParameters(), nullptr, false);
            m->m_consentAllowsAds = params.is_object() ? params.value("canRequestAds", false) : false;
            plat::Log::Info("Consent gathered: ads {}", m->m_consentAllowsAds ? "allowed" : "not allowed");
        },
        [](int code, const std::string& msg) {
            // A failure withdraws the permission as well, so later requests are refused in
            // Request.
            if (auto* m = s_instance) m->m_consentAllowsAds = false;
            plat::Log::Error("Consent could not be gathered ({}: {}): no ads", code, msg);
        });
}

void TovikKestrunSDK::AttationInfoCallback(const KestrunSDKNS::AttributionInfo&) {
    // The attribution identifies the install: only that it came.
    plat::Console::Log("get Attribution  (received)");
}
