/*
 * Checks both directions of traffic across the host boundary. Inbound, a test delivers a method
 * name and a JSON text to the receiver object, and recording listeners or counters show which
 * callback answered and with what. Outbound, a test calls the bridge or a facade and reads the
 * arguments back from the desktop SDK's call record. A facade has to exist and a frame has to pass
 * before messages are delivered. The ad and account facades are shared instances that the chain's
 * destructor puts back, so listeners set here do not reach the next test.
 */
#include "tests/game/sdk/SdkFixture.h"

using namespace sdktest;
using KestrunSDKNS::CallbackInfo;
using KestrunSDKNS::KestrunSDK;

namespace {

// Flattens each callback into one string, so a single vector comparison checks the order, the
// callback and its arguments together. A load failure for unit "u1" with code 204 would be kept as
// "loadfail u1 204".
struct RecordingRewardListener : KestrunSDKNS::KestrunSDKRewardedVideoListener {
    std::vector<std::string> calls;
    void onRewardedVideoAdPlayStart(const std::string& u, const CallbackInfo&) override {
        calls.push_back("start " + u);
    }
    void onRewardedVideoAdPlayFail(const std::string& u, const std::string& code,
                                   const std::string&) override {
        calls.push_back("fail " + u + " " + code);
    }
    void onRewardedVideoAdPlayClosed(const std::string& u, const CallbackInfo&) override {
        calls.push_back("close " + u);
    }
    void onRewardedVideoAdPlayClicked(const std::string& u, const CallbackInfo&) override {
        calls.push_back("click " + u);
    }
    void onRewardedVideoAdLoaded(const std::string& u, const CallbackInfo&) override {
        calls.push_back("loaded " + u);
    }
    void onRewardedVideoAdLoadFailed(const std::string& u, std::int32_t code, const std::string&) override {
        calls.push_back("loadfail " + u + " " + std::to_string(code));
    }
    // The network is appended even when the message had no callbackInfo, so such a reward ends in
    // a space, as in "reward u ".
    void onReward(const std::string& u, const CallbackInfo& info) override {
        calls.push_back("reward " + u + " " + info.network);
    }
};

// Records the timeout alone. The other overrides are there because the listener's interface asks
// for them, and a timeout routed to one of them would leave the list empty and fail the
// comparison.
struct RecordingAppOpenListener : KestrunSDKNS::KestrunSDKAppOpenAdListener {
    std::vector<std::string> calls;
    void onAppOpenAdTimeout(const std::string& u) override { calls.push_back("timeout " + u); }
    void onAppOpenAdShow(const std::string&, const CallbackInfo&) override {}
    void onAppOpenAdClose(const std::string&, const CallbackInfo&) override {}
    void onAppOpenAdClick(const std::string&, const CallbackInfo&) override {}
    void onAppOpenAdLoaded(const std::string&, const CallbackInfo&) override {}
    void onAppOpenAdLoadFailed(const std::string&, std::int32_t, const std::string&) override {}
};

// Keeps nothing, because its test counts the registrations that reach the SDK and not the
// callbacks.
struct RecordingWebListener : KestrunSDKNS::KestrunSDKWebAdListener {
    void onWebAdLoaded() override {}
    void onWebAdLoadFailed(const std::string&) override {}
    void onWebAdClose() override {}
    void onWebAdPlayStart() override {}
    void onWebAdPlayFailed(const std::string&) override {}
    void onWebAdReward(const std::string&) override {}
};

class ReceiverTest : public ::testing::TestWithParam<Delivery> {
protected:
    SdkChain chain{GetParam()};
    // Takes the same path as a message from the host: receiver object name, method name, optional
    // text. It runs on the test's own thread in both delivery variants. Leaving out the text sends
    // no payload at all, which is not the same as sending an empty one.
    void Deliver(const char* method, std::optional<std::string> text = std::nullopt) {
        plat::HostInterop::Deliver(KestrunSDK::ReceiverName, method, text);
    }
    // Keeps the order of the record, so at(0) is the earliest call of that name. The tests index
    // with at(), which throws when no such call was made and so fails the test instead of reading
    // past the end.
    std::vector<plat::DesktopPublisherSdk::Call> CallsOf(const std::string& method) const {
        std::vector<plat::DesktopPublisherSdk::Call> found;
        for (auto& c : chain.sdk->Calls())
            if (c.method == method) found.push_back(c);
        return found;
    }
};

// Runs every test of the suite twice, once for each delivery, with "Sync" or "Thread" in the
// test's name.
INSTANTIATE_TEST_SUITE_P(Delivery, ReceiverTest, ::testing::Values(Delivery::Sync, Delivery::Thread),
                         DeliveryName);

TEST_P(ReceiverTest, RewardThenCloseReachTheListenerAtOnceInOrder) {
    chain.AddFacade(std::nullopt);
    chain.Frames(1);
    auto listener = std::make_shared<RecordingRewardListener>();
    KestrunSDKNS::KestrunSDKAd::instance()->KestrunSDKRewardedVideoListener = listener;
    // No frame is stepped between these deliveries and the comparison, so the listener must be
    // called inside Deliver itself. Moving ad callbacks to a later frame would leave the list
    // empty here.
    Deliver("onReward", R"({"unitId":"u1","callbackInfo":{"network":"net"}})");
    Deliver("onRewardedVideoAdPlayClosed", R"({"unitId":"u1"})");
    EXPECT_EQ(listener->calls, (std::vector<std::string>{"reward u1 net", "close u1"}));
}

TEST_P(ReceiverTest, TheStartReportIsHandledInALaterFrame) {
    KestrunSDK* facade = chain.AddFacade(std::nullopt);
    chain.Frames(1);
    Deliver("sdkInitSuccess", R"({"isSuccess":true,"msg":"ok"})");
    // In contrast to the ad callbacks, the start report is queued: the flag is still false right
    // after delivery, and a single step of the loop has to be enough to set it.
    EXPECT_FALSE(facade->hasInit);
    chain.loop.Step();
    EXPECT_TRUE(facade->hasInit);
    EXPECT_EQ(facade->saveInitSuccessResult.msg, "ok");
}

TEST_P(ReceiverTest, ABlankAttributionKeepsTheStoredText) {
    chain.AddFacade(std::nullopt);
    chain.Frames(1);
    // Written straight into the preferences, so the test does not depend on an earlier attribution
    // message having been stored. The two frames after the blank message give a deferred handler
    // time to overwrite the text if it were going to.
    plat::PlayerPrefs::SetString(KestrunSDKNS::AttributionHelper::PrefsKey, R"({"network":"earlier"})");
    Deliver("setAttributionInfo", "  ");
    chain.Frames(2);
    EXPECT_EQ(plat::PlayerPrefs::GetString(KestrunSDKNS::AttributionHelper::PrefsKey),
              R"({"network":"earlier"})");
}

TEST_P(ReceiverTest, MessagesForEmptySlotsAndUnreadablePayloadsOnlyLog) {
    chain.AddFacade(std::nullopt);
    chain.Frames(1);
    // No interstitial listener is set, so this is a readable message with nobody to answer. The
    // next two have payloads that do not parse into a record: one is not JSON, the other is valid
    // JSON but an array.
    EXPECT_NO_THROW(Deliver("onInterstitialAdClose", R"({"unitId":"i"})"));
    EXPECT_NO_THROW(Deliver("onReward", "not json"));
    EXPECT_NO_THROW(Deliver("autoLoginSuccess", "[1,2]"));
    chain.Frames(2);
}

// A message whose record can not be read is dropped: it answers no listener or slot, stores nothing, and
// a broken attribution does not take the run's one delivery from the real one that follows.
TEST_P(ReceiverTest, UnreadablePayloadsReachNobodyAndStoreNothing) {
    KestrunSDK* facade = chain.AddFacade(std::nullopt);
    chain.Frames(1);
    auto rewards = std::make_shared<RecordingRewardListener>();
    KestrunSDKNS::KestrunSDKAd::instance()->KestrunSDKRewardedVideoListener = rewards;
    int logins = 0, attributions = 0, privacy = 0;
    KestrunSDKNS::KestrunSDKUserPayment::instance()->autoLoginAsyncSuccess =
        [&](const KestrunSDKNS::AutoLoginResult&) { ++logins; };
    facade->showPrivacyOptionsFormDelegate = [&](const KestrunSDKNS::State&) { ++privacy; };
    // The check inside the listener matters as much as the counter: a broken payload handed on as
    // a default record would arrive with a network other than "real" and fail at once.
    facade->SetAttributionInfoListener([&](const KestrunSDKNS::AttributionInfo& info) {
        ++attributions;
        EXPECT_EQ(info.network, "real");
    });
    // Four ways to be unreadable: plain text, valid JSON of the wrong shape, no characters, and an
    // object cut off after its key.
    const char* broken[] = {"not json", "[1,2]", "", "{\"unitId\":"};
    for (const char* payload : broken) {
        SCOPED_TRACE(payload);
        // Eight messages for each of the four payloads make 32 deliveries. The list mixes ad
        // callbacks, which are answered at once, with messages that are handled in a later frame.
        for (const char* message : {"onReward", "onRewardedVideoAdPlayClosed", "onRewardedVideoAdPlayFail",
                                    "onRewardedVideoAdLoadFailed", "autoLoginSuccess", "sdkInitSuccess",
                                    "setAttributionInfo", "onShowPrivacyOptionsForm"})
            Deliver(message, std::string(payload));
        // Lets queued messages be handled before the next payload, while the trace still names the
        // payload that caused a failure.
        chain.Frames(2);
    }
    EXPECT_TRUE(rewards->calls.empty());
    EXPECT_EQ(logins, 0);
    EXPECT_EQ(privacy, 0);
    EXPECT_FALSE(facade->hasInit);
    EXPECT_EQ(attributions, 0);
    EXPECT_EQ(plat::PlayerPrefs::GetString(KestrunSDKNS::AttributionHelper::PrefsKey), "");
    // Readable messages still go through.
    Deliver("setAttributionInfo", std::string(R"({"network":"real"})"));
    // A record with some keys missing is still readable: without callbackInfo the reward is
    // delivered with an empty network. This separates a partial payload from a broken one.
    Deliver("onReward", std::string(R"({"unitId":"u"})"));
    chain.Frames(2);
    EXPECT_EQ(attributions, 1);
    EXPECT_EQ(rewards->calls, std::vector<std::string>{"reward u "});
}

TEST_P(ReceiverTest, ShareSuccessHandsTheLiteralSuccess) {
    KestrunSDK* facade = chain.AddFacade(std::nullopt);
    chain.Frames(1);
    std::string got;
    facade->shareFacebook(
        "https://example.org", {}, [&](const std::string& s) { got = s; }, nullptr);
    // The payload is deliberately not JSON. The success action gets the fixed word "success"
    // whatever the host sent, so this message must not go through the record parsing that drops
    // unreadable texts.
    Deliver("shareFacebookAsyncSuccess", "whatever the payload");
    chain.Frames(2);
    EXPECT_EQ(got, "success");
}

TEST_P(ReceiverTest, AppOpenTimeoutPassesOnlyTheUnit) {
    chain.AddFacade(std::nullopt);
    chain.Frames(1);
    auto listener = std::make_shared<RecordingAppOpenListener>();
    KestrunSDKNS::KestrunSDKAd::instance()->SetKestrunSDKAppOpenAdListener(listener);
    // The payload carries callbackInfo although the timeout callback takes a unit alone. The extra
    // key must be ignored and must not make the message unreadable.
    Deliver("onAppOpenAdTimeout", R"({"unitId":"ao","callbackInfo":{"network":"n"}})");
    EXPECT_EQ(listener->calls, std::vector<std::string>{"timeout ao"});
}

// The bridge's wire: what reaches the SDK's class, argument by argument.
TEST_P(ReceiverTest, BridgeSendsTheWireFormat) {
    auto* bridge = KestrunSDKNS::KestrunSDKBridgeFactory::instance();
    // A null parameter map is written as the JSON value null, so the key stays in the text.
    bridge->Log("e", nullptr);
    KestrunSDKNS::ParamMap map;
    // Added as "b" then "a" on purpose: the expected text has the same order, which a container
    // sorted by key would turn round.
    map.Add("b", "2");
    map.Add("a", "1");
    bridge->logThirdEvent("third", &map);
    // A null event is dropped in the bridge, so the call record must hold nothing under this name.
    bridge->logThirdEventWithCustomEvent(nullptr);
    bridge->loginWithTypeAsync(KestrunSDKNS::LOGIN_TYPE::GOOGLE_PLAY);
    bridge->ShowOrReShowBanner(KestrunSDKNS::BannerPos::SAFE_BOTTOM);
    bridge->initWithConfig("");
    EXPECT_EQ(plat::HostString(CallsOf("log").at(0).args.at(0)), R"({"eventName":"e","params":null})");
    EXPECT_EQ(plat::HostString(CallsOf("logThirdEvent").at(0).args.at(0)),
              R"({"eventName":"third","params":{"b":"2","a":"1"}})");
    EXPECT_TRUE(CallsOf("logThirdEventWithCustomEvent").empty());
    // std::get throws when the argument holds another type, so these two lines check the wire type
    // as well as the value: the login type travels as its name, the banner position as the 32-bit
    // number 3.
    EXPECT_EQ(std::get<std::string>(CallsOf("loginWithTypeAsync").at(0).args.at(0)), "GOOGLE_PLAY");
    EXPECT_EQ(std::get<std::int32_t>(CallsOf("showOrReShowBanner").at(0).args.at(0)), 3);
    auto names = chain.sdk->CallNames();
    auto activity = std::find(names.begin(), names.end(), "setActivity");
    auto init = std::find(names.begin(), names.end(), "init");
    // Both names have to be found before their positions are compared. If "init" were missing, its
    // iterator would be end(), and any position of "setActivity" would pass as being before it.
    ASSERT_NE(activity, names.end());
    ASSERT_NE(init, names.end());
    EXPECT_LT(activity, init);
    // Every host handle opened by the calls above has to be released again by the time they
    // return.
    EXPECT_EQ(plat::HostInterop::Instance().OpenHandles(), 0);
}

// The ad facade: requests reach the SDK whoever listens, and answers go to whoever listens when they come.
TEST_P(ReceiverTest, AdFacadeForwardsAndTheListenerOfTheMomentIsAnswered) {
    chain.AddFacade(chain.Config());
    ASSERT_TRUE(chain.RunUntil([] { return KestrunSDK::instance()->hasInit; }));
    auto* ads = KestrunSDKNS::KestrunSDKAd::instance();
    // The request must succeed and be sent with no listener set, since listeners take part in the
    // answers and not in the requests.
    EXPECT_TRUE(ads->ShowReward("no listener"));
    EXPECT_EQ(CallsOf("showReward").size(), 1u);
    chain.RunUntil([&] { return chain.Overlay() != nullptr; });
    auto before = std::make_shared<RecordingRewardListener>();
    auto after = std::make_shared<RecordingRewardListener>();
    // Both assignments happen while the ad is open. The slot is read when an answer comes, so
    // closing the overlay must call the second listener and leave the first one's list empty.
    ads->KestrunSDKRewardedVideoListener = before;
    ads->KestrunSDKRewardedVideoListener = after;
    chain.Overlay()->Close();
    ASSERT_TRUE(chain.RunUntil([&] { return !after->calls.empty(); }));
    EXPECT_TRUE(before->calls.empty());
    // Setting the listener twice must register with the SDK twice. A shortcut that skips the
    // second registration would make the count 1.
    ads->SetkestrunSDKWebAdListener(std::make_shared<RecordingWebListener>());
    ads->SetkestrunSDKWebAdListener(std::make_shared<RecordingWebListener>());
    EXPECT_EQ(CallsOf("setWebAdListener").size(), 2u);
    ads->HasReward();
    EXPECT_EQ(plat::HostString(CallsOf("hasReward").at(0).args.at(0)), "");
}

// The account facade: typed logins as text, answers to the latest actions, logout unanswered.
TEST_P(ReceiverTest, AccountRequestsAndTheirAnswers) {
    chain.AddFacade(chain.Config());
    ASSERT_TRUE(chain.RunUntil([] { return KestrunSDK::instance()->hasInit; }));
    auto* account = KestrunSDKNS::KestrunSDKUserPayment::instance();
    // Both requests have the same type and both are answered, but the second call replaces the
    // stored actions. The newer action therefore runs twice and the older one not at all.
    int older = 0, newer = 0;
    account->loginWithTypeAsync(
        KestrunSDKNS::LOGIN_TYPE::FACEBOOK, [&](const KestrunSDKNS::LoginResult&) { ++older; }, nullptr);
    account->loginWithTypeAsync(
        KestrunSDKNS::LOGIN_TYPE::FACEBOOK,
        [&](const KestrunSDKNS::LoginResult& r) {
            ++newer;
            EXPECT_EQ(r.loginType, "FACEBOOK");
        },
        nullptr);
    ASSERT_TRUE(chain.RunUntil([&] { return newer == 2; }));
    EXPECT_EQ(older, 0);
    EXPECT_EQ(plat::HostString(CallsOf("loginWithTypeAsync").at(0).args.at(0)), "FACEBOOK");
    // The test accepts either outcome of the sign-out, so it adds the two counters and asks for
    // exactly one answer.
    int signedOut = 0, failed = 0;
    account->SignOut([&](const KestrunSDKNS::SignOutResult&) { ++signedOut; },
                     [&](const KestrunSDKNS::State&) { ++failed; });
    account->Logout();
    ASSERT_TRUE(chain.RunUntil([&] { return signedOut + failed == 1; }));
    // Logout takes no actions. The extra frames give a stray answer to it time to arrive, which
    // would push the sum to 2.
    chain.Frames(5);
    EXPECT_EQ(signedOut + failed, 1);
    EXPECT_EQ(CallsOf("logout").size(), 1u);
}

}  // namespace
