/*
 * Plays the reward, flying-icon, settings, chest and popup forms in a running game and checks both
 * what they show and what they change in the profile or in the saved files. Each test lists steps
 * on an InProcessGame with waits between them and ends with Play(), which has to return 0. Opening
 * a form usually already has effects, such as the first reward or a chest's content, so the steps
 * compare the profile straight after WaitForForm. Forms are closed, and the closing waited for,
 * before the same kind is opened again, since lookups go by form id. Callbacks and tallies are
 * kept in shared_ptr counters that the steps copy.
 */
#include <gtest/gtest.h>

#include "GameMain/Scripts/Data/Player/ProfileSaveFile.h"
#include "GameMain/Scripts/Event/FreshMainUIEventArgs.h"
#include "GameMain/Scripts/Event/UserBuyShopItemEventArgs.h"
#include "GameMain/Scripts/Localization/SupportedLanguages.h"
#include "GameMain/Scripts/UI/UIAwardForm.h"
#include "GameMain/Scripts/UI/UIChapterChestResultForm.h"
#include "GameMain/Scripts/UI/UIItem/UIItemsFlyForm.h"
#include "GameMain/Scripts/UI/UIOpenParam/UIChapterChestResultParam.h"
#include "GameMain/Scripts/UI/UIOpenParam/UIItemGoodsParam.h"
#include "GameMain/Scripts/UI/UIOpenParam/UIItemsFlyParam.h"
#include "GameMain/Scripts/UI/UIOpenParam/UILevelUpParam.h"
#include "GameMain/Scripts/UI/UIOpenParam/UIRewardPopupParam.h"
#include "GameMain/Scripts/UI/UIRewardPopupForm.h"
#include "GameMain/Scripts/UI/UISettingForm.h"
#include "GameMain/Scripts/Utility/UIBehavior.h"
#include "game/ui/InProcessGame.h"
#include "platform/core/Paths.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Text.h"
#include "platform/framework/localization/LocalizationPackage.h"

using namespace Varnel;

namespace {

// Gives null once the form is closed, which the Until steps use as their end condition.
UIAwardForm* Award() {
    return dynamic_cast<UIAwardForm*>(InProcessGame::Open(EnumUIForm::UIAwardForm));
}

// Joins n entries of one gem each with '|', so Gems(3) is "1_2_1|1_2_1|1_2_1". The first entry
// gets no separator, and n = 0 gives an empty string. The std::string around the literal is needed
// because two character pointers cannot be added.
std::string Gems(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += (i ? "|" : "") + std::string("1_2_1");
    return s;
}

}  // namespace

// One claim of 1, 2, 10 (a key chest, skipped after four) and 150 rewards: what shows, what is granted,
// and the one UserBuyShopItemEventArgs at the end.
TEST(AwardScreenInProcess, OneTwoTenAndOneHundredFiftyRewards) {
    InProcessGame game("award");
    struct Case {
        int rewards;
        // Rewards still to come after the one shown at opening, hence one less than the total.
        int remaining;
        bool skipAll;
    };
    for (Case c : {Case{1, 0, false}, Case{2, 1, false}, Case{150, 149, true}}) {
        // Made anew for each case, so the steps of one case never read the gem count stored by
        // another.
        auto gemsBefore = std::make_shared<int>(0);
        game.Do("claim", [&game, c, gemsBefore] {
            game.Count(UserBuyShopItemEventArgs::EventId);
            // The count runs on through all the cases, so it is cleared for each claim to let
            // every case expect exactly 1.
            game.counts[UserBuyShopItemEventArgs::EventId] = 0;
            *gemsBefore = InProcessGame::Player()->userData->gem;
            InProcessGame::Player()->AddReward(Gems(c.rewards), 3001, nullptr);
        });
        game.WaitForForm(EnumUIForm::UIAwardForm);
        game.Do("opened", [c, gemsBefore] {
            UIAwardForm* award = Award();
            EXPECT_EQ(award->AllAwardCount(), c.rewards);
            EXPECT_EQ(award->ItemRemainingCount(), c.remaining);
            EXPECT_EQ(award->SkipAllShown(), c.skipAll) << c.rewards;
            EXPECT_EQ(InProcessGame::Player()->userData->gem, *gemsBefore + 1) << "the first reward at open";
            // One tap per remaining reward, all in one step: 149 taps for the case of 150.
            // Together with the gem given at opening that makes 150, so rapid tapping must not
            // lose a grant.
            for (int i = 0; i < c.remaining; ++i) award->OnTap();
            EXPECT_EQ(InProcessGame::Player()->userData->gem, *gemsBefore + c.rewards)
                << "every reward is granted";
            // With nothing left to reveal, this further tap is the one that closes the form.
            award->OnTap();
        });
        game.Until("closed", [] { return Award() == nullptr; });
        // The event belongs to the claim, not to the single reward: 150 rewards still give one.
        game.Do("event",
                [&game, c] { EXPECT_EQ(game.counts[UserBuyShopItemEventArgs::EventId], 1) << c.rewards; });
    }
    // Ten key-chest rewards: skip-all after four grants the six pieces not shown and fires the event.
    game.Do("chest", [] {
        auto list = std::make_shared<std::vector<ChestEquip>>();
        std::string items;
        for (int i = 0; i < 10; ++i) {
            // Ids run from 101 to 106 and qualities from 1 to 6, then start over. The tenth piece,
            // i = 9, has 9 % 6 = 3, which makes id 104 and quality 4.
            list->push_back(ChestEquip(101 + i % 6, 1, 1 + i % 6));
            // Every reward string names the same piece, so the differing ids checked later can
            // only have come from the list.
            items += (i ? "|" : "") + std::string("3_2_101");
        }
        // Emptied so that the sizes below count this claim's pieces alone.
        InProcessGame::Player()->userData->equipmentList.clear();
        InProcessGame::Player()->AddReward(items, UIAwardForm::KeyChestShopItemA, list);
    });
    game.WaitForForm(EnumUIForm::UIAwardForm);
    game.Do("four shown", [&game] {
        UIAwardForm* award = Award();
        EXPECT_TRUE(award->SkipAllShown());
        // One piece is granted at opening and one per tap, so three taps bring the list to four.
        for (int i = 0; i < 3; ++i) award->OnTap();
        EXPECT_EQ(InProcessGame::Player()->userData->equipmentList.size(), 4u);
        game.Screenshot("award-chest");
        // Cleared right before the skip, so the single event expected later is the one that
        // closing causes.
        game.counts[UserBuyShopItemEventArgs::EventId] = 0;
        award->OnClickClose();
        // Checked straight after the click: the six unseen pieces have to be in the profile before
        // the form has finished closing.
        EXPECT_EQ(InProcessGame::Player()->userData->equipmentList.size(), 10u) << "skip-all grants the rest";
        // The last entry must be the tenth of the list, which shows that skipping keeps the order
        // and does not repeat the piece on show.
        auto& last = *InProcessGame::Player()->userData->equipmentList.back();
        EXPECT_EQ(last.id, 101 + 9 % 6);
        EXPECT_EQ(static_cast<int>(last.quality), 1 + 9 % 6);
    });
    game.Until("closed", [] { return Award() == nullptr; });
    game.Do("skip-all fires the event",
            [&game] { EXPECT_EQ(game.counts[UserBuyShopItemEventArgs::EventId], 1); });
    // A chest claim whose list is shorter than its rewards grants what the list holds.
    game.Do("short list", [] {
        // A single piece against three rewards. The two entries without a partner must add nothing
        // and must not read past the end of the list.
        auto list = std::make_shared<std::vector<ChestEquip>>(1, ChestEquip(101, 1, 2));
        InProcessGame::Player()->userData->equipmentList.clear();
        InProcessGame::Player()->AddReward("3_2_101|3_2_101|3_2_101", UIAwardForm::KeyChestShopItemB, list);
    });
    game.WaitForForm(EnumUIForm::UIAwardForm);
    game.Do("one granted", [] {
        Award()->OnClickClose();
        EXPECT_EQ(InProcessGame::Player()->userData->equipmentList.size(), 1u);
    });
    // A hero unlock card with every hero unlocked and no hero chosen: hero tokens, never hero 0.
    game.Until("closed", [] { return Award() == nullptr; });
    game.Do("all heroes", [] {
        auto& user = *InProcessGame::Player()->userData;
        // Bound by reference, so the assignment changes the profile's own map and not a copy of
        // its pairs.
        for (auto& [hero, unlocked] : user.unlockedHeroDic) unlocked = true;
        // Starts the tokens at zero so that the 5 expected below is exactly the amount in "1_8_5".
        user.heroTokenNum = 0;
        InProcessGame::Player()->AddReward("1_8_5", 0, nullptr);
    });
    game.WaitForForm(EnumUIForm::UIAwardForm);
    game.Do("tokens", [] {
        auto& user = *InProcessGame::Player()->userData;
        EXPECT_EQ(user.heroTokenNum, 5);
        // No entry may exist under 0, the value that would stand for no hero having been chosen.
        EXPECT_EQ(user.heroUnlockCardDic.Find(0), nullptr);
        Award()->OnTap();
    });
    EXPECT_EQ(game.Play(), 0) << game.failure;
}

// Track A with six icons: six callbacks, the last after about 1.45 s, then the screen closes; an
// opening with no icons closes at once and the next opening works; a closed opening's tweens never call.
TEST(FlyingIconsInProcess, TrackCallbacksZeroIconsAndStaleTweens) {
    InProcessGame game("fly");
    auto arrivals = std::make_shared<int>(0);
    auto stale = std::make_shared<int>(0);
    auto frames = std::make_shared<int>(0);
    // Captures nothing, so the steps can copy it freely. The callback is moved into the record,
    // and the icons get one point, the origin.
    auto open = [](int count, std::function<void()> callback) {
        return UIExtension::OpenUIForm(
            *GameEntry::UI(), EnumUIForm::UIItemsFlyForm,
            UIItemsFlyParam::Create(UIItemsFlyParam::ItemType::COIN,
                                    UIItemsFlyParam::FlyTrackType::PointExplosion_PointBack, count,
                                    std::move(callback), {plat::Vector3::zero()}));
    };
    game.Do("six", [=] { open(6, [arrivals] { ++*arrivals; }); });
    game.WaitForForm(EnumUIForm::UIItemsFlyForm);
    // Thirty frames are half a second, well before the first icon lands at about 1.2 s, so the
    // screenshot catches them all in the air.
    game.Wait(30);
    game.Do("in flight", [&game, arrivals] {
        EXPECT_EQ(*arrivals, 0);
        game.Screenshot("coins-in-flight");
    });
    // The condition doubles as a stopwatch: it adds one at each poll until the form is gone.
    game.Until("all arrived", [=] {
        ++*frames;
        return InProcessGame::Open(EnumUIForm::UIItemsFlyForm) == nullptr;
    });
    game.Do("six callbacks", [=] {
        EXPECT_EQ(*arrivals, 6);
        // Opened 30 frames earlier; 1.2 s + 5 x 0.05 s = 87 frames in all.
        EXPECT_NEAR(30 + *frames, 87, 6);
    });
    // Uses the stale counter on purpose: an opening with no icons must not run its callback
    // either.
    game.Do("none", [=] { open(0, [stale] { ++*stale; }); });
    game.Wait(5);
    game.Do("closed at once", [] { EXPECT_EQ(InProcessGame::Open(EnumUIForm::UIItemsFlyForm), nullptr); });
    game.Do("stale", [=] { open(4, [stale] { ++*stale; }); });
    game.WaitForForm(EnumUIForm::UIItemsFlyForm);
    // Ten frames are far too few for an arrival, so all four flights are still under way when the
    // form is closed.
    game.Wait(10);
    game.Do("close early", [] { UIExtension::CloseUIForm(InProcessGame::Open(EnumUIForm::UIItemsFlyForm)); });
    game.Wait(3);
    // Opens the form again while the closed opening's callbacks, if still alive, would have yet to
    // fire.
    game.Do("again", [=] {
        *arrivals = 0;
        open(2, [arrivals] { ++*arrivals; });
    });
    // Two seconds, longer than either flight: four icons would need 1.2 + 3 x 0.05 = 1.35 s and
    // two need 1.25 s. A leftover callback would therefore have shown up by now.
    game.Wait(120);
    game.Do("only the new callbacks", [=] {
        EXPECT_EQ(*stale, 0) << "the closed opening's tweens were killed";
        EXPECT_EQ(*arrivals, 2);
    });
    EXPECT_EQ(game.Play(), 0) << game.failure;
}

// The settings' language buttons wrap at both ends and label English, simplified Chinese and the
// others; a drag writes the profile a few times, not once per step, and keeps the last value.
TEST(SettingsInProcess, LanguageWrapsAndADragWritesAFewTimes) {
    InProcessGame game("settings");
    auto& package = plat::LocalizationPackage::Instance();
    game.Do("open", [] { UIExtension::OpenUIForm(*GameEntry::UI(), EnumUIForm::UISettingForm); });
    game.WaitForForm(EnumUIForm::UISettingForm);
    game.Do("wrap", [&package] {
        auto* settings = dynamic_cast<UISettingForm*>(InProcessGame::Open(EnumUIForm::UISettingForm));
        const auto& languages = package.Languages();
        // back() and front() below need at least one language.
        ASSERT_FALSE(languages.empty());
        package.SetCurrentLanguage(languages.back().first);
        settings->OnRightBtnClick();
        EXPECT_EQ(package.CurrentLanguage(), languages.front().first)
            << "right on the last wraps to the first";
        settings->OnLeftBtnClick();
        // Undoes the step before it, so the pair of clicks checks both ends of the list without
        // assuming which languages stand there.
        EXPECT_EQ(package.CurrentLanguage(), languages.back().first) << "left on the first wraps to the last";
        EXPECT_EQ(UISettingForm::LanguageLabel(static_cast<int>(SupportedLanguages::English)), "English");
        package.SetCurrentLanguage(static_cast<int>(SupportedLanguages::ChineseSimplified));
        EXPECT_EQ(UISettingForm::LanguageLabel(static_cast<int>(SupportedLanguages::ChineseSimplified)),
                  "简体中文");
        package.SetCurrentLanguage(static_cast<int>(SupportedLanguages::English));
        // French is asked for while English is the current language and still answers with its own
        // name.
        EXPECT_EQ(UISettingForm::LanguageLabel(static_cast<int>(SupportedLanguages::French)), "Français");
    });
    game.Do("drag", [] {
        auto* settings = dynamic_cast<UISettingForm*>(InProcessGame::Open(EnumUIForm::UISettingForm));
        auto* bar = settings->gameObject()->GetComponent<UIBehavior>()->FindSlider("musicBar");
        // Taken before the drag because the form may have written the profile already.
        int before = settings->ProfileWrites();
        // Steps of 0.02 downwards: 0.98, 0.96 and so on to 1 - 30 x 0.02 = 0.4, the value that has
        // to survive.
        for (int i = 1; i <= 30; ++i) bar->SetValue(1.0f - i * 0.02f);
        EXPECT_LE(settings->ProfileWrites() - before, 1) << "thirty steps in one frame";
    });
    // Gives a write that was put off during the drag time to happen.
    game.Wait(20);
    game.Do("last value kept", [] {
        auto* settings = dynamic_cast<UISettingForm*>(InProcessGame::Open(EnumUIForm::UISettingForm));
        // Measured from zero and not from the count before the drag, so the limit covers the
        // form's whole life so far.
        EXPECT_LE(settings->ProfileWrites(), 3);
        EXPECT_NEAR(InProcessGame::Player()->userData->musicVolume, 0.4f, 1e-5);
        // A new store reads the file itself and not what the game holds in memory. The fallback of
        // 1 differs from 0.4, so a missing key fails the check.
        plat::SettingStore stored(plat::Paths::UserDataDir() / "settings.json");
        EXPECT_NEAR(stored.GetFloat("Setting.MusicVolume", 1), 0.4f, 1e-5);
        Varnel::Data::ProfileSaveFile save(plat::Paths::UserDataDir() / "userData.sav");
        auto profile = save.Load();
        // The profile is dereferenced next, so a file that cannot be loaded has to stop the step
        // here.
        ASSERT_TRUE(profile);
        EXPECT_NEAR(profile->musicVolume, 0.4f, 1e-5) << "written once the drag stopped";
    });
    EXPECT_EQ(game.Play(), 0) << game.failure;
}

// The arrows go round the settings' list of languages, by id: right from Hindi (the last) wraps to Arabic
// (the first) and on through the list; left from Arabic wraps to Hindi. Each step shows the language's own
// label and saves its id under "Setting.Language".
TEST(SettingsInProcess, TheLanguageArrowsGoRoundTheListInIdOrder) {
    InProcessGame game("settings-order");
    game.Do("open", [] { UIExtension::OpenUIForm(*GameEntry::UI(), EnumUIForm::UISettingForm); });
    game.WaitForForm(EnumUIForm::UISettingForm);
    game.Do("round", [] {
        using L = SupportedLanguages;
        // One shared instance whose current language outlasts this step, which is why English is
        // set again at the end.
        auto& package = plat::LocalizationPackage::Instance();
        auto* settings = dynamic_cast<UISettingForm*>(InProcessGame::Open(EnumUIForm::UISettingForm));
        ASSERT_NE(settings, nullptr);
        plat::Text* label =
            settings->gameObject()->GetComponent<UIBehavior>()->FindTextMeshProUGUI("LangText");
        // Each language's label, in its own catalogue ("English" is the name itself).
        const std::vector<std::pair<L, std::string>> list = {{L::Arabic, "العربية"},
                                                             {L::English, "English"},
                                                             {L::French, "Français"},
                                                             {L::Indonesian, "Bahasa Indonesia"},
                                                             {L::Portuguese, "Português"},
                                                             {L::Spanish, "Español"},
                                                             {L::Vietnamese, "Tiếng Việt"},
                                                             {L::ChineseSimplified, "简体中文"},
                                                             {L::ChineseTraditional, "繁體中文"},
                                                             {L::Hindi, "हिन्दी"}};
        // After each click three places have to agree: the package's current id, the label on the
        // form and the id in the file. The store is built anew each time to see what that very
        // click wrote.
        auto check = [&](std::size_t index, const char* how) {
            const int id = static_cast<int>(list[index].first);
            EXPECT_EQ(package.CurrentLanguage(), id) << how;
            EXPECT_EQ(label->text(), list[index].second) << how;
            plat::SettingStore stored(plat::Paths::UserDataDir() / "settings.json");
            EXPECT_EQ(stored.GetInt("Setting.Language", 0), id) << how << ": saved";
        };
        package.SetCurrentLanguage(static_cast<int>(L::Hindi));
        // Starting from Hindi, the first click lands on index 0 and the tenth on index 9, so the
        // loop ends on Hindi again after one full round.
        for (std::size_t i = 0; i < list.size(); ++i) {
            settings->OnRightBtnClick();
            check(i, i == 0 ? "right on Hindi wraps to Arabic" : "right steps through the list");
        }
        settings->OnRightBtnClick();
        check(0, "right on Hindi again gives Arabic");
        settings->OnLeftBtnClick();
        // The list is back at its end, which is where the loop to the left begins.
        check(list.size() - 1, "left on Arabic wraps to Hindi");
        // The test comes before the decrement, so from 9 the body sees 8 down to 0 and then stops.
        // A plain i >= 0 would never end, because the index is unsigned.
        for (std::size_t i = list.size() - 1; i-- > 0;) {
            settings->OnLeftBtnClick();
            check(i, "left steps back through the list");
        }
        package.SetCurrentLanguage(static_cast<int>(L::English));
    });
    EXPECT_EQ(game.Play(), 0) << game.failure;
}

// A language picked in the settings relabels the battle tab beneath them at once: the fight button and the
// chapter number, not only the tabs.
TEST(SettingsInProcess, ALanguageChangeRelabelsTheOpenBattleTab) {
    InProcessGame game("settings-relabel");
    auto& package = plat::LocalizationPackage::Instance();
    game.Do("open", [] { UIExtension::OpenUIForm(*GameEntry::UI(), EnumUIForm::UISettingForm); });
    game.WaitForForm(EnumUIForm::UISettingForm);
    game.Do("French", [&package] {
        // No step opens this form: the battle tab is already there beneath the settings, and the
        // test relies on that.
        auto* prepare = InProcessGame::Open(EnumUIForm::UIBattlePrepareForm);
        auto* settings = dynamic_cast<UISettingForm*>(InProcessGame::Open(EnumUIForm::UISettingForm));
        ASSERT_TRUE(prepare && settings);
        auto* texts = prepare->gameObject()->GetComponent<UIBehavior>();
        const int french = static_cast<int>(SupportedLanguages::French);
        package.SetCurrentLanguage(french);
        // French is set on the package first, then one click left and one right lead to English
        // and back to French. The language is thus changed through the settings' own buttons,
        // which is the path that has to relabel the other form.
        settings->OnLeftBtnClick();
        settings->OnRightBtnClick();
        ASSERT_EQ(package.CurrentLanguage(), french);
        // Read in the same step as the clicks, so the texts have to change at once and not at the
        // next opening.
        EXPECT_EQ(texts->FindTextMeshProUGUI("FightText")->text(), "Combattre");
        EXPECT_EQ(texts->FindTextMeshProUGUI("ChapterNumText")->text(), "Chapitre 1");
        package.SetCurrentLanguage(static_cast<int>(SupportedLanguages::English));
    });
    EXPECT_EQ(game.Play(), 0) << game.failure;
}

// The chapter chest grants at open: a gem chest of 2.9 gives 2 gems and shows x2.9; a coin chest of
// 1500 reads 1.5K on the main screen; an unknown type grants nothing.
TEST(ChapterChestInProcess, GrantsAtOpenAndTruncatesGems) {
    InProcessGame game("chest");
    // Hands the type and the float count on unchanged; any rounding is left to the form.
    auto open = [](WaveChestType type, float count) {
        UIExtension::OpenUIForm(*GameEntry::UI(), EnumUIForm::UIChapterChestResultForm,
                                UIChapterChestResultParam::Create(type, count));
    };
    game.Do("gem", [=] { open(WaveChestType::Gem, 2.9f); });
    game.WaitForForm(EnumUIForm::UIChapterChestResultForm);
    game.Do("two gems", [&game] {
        // The profile starts without gems, so the total equals the grant: 2.9 is cut to 2 and not
        // rounded to 3, while the label keeps the 2.9.
        EXPECT_EQ(InProcessGame::Player()->userData->gem, 2);
        auto* form = InProcessGame::Open(EnumUIForm::UIChapterChestResultForm);
        EXPECT_EQ(form->gameObject()->GetComponent<UIBehavior>()->FindTextMeshProUGUI("RewardNum")->text(),
                  "x2.9");
        game.Screenshot("chest-gems");
        // Closed before the coin chest, or the next wait would find this opening still there.
        UIExtension::CloseUIForm(form);
    });
    game.Wait(2);
    game.Do("coin", [=] { open(WaveChestType::Coin, 1500); });
    game.WaitForForm(EnumUIForm::UIChapterChestResultForm);
    // The amount is read on the main screen and not on the chest form, so its counter gets a few
    // frames to catch up.
    game.Wait(3);
    game.Do("1.5K", [] {
        auto* main = InProcessGame::Open(EnumUIForm::UIMainForm);
        EXPECT_EQ(main->gameObject()->GetComponent<UIBehavior>()->FindTextMeshProUGUI("coin_num")->text(),
                  "1.5K");
        UIExtension::CloseUIForm(InProcessGame::Open(EnumUIForm::UIChapterChestResultForm));
    });
    game.Wait(2);
    game.Do("epic keys", [=] { open(WaveChestType::Epickey, 3); });
    game.WaitForForm(EnumUIForm::UIChapterChestResultForm);
    game.Do("keys", [] {
        EXPECT_EQ(InProcessGame::Player()->userData->epicKey, 3);
        UIExtension::CloseUIForm(InProcessGame::Open(EnumUIForm::UIChapterChestResultForm));
    });
    game.Wait(2);
    // The form still has to open for a value outside the known types; only the grant is left out.
    game.Do("unknown", [=] { open(static_cast<WaveChestType>(9), 5); });
    game.WaitForForm(EnumUIForm::UIChapterChestResultForm);
    game.Do("nothing granted", [] {
        // These are the totals left by the gem and key chests, so equality means that the unknown
        // type added to neither.
        EXPECT_EQ(InProcessGame::Player()->userData->gem, 2);
        EXPECT_EQ(InProcessGame::Player()->userData->epicKey, 3);
    });
    EXPECT_EQ(game.Play(), 0) << game.failure;
}

// The level-up popup fills its bar one real second after opening, also with the game's time frozen; the
// reward list shows each entry as an item widget at scale 1.6, fires FreshMainUIEventArgs once and calls
// its callback once at closing.
TEST(PopupsInProcess, LevelUpFillOnRealTimeAndTheRewardList) {
    InProcessGame game("popups");
    game.Do("level up", [] {
        // Stops game time but not the frames, so the waits below go on. A fill driven by scaled
        // time would stay at zero.
        plat::MainLoop::Current()->SetTimeScale(0);
        UIExtension::OpenUIForm(*GameEntry::UI(), EnumUIForm::UILevelUpForm, UILevelUpParam::Create(50, 200));
    });
    game.WaitForForm(EnumUIForm::UILevelUpForm);
    game.Do("not yet", [] {
        auto* form = InProcessGame::Open(EnumUIForm::UILevelUpForm);
        // Still empty right after opening, which shows that the later value comes from the delayed
        // fill.
        EXPECT_EQ(form->gameObject()->GetComponent<UIBehavior>()->FindImage("Fill")->fillAmount(), 0.0f);
    });
    // A little more than one second at 60 frames, to pass the delay.
    game.Wait(65);
    game.Do("filled", [&game] {
        auto* form = InProcessGame::Open(EnumUIForm::UILevelUpForm);
        // 50 of 200 gives 0.25.
        EXPECT_FLOAT_EQ(form->gameObject()->GetComponent<UIBehavior>()->FindImage("Fill")->fillAmount(),
                        0.25f);
        game.Screenshot("level-up");
        // Set back before the rest of the test, which needs game time to run again.
        plat::MainLoop::Current()->SetTimeScale(1);
        UIExtension::CloseUIForm(form);
    });
    auto closed = std::make_shared<int>(0);
    game.Do("rewards", [&game, closed] {
        game.Count(FreshMainUIEventArgs::EventId);
        // One row for each way a widget can look: a large count, a piece of equipment whose last
        // argument 3 is its level, and an id with no matching entry.
        std::vector<UIItemGoodsParam*> goods = {UIItemGoodsParam::Create(1, 12500, 1, 0),
                                                UIItemGoodsParam::Create(1101, 1, 2, 3),
                                                UIItemGoodsParam::Create(99999, 7, 9, 0)};
        UIExtension::OpenUIForm(*GameEntry::UI(), EnumUIForm::UIRewardPopupForm,
                                UIRewardPopupParam::Create(goods, [closed] { ++*closed; }));
    });
    game.WaitForForm(EnumUIForm::UIRewardPopupForm);
    // Leaves time for the widgets to be built under the node.
    game.Wait(10);
    game.Do("three widgets", [&game] {
        auto* form = InProcessGame::Open(EnumUIForm::UIRewardPopupForm);
        plat::Transform* node = form->gameObject()->GetComponent<UIBehavior>()->FindTransForm("rewards_node");
        // The child lookups below use the indexes 0 to 2, so a wrong number of widgets has to stop
        // the step first.
        ASSERT_EQ(node->childCount(), 3);
        EXPECT_EQ(game.counts[FreshMainUIEventArgs::EventId], 1);
        // Searches below one widget only, because all three contain children of the same names.
        auto text = [node](int i, const char* name) {
            return node->GetChild(i)->FindDeep(name)->gameObject();
        };
        EXPECT_FLOAT_EQ(node->GetChild(0)->localScale().x, UIRewardPopupForm::WidgetScale);
        // 12500 is shortened in the same way as the main screen's counters.
        EXPECT_EQ(text(0, "num_text")->GetComponent<plat::Text>()->text(), "x12.5K");
        EXPECT_FALSE(text(1, "num_text")->activeSelf()) << "equipment shows its level, not a count";
        EXPECT_TRUE(text(1, "level_text")->activeSelf());
        EXPECT_EQ(text(1, "level_text")->GetComponent<plat::Text>()->text(), "Lv.3");
        EXPECT_EQ(text(2, "icon")->GetComponent<plat::Image>()->sprite(), nullptr)
            << "an unknown row looks neutral";
        game.Screenshot("reward-popup");
        // Closes through the button's handler, the way a player would, so that the callback
        // counted below is reached.
        dynamic_cast<UIRewardPopupForm*>(form)->OnCloseBtnClick();
    });
    game.Until("closed", [] { return InProcessGame::Open(EnumUIForm::UIRewardPopupForm) == nullptr; });
    // Checked only after the form is gone, so a second call during closing would be counted too.
    game.Do("callback once", [closed] { EXPECT_EQ(*closed, 1); });
    EXPECT_EQ(game.Play(), 0) << game.failure;
}
