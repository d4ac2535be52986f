/*
 * A test panel over the SDK: a grid of buttons that run SDK operations, and a log area that shows
 * what was called and answered. Open builds the panel once; MakeButtons fills m_buttons, then
 * Build lays out one button for each entry. While enabled, the panel puts its own listeners into
 * the SDK's slots with TakeOver, and when disabled it puts the former ones back with GiveBack;
 * m_owning and m_replaced change together to keep the two in step. Outcomes end in log(), which
 * keeps a bounded list and redraws the text. Press runs the same actions by label, without a
 * touch.
 */
#include "KestrunSDK/demo/KestrunSDKDemo.h"

#include <nlohmann/json.hpp>

#include "KestrunSDK/AttributionHelper.h"
#include "KestrunSDK/BridgeAdapterInterface.h"
#include "KestrunSDK/KestrunSDK.h"
#include "KestrunSDK/KestrunSDKUserPayment.h"
#include "platform/core/JsonFields.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/World.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/GraphicRaycaster.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectMask2D.h"
#include "platform/engine/ui/Text.h"

namespace KestrunSDKNS {

PLAT_REGISTER_COMPONENT(KestrunSDKDemo);

// Open sets it and the close button clears it. It starts out true, so by itself it does not tell
// that a panel exists.
bool KestrunSDKDemo::onFront = true;

namespace {

// Takes whatever record type JsonWrite can handle.
std::string Json(const auto& record) {
    return plat::JsonWrite(record);
}

std::string StateJson(const State& s) {
    return Json(s);
}

// The sample picture of the image share: a 32 x 17 PNG, two bands of colour.
constexpr const char* SampleImageBase64 =
    "iVBORw0KGgoAAAANSUhEUgAAACAAAAARCAIAAAAzPjmrAAAAJElEQVR42mPQiDpBU8QwasGoBaMWnGD4cMKGpmjUglELhoAFAMZ9Z27A"
    "O4VX"
    "AAAAAElFTkSuQmCC";

// Collects six bits per character and emits a byte whenever eight are there. "TWFu" has the values
// 19, 22, 5 and 46: after the second, 19 * 64 + 22 = 1238 holds 12 bits, and 1238 >> 4 = 77 is the
// first byte; the next two characters complete 97 and 110, giving "Man".
std::vector<std::uint8_t> DecodeBase64(const std::string& text) {
    static const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::vector<std::uint8_t> bytes;
    std::uint32_t bits = 0;
    int count = 0;
    for (char c : text) {
        const auto at = alphabet.find(c);
        // Skipped characters add no bits. With "TQ==" 12 bits arrive, one byte goes out, and the 4
        // left over never reach eight, so they are dropped.
        if (at == std::string::npos) continue;  // padding and line breaks
        // Old bits simply shift out of the top: no more than 12 are needed at a time, and the mask
        // below removes those already emitted.
        bits = (bits << 6) | static_cast<std::uint32_t>(at);
        count += 6;
        if (count >= 8) {
            count -= 8;
            bytes.push_back(static_cast<std::uint8_t>((bits >> count) & 0xff));
        }
    }
    return bytes;
}

}  // namespace

// Writes each rewarded video event to the panel's log. It holds a plain pointer to the panel, so
// it must be out of the slot before the panel goes; GiveBack sees to that. The other listeners
// below follow the same pattern.
class KestrunSDKDemo::DemoRewardListener : public KestrunSDKRewardedVideoListener {
public:
    explicit DemoRewardListener(KestrunSDKDemo* d) : demo(d) {}
    void onRewardedVideoAdPlayStart(const std::string&, const CallbackInfo&) override {
        demo->log("reward video start");
    }
    void onRewardedVideoAdPlayFail(const std::string&, const std::string&, const std::string&) override {
        demo->log("reward video play fail");
    }
    void onRewardedVideoAdPlayClosed(const std::string&, const CallbackInfo&) override {
        demo->log("reward video close");
    }
    void onRewardedVideoAdPlayClicked(const std::string&, const CallbackInfo&) override {
        demo->log("reward video click");
    }
    void onRewardedVideoAdLoaded(const std::string&, const CallbackInfo&) override {
        demo->log("reward video loaded");
    }
    void onRewardedVideoAdLoadFailed(const std::string&, std::int32_t, const std::string&) override {
        demo->log("reward video load failed");
    }
    // The reward is reported on its own, apart from the close event, so a close alone does not
    // mean that a reward is due.
    void onReward(const std::string&, const CallbackInfo&) override { demo->log("give reward in onReward"); }
    KestrunSDKDemo* demo;
};

// The interstitial events for the log; load and play failures get separate lines, though neither
// shows the code or the text.
class KestrunSDKDemo::DemoInterListener : public KestrunSDKInterstitialAdListener {
public:
    explicit DemoInterListener(KestrunSDKDemo* d) : demo(d) {}
    void onInterstitialAdShow(const std::string&, const CallbackInfo&) override {
        demo->log("Interstitial ad show");
    }
    void onInterstitialAdClose(const std::string&, const CallbackInfo&) override {
        demo->log("Interstitial close");
    }
    void onInterstitialAdClick(const std::string&, const CallbackInfo&) override {
        demo->log("Interstitial ad click");
    }
    void onInterstitialAdLoaded(const std::string&, const CallbackInfo&) override {
        demo->log("Interstitial ad loaded");
    }
    void onInterstitialAdLoadFailed(const std::string&, std::int32_t, const std::string&) override {
        demo->log("Interstitial ad loaded failed");
    }
    void onInterstitialAdPlayFail(const std::string&, std::int32_t, const std::string&) override {
        demo->log("Interstitial ad play failed");
    }
    KestrunSDKDemo* demo;
};

// The banner events for the log. The unit id is left out, so lines from several banners look
// alike.
class KestrunSDKDemo::DemoBannerListener : public KestrunSDKBannerAdListener {
public:
    explicit DemoBannerListener(KestrunSDKDemo* d) : demo(d) {}
    void onAdImpress(const std::string&, const CallbackInfo&) override { demo->log("banner ad impression"); }
    void onAdClick(const std::string&, const CallbackInfo&) override { demo->log("banner ad click"); }
    void onAdLoaded(const std::string&, const CallbackInfo&) override { demo->log("banner ad loaded"); }
    void onAdLoadFailed(const std::string&, std::int32_t, const std::string&) override {
        demo->log("banner ad load failed");
    }
    KestrunSDKDemo* demo;
};

// The app-open events for the log; the timeout is the one that comes without callback info.
class KestrunSDKDemo::DemoAppOpenListener : public KestrunSDKAppOpenAdListener {
public:
    explicit DemoAppOpenListener(KestrunSDKDemo* d) : demo(d) {}
    void onAppOpenAdTimeout(const std::string&) override { demo->log("appopen ad timeout"); }
    void onAppOpenAdShow(const std::string&, const CallbackInfo&) override { demo->log("appopen ad show"); }
    void onAppOpenAdClose(const std::string&, const CallbackInfo&) override { demo->log("appopen ad close"); }
    void onAppOpenAdClick(const std::string&, const CallbackInfo&) override { demo->log("appopen ad click"); }
    void onAppOpenAdLoaded(const std::string&, const CallbackInfo&) override {
        demo->log("appopen ad loaded");
    }
    void onAppOpenAdLoadFailed(const std::string&, std::int32_t, const std::string&) override {
        demo->log("appopen ad load failed");
    }
    KestrunSDKDemo* demo;
};

// Put into its slot only when hasTestWeb is set. Unlike the other listeners it also logs the text
// that comes with a failure or a reward.
class KestrunSDKDemo::DemoWebAdListener : public KestrunSDKWebAdListener {
public:
    explicit DemoWebAdListener(KestrunSDKDemo* d) : demo(d) {}
    void onWebAdLoaded() override { demo->log("onWebAdLoaded - "); }
    void onWebAdLoadFailed(const std::string& e) override { demo->log("onWebAdLoadFailed - " + e); }
    void onWebAdClose() override { demo->log("onWebAdClose - "); }
    void onWebAdPlayStart() override { demo->log("onWebAdPlayStart - "); }
    void onWebAdPlayFailed(const std::string& e) override { demo->log("onWebAdPlayFailed - " + e); }
    void onWebAdReward(const std::string& m) override { demo->log("onWebAdReward - " + m); }
    KestrunSDKDemo* demo;
};

// Shows the panel, building it on the first call or when the former one has been destroyed. A
// closed panel is woken again with its log and buttons as they were.
KestrunSDKDemo* KestrunSDKDemo::Open() {
    // Held by handle: a closed panel is inactive, and finding by name sees only active objects.
    static plat::Handle<KestrunSDKDemo> panel;
    if (KestrunSDKDemo* existing = panel.get()) {
        // Waking the object leads to OnEnable, which takes the SDK's slots again.
        existing->gameObject()->SetActive(true);
        onFront = true;
        return existing;
    }
    plat::GameObject* root = plat::GameObject::Create(ObjectName, nullptr, true);
    plat::World::Instance().DontDestroyOnLoad(root);
    // Above the opener's 30500, so that an open panel lies over the button that opened it.
    root->AddComponent<plat::Canvas>()->SetSortingOrder(31000);
    root->AddComponent<plat::CanvasScaler>();
    root->AddComponent<plat::GraphicRaycaster>();
    auto* demo = root->AddComponent<KestrunSDKDemo>();
    // Before Build, which makes buttons only for the entries it finds; an entry added later could
    // be run by Press but would have no button.
    demo->MakeButtons();
    demo->Build();
    onFront = true;
    panel = demo;
    return demo;
}

// Makes a small button in the bottom left corner that opens the panel. It does not look for an
// earlier opener, so call it once: a second call would add a second button. It survives scene
// changes, as the panel does.
void KestrunSDKDemo::AddOpener() {
    plat::GameObject* root = plat::GameObject::Create("KestrunSDKDemoOpener", nullptr, true);
    plat::World::Instance().DontDestroyOnLoad(root);
    root->AddComponent<plat::Canvas>()->SetSortingOrder(30500);
    root->AddComponent<plat::CanvasScaler>();
    root->AddComponent<plat::GraphicRaycaster>();
    plat::GameObject* b = plat::GameObject::Create("OpenButton", root->transform(), true);
    auto* rt = b->rectTransform();
    // With both anchors on one corner, the position is an offset from that corner and the size is
    // absolute.
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({0, 0});
    rt->SetAnchoredPosition({50, 40});
    rt->SetSizeDelta({90, 50});
    auto* image = b->AddComponent<plat::Image>();
    image->color = plat::Color(0.35f, 0.2f, 0.55f, 0.9f);
    auto* button = b->AddComponent<plat::Button>();
    button->SetTargetGraphic(image);
    button->onClick.AddListener([] { Open(); });
    plat::GameObject* label = plat::GameObject::Create("Label", b->transform(), true);
    auto* lrt = label->rectTransform();
    // Anchors at opposite corners with a size delta of zero make the label exactly as large as its
    // button.
    lrt->SetAnchorMin({0, 0});
    lrt->SetAnchorMax({1, 1});
    lrt->SetSizeDelta({0, 0});
    auto* text = label->AddComponent<plat::Text>();
    text->SetText("SDK");
    text->SetFontSize(24);
    text->SetAlignment(plat::TextAlignment::Center);
    text->color = plat::Color::white();
    // Otherwise the label would catch the touch meant for the button beneath it.
    text->raycastTarget = false;
}

// Sends a line to the console and to the panel. Once there are more than maxLogsCount lines the
// oldest go first. It may be called before Build: the line is kept and shows up at the next
// refresh.
void KestrunSDKDemo::log(const std::string& s) {
    plat::Console::Log("{}", s);
    logs.push_back(s);
    while (static_cast<int>(logs.size()) > maxLogsCount) logs.erase(logs.begin());
    RefreshLog();
}

void KestrunSDKDemo::RefreshLog() {
    if (!m_logText) return;
    std::string text;
    // Newest first, since lines past the box are clipped and the latest should stay in view. After
    // "a" and then "b", the text shows "b", a row of stars, "a" and another row of stars.
    for (auto it = logs.rbegin(); it != logs.rend(); ++it) text += *it + "\n*************\n";
    m_logText->SetText(text);
}

// Runs the action of the first button with exactly this label, and returns false if there is none.
// Labels must therefore differ: a second button of the same name could not be reached from here.
bool KestrunSDKDemo::Press(const std::string& label) {
    for (auto& [name, action] : m_buttons) {
        if (name == label) {
            action();
            return true;
        }
    }
    return false;
}

void KestrunSDKDemo::Start() {
    // Set before taking over, and never cleared, so that each later enabling goes through
    // OnEnable.
    m_started = true;
    TakeOver();
    if (auto* sdk = KestrunSDK::instance())
        sdk->getRemoteConfigAsync(
            [this](const OnlineConfigResult& r) { log("get online config complete " + Json(r)); });
}

// Does nothing until Start has run, which makes the first take-over itself; later openings of the
// panel are handled here.
void KestrunSDKDemo::OnEnable() {
    if (m_started) TakeOver();
}

// Closing the panel ends here, so a hidden panel no longer receives the answers meant for the
// game.
void KestrunSDKDemo::OnDisable() {
    GiveBack();
}

void KestrunSDKDemo::TakeOver() {
    // A second take-over would save the panel's own listeners as the former ones, and the game's
    // would be lost.
    if (m_owning) return;
    m_owning = true;
    auto* sdk = KestrunSDK::instance();
    auto* ads = KestrunSDKAd::instance();
    // Saved before anything is replaced. The values are given by position and must follow the
    // order of the fields in Replaced. Without an SDK object the start delegate is saved as null.
    m_replaced = Replaced{
        sdk ? sdk->initSuccessDelegate : nullptr, AttributionHelper::GetInstance().attributionInfoDelegate,
        ads->advertisingActiveListenter,          ads->KestrunSDKRewardedVideoListener,
        ads->KestrunSDKInterstitialAdListener,    ads->KestrunSDKBannerAdListener,
        ads->KestrunSDKAppOpenAdListener,         ads->kestrunSDKWebAdListener};
    if (sdk) {
        sdk->SetAttributionInfoListener([this](const AttributionInfo& i) { AttationInfoCallback(i); });
        sdk->setInitSuccessDelegate([this](const InitSuccessResult& r) { InitCallback(r); });
    }
    // GiveBack and MakeButtons test the same flag; the three must agree, or the web slot would be
    // restored without having been replaced.
    if (hasTestWeb) ads->SetkestrunSDKWebAdListener(std::make_shared<DemoWebAdListener>(this));
    ads->SetKestrunSDKAppOpenAdListener(std::make_shared<DemoAppOpenListener>(this));
    ads->SetKestrunSDKRewardedVideoListener(std::make_shared<DemoRewardListener>(this));
    ads->SetKestrunSDKInterstitialAdListener(std::make_shared<DemoInterListener>(this));
    ads->SetKestrunSDKBannerAdListener(std::make_shared<DemoBannerListener>(this));
    // The panel answers an ad-active message by trying an app-open ad right away, in place of what
    // the game does on it.
    ads->SetAdvertisingActiveListenter([this](const std::string&) {
        log("try show appopen ad");
        KestrunSDKAd::instance()->ShowAppOpenWithTimeout(5);
    });
}

// The slots get back what they held before, so that the game's ads are answered again; the panel's
// listeners point at the panel and must not outlive it.
void KestrunSDKDemo::GiveBack() {
    // Without a take-over the saved set is empty, and writing it back would clear the game's own
    // listeners.
    if (!m_owning) return;
    m_owning = false;
    // Moved to a local and the member reset, so that the hidden panel keeps no hold on the game's
    // listeners. The restore does not look at what the slots contain now, so the game should not
    // set them while the panel is open: such a listener would be overwritten by the older one.
    Replaced previous = std::move(m_replaced);
    m_replaced = Replaced{};
    if (auto* sdk = KestrunSDK::instance())
        sdk->initSuccessDelegate = std::move(previous.initSuccessDelegate);
    AttributionHelper::GetInstance().attributionInfoDelegate = std::move(previous.attributionInfoDelegate);
    auto* ads = KestrunSDKAd::instance();
    ads->advertisingActiveListenter = std::move(previous.advertisingActiveListenter);
    ads->KestrunSDKRewardedVideoListener = std::move(previous.rewardedVideo);
    ads->KestrunSDKInterstitialAdListener = std::move(previous.interstitial);
    ads->KestrunSDKBannerAdListener = std::move(previous.banner);
    ads->KestrunSDKAppOpenAdListener = std::move(previous.appOpen);
    if (hasTestWeb) ads->kestrunSDKWebAdListener = std::move(previous.webAd);
}

// Runs a short login sequence as soon as the SDK reports its start: enter the game with sample
// values, log in automatically, and report a sample role only once the login has succeeded.
void KestrunSDKDemo::InitCallback(const InitSuccessResult& result) {
    log("sdk init success  " + Json(result) + " and test auto login");
    if (auto* sdk = KestrunSDK::instance()) sdk->UploadIntoGame("s1", "server1", "n1", "name1");
    KestrunSDKUserPayment::instance()->autoLoginAsync(
        true,
        [this](const AutoLoginResult&) {
            // The result is not written out, since it describes the account.
            log("autologin success (account details withheld)");
            if (auto* sdk = KestrunSDK::instance()) sdk->UploadRoleLogin("s2", "server2", "n2", "name2");
        },
        [this](const State& s) { log("autologin fail " + StateJson(s)); });
}

void KestrunSDKDemo::AttationInfoCallback(const AttributionInfo&) {
    // Only the arrival is noted; the record itself stays out of the log.
    log("get Attribution  (received)");
}

// Fills m_buttons in the order in which Build places them. The actions outlive this method, so
// they capture the ads and account pointers and the loop values by copy.
void KestrunSDKDemo::MakeButtons() {
    auto* ads = KestrunSDKAd::instance();
    auto* account = KestrunSDKUserPayment::instance();
    // A function rather than a pointer: the SDK object is looked up at each press, so it may
    // appear after the panel is built, and the actions must cope with null.
    auto sdk = [] { return KestrunSDK::instance(); };
    auto add = [this](std::string label, std::function<void()> action) {
        m_buttons.emplace_back(std::move(label), std::move(action));
    };
    // Makes a failure callback that logs the prefix followed by the state as JSON. The prefix is
    // copied into it, because the answer comes long after this call.
    auto fail = [this](std::string prefix) {
        return [this, prefix](const State& s) { log(prefix + StateJson(s)); };
    };
    add("GetUMPParameters", [this, sdk] {
        log("call get ump parameters");
        // Parsed without exceptions: with no SDK object or with unreadable text the result is not
        // an object, and the loop below then reports every key as False.
        auto j = nlohmann::json::parse(sdk() ? sdk()->GetUMPParameters() : "", nullptr, false);
        for (const char* key : {"isEuropean", "isGDPR", "canRequestAds", "canShowPersonalizedGoogleAds",
                                "canShowGoogleAds", "canShowLimitedGoogleAds"}) {
            // A key missing from the object reads as false too, so the log does not tell missing
            // from refused.
            const bool v = j.is_object() && j.value(key, false);
            log(std::string(key) + ": " + (v ? "True" : "False"));
        }
    });
    add("IsPrivacyOptionsRequired", [this, sdk] {
        log("call IsPrivacyOptionsRequired");
        // Without an SDK object this logs False rather than nothing.
        log(std::string("isRequired: ") + (sdk() && sdk()->IsPrivacyOptionsRequired() ? "True" : "False"));
    });
    add("ShowPrivacyOptionsForm", [this, sdk] {
        log("call show privacy options form");
        if (sdk())
            sdk()->ShowPrivacyOptionsForm([this](const State& s) {
                // Code 200 counts as success and others as failure: 200 with the message "ok" logs
                // "privacy options - success - 200 - ok".
                log(std::string(s.code == 200 ? "privacy options - success - "
                                              : "privacy options - failed - ") +
                    std::to_string(s.code) + " - " + s.msg);
            });
    });
    add("SetDebugGeography", [this, sdk] {
        log("call SetDebugGeography");
        if (sdk()) sdk()->SetDebugGeography(1);
    });
    add("logThirdEventWithCustomEvent", [this, sdk] {
        log("call logThirdEventWithCustomEvent");
        CustomEvent e;
        e.eventName = "eventName";
        // A list holding a pair that starts with a string becomes an object, here {"k1":"v1"}; the
        // revenue below becomes {"k2":0.1} in the same way.
        e.partnerParameter = nlohmann::ordered_json{{"k1", "v1"}};
        e.revenue = nlohmann::ordered_json{{"k2", 0.1}};
        if (sdk()) sdk()->logThirdEventWithCustomEvent(e);
    });
    // The web buttons appear only where TakeOver also installs the web listener, since the answers
    // would otherwise not reach the log.
    if (hasTestWeb) {
        add("isWebAdReady", [this, ads] {
            log(std::string("call is web ad ready: ") + (ads->IsWebAdReady() ? "True" : "False"));
        });
        add("ShowUrl", [this, ads] {
            log("call show url");
            ads->ShowUrl();
        });
    }
    add("showAppOpenAdWithTimeout", [this, ads] {
        log("call show appopen ad");
        ads->ShowAppOpenWithTimeout(5);
    });
    // Makes the four ad buttons once for each entry. The entry is added to the label, as in
    // "hasReward no_google", which keeps the labels distinct for Press.
    for (std::string entry : {"", "no_google"}) {
        const std::string suffix = entry.empty() ? "" : " " + entry;
        // The log words of the operations: a trailing space for the plain entry, the entry name otherwise.
        const std::string said = entry.empty() ? " " : suffix;
        add("hasReward" + suffix, [this, ads, entry, said] {
            log("call hasRewardedVideo" + said + (ads->HasReward(entry) ? "True" : "False"));
        });
        add("showRewardVideoAd" + suffix, [this, ads, entry, said] {
            log("call showRewardVideoAd" + said);
            ads->ShowReward(entry);
        });
        add("hasInterstitial" + suffix, [this, ads, entry, said] {
            log("call hasInterstitial" + said + (ads->HasInterstitial(entry) ? "True" : "False") + " ");
        });
        add("showInterstitialAd" + suffix, [this, ads, entry, said] {
            log("call showInterstitialAd" + said);
            ads->ShowInterstitial(entry);
        });
    }
    add("set banner background color", [this, ads] {
        log("set banner background color");
        ads->SetBannerBackgroundColor(0.5f, 0.2f, 0.8f, 1.0f);
    });
    const std::pair<const char*, BannerPos> banners[] = {
        {"showBannerAd top", BannerPos::TOP},
        {"showBannerAd bottom", BannerPos::BOTTOM},
        {"showBannerAd top safe", BannerPos::SAFE_TOP},
        {"showBannerAd bottom safe", BannerPos::SAFE_BOTTOM}};
    for (const auto& [label, pos] : banners) {
        // The log names only the edge: "showBannerAd top" and "showBannerAd top safe" write the
        // same line, although the positions passed on differ.
        const std::string line = std::string("call ") + (pos == BannerPos::TOP || pos == BannerPos::SAFE_TOP
                                                             ? "showBannerAd top"
                                                             : "showBannerAd bottom");
        // The position is copied under a new name, since it is a structured binding and belongs to
        // the loop; the login loops below do the same with the type.
        add(label, [this, ads, p = pos, line] {
            log(line);
            ads->ShowOrReShowBanner(p);
        });
    }
    add("hideBannerAd", [this, ads] {
        log("call dismissBannerAd ");
        ads->HideBanner();
    });
    add("removeBannerAd", [this, ads] {
        log("call dismissBannerAd ");
        ads->RemoveBanner();
    });
    add("testLog", [this, sdk] {
        log("call testLog ");
        ParamMap m;
        m.Add("paramA", "valueA");
        m.Add("paramB", "valueB");
        // The map is a local passed by address, so it is good only until Log returns.
        if (sdk()) sdk()->Log("plexaLogTest", &m);
    });
    // Sends an event with sample parameters from a list of pairs. It writes nothing to the panel,
    // so these buttons leave no line of their own there.
    auto event = [sdk](const char* name, std::vector<std::pair<const char*, const char*>> pairs) {
        ParamMap m;
        for (auto& [k, v] : pairs) m.Add(k, v);
        if (sdk()) sdk()->Log(name, &m);
    };
    add("ad_load", [event] {
        event("ad_load", {{"mediationType", "xxx"}, {"unitId", "xxx"}, {"adtype", "xxx"}});
    });
    add("ad_load_fail", [event] {
        event("ad_load_fail", {{"mediationType", "xxx"},
                               {"unitId", "xxx"},
                               {"adtype", "xxx"},
                               {"code", "0"},
                               {"message", "xxx"}});
    });
    // The parameters that ad_show and ad_click have in common, written once.
    const std::vector<std::pair<const char*, const char*>> six = {
        {"network_firm_id", "xxx"}, {"network_placement_id", "xxx"}, {"mediationType", "xxx"},
        {"unitId", "xxx"},          {"adsource_id", "xxx"},          {"adtype", "xxx"}};
    add("ad_show", [event, six] {
        // A copy: the captured list is constant inside the action, and revenue must not remain in
        // it for the next press. The event goes out with seven parameters where ad_click sends
        // six.
        auto pairs = six;
        pairs.emplace_back("revenue", "0.1");
        event("ad_show", pairs);
    });
    add("ad_click", [event, six] { event("ad_click", six); });
    add("online", [this, sdk] {
        log("call online config");
        auto* s = sdk();
        // No SDK object, no result yet, a failed fetch and a result without data all end in the
        // same "null" line.
        if (s && s->onlineConfigResult && s->onlineConfigResult->isSuccess &&
            !s->onlineConfigResult->data.empty())
            log("get online config " + std::to_string(s->onlineConfigResult->data.size()));
        else
            log("get online config null");
    });
    add("print attribution info", [this, sdk] {
        // Only whether a record is held goes to the log.
        auto info = sdk() ? sdk()->GetAttributionInfo() : std::nullopt;
        log(info ? "info (attribution held, not shown)" : "info is null");
    });
    add("pring loadding status", [this, ads] {
        // Started as an object so that an empty summary prints as {} and not as null.
        nlohmann::ordered_json j = nlohmann::ordered_json::object();
        for (const auto& [k, v] : ads->GetLoadingStatusSummary()) j[k] = v;
        log("info " + j.dump());
    });
    add("pring statics info",
        [this, sdk] { log("info " + (sdk() ? sdk()->GetStaticInfo().toJson() : std::string("is null"))); });
    add("autologin", [this, account, fail] {
        account->autoLoginAsync(
            true, [this](const AutoLoginResult&) { log("autologin success"); }, fail("autologin fail "));
    });
    add("check login", [this, account, fail] {
        account->checkLoginAsync([this](const CheckLoginResult&) { log("check login success"); },
                                 fail("check login fail "));
    });
    // Label and type side by side; the three loops below share the table. They are separate so
    // that the grid shows the login buttons together, then those for binding, then those for
    // unbinding.
    const std::pair<const char*, LOGIN_TYPE> types[] = {
        {"device", LOGIN_TYPE::DEVICE},
        {"facebook", LOGIN_TYPE::FACEBOOK},
        {"google play or game center", LOGIN_TYPE::GOOGLE_PLAY}};
    for (const auto& [name, type] : types) {
        const std::string n = name;
        // The labels come from the table, for example "login with device", and Press needs them in
        // exactly that form.
        add("login with " + n, [this, account, fail, t = type] {
            account->loginWithTypeAsync(
                t, [this](const LoginResult& r) { log("login success " + r.loginType); },
                fail("login fail "));
        });
    }
    for (const auto& [name, type] : types) {
        const std::string n = name;
        add("bind with " + n, [this, account, fail, t = type] {
            account->bindWithTypeAsync(
                t, [this](const UserInfoResult&) { log("bind success"); }, fail("bind fail "));
        });
    }
    for (const auto& [name, type] : types) {
        const std::string n = name;
        add("unbind with " + n, [this, account, fail, t = type] {
            account->unbindWithTypeAsync(
                t, [this](const UserInfoResult&) { log("unbind success"); }, fail("unbind fail "));
        });
    }
    add("get accountid and token", [this, account] {
        log("gameAccountId is " + std::to_string(account->getGameAccountId()));
        // The token is a secret: only whether one is held.
        log(account->getSessionToken().empty() ? "no session token held" : "a session token is held");
    });
    add("get user info", [this, account, fail] {
        log("gameAccountId is " + std::to_string(account->getGameAccountId()));
        account->getUserInfoAsync(
            [this](const UserInfoResult& r) {
                // Only the number of linked logins is shown, not which ones they are.
                log("get user info success " + std::to_string(r.loginInfo.size()) + " linked");
            },
            fail("get user info fail "));
    });
    // Takes no callbacks, so a press leaves no line in the panel; signOut next to it reports
    // success or failure.
    add("logout", [account] { account->Logout(); });
    add("signOut", [this, account, fail] {
        account->SignOut([this](const SignOutResult& r) { log("sign out success, " + Json(r)); },
                         fail("sign out failed, "));
    });
    add("get bind transfer code", [this, account, fail] {
        account->GetBindTransferCode(
            [this](const GetBindTransferCodeResult&) { log("get bind transfer code success"); },
            fail("get bind transfer code fail, "));
    });
    add("generate transfer code", [this, account, fail] {
        account->GenerateTransferCode(
            [this](const GenerateTransferCodeResult& r) {
                // Kept for the "bind transfer code" button, which has no other source: the code
                // obtained by "get bind transfer code" is not stored.
                transferCode = r.transferCode;
                // The code moves the account: never in the log.
                log("generate transfer code success");
            },
            fail("generate transfer code fail, "));
    });
    add("bind transfer code", [this, account, fail] {
        // Nothing has been generated in this panel yet, so there is no code to send; the press
        // passes without a log line.
        if (transferCode.empty()) return;
        account->BindTransferCode(
            transferCode, [this](const BindTransferCodeResult&) { log("bind transfer code success"); },
            fail("bind transfer code fail, "));
    });
    add("share facebook url", [this, sdk] {
        log("share facebook url");
        // Shares a link with an empty image; the button below does the reverse, with picture bytes
        // and an empty link.
        if (sdk())
            sdk()->shareFacebook(
                "https://example.org/varnel", {},
                [this](const std::string& s) { log("shareFacebook success " + s); },
                [this](const State& s) { log("shareFacebook  fail " + StateJson(s)); });
    });
    add("share facebook image", [this, sdk] {
        const std::string base64 = SampleImageBase64;
        // Decoded at each press. The log then gives both lengths, which allows a check that the
        // picture came through whole: four characters stand for three bytes, less the padding.
        const std::vector<std::uint8_t> png = DecodeBase64(base64);
        log("share facebook image bytes-length:" + std::to_string(png.size()) +
            "; base64String-length: " + std::to_string(base64.size()));
        if (sdk())
            sdk()->shareFacebook(
                "", png, [this](const std::string& s) { log("shareFacebook success " + s); },
                [this](const State& s) { log("shareFacebook  fail " + StateJson(s)); });
    });
}

// Builds the visible tree under the panel: background, log box, button grid and close button. It
// reads m_buttons once, so MakeButtons must have run.
void KestrunSDKDemo::Build() {
    plat::Transform* root = gameObject()->transform();
    // With equal anchors the size is absolute; with anchors apart it is added to the stretched
    // size, so {0, 0} fills the area and negative values leave a margin.
    auto place = [](plat::GameObject* o, plat::Vector2 min, plat::Vector2 max, plat::Vector2 pos,
                    plat::Vector2 size) {
        auto* rt = o->rectTransform();
        rt->SetAnchorMin(min);
        rt->SetAnchorMax(max);
        rt->SetAnchoredPosition(pos);
        rt->SetSizeDelta(size);
    };
    plat::GameObject* bg = plat::GameObject::Create("Background", root, true);
    place(bg, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    bg->AddComponent<plat::Image>()->color = plat::Color(0.08f, 0.08f, 0.1f, 0.97f);
    // The log keeps to the top of the screen: lines past its box are clipped.
    plat::GameObject* logArea = plat::GameObject::Create("LogArea", root, true);
    // Covers the top 22 percent of the height over the full width, less 10 units each way.
    place(logArea, {0, 0.78f}, {1, 1}, {0, 0}, {-10, -10});
    logArea->AddComponent<plat::Image>()->color = plat::Color(0.14f, 0.15f, 0.2f, 1.0f);
    logArea->AddComponent<plat::RectMask2D>();
    plat::GameObject* logObject = plat::GameObject::Create("Log", logArea->transform(), true);
    // 120 units narrower than the box and shifted 50 to the left, so that most of the free space
    // lies on the right, where the close button sits.
    place(logObject, {0, 0}, {1, 1}, {-50, 0}, {-120, -10});
    // From here on RefreshLog has a text to write to.
    m_logText = logObject->AddComponent<plat::Text>();
    m_logText->SetFontSize(22);
    m_logText->SetEnableWordWrapping(true);
    m_logText->color = plat::Color::white();

    const int columns = 3;
    const float width = 240, height = 60, gap = 6;
    for (std::size_t i = 0; i < m_buttons.size(); ++i) {
        // Three columns, filled row by row from the top. Button 4 is in column 1, row 1: x = -250
        // + 1 * 246 = -4 and y = 320 - 1 * 66 = 254. The division must happen on whole numbers
        // before the cast, or the rows would slope.
        const float x = -250 + static_cast<float>(i % columns) * (width + gap);
        const float y = 320 - static_cast<float>(i / columns) * (height + gap);
        plat::GameObject* b = plat::GameObject::Create(m_buttons[i].first, root, true);
        // Anchored to the middle of the screen, so the grid keeps its shape and its offsets on any
        // screen size.
        place(b, {0.5f, 0.5f}, {0.5f, 0.5f}, {x, y}, {width, height});
        auto* image = b->AddComponent<plat::Image>();
        image->color = plat::Color(0.22f, 0.36f, 0.62f, 1.0f);
        auto* button = b->AddComponent<plat::Button>();
        button->SetTargetGraphic(image);
        // The button gets its own copy of the action and does not depend on m_buttons afterwards.
        auto action = m_buttons[i].second;
        button->onClick.AddListener([action] { action(); });
        plat::GameObject* label = plat::GameObject::Create("Label", b->transform(), true);
        place(label, {0, 0}, {1, 1}, {0, 0}, {-8, 0});
        auto* text = label->AddComponent<plat::Text>();
        text->SetText(m_buttons[i].first);
        text->SetFontSize(18);
        text->SetAlignment(plat::TextAlignment::Center);
        text->SetEnableWordWrapping(true);
        // The longest operation names shrink to their button.
        text->SetAutoSizing(true, 12);
        text->color = plat::Color::white();
        text->raycastTarget = false;
    }
    plat::GameObject* close = plat::GameObject::Create("CloseButton", root, true);
    // Anchored to the top right corner, with negative offsets that bring it back onto the screen.
    place(close, {1, 1}, {1, 1}, {-55, -55}, {80, 80});
    auto* closeImage = close->AddComponent<plat::Image>();
    closeImage->color = plat::Color(0.8f, 0.2f, 0.2f, 1.0f);
    auto* closeButton = close->AddComponent<plat::Button>();
    closeButton->SetTargetGraphic(closeImage);
    plat::GameObject* closeLabel = plat::GameObject::Create("Label", close->transform(), true);
    place(closeLabel, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    auto* closeText = closeLabel->AddComponent<plat::Text>();
    closeText->SetText("X");
    closeText->SetFontSize(44);
    closeText->SetAlignment(plat::TextAlignment::Center);
    closeText->color = plat::Color::white();
    closeText->raycastTarget = false;
    // Hides the panel without destroying it: disabling leads to OnDisable, which returns the slots
    // to the game, and Open later finds the same object again.
    closeButton->onClick.AddListener([this] {
        onFront = false;
        gameObject()->SetActive(false);
    });
}

}  // namespace KestrunSDKNS
