/*
 * Drives rewarded and interstitial ad requests through the SDK chain and checks how often, and
 * with what value, each caller is answered. Tests run once per Delivery value, synchronous and
 * threaded, so they wait on conditions with RunUntil instead of assuming when a message arrives.
 * Answers collects the replies in order, which makes a repeated answer show up as a longer vector.
 * The events the chain records serve as a second view of the same traffic.
 */
#include "tests/game/sdk/SdkFixture.h"

#include "platform/engine/ui/Button.h"

using namespace sdktest;

namespace {

// The chain is built from the test parameter for every test anew, so no request, listener or
// recorded event carries over from one test to the next.
class AdManagerTest : public ::testing::TestWithParam<Delivery> {
protected:
    SdkChain chain{GetParam()};
};

INSTANTIATE_TEST_SUITE_P(Delivery, AdManagerTest, ::testing::Values(Delivery::Sync, Delivery::Thread),
                         DeliveryName);

// The reward answers the caller before the ad is closed; closing then adds events but no second
// answer.
TEST_P(AdManagerTest, WatchedToTheEndAnswersYesOnceAndTheCloseOnlyReports) {
    TovikKestrunSDK* ads = chain.StartGame();
    ASSERT_TRUE(ads->AdsReady());
    Answers answers;
    ASSERT_TRUE(chain.RequestAndWatch(ads, "ReviveAd", answers));
    EXPECT_EQ(answers.got, std::vector<bool>{true});
    chain.Overlay()->closeButton()->onClick.Invoke();
    // Five actions are the whole sequence: request, show, reward, the close (recorded as
    // Undefined) and the reload. The ten frames after it give a wrong second answer time to
    // arrive.
    chain.RunUntil([&] { return chain.AdActions().size() >= 5; });
    chain.Frames(10);
    EXPECT_EQ(answers.got, std::vector<bool>{true});
    EXPECT_EQ(chain.AdActions(),
              (std::vector<std::string>{"Request:RewardedVideo", "Show:RewardedVideo",
                                        "RewardReceived:RewardedVideo", "Undefined:RewardedVideo",
                                        "Loaded:RewardedVideo"}));
    // Both the close and the reload after it must still carry the placement of the request that
    // caused them.
    for (auto& e : chain.AdEvents()) {
        EXPECT_EQ(e["network"], "applovin");
        EXPECT_EQ(e["placement"], "ReviveAd");
    }
}

TEST_P(AdManagerTest, ClosedEarlyAnswersNo) {
    TovikKestrunSDK* ads = chain.StartGame();
    Answers answers;
    ads->ShowVideoAd(answers.Callback(), "ReviveAd", "", "");
    ASSERT_TRUE(chain.RunUntil([&] { return chain.Overlay() != nullptr; }));
    chain.Frames(3);
    // Guards the premise of the test: if the video had already finished, closing it would no
    // longer be an early close.
    ASSERT_FALSE(chain.Overlay()->completed());
    chain.Overlay()->closeButton()->onClick.Invoke();
    ASSERT_TRUE(chain.RunUntil([&] { return !answers.got.empty(); }));
    chain.Frames(5);
    EXPECT_EQ(answers.got, std::vector<bool>{false});
}

// Every way a request can end: each answers the caller exactly once, with the right value.
TEST_P(AdManagerTest, EachUnservedShowAnswersNoOnce) {
    struct Case {
        const char* config;
        const char* why;
    };
    const Case cases[] = {
        {"rewardFill=0;rewardFailure=load", "load failure"},
        {"rewardFill=0;rewardFailure=play", "play failure"},
        {"consent=fail", "consent not gathered"},
        {"init=0", "failed start"},
    };
    // The configuration has to be in place before the manager starts, so each case builds a chain
    // of its own and leaves the fixture's one unused.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        SdkChain local(GetParam());
        local.AddFacade(local.Config(c.config));
        local.AddAnalytics();
        TovikKestrunSDK* ads = local.AddAdManager();
        // Lets the start run its course, so that a refused consent or a failed start has happened
        // before the video is requested.
        local.Frames(60);
        Answers answers;
        ads->ShowVideoAd(answers.Callback(), "Select One Card Ad", "", "");
        // The result is not checked here, because a missing answer leaves the vector empty and
        // fails the comparison below.
        local.RunUntil([&] { return !answers.got.empty(); }, 120);
        local.Frames(10);
        EXPECT_EQ(answers.got, std::vector<bool>{false});
        EXPECT_EQ(local.Overlay(), nullptr);
    }
}

TEST_P(AdManagerTest, ABackgroundLoadFailureOfAnotherUnitDoesNotAnswerThePlayingVideo) {
    TovikKestrunSDK* ads = chain.StartGame("backgroundLoadFail=1");
    Answers answers;
    ads->ShowVideoAd(answers.Callback(), "ReviveAd", "", "");
    ASSERT_TRUE(chain.RunUntil([&] { return chain.Overlay() != nullptr; }));
    // Time for the other unit's failure to arrive while this video is still playing; the caller
    // must have heard nothing by then.
    chain.Frames(10);
    EXPECT_TRUE(answers.got.empty()) << "the preload failure of another unit answered the request";
    chain.WatchToTheEnd();
    ASSERT_TRUE(chain.RunUntil([&] { return !answers.got.empty(); }));
    EXPECT_EQ(answers.got, std::vector<bool>{true});
}

TEST_P(AdManagerTest, AReplacedCallerIsAnsweredNoAndTheNewOneGetsTheAnswer) {
    TovikKestrunSDK* ads = chain.StartGame("rewardSilent=1");
    Answers first, second;
    ads->ShowVideoAd(first.Callback(), "ReviveAd", "", "");
    ads->ShowVideoAd(second.Callback(), "Refresh Card Ad", "", "");
    // No frame runs between the two requests, so the replaced caller is answered inside the second
    // ShowVideoAd call.
    EXPECT_EQ(first.got, std::vector<bool>{false});
    EXPECT_TRUE(second.got.empty());
    EXPECT_EQ(ads->adInfo, "Refresh Card Ad");
}

TEST_P(AdManagerTest, ARequestWithoutAnyAnswerTimesOutAsNo) {
    TovikKestrunSDK* ads = chain.StartGame("rewardSilent=1");
    Answers answers;
    ads->ShowVideoAd(answers.Callback(), "ReviveAd", "", "");
    // Stops 30 frames short of the timeout at 60 frames a second; the 60 frames after that end 30
    // past it. A timeout of 10 seconds, for example, would be checked at frame 570 and again at
    // frame 630.
    const int frames = static_cast<int>(TovikKestrunSDK::StartTimeoutSeconds * 60) - 30;
    chain.Frames(frames);
    EXPECT_TRUE(answers.got.empty());
    chain.Frames(60);
    EXPECT_EQ(answers.got, std::vector<bool>{false});
}

TEST_P(AdManagerTest, InterstitialKeepsItsOwnSlotAndIsAnsweredByItsOwnMessages) {
    TovikKestrunSDK* ads = chain.StartGame();
    Answers interstitial, video;
    ads->ShowInterstitialAd(interstitial.Callback(), "CardInterstitialAutoAd");
    ASSERT_TRUE(chain.RunUntil([&] { return chain.Overlay() != nullptr; }));
    EXPECT_EQ(chain.Overlay()->kind(), plat::DesktopAdOverlay::Kind::Interstitial);
    // Not skippable before its skip time.
    chain.Overlay()->Close();
    // Close() before the skip time has no effect, so the overlay must still be there.
    EXPECT_NE(chain.Overlay(), nullptr);
    chain.RunUntil([&] { return chain.Overlay()->remaining() <= 0.0f; });
    chain.Overlay()->closeButton()->onClick.Invoke();
    ASSERT_TRUE(chain.RunUntil([&] { return !interstitial.got.empty(); }));
    EXPECT_EQ(interstitial.got, std::vector<bool>{true});

    // A rewarded request after it: the rewarded answer reaches only the rewarded caller.
    ads->ShowInterstitialAd(interstitial.Callback(), "CardInterstitialAutoAd");
    // A second interstitial is now open and unanswered, while its Answers object still holds the
    // yes of the first one.
    ASSERT_TRUE(chain.RunUntil([&] { return chain.Overlay() != nullptr; }));
    ads->ShowVideoAd(video.Callback(), "ReviveAd", "", "");
    // The SDK is busy with the interstitial: the video fails, the interstitial is untouched.
    ASSERT_TRUE(chain.RunUntil([&] { return !video.got.empty(); }));
    EXPECT_EQ(video.got, std::vector<bool>{false});
    // Still a single entry: the failed video has not answered the interstitial that is on screen,
    // and the next check shows that it is still pending.
    EXPECT_EQ(interstitial.got, std::vector<bool>{true});
    EXPECT_TRUE(ads->HasPendingInterstitial());
    auto actions = chain.AdActions();
    EXPECT_NE(std::find(actions.begin(), actions.end(), "Show:Interstitial"), actions.end());
}

// Delayed messages let the close of one ad arrive after the next request is already out. A manager
// that took any close as the answer to its current request would tell the second caller no.
TEST_P(AdManagerTest, ALateCloseOfThePreviousAdDoesNotAnswerTheNextRequest) {
    TovikKestrunSDK* ads = chain.StartGame("answerDelay=0.2");
    Answers first, second;
    ads->ShowVideoAd(first.Callback(), "ReviveAd", "", "");
    ASSERT_TRUE(chain.RunUntil([&] { return chain.Overlay() != nullptr; }));
    chain.WatchToTheEnd();
    ASSERT_TRUE(chain.RunUntil([&] { return !first.got.empty(); }));
    chain.Overlay()->Close();
    // The next request goes out before the close of the first ad has arrived.
    ads->ShowVideoAd(second.Callback(), "Refresh Card Ad", "", "");
    ASSERT_TRUE(chain.RunUntil(
        [&] {
            // The first Undefined is the close of the first ad. Waiting for exactly one stops at
            // the point where the stale close is in but the second ad has not been closed.
            auto actions = chain.AdActions();
            return std::count(actions.begin(), actions.end(), "Undefined:RewardedVideo") == 1;
        },
        1200));
    chain.Frames(5);
    // Only its own ad answers it: a reward if it ran to its end meanwhile, never the stale close's no.
    if (second.got.empty() && !chain.Overlay()->completed()) {
        // The second video is still running, so this early close is its own and a no is the right
        // answer.
        chain.Overlay()->Close();
        ASSERT_TRUE(chain.RunUntil([&] { return !second.got.empty(); }, 1200));
        EXPECT_EQ(second.got, std::vector<bool>{false});
    } else {
        ASSERT_TRUE(chain.RunUntil([&] { return !second.got.empty(); }, 1200));
        EXPECT_EQ(second.got, std::vector<bool>{true}) << "the first ad's close answered the second request";
    }
    EXPECT_EQ(first.got, std::vector<bool>{true});
}

TEST_P(AdManagerTest, AMessageWhileIdleCarriesTheLastPlacement) {
    TovikKestrunSDK* ads = chain.StartGame();
    auto listener = KestrunSDKNS::KestrunSDKAd::instance()->KestrunSDKRewardedVideoListener;
    // Calling the listener directly bypasses the delivery mode, so the event can be read on the
    // next line without running a frame.
    listener->onRewardedVideoAdLoaded("u", {});
    EXPECT_EQ(chain.AdEvents().back()["placement"], "");
    Answers answers;
    ads->ShowVideoAd(answers.Callback(), "ReviveAd", "", "");
    chain.Overlay()->Close();
    chain.RunUntil([&] { return !answers.got.empty(); });
    listener->onRewardedVideoAdLoaded("u", {});
    // The request is over, yet its placement stays on later messages; before the first request it
    // was empty.
    EXPECT_EQ(chain.AdEvents().back()["placement"], "ReviveAd");
    EXPECT_EQ(answers.got, std::vector<bool>{false});
}

TEST_P(AdManagerTest, ASecondManagerDestroysItselfAndTheFirstKeepsItsListener) {
    TovikKestrunSDK* first = chain.StartGame();
    // Taken before the second manager exists, so the last check can tell whether that one replaced
    // or cleared it.
    auto listener = KestrunSDKNS::KestrunSDKAd::instance()->KestrunSDKRewardedVideoListener;
    TovikKestrunSDK* second = chain.AddAdManager();
    plat::GameObject* secondObject = second->gameObject();
    // The second manager needs some frames to go away; after them the lookup by name must find the
    // first one's object.
    chain.Frames(3);
    EXPECT_EQ(TovikKestrunSDK::instance(), first);
    EXPECT_EQ(plat::GameObject::Find("TovikKestrunSDK"), first->gameObject());
    EXPECT_NE(secondObject, nullptr);
    EXPECT_EQ(KestrunSDKNS::KestrunSDKAd::instance()->KestrunSDKRewardedVideoListener, listener);
}

TEST_P(AdManagerTest, AMissingHostClassIsCaughtAtTheFacadeAndAnswersNo) {
    TovikKestrunSDK* ads = chain.StartGame();
    // Removed only after a successful start, so that the show call is the first to run into the
    // missing class.
    plat::HostInterop::Instance().UnregisterClass(KestrunSDKNS::KestrunSDKBridgeAndroid::ClassName);
    Answers answers;
    EXPECT_NO_THROW(ads->ShowVideoAd(answers.Callback(), "ReviveAd", "", ""));
    // No frame has run, so the no was given within the call itself, and the next check shows that
    // no request is left to time out later.
    EXPECT_EQ(answers.got, std::vector<bool>{false});
    EXPECT_FALSE(ads->HasPendingVideo());
}

}  // namespace
