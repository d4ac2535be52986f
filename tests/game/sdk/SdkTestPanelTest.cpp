#include "KestrunSDK/demo/KestrunSDKDemo.h"
#include "platform/engine/ui/Button.h"
#include "platform/render/SoftwareRenderBackend.h"
#include "tests/game/sdk/SdkFixture.h"

using namespace sdktest;

namespace {

bool Logged(const KestrunSDKNS::KestrunSDKDemo& panel, const std::string& line) {
    return std::find(panel.logs.begin(), panel.logs.end(), line) != panel.logs.end();
}

// The panel's buttons reach the SDK and its answers come back into the panel's log; secrets stay out.
TEST(SdkTestPanel, ButtonsCallTheSdkAndLogTheAnswers) {
    SdkChain chain(Delivery::Sync);
    plat::SoftwareRenderBackend backend;
    plat::World::Instance().SetRenderBackend(&backend);
    chain.AddFacade(chain.Config());
    KestrunSDKNS::KestrunSDKDemo* panel = KestrunSDKNS::KestrunSDKDemo::Open();
    ASSERT_TRUE(
        chain.RunUntil([&] { return Logged(*panel, "autologin success (account details withheld)"); }));
    EXPECT_GE(panel->Buttons().size(), 45u);
    EXPECT_TRUE(panel->Press("showRewardVideoAd"));
    EXPECT_TRUE(Logged(*panel, "call showRewardVideoAd "));
    ASSERT_TRUE(chain.RunUntil([&] { return Logged(*panel, "reward video start"); }));
    chain.Overlay()->Close();
    ASSERT_TRUE(chain.RunUntil([&] { return Logged(*panel, "reward video close"); }));
    panel->Press("login with facebook");
    panel->Press("get accountid and token");
    panel->Press("generate transfer code");
    ASSERT_TRUE(chain.RunUntil([&] { return Logged(*panel, "generate transfer code success"); }));
    panel->Press("bind transfer code");
    ASSERT_TRUE(chain.RunUntil([&] { return Logged(*panel, "bind transfer code success"); }));
    EXPECT_TRUE(Logged(*panel, "a session token is held"));
    for (const auto& line : panel->logs) {
        EXPECT_EQ(line.find(panel->transferCode), std::string::npos) << line;
        EXPECT_EQ(line.find("desk-"), std::string::npos) << "a session token in the log: " << line;
    }
    panel->Press("GetUMPParameters");
    EXPECT_TRUE(Logged(*panel, "canRequestAds: True"));
    // The image share sends a real picture: the 32 x 17 sample decoded from its text.
    panel->Press("share facebook image");
    EXPECT_TRUE(Logged(*panel, "share facebook image bytes-length:93; base64String-length: 124"));
    chain.Frames(2);
    const auto dir = std::filesystem::path(VARNEL_BINARY_DIR) / "screenshots" / "ads";
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(backend.SaveScreenshot((dir / "sdk-test-panel.png").string()));
    plat::World::Instance().SetRenderBackend(nullptr);
}

// The panel opens inside the game: while it shows it owns the ad listeners, and once closed the game's ad
// manager answers its callers again (before, every later ad waited for its time-out).
TEST(SdkTestPanel, ClosingThePanelGivesTheAdsBackToTheGame) {
    SdkChain chain(Delivery::Sync);
    TovikKestrunSDK* ads = chain.StartGame();
    ASSERT_TRUE(ads->AdsReady());
    auto* facade = KestrunSDKNS::KestrunSDKAd::instance();
    const auto gameListener = facade->KestrunSDKRewardedVideoListener;
    KestrunSDKNS::KestrunSDKDemo* panel = KestrunSDKNS::KestrunSDKDemo::Open();
    chain.Frames(2);
    EXPECT_NE(facade->KestrunSDKRewardedVideoListener, gameListener);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        panel->gameObject()->SetActive(false);
        EXPECT_EQ(facade->KestrunSDKRewardedVideoListener, gameListener);
        Answers answers;
        ASSERT_TRUE(chain.RequestAndWatch(ads, "ReviveAd", answers));
        EXPECT_EQ(answers.got, std::vector<bool>{true});
        chain.Overlay()->closeButton()->onClick.Invoke();
        chain.Frames(3);
        // Shown again, it takes the listeners again.
        EXPECT_EQ(KestrunSDKNS::KestrunSDKDemo::Open(), panel);
        chain.Frames(1);
        EXPECT_NE(facade->KestrunSDKRewardedVideoListener, gameListener);
    }
}

}  // namespace
