/*
 * Receives the SDK's messages by name and turns them into calls on ad listeners, account callbacks
 * or KestrunSDK. Invoke looks the name up in the table made by Handlers, and the entry found there
 * reads the payload, through Parse where a record is due, and passes the fields on. The entries
 * are built by the factories Simple, Failed, Account, Web and WebText, or written out in place
 * where none of them fits. Targets are looked up when the handler runs, so a listener may be set
 * or replaced at any time before, and an empty slot just ends the message there.
 */
#include "KestrunSDK/bridge/KestrunSDKCallback.h"

#include "KestrunSDK/AttributionHelper.h"
#include "KestrunSDK/BridgeAdapterInterface.h"
#include "KestrunSDK/KestrunSDK.h"
#include "KestrunSDK/KestrunSDKUserPayment.h"
#include "KestrunSDK/base/KestrunSDKBase.h"
#include "KestrunSDK/bean/InitSuccessResult.h"
#include "KestrunSDK/bean/KestrunAdFailedInfo.h"
#include "KestrunSDK/bean/OnlineConfigResult.h"
#include "KestrunSDK/bean/SimpleAdCallbackFailInfo.h"
#include "KestrunSDK/bean/SimpleAdCallbackInfo.h"
#include "platform/core/JsonFields.h"
#include "platform/core/Log.h"
#include "platform/core/MainLoop.h"
#include "platform/framework/setting/PlayerPrefs.h"

namespace KestrunSDKNS {

PLAT_REGISTER_COMPONENT(KestrunSDKCallback);

// Not an owner: Awake sets it and the destructor clears it, so it can be null and must be checked
// before use.
KestrunSDKCallback* KestrunSDKCallback::instance = nullptr;

namespace {

// A payload read into its record. The SDK sends a JSON object wherever a record is due: anything else is
// logged and the message dropped, so that a broken message neither answers a caller nor stores anything.
template <class T>
std::optional<T> Parse(const std::string& payload, const char* message) {
    T record;
    if (!plat::JsonRead(payload, record, message)) return std::nullopt;  // the reader logged why
    return record;
}

void LogAd(const std::string& name, const std::string& payload) {
    plat::Console::Log("KestrunSDKCallback {} {}", name, payload);
}

// Fetched anew for each message and returned as the interface type, because the slots are named by
// pointers to members of BridgeAdapterInterface.
BridgeAdapterInterface& Ads() {
    return *KestrunSDKAd::instance();
}

using Handler = std::function<void(const std::string&)>;

// Hands work to the main loop. The action runs after the delivering call has returned, so it must
// own what it uses; the callers therefore capture the payload by value. Without a main loop the
// message is logged and lost, not run in place.
void Queue(std::function<void()> action) {
    auto* loop = plat::MainLoop::Current();
    if (!loop) {
        plat::Log::Error("SDK message dropped: no main-thread queue");
        return;
    }
    loop->Post(std::move(action));
}

// Builds the handler for an ad message that carries a unit id and callback info. The slot says
// where the listener is kept and op which of its methods to call: with the banner slot and
// onAdClick, the handler reads the payload and calls onAdClick(unitId, callbackInfo) on the banner
// listener of that moment.
template <class Listener>
Handler Simple(const char* name, std::shared_ptr<Listener> BridgeAdapterInterface::*slot,
               void (Listener::*op)(const std::string&, const CallbackInfo&)) {
    return [name, slot, op](const std::string& payload) {
        LogAd(name, payload);
        auto info = Parse<SimpleAdCallbackInfo>(payload, name);
        if (!info) return;
        // The shared pointer is copied, so the listener stays alive through the call even if it
        // replaces itself in the slot meanwhile.
        if (auto listener = Ads().*slot) ((*listener).*op)(info->unitId, info->callbackInfo);
    };
}

// The counterpart of Simple for failures: the record holds a numeric error code and a text in
// place of the callback info.
template <class Listener>
Handler Failed(const char* name, std::shared_ptr<Listener> BridgeAdapterInterface::*slot,
               void (Listener::*op)(const std::string&, std::int32_t, const std::string&)) {
    return [name, slot, op](const std::string& payload) {
        LogAd(name, payload);
        auto info = Parse<KestrunAdFailedInfo>(payload, name);
        if (!info) return;
        if (auto listener = Ads().*slot) ((*listener).*op)(info->unitId, info->errorCode, info->errorMsg);
    };
}

// An account answer: queued, then read and handed to its slot on the main thread.
template <class Result, class Slot>
Handler Account(const char* name, Slot KestrunSDKUserPayment::*slot) {
    return [name, slot](const std::string& payload) {
        // The payload is copied into the action, since the reference is good only during the
        // delivering call. Reading it is left to the main thread as well.
        Queue([name, slot, payload] {
            auto record = Parse<Result>(payload, name);
            if (!record) return;
            // The slot is looked up when the action runs, not when the message came, so a callback
            // set in between is the one that gets the answer.
            auto& action = KestrunSDKUserPayment::instance()->*slot;
            // An unset callback drops the answer without a log line.
            if (action) action(*record);
        });
    };
}

// For web ad messages without content: the payload is neither read nor logged.
template <class Listener>
Handler Web(const char* name, void (Listener::*op)()) {
    return [name, op](const std::string&) {
        plat::Console::Log("KestrunSDKCallback {} - ", name);
        if (auto listener = Ads().kestrunSDKWebAdListener) ((*listener).*op)();
    };
}

// For web ad messages whose payload is plain text: it goes to the listener unparsed, so it need
// not be JSON.
template <class Listener>
Handler WebText(const char* name, void (Listener::*op)(const std::string&)) {
    return [name, op](const std::string& payload) {
        plat::Console::Log("KestrunSDKCallback {} - {}", name, payload);
        if (auto listener = Ads().kestrunSDKWebAdListener) ((*listener).*op)(payload);
    };
}

}  // namespace

KestrunSDKCallback::~KestrunSDKCallback() {
    // A newer receiver may have taken the pointer over in Awake; it must not be cleared when an
    // older one goes.
    if (instance == this) instance = nullptr;
}

// Maps each message name to its handler. The keys must match the names the SDK sends to the
// letter, and a name missing here falls through to the base component. The short aliases keep
// listener types apart from the slots, because several slots in BridgeAdapterInterface bear the
// same name as their listener type.
const std::map<std::string, KestrunSDKCallback::Handler, std::less<>>& KestrunSDKCallback::Handlers() {
    using B = BridgeAdapterInterface;
    using RV = KestrunSDKRewardedVideoListener;
    using IA = KestrunSDKInterstitialAdListener;
    using BA = KestrunSDKBannerAdListener;
    using AO = KestrunSDKAppOpenAdListener;
    using WA = KestrunSDKWebAdListener;
    using U = KestrunSDKUserPayment;
    // Built once, on the first call, and constant from then on. The transparent comparison lets
    // Invoke search with a string_view without making a string first.
    static const std::map<std::string, Handler, std::less<>> handlers = {
        {"sdkInitSuccess",
         [](const std::string& payload) {
             Queue([payload] {
                 plat::Console::Log("KestrunSDKCallback sdkInitSuccess {}", payload);
                 auto result = Parse<InitSuccessResult>(payload, "sdkInitSuccess");
                 if (!result) return;
                 // The SDK object may not exist when the queued action runs; the report is then
                 // dropped after being logged.
                 if (auto* sdk = KestrunSDK::instance()) sdk->initSuccess(*result);
             });
         }},
        {"setAttributionInfo",
         [](const std::string& payload) {
             Queue([payload] {
                 // Attribution identifies the install: log that it came, not what it holds.
                 plat::Console::Log("KestrunSDKCallback setAttributionInfo ({} characters)", payload.size());
                 // Only a readable record is kept: a broken one must not take the run's one delivery.
                 auto info = Parse<AttributionInfo>(payload, "setAttributionInfo");
                 if (!info) return;
                 // The raw payload is stored, not the record written out again, so fields that the
                 // record does not know are kept too. It is stored and saved before the helper
                 // gets the record, so the stored copy is in place whatever the helper's listener
                 // does.
                 plat::PlayerPrefs::SetString(AttributionHelper::PrefsKey, payload);
                 plat::PlayerPrefs::Save();
                 AttributionHelper::GetInstance().SetAttributionInfo(*info);
             });
         }},
        {"onShowPrivacyOptionsForm",
         [](const std::string& payload) {
             Queue([payload] {
                 plat::Console::Log("KestrunSDKCallback onShowPrivacyOptionsForm {}", payload);
                 auto state = Parse<State>(payload, "onShowPrivacyOptionsForm");
                 if (!state) return;
                 if (auto* sdk = KestrunSDK::instance()) sdk->CallbackShowPrivacyOptionsForm(*state);
             });
         }},
        {"onWebAdLoaded", Web("onWebAdLoaded", &WA::onWebAdLoaded)},
        {"onWebAdClose", Web("onWebAdClose", &WA::onWebAdClose)},
        {"onWebAdPlayStart", Web("onWebAdPlayStart", &WA::onWebAdPlayStart)},
        {"onWebAdLoadFailed", WebText("onWebAdLoadFailed", &WA::onWebAdLoadFailed)},
        {"onWebAdPlayFailed", WebText("onWebAdPlayFailed", &WA::onWebAdPlayFailed)},
        {"onWebAdReward", WebText("onWebAdReward", &WA::onWebAdReward)},
        {"onAdActive",
         [](const std::string& payload) {
             plat::Console::Log("KestrunSDKCallback onAdActive ----- {};", payload);
             // The payload is handed on as text; there is no record to read here.
             if (Ads().advertisingActiveListenter) Ads().advertisingActiveListenter(payload);
         }},
        {"onAdImpress", Simple("onAdImpress", &B::KestrunSDKBannerAdListener, &BA::onAdImpress)},
        {"onAdClick", Simple("onAdClick", &B::KestrunSDKBannerAdListener, &BA::onAdClick)},
        {"onAdLoaded", Simple("onAdLoaded", &B::KestrunSDKBannerAdListener, &BA::onAdLoaded)},
        {"onAdLoadFailed", Failed("onAdLoadFailed", &B::KestrunSDKBannerAdListener, &BA::onAdLoadFailed)},
        {"onAppOpenAdTimeout",
         [](const std::string& payload) {
             LogAd("onAppOpenAdTimeout", payload);
             auto info = Parse<SimpleAdCallbackInfo>(payload, "onAppOpenAdTimeout");
             if (!info) return;
             // Written out because this listener method takes the unit id alone, which does not
             // fit the signature Simple expects.
             if (auto listener = Ads().KestrunSDKAppOpenAdListener)
                 listener->onAppOpenAdTimeout(info->unitId);
         }},
        {"onAppOpenAdShow", Simple("onAppOpenAdShow", &B::KestrunSDKAppOpenAdListener, &AO::onAppOpenAdShow)},
        {"onAppOpenAdClose",
         Simple("onAppOpenAdClose", &B::KestrunSDKAppOpenAdListener, &AO::onAppOpenAdClose)},
        {"onAppOpenAdClick",
         Simple("onAppOpenAdClick", &B::KestrunSDKAppOpenAdListener, &AO::onAppOpenAdClick)},
        {"onAppOpenAdLoaded",
         Simple("onAppOpenAdLoaded", &B::KestrunSDKAppOpenAdListener, &AO::onAppOpenAdLoaded)},
        {"onAppOpenAdLoadFailed",
         Failed("onAppOpenAdLoadFailed", &B::KestrunSDKAppOpenAdListener, &AO::onAppOpenAdLoadFailed)},
        {"onAppOpenAdPlayFail", [](const std::string& payload) { LogAd("onAppOpenAdPlayFail", payload); }},
        {"onInterstitialAdShow",
         Simple("onInterstitialAdShow", &B::KestrunSDKInterstitialAdListener, &IA::onInterstitialAdShow)},
        {"onInterstitialAdClose",
         Simple("onInterstitialAdClose", &B::KestrunSDKInterstitialAdListener, &IA::onInterstitialAdClose)},
        {"onInterstitialAdClick",
         Simple("onInterstitialAdClick", &B::KestrunSDKInterstitialAdListener, &IA::onInterstitialAdClick)},
        {"onInterstitialAdLoaded",
         Simple("onInterstitialAdLoaded", &B::KestrunSDKInterstitialAdListener, &IA::onInterstitialAdLoaded)},
        {"onInterstitialAdLoadFailed",
         Failed("onInterstitialAdLoadFailed", &B::KestrunSDKInterstitialAdListener,
                &IA::onInterstitialAdLoadFailed)},
        {"onInterstitialAdPlayFail", Failed("onInterstitialAdPlayFail", &B::KestrunSDKInterstitialAdListener,
                                            &IA::onInterstitialAdPlayFail)},
        {"onRewardedVideoAdPlayStart",
         Simple("onRewardedVideoAdPlayStart", &B::KestrunSDKRewardedVideoListener,
                &RV::onRewardedVideoAdPlayStart)},
        {"onRewardedVideoAdPlayClosed",
         Simple("onRewardedVideoAdPlayClosed", &B::KestrunSDKRewardedVideoListener,
                &RV::onRewardedVideoAdPlayClosed)},
        {"onRewardedVideoAdPlayClicked",
         Simple("onRewardedVideoAdPlayClicked", &B::KestrunSDKRewardedVideoListener,
                &RV::onRewardedVideoAdPlayClicked)},
        {"onRewardedVideoAdLoaded", Simple("onRewardedVideoAdLoaded", &B::KestrunSDKRewardedVideoListener,
                                           &RV::onRewardedVideoAdLoaded)},
        {"onReward", Simple("onReward", &B::KestrunSDKRewardedVideoListener, &RV::onReward)},
        {"onRewardedVideoAdPlayFail",
         [](const std::string& payload) {
             LogAd("onRewardedVideoAdPlayFail", payload);
             auto info = Parse<SimpleAdCallbackFailInfo>(payload, "onRewardedVideoAdPlayFail");
             if (!info) return;
             // Written out because this failure reports its code as text, where Failed passes a
             // 32-bit number.
             if (auto listener = Ads().KestrunSDKRewardedVideoListener)
                 listener->onRewardedVideoAdPlayFail(info->unitId, info->code, info->message);
         }},
        {"onRewardedVideoAdLoadFailed",
         Failed("onRewardedVideoAdLoadFailed", &B::KestrunSDKRewardedVideoListener,
                &RV::onRewardedVideoAdLoadFailed)},
        {"autoLoginSuccess", Account<AutoLoginResult>("autoLoginSuccess", &U::autoLoginAsyncSuccess)},
        {"autoLoginFail", Account<State>("autoLoginFail", &U::autoLoginAsyncFail)},
        {"checkLoginSuccess", Account<CheckLoginResult>("checkLoginSuccess", &U::checkLoginAsyncSuccess)},
        {"checkLoginFail", Account<State>("checkLoginFail", &U::checkLoginAsyncFail)},
        {"loginWithTypeAsyncSuccess",
         Account<LoginResult>("loginWithTypeAsyncSuccess", &U::loginWithTypeAsyncSuccess)},
        {"loginWithTypeAsyncFail", Account<State>("loginWithTypeAsyncFail", &U::loginWithTypeAsyncFail)},
        {"bindWithTypeAsyncSuccess",
         Account<UserInfoResult>("bindWithTypeAsyncSuccess", &U::bindWithTypeAsyncSuccess)},
        {"bindWithTypeAsyncFail", Account<State>("bindWithTypeAsyncFail", &U::bindWithTypeAsyncFail)},
        {"unbindWithTypeAsyncSuccess",
         Account<UserInfoResult>("unbindWithTypeAsyncSuccess", &U::unbindWithTypeAsyncSuccess)},
        {"unbindWithTypeAsyncFail", Account<State>("unbindWithTypeAsyncFail", &U::unbindWithTypeAsyncFail)},
        {"getUserInfoAsyncSuccess",
         Account<UserInfoResult>("getUserInfoAsyncSuccess", &U::getUserInfoAsyncSuccess)},
        {"getUserInfoAsyncFail", Account<State>("getUserInfoAsyncFail", &U::getUserInfoAsyncFail)},
        {"getBindTransferCodeSuccess",
         Account<GetBindTransferCodeResult>("getBindTransferCodeSuccess", &U::getBindTransferCodeSuccess)},
        {"getBindTransferCodeFail", Account<State>("getBindTransferCodeFail", &U::getBindTransferCodeFail)},
        {"generateTransferCodeSuccess",
         Account<GenerateTransferCodeResult>("generateTransferCodeSuccess", &U::generateTransferCodeSuccess)},
        {"generateTransferCodeFail",
         Account<State>("generateTransferCodeFail", &U::generateTransferCodeFail)},
        {"bindTransferCodeSuccess",
         Account<BindTransferCodeResult>("bindTransferCodeSuccess", &U::bindTransferCodeSuccess)},
        {"bindTransferCodeFail", Account<State>("bindTransferCodeFail", &U::bindTransferCodeFail)},
        {"onSignOutSuccess", Account<SignOutResult>("onSignOutSuccess", &U::signOutSuccess)},
        {"onSignOutFailed", Account<State>("onSignOutFailed", &U::signOutFailed)},
        {"onlineConfigComplete",
         [](const std::string& payload) {
             // Handled directly in the delivering call, not queued, so fetchComplete runs on
             // whatever thread brought the message.
             plat::Console::Log("debug {}", payload);
             auto result = Parse<OnlineConfigResult>(payload, "onlineConfigComplete");
             if (!result) return;
             if (auto* sdk = KestrunSDK::instance()) sdk->fetchComplete(*result);
         }},
        {"shareFacebookAsyncSuccess",
         [](const std::string&) {
             // Success carries nothing that is used, so the payload is ignored and not captured.
             Queue([] {
                 if (auto* sdk = KestrunSDK::instance()) sdk->shareFacebookAsyncSuccess();
             });
         }},
        {"shareFacebookAsyncFail",
         [](const std::string& payload) {
             Queue([payload] {
                 auto state = Parse<State>(payload, "shareFacebookAsyncFail");
                 if (!state) return;
                 if (auto* sdk = KestrunSDK::instance()) sdk->shareFacebookAsyncFail(*state);
             });
         }},
    };
    return handlers;
}

// The names come out sorted, as the map keeps its keys in order, and are copies the caller may
// keep.
std::vector<std::string> KestrunSDKCallback::MessageNames() {
    std::vector<std::string> names;
    for (const auto& [name, handler] : Handlers()) names.push_back(name);
    return names;
}

void KestrunSDKCallback::Awake() {
    // With several receivers, the one that woke last holds the pointer.
    instance = this;
}

bool KestrunSDKCallback::Invoke(std::string_view method, const std::optional<std::string>& argument) {
    const auto& handlers = Handlers();
    auto it = handlers.find(method);
    // Names not in the table go to the base component, which decides on its own result.
    if (it == handlers.end()) return Component::Invoke(method, argument);
    // A message without an argument is handled as one with an empty payload.
    it->second(argument.value_or(std::string()));
    // True says that the name was known, not that something was done: a payload that could not be
    // read or an unset listener gives true as well.
    return true;
}

}  // namespace KestrunSDKNS
