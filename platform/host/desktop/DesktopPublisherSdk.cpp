/*
 * Plays the publisher SDK on the desktop: static calls arrive by method name, are recorded, have
 * their arguments checked and are answered from the current settings. Simple queries return at
 * once; other results are scheduled on the messenger and reach the receiver object through
 * HostInterop::SendMessage, or a listener proxy in the consent class. Ads open a DesktopAdOverlay
 * whose callbacks produce the reward and close answers. Settings, the call record and the login
 * state are guarded by m_mutex, which is released before an answer is scheduled because answering
 * reads the settings again.
 */
#include "platform/host/desktop/DesktopPublisherSdk.h"

#include <fmt/format.h>

#include "platform/core/Log.h"
#include "platform/host/HostException.h"
#include "platform/host/desktop/DesktopAdOverlay.h"

namespace plat {

using nlohmann::ordered_json;

namespace {

// The argument at `index` of the type the method takes; a wrong signature fails as on a real host.
template <class T>
const T& Arg(const HostArgs& args, std::size_t index, const std::string& method) {
    if (index >= args.size()) throw HostException(fmt::format("{}: argument {} missing", method, index));
    // The match is exact, with no conversion: an int where a float is taken throws. The returned
    // reference points into `args` and is valid only as long as that vector is.
    const auto* v = std::get_if<T>(&args[index]);
    if (!v)
        throw HostException(fmt::format("{}: argument {} is a {}, not the type the method takes", method,
                                        index, HostTypeName(args[index])));
    return *v;
}

// The count must match exactly, so surplus arguments fail as well as missing ones.
void Arity(const HostArgs& args, std::size_t count, const std::string& method) {
    if (args.size() != count)
        throw HostException(fmt::format("{}: takes {} arguments, given {}", method, count, args.size()));
}

// The spelling must match exactly: "DEVICE" is accepted, "device" is refused.
bool KnownLoginType(const std::string& type) {
    return type == "DEVICE" || type == "FACEBOOK" || type == "GOOGLE_PLAY" || type == "GAME_CENTER";
}

}  // namespace

// The consent helper class: the consent flow answers through the proxies the game hands over.
class DesktopPublisherSdk::Consent : public HostClass {
public:
    // The SDK owns this object through m_consent, so a strong pointer back would form a cycle and
    // neither would be freed.
    explicit Consent(std::weak_ptr<DesktopPublisherSdk> sdk) : m_sdk(std::move(sdk)) {}

    HostValue CallStatic(const std::string& method, const HostArgs& args) override {
        // Holds the SDK alive for the length of the call.
        auto sdk = m_sdk.lock();
        if (!sdk) throw HostException("Consent helper without its SDK");
        {
            std::lock_guard lock(sdk->m_mutex);
            // Recorded before the arguments are checked, so failed calls show too. The prefix
            // tells these calls from the SDK's own, such as getUMPParameters, which both classes
            // have.
            sdk->m_calls.push_back({"consent." + method, args});
        }
        if (method == "setEuropean" || method == "setForceTesting" || method == "setDebugGeography") {
            Arity(args, 1, method);
            Arg<bool>(args, 0, method);
            return {};
        }
        if (method == "addTestDeviceHashedId") {
            Arity(args, 1, method);
            Arg<std::string>(args, 0, method);
            return {};
        }
        if (method == "getUMPParameters") return sdk->UmpParameters();
        if (method == "isPrivacyOptionsRequired") return false;
        if (method == "doInit" || method == "showPrivacyOptionsForm") {
            Arity(args, 2, method);
            // Only the type of the first argument is checked; the listener in the second must also
            // be non-null.
            Arg<HostObjectRef>(args, 0, method);
            HostObjectRef listener = Arg<HostObjectRef>(args, 1, method);
            if (!listener) throw HostException(method + ": no listener");
            const auto settings = sdk->settings();
            const float delay = settings.answerDelay;
            // Each closure holds its own reference to the listener, which keeps the proxy alive
            // until the delayed answer has run.
            auto answer = [listener](std::string m, HostArgs a) {
                return [listener, m = std::move(m), a = std::move(a)] { listener->Call(m, a); };
            };
            if (method == "doInit") {
                // One doInit schedules two answers with the same delay: the SDK start, then the
                // consent result.
                sdk->m_messenger.Schedule(delay, answer("onInitSDK", {}));
                // Only Fail counts as not gathered. Under other settings gathering succeeds, and
                // the player's choice is read from UmpParameters.
                if (settings.consent == DesktopSdkSettings::Consent::Fail)
                    sdk->m_messenger.Schedule(
                        delay, answer("onUMPGatherFailed",
                                      {std::int32_t{3}, std::string("consent could not be gathered")}));
                else
                    sdk->m_messenger.Schedule(delay, answer("onUMPGatherSuccess", {}));
            } else {
                sdk->m_messenger.Schedule(delay, answer("onSuccess", {}));
            }
            return {};
        }
        throw HostException("No static method '" + method + "' on the consent helper");
    }

private:
    std::weak_ptr<DesktopPublisherSdk> m_sdk;
};

DesktopPublisherSdk::DesktopPublisherSdk(std::string receiverObject)
    : m_receiver(std::move(receiverObject)) {}

// The overlay's callbacks capture `this`, and the overlay is not destroyed here, so they are
// cleared to keep a later close from reaching a dead SDK.
DesktopPublisherSdk::~DesktopPublisherSdk() {
    if (auto* overlay = m_overlay.get()) {
        overlay->onClosed = nullptr;
        overlay->onCompleted = nullptr;
    }
}

// Made on first request rather than in the constructor, because weak_from_this works only once a
// shared_ptr owns the SDK. Later requests get the same object.
std::shared_ptr<HostClass> DesktopPublisherSdk::ConsentClass() {
    if (!m_consent) m_consent = std::make_shared<Consent>(weak_from_this());
    return m_consent;
}

void DesktopPublisherSdk::SetSettings(const DesktopSdkSettings& settings) {
    std::lock_guard lock(m_mutex);
    m_settings = settings;
    // Switched under the same lock, so the stored settings and the messenger's delivery mode
    // change together.
    m_messenger.SetThreaded(settings.delivery == DesktopSdkSettings::Delivery::Thread);
}

// Hands out a copy, so a caller works on one consistent set even if the settings change meanwhile.
// It takes m_mutex itself, so callers here ask for it outside their own locked blocks.
DesktopSdkSettings DesktopPublisherSdk::settings() const {
    std::lock_guard lock(m_mutex);
    return m_settings;
}

std::vector<DesktopPublisherSdk::Call> DesktopPublisherSdk::Calls() const {
    std::lock_guard lock(m_mutex);
    return m_calls;
}

std::vector<std::string> DesktopPublisherSdk::CallNames() const {
    std::lock_guard lock(m_mutex);
    std::vector<std::string> names;
    for (const auto& c : m_calls) names.push_back(c.method);
    return names;
}

// Goes up at most once, since a repeated init returns before counting.
int DesktopPublisherSdk::InitReports() const {
    std::lock_guard lock(m_mutex);
    return m_initReports;
}

int DesktopPublisherSdk::ContractViolations() const {
    std::lock_guard lock(m_mutex);
    return m_violations;
}

// Logs and counts a breach of the expected call order but does not stop the call; the caller
// decides whether to go on.
void DesktopPublisherSdk::Violation(const std::string& what) {
    Log::Warning("Desktop SDK: {}", what);
    std::lock_guard lock(m_mutex);
    ++m_violations;
}

void DesktopPublisherSdk::AnswerText(const std::string& method, std::string text) {
    const float delay = settings().answerDelay;
    // The closure takes copies and no `this`, so it can run after the SDK is gone. SendMessage
    // passes the text on to the main loop, so a messenger thread may run it.
    std::string receiver = m_receiver;
    m_messenger.Schedule(delay, [receiver, method, text = std::move(text)] {
        HostInterop::Instance().SendMessage(receiver, method, text);
    });
}

void DesktopPublisherSdk::Answer(const std::string& method, const std::optional<ordered_json>& payload) {
    // Without a payload the message still carries a text, an empty one.
    AnswerText(method, payload ? payload->dump() : std::string());
}

// The unit id also stands in as placementId; the placement the game asked for is not part of the
// answer.
ordered_json DesktopPublisherSdk::AdInfo(const std::string& unitId) const {
    return {
        {"unitId", unitId},
        {"callbackInfo",
         {{"revenue", 0.0}, {"network", "desktop"}, {"placementId", unitId}, {"adsourceId", "desktop-1"}}}};
}

ordered_json DesktopPublisherSdk::Account() const {
    return {{"gameId", "desktop-game"},
            {"gameAccountId", m_accountId},
            {"saveGameId", "desktop-save"},
            {"saveId", std::int64_t{1}}};
}

// Fail turns off the three ad permissions and canRequestAds. Granted allows personalized ads and
// turns limited ones off; another setting gives the reverse, with canRequestAds true, personalized
// false and limited true.
std::string DesktopPublisherSdk::UmpParameters() const {
    const auto consent = settings().consent;
    const bool can = consent != DesktopSdkSettings::Consent::Fail;
    const bool personal = consent == DesktopSdkSettings::Consent::Granted;
    ordered_json j = {{"isEuropean", false},     {"isGDPR", false},
                      {"canRequestAds", can},    {"canShowPersonalizedGoogleAds", personal},
                      {"canShowGoogleAds", can}, {"canShowLimitedGoogleAds", can && !personal}};
    return j.dump();
}

HostValue DesktopPublisherSdk::CallStatic(const std::string& method, const HostArgs& args) {
    {
        // The lock ends before Dispatch, whose branches take m_mutex themselves. Recording comes
        // first, so calls that then throw are in the record too.
        std::lock_guard lock(m_mutex);
        m_calls.push_back({method, args});
    }
    return Dispatch(method, args);
}

// Matches the name against one branch after another. A branch checks its arguments before it acts,
// so a call with a wrong signature throws without changing state or scheduling an answer.
HostValue DesktopPublisherSdk::Dispatch(const std::string& method, const HostArgs& args) {
    auto noArgs = [&] { Arity(args, 0, method); };
    if (method == "setActivity") {
        Arity(args, 1, method);
        // A null reference passes the type check, so it is refused separately.
        if (!Arg<HostObjectRef>(args, 0, method)) throw HostException("setActivity: no activity");
        std::lock_guard lock(m_mutex);
        m_hasActivity = true;
        return {};
    }
    if (method == "init") {
        Arity(args, 1, method);
        const std::string text = Arg<std::string>(args, 0, method);
        bool again = false;
        bool activity = false;
        {
            std::lock_guard lock(m_mutex);
            // The old value is read and the flag set under one lock, so of two simultaneous calls
            // just one goes on. The arguments were checked earlier, so a malformed init does not
            // use up the single start.
            again = m_initCalled;
            activity = m_hasActivity;
            m_initCalled = true;
        }
        // Exactly one start report per run.
        if (again) {
            Violation("a second init is ignored");
            return {};
        }
        // A missing activity is counted as a violation, but the start continues.
        if (!activity) Violation("init before setActivity");
        DesktopSdkSettings s = settings();
        if (!s.Apply(text)) Log::Warning("Desktop SDK: some configuration entries were not understood");
        // Stored before the first answer, so a delay or delivery mode given in the configuration
        // already applies to sdkInitSuccess. Entries that were understood are kept even when Apply
        // reports a problem.
        SetSettings(s);
        {
            std::lock_guard lock(m_mutex);
            // Counts the report whether the start succeeds or fails, so onResume after a failed
            // start is no violation.
            ++m_initReports;
        }
        Answer("sdkInitSuccess",
               ordered_json{{"isSuccess", s.initSuccess},
                            {"msg", s.initSuccess ? "desktop sdk ready" : "desktop sdk failed"}});
        // Online configuration and attribution follow a successful start only; after a failed one
        // the game gets just sdkInitSuccess with isSuccess false.
        if (s.initSuccess) {
            Answer("onlineConfigComplete",
                   ordered_json{{"isSuccess", true},
                                {"data", ordered_json::array({{{"key", "desktop"}, {"value", "1"}}})}});
            if (s.attribution)
                Answer("setAttributionInfo", ordered_json{{"attrid", "desktop-install"},
                                                          {"network", "organic"},
                                                          {"campaign", ""},
                                                          {"adgroup", ""},
                                                          {"creative", ""}});
        }
        return {};
    }
    if (method == "onResume" || method == "onPause") {
        noArgs();
        if (InitReports() == 0) Violation(method + " before the start report");
        return {};
    }
    // Accepted without effect: after the type check, the trace left is the entry in the call
    // record.
    if (method == "log" || method == "logThirdEvent" || method == "logThirdEventWithCustomEvent") {
        Arity(args, 1, method);
        Arg<std::string>(args, 0, method);
        return {};
    }
    // Here setDebugGeography takes an int, while the consent class takes a bool under the same
    // name.
    if (method == "logThirdLevel" || method == "setDebugGeography" || method == "showOrReShowBanner") {
        Arity(args, 1, method);
        Arg<std::int32_t>(args, 0, method);
        return {};
    }
    if (method == "getStaticInfo") {
        noArgs();
        ordered_json j = {{"gameName", "desktop"},
                          {"pn", "desktop"},
                          {"appVersion", "1.0"},
                          {"deviceid", "desktop"},
                          {"platform", "linux"},
                          {"idfa", ""},
                          {"uid", ""},
                          {"sessionId", "1"},
                          {"idfv", ""},
                          {"android_id", ""},
                          {"band", "pc"},
                          {"model", "pc"},
                          {"deviceName", "desktop"},
                          {"systemVersion", "linux"},
                          {"network", "wifi"},
                          {"isVpn", 0},
                          {"isProxy", 0}};
        return j.dump();
    }
    if (method == "getUMPParameters") {
        noArgs();
        return UmpParameters();
    }
    if (method == "isPrivacyOptionsRequired" || method == "isWebAdReady") {
        noArgs();
        return false;
    }
    if (method == "showPrivacyOptionsForm") {
        noArgs();
        Answer("onShowPrivacyOptionsForm", ordered_json{{"code", 200}, {"msg", "privacy options shown"}});
        return {};
    }
    if (method == "setWebAdListener" || method == "hideBanner" || method == "removeBanner") {
        noArgs();
        return {};
    }
    if (method == "showUrl") {
        noArgs();
        // Sent as plain text, unlike the JSON payloads that go through Answer.
        AnswerText("onWebAdPlayFailed", "no web ad on the desktop");
        return {};
    }
    if (method == "showAppOpenWithTimeout") {
        Arity(args, 1, method);
        Arg<float>(args, 0, method);
        // The timeout passed in is only type-checked; the answer comes after the configured
        // answerDelay.
        Answer("onAppOpenAdTimeout", AdInfo("desktop_appopen"));
        return {};
    }
    if (method == "setBannerBackgroundColor") {
        Arity(args, 4, method);
        for (std::size_t i = 0; i < 4; ++i) Arg<float>(args, i, method);
        return {};
    }
    if (method == "hasReward" || method == "hasInterstitial") {
        Arity(args, 1, method);
        Arg<std::string>(args, 0, method);
        const auto s = settings();
        // While an overlay of either kind is open, neither ad type counts as ready. The placement
        // does not influence the result.
        return !m_overlay && (method == "hasReward" ? s.rewardFill : s.interstitialFill);
    }
    if (method == "showReward") {
        Arity(args, 1, method);
        ShowReward(Arg<std::string>(args, 0, method));
        return {};
    }
    if (method == "showInterstitial") {
        Arity(args, 1, method);
        ShowInterstitial(Arg<std::string>(args, 0, method));
        return {};
    }
    if (method == "getLoadingStatusSummary") {
        noArgs();
        const auto s = settings();
        // Reports the fill settings alone, so it can say "ready" while an overlay is open and
        // hasReward says false.
        ordered_json j = {{"rewarded", s.rewardFill ? "ready" : "empty"},
                          {"interstitial", s.interstitialFill ? "ready" : "empty"}};
        return j.dump();
    }
    if (method == "isLogin") {
        noArgs();
        std::lock_guard lock(m_mutex);
        return m_loggedIn;
    }
    if (method == "getGameAccountId") {
        noArgs();
        std::lock_guard lock(m_mutex);
        // Logged out reads as the text "0", not as an empty one.
        return m_loggedIn ? std::to_string(m_accountId) : std::string("0");
    }
    if (method == "getSessionToken") {
        noArgs();
        std::lock_guard lock(m_mutex);
        // Derived from the account id, so it equals the token sent with loginWithTypeAsyncSuccess.
        return m_loggedIn ? fmt::format("desk-{:x}", m_accountId * 2654435761LL) : std::string();
    }
    if (method == "logout") {
        noArgs();
        std::lock_guard lock(m_mutex);
        // Ends the login without an answer, whereas signOut also sends onSignOutSuccess. Both
        // leave m_loginType alone, so a later automatic login reports the last type used.
        m_loggedIn = false;
        return {};
    }
    if (method == "signOut") {
        noArgs();
        {
            std::lock_guard lock(m_mutex);
            m_loggedIn = false;
        }
        Answer("onSignOutSuccess", ordered_json{{"code", 0}, {"msg", "signed out"}});
        return {};
    }
    if (method == "uploadRoleLogin") {
        Arity(args, 4, method);
        for (std::size_t i = 0; i < 4; ++i) Arg<std::string>(args, i, method);
        return {};
    }
    // Shared by the login branches below: one setting decides whether they succeed, and they send
    // the same refusal if not.
    const bool loginOk = settings().loginSuccess;
    const ordered_json refused = {{"code", 401}, {"msg", "login refused by the desktop configuration"}};
    if (method == "autoLoginAsync" || method == "checkLoginAsync") {
        const bool autoLogin = method == "autoLoginAsync";
        if (autoLogin) {
            Arity(args, 1, method);
            Arg<bool>(args, 0, method);
        } else {
            noArgs();
        }
        // A refusal leaves the login state as it was, so a player already logged in stays so.
        if (!loginOk) {
            Answer(autoLogin ? "autoLoginFail" : "checkLoginFail", refused);
            return {};
        }
        ordered_json result = Account();
        {
            std::lock_guard lock(m_mutex);
            // checkLoginAsync logs the player in as well, not just autoLoginAsync; only the latter
            // adds isNew to its result.
            m_loggedIn = true;
            result["loginType"] = m_loginType;
        }
        if (autoLogin) result["isNew"] = false;
        Answer(autoLogin ? "autoLoginSuccess" : "checkLoginSuccess", result);
        return {};
    }
    if (method == "loginWithTypeAsync" || method == "bindWithTypeAsync" || method == "unbindWithTypeAsync") {
        Arity(args, 1, method);
        const std::string type = Arg<std::string>(args, 0, method);
        // The answer's name is built from the method, so a refused bind arrives as
        // "bindWithTypeAsyncFail".
        if (!loginOk || !KnownLoginType(type)) {
            Answer(method + "Fail", refused);
            return {};
        }
        if (method == "loginWithTypeAsync") {
            {
                std::lock_guard lock(m_mutex);
                m_loggedIn = true;
                m_loginType = type;
            }
            ordered_json result = {{"gameAccountId", m_accountId},
                                   {"saveGameId", "desktop-save"},
                                   {"saveId", std::int64_t{1}},
                                   {"loginType", type},
                                   {"sessionToken", fmt::format("desk-{:x}", m_accountId * 2654435761LL)},
                                   {"isNew", false}};
            Answer("loginWithTypeAsyncSuccess", result);
            return {};
        }
        // Bind and unbind keep no record of links and need no login. They differ in hasLinked,
        // true for bind and false for unbind, and in the answer's name.
        ordered_json result = Account();
        // The explicit array call makes this a list holding one object, where bare braces could be
        // read as another JSON shape.
        result["loginInfo"] = ordered_json::array({{{"platform", type},
                                                    {"hasLinked", method == "bindWithTypeAsync"},
                                                    {"uniqeId", "desktop-" + type},
                                                    {"iconUrl", ""},
                                                    {"nickName", "Player"}}});
        Answer(method + "Success", result);
        return {};
    }
    if (method == "getUserInfoAsync") {
        noArgs();
        ordered_json result = Account();
        result["loginInfo"] = ordered_json::array();
        Answer(loginOk ? "getUserInfoAsyncSuccess" : "getUserInfoAsyncFail", loginOk ? result : refused);
        return {};
    }
    if (method == "getBindTransferCode") {
        noArgs();
        Answer("getBindTransferCodeSuccess",
               ordered_json{{"gameId", "desktop-game"}, {"gameAccountId", m_accountId}});
        return {};
    }
    if (method == "generateTransferCode") {
        noArgs();
        std::string code;
        {
            std::lock_guard lock(m_mutex);
            // The account id times 7919, padded to at least eight hex digits: an id of 1 would
            // give 7919 = 0x1EEF and so "TC00001EEF". The same id yields the same code again.
            m_transferCode = fmt::format("TC{:08X}", static_cast<unsigned>(m_accountId * 7919));
            code = m_transferCode;
        }
        Answer("generateTransferCodeSuccess", ordered_json{{"transferCode", code}});
        return {};
    }
    if (method == "bindTransferCode") {
        Arity(args, 1, method);
        const std::string code = Arg<std::string>(args, 0, method);
        bool match = false;
        {
            std::lock_guard lock(m_mutex);
            // Until a code has been generated nothing matches, not even an empty input. A match
            // does not use the code up.
            match = !m_transferCode.empty() && code == m_transferCode;
        }
        if (match)
            Answer("bindTransferCodeSuccess",
                   ordered_json{{"gameId", "desktop-game"}, {"gameAccountId", m_accountId}});
        else
            Answer("bindTransferCodeFail", ordered_json{{"code", 404}, {"msg", "unknown transfer code"}});
        return {};
    }
    if (method == "shareFacebookAsync") {
        Arity(args, 2, method);
        Arg<std::string>(args, 0, method);
        Arg<HostBytes>(args, 1, method);
        Answer("shareFacebookAsyncFail", ordered_json{{"code", 501}, {"msg", "no sharing on the desktop"}});
        return {};
    }
    throw HostException("No static method '" + method + "' on the desktop SDK");
}

// The checks run in a fixed order: silent mode first, which sends no answer at all, then an ad
// already showing, then missing fill. Only after these does the overlay open.
void DesktopPublisherSdk::ShowReward(const std::string& placement) {
    const auto s = settings();
    if (s.rewardSilent) return;
    if (m_overlay) {
        Answer(
            "onRewardedVideoAdPlayFail",
            ordered_json{{"unitId", s.rewardUnit}, {"code", "-2"}, {"message", "an ad is already showing"}});
        return;
    }
    if (!s.rewardFill) {
        // The failure can be told in two ways, each with its own fields: a load failure has a
        // numeric errorCode and errorMsg, a playback failure a text code and message.
        if (s.rewardFailure == DesktopSdkSettings::RewardFailure::Load)
            Answer("onRewardedVideoAdLoadFailed",
                   ordered_json{{"unitId", s.rewardUnit}, {"errorCode", 204}, {"errorMsg", "no fill"}});
        else
            Answer("onRewardedVideoAdPlayFail",
                   ordered_json{{"unitId", s.rewardUnit}, {"code", "-1"}, {"message", "playback failed"}});
        return;
    }
    DesktopAdOverlay* overlay =
        DesktopAdOverlay::Open(DesktopAdOverlay::Kind::RewardedVideo, placement, s.rewardSeconds);
    m_overlay.Reset(overlay);
    const std::string unit = s.rewardUnit;
    // The unit is captured by value, so the answers name the unit this ad was opened with even if
    // the settings change while it plays.
    overlay->onCompleted = [this, unit] { Answer("onReward", AdInfo(unit)); };
    overlay->onClosed = [this, unit] {
        // Cleared before answering, so hasReward can be true again when the game hears of the
        // close. The loaded answer after it announces the next video. Closing early sends both,
        // but no onReward.
        m_overlay.Reset();
        Answer("onRewardedVideoAdPlayClosed", AdInfo(unit));
        Answer("onRewardedVideoAdLoaded", AdInfo(unit));
    };
    Answer("onRewardedVideoAdPlayStart", AdInfo(unit));
    // A preload of another unit failing in the background while this video plays.
    if (s.backgroundLoadFail)
        Answer(
            "onRewardedVideoAdLoadFailed",
            ordered_json{{"unitId", s.rewardUnit + "_preload"}, {"errorCode", 204}, {"errorMsg", "no fill"}});
}

// An ad already open and missing fill give the same failure here, unlike in ShowReward, and there
// is no silent mode.
void DesktopPublisherSdk::ShowInterstitial(const std::string& placement) {
    const auto s = settings();
    if (m_overlay || !s.interstitialFill) {
        Answer("onInterstitialAdPlayFail", ordered_json{{"unitId", s.interstitialUnit},
                                                        {"errorCode", 204},
                                                        {"errorMsg", "no interstitial ready"}});
        return;
    }
    DesktopAdOverlay* overlay =
        DesktopAdOverlay::Open(DesktopAdOverlay::Kind::Interstitial, placement, s.interstitialSkipSeconds);
    m_overlay.Reset(overlay);
    const std::string unit = s.interstitialUnit;
    // Closing is the one overlay event used: an interstitial earns nothing, and no loaded answer
    // follows.
    overlay->onClosed = [this, unit] {
        m_overlay.Reset();
        Answer("onInterstitialAdClose", AdInfo(unit));
    };
    Answer("onInterstitialAdShow", AdInfo(unit));
}

}  // namespace plat
