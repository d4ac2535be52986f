/*
 * Plays the real game through ads and photographs the screens, then checks the titles the desktop
 * ad overlay shows. A ScreenRun collects named steps, waits and screenshots, and Play() carries
 * them out in order; state is therefore read inside the step lambdas, and the final comparisons
 * come after Play(). The first test follows callbacks and the notice and compares the analytics
 * file with the expected ad events. The second opens overlays directly, without the ad manager, in
 * English and in French.
 */
#include "GameMain/Scripts/Definition/EnumUIForm.h"
#include "GameMain/Scripts/Extension/UIExtension.h"
#include "GameMain/Scripts/Localization/DictionaryLanguage.h"
#include "GameMain/Scripts/Localization/SupportedLanguages.h"
#include "GameMain/Scripts/Managers/TovikKestrunSDK.h"
#include "GameMain/Scripts/UI/UIAdNotReadyForm.h"
#include "GameMain/Scripts/UI/UIOpenParam/UIAdNotReadyParam.h"
#include "KestrunSDK/bridge/DesktopHost.h"
#include "game/upgrade/ScreenRun.h"
#include "platform/core/Log.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "platform/framework/ui/UIForm.h"
#include "platform/framework/ui/UIModule.h"
#include "platform/host/desktop/DesktopAdOverlay.h"
#include "tests/game/sdk/SdkFixture.h"

using namespace Varnel;

namespace {

// Null while there is no desktop SDK or no ad on screen. Steps that use the result without a check
// must come after a wait for the overlay.
plat::DesktopAdOverlay* Overlay() {
    auto sdk = KestrunSDKNS::DesktopHost::Sdk();
    return sdk ? sdk->Overlay() : nullptr;
}

// A cast of null gives null, so callers need one test for both a form that is not open and one of
// another type.
UIAdNotReadyForm* Notice() {
    auto* form = UIExtension::GetUIForm(*GameEntry::UI(), EnumUIForm::UIAdNotReadyForm);
    return dynamic_cast<UIAdNotReadyForm*>(form);
}

// An open form may still be hidden, so both conditions count; the waits for the notice to appear
// and to go rely on this.
bool NoticeShown() {
    UIAdNotReadyForm* notice = Notice();
    return notice && notice->Visible();
}

}  // namespace

// The real game over the desktop SDK of the shipped configuration: a rewarded video watched to the end
// (yes), one closed early (no, and the caller's notice drops in), a shop claim by ad through the profile,
// an interstitial, the notice on a paused clock and in lock mode; each screen is photographed, and the
// analytics file holds what happened.
TEST(AdScreens, RewardedVideosInterstitialAndTheNotice) {
    ScreenRun run("ads");
    run.shots = std::filesystem::path(VARNEL_BINARY_DIR) / "screenshots" / "ads";
    std::filesystem::create_directories(run.shots);
    // Shared, because the callbacks handed to the game keep their own reference to the list.
    auto answers = std::make_shared<std::vector<std::string>>();
    // Makes a callback that labels its answer: record("revive") called with true appends
    // "revive:yes".
    auto record = [answers](std::string what) {
        return [answers, what](bool v) { answers->push_back(what + (v ? ":yes" : ":no")); };
    };

    // Content and SDK start over several frames, and a request made before the manager exists
    // would go through a null instance.
    run.Then("ads ready",
             [] { return TovikKestrunSDK::instance() && TovikKestrunSDK::instance()->AdsReady(); });
    run.Do("revive ad",
           [&] { TovikKestrunSDK::instance()->ShowVideoAd(record("revive"), "ReviveAd", "", ""); });
    run.Then("overlay", [] { return Overlay() != nullptr; });
    run.Frames(90);
    run.Screenshot("reward-playing");
    run.Then("watched", [] { return Overlay()->completed(); });
    run.Frames(5);
    run.Screenshot("reward-earned");
    run.Do("close", [] { ScreenRun::Tap(Overlay()->closeButton()->gameObject()); });
    // The list is never cleared, so each wait counts all answers so far: 1 here, then 2, 3 and 4.
    run.Then("answered", [answers] { return answers->size() == 1; });
    run.Then("closed", [] { return Overlay() == nullptr; });
    run.Frames(20);

    run.Do("second revive",
           [&] { TovikKestrunSDK::instance()->ShowVideoAd(record("revive2"), "ReviveAd", "", ""); });
    run.Then("overlay 2", [] { return Overlay() != nullptr; });
    run.Frames(30);
    // After only 30 frames the video is still running, so this tap gives up the reward.
    run.Do("close early", [] { ScreenRun::Tap(Overlay()->closeButton()->gameObject()); });
    run.Then("answered no", [answers] { return answers->size() == 2; });
    run.Do("caller shows the notice",
           [] { UIExtension::OpenUIForm(*GameEntry::UI(), EnumUIForm::UIAdNotReadyForm); });
    run.Then("notice open", [] { return NoticeShown(); });
    // While the notice is up, opening it again must return no form id. The step has to stay before
    // the wait for the notice to close.
    run.Do("a second notice is refused", [] {
        EXPECT_FALSE(UIExtension::OpenUIForm(*GameEntry::UI(), EnumUIForm::UIAdNotReadyForm).has_value());
    });
    run.Frames(70);
    run.Screenshot("not-ready-notice");
    run.Then("notice closes", [] { return !NoticeShown(); });

    // A shop item claimed by ad: the profile asks the manager.
    run.Do("shop claim", [answers] {
        // With no skip tickets left the claim has to go through a video, which the next wait
        // expects.
        ScreenRun::User().ticketSkipAd = 0;
        ScreenRun::Player()->WatchAd(
            "TapOn_Shop_Daily", [answers](Data::EnumWatchAdType) { answers->push_back("shop:yes"); },
            [answers] { answers->push_back("shop:no"); });
    });
    run.Then("overlay 3", [] { return Overlay() != nullptr; });
    run.Then("watched 3", [] { return Overlay()->completed(); });
    run.Do("close 3", [] { ScreenRun::Tap(Overlay()->closeButton()->gameObject()); });
    run.Then("shop answered", [answers] { return answers->size() == 3; });
    run.Frames(20);

    // The interstitial after a card pick: skippable after its skip time.
    run.Do("interstitial", [&] {
        TovikKestrunSDK::instance()->ShowInterstitialAd(record("interstitial"), "CardInterstitialAutoAd");
    });
    run.Then("overlay 4", [] { return Overlay() != nullptr; });
    run.Frames(20);
    run.Screenshot("interstitial");
    // The close button skips an interstitial only once its remaining time has reached zero, so the
    // tap has to wait for that.
    run.Then("skippable", [] { return Overlay()->remaining() <= 0.0f; });
    run.Do("skip", [] { ScreenRun::Tap(Overlay()->closeButton()->gameObject()); });
    run.Then("interstitial answered", [answers] { return answers->size() == 4; });

    // A paused game still closes the notice (real time), and the next one opens.
    run.Do("pause", [] { plat::MainLoop::Current()->SetTimeScale(0.0f); });
    run.Do("notice on a paused game", [] {
        UIExtension::OpenUIForm(*GameEntry::UI(), EnumUIForm::UIAdNotReadyForm,
                                UIAdNotReadyParam::Create(true, 25));
    });
    run.Then("lock notice open", [] { return NoticeShown(); });
    run.Frames(70);
    run.Screenshot("lock-notice");
    run.Then("closes paused", [] { return !NoticeShown(); });
    run.Do("next notice opens", [] {
        EXPECT_TRUE(UIExtension::OpenUIForm(*GameEntry::UI(), EnumUIForm::UIAdNotReadyForm).has_value());
    });
    // The previous notice was opened in lock mode. This one was opened without parameters and must
    // not keep that flag.
    run.Then("plain again", [] { return NoticeShown() && !Notice()->isHeroesSkillsLocked; });
    // Puts the clock back before the run ends, since the pause was set on the main loop itself.
    run.Do("resume", [] { plat::MainLoop::Current()->SetTimeScale(1.0f); });
    run.Play();

    EXPECT_EQ(*answers,
              (std::vector<std::string>{"revive:yes", "revive2:no", "shop:yes", "interstitial:yes"}));
    std::vector<std::string> ads;
    // Only ad events are kept, each flattened to action:adType:placement, so that order and
    // content are compared in one go.
    for (auto& line :
         sdktest::ReadJsonLines(std::filesystem::path(run.Options().userDir) / "analytics.jsonl"))
        if (line["event"] == "ad")
            ads.push_back(line["action"].get<std::string>() + ":" + line["adType"].get<std::string>() + ":" +
                          line["placement"].get<std::string>());
    // The video closed early has no RewardReceived entry, the finished revive has one and the shop
    // claim has two. The list ends with the interstitial's Show, so its skip adds no entry.
    const std::vector<std::string> expected = {
        "Request:RewardedVideo:ReviveAd",
        "Show:RewardedVideo:ReviveAd",
        "RewardReceived:RewardedVideo:ReviveAd",
        "Undefined:RewardedVideo:ReviveAd",
        "Loaded:RewardedVideo:ReviveAd",
        "Request:RewardedVideo:ReviveAd",
        "Show:RewardedVideo:ReviveAd",
        "Undefined:RewardedVideo:ReviveAd",
        "Loaded:RewardedVideo:ReviveAd",
        "Request:RewardedVideo:TapOn_Shop_Daily",
        "Show:RewardedVideo:TapOn_Shop_Daily",
        "RewardReceived:RewardedVideo:TapOn_Shop_Daily",
        "RewardReceived:RewardedVideo:TapOn_Shop_Daily",
        "Undefined:RewardedVideo:TapOn_Shop_Daily",
        "Loaded:RewardedVideo:TapOn_Shop_Daily",
        "Request:Interstitial:CardInterstitialAutoAd",
        "Show:Interstitial:CardInterstitialAutoAd",
    };
    EXPECT_EQ(ads, expected);
}

// The stand-in ad names what the player watches for, from the dictionary in the player's language, never the
// placement the code passes (which goes to the log): for every placement the battle screens, the shop and the
// key chests ask with, in English and in French; an unknown placement reads as the test ad.
TEST(AdScreens, EveryPlacementShowsAPlayersTitleAndLogsItsName) {
    ScreenRun run("ad-titles");
    // Pairs of the placement passed by the code and its English title. The last one is
    // deliberately unknown and must get the fallback title.
    const std::vector<std::pair<std::string, std::string>> placements = {
        {"ReviveAd", "Revive and fight on"},
        {"SettleForm DoubleRewardAd", "Double your rewards"},
        {"CardInterstitialAutoAd", "The battle goes on after this ad"},
        {"Select One Card Ad", "Take this card"},
        {"Select All Cards Ad", "Take every card"},
        {"Refresh Card Ad", "New cards"},
        {"shop_coin_ad", "Free coins"},
        {"shop_gem_ad", "Free gems"},
        {"shop_herocard_ad", "Free hero card"},
        {"shop_ticket_ad", "Free ad ticket"},
        {"chest_rare_ad", "Open a rare chest"},
        {"chest_epic_ad", "Open an epic chest"},
        {"no such placement", "Desktop test ad"}};
    // Opens an ad, reads its title and closes it again, so that overlays do not pile up over the
    // loop. The log capture has to exist before Open(), which writes the placement line.
    auto shown = [](const std::string& placement) {
        plat::LogCapture log;
        auto* ad = plat::DesktopAdOverlay::Open(plat::DesktopAdOverlay::Kind::RewardedVideo, placement, 5);
        const std::string text = ad->gameObject()
                                     ->transform()
                                     ->Find("Placement")
                                     ->gameObject()
                                     ->GetComponent<plat::Text>()
                                     ->text();
        EXPECT_TRUE(log.Contains(plat::LogLevel::Info, "placement '" + placement + "'")) << placement;
        ad->Close();
        return text;
    };
    run.Do("English", [&] {
        for (const auto& [placement, title] : placements) EXPECT_EQ(shown(placement), title) << placement;
    });
    run.Do("French", [&] {
        // If the switch failed, the texts below would still be English, so the step stops here.
        ASSERT_TRUE(DictionaryLanguage::Follow(static_cast<int>(SupportedLanguages::French)));
        for (const auto& [placement, title] : placements) {
            const std::string text = shown(placement);
            // Differing from the English title shows that a translation was found; differing from
            // the placement shows that the raw name did not leak through.
            EXPECT_NE(text, title) << placement << " in French";
            EXPECT_NE(text, placement) << placement;
            EXPECT_FALSE(text.empty()) << placement;
        }
        // The loop would accept any other text, so one exact title confirms that the language is
        // French.
        EXPECT_EQ(shown("chest_rare_ad"), "Ouvrir un coffre rare");
        // Returns to English so that the language change does not outlast this step.
        DictionaryLanguage::Follow(static_cast<int>(SupportedLanguages::English));
    });
    // The steps hold references to the placements and the helper above, so both must live until
    // Play() returns.
    run.Play();
}
