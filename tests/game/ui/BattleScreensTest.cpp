/*
 * Tests the battle screens on two levels. The BattleScreenRules tests call the screens' static
 * functions with plain numbers, without opening a screen. The BattleScreensInProcess tests queue
 * named steps on an InProcessGame and run them with Play: they open screens, press buttons by
 * name, fire events, and compare the shown texts with the player's profile. Steps run later than
 * the lines that queue them, so screens are looked up anew inside a step, and values passed
 * between steps live in shared pointers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "GameMain/Scripts/Event/AddExtraBallsEventArgs.h"
#include "GameMain/Scripts/Event/BattleFormMoveHandleEventArgs.h"
#include "GameMain/Scripts/Event/BattleTurnWinEventArgs.h"
#include "GameMain/Scripts/Event/CollectedBallEventArgs.h"
#include "GameMain/Scripts/Event/EnemyHealthChangeEventArgs.h"
#include "GameMain/Scripts/Event/LevelSpeedUpEventArgs.h"
#include "GameMain/Scripts/Event/LoadLevelEventArgs.h"
#include "GameMain/Scripts/Event/MainFormWaveProcessChangeEventArgs.h"
#include "GameMain/Scripts/Event/SendTroopEventArgs.h"
#include "GameMain/Scripts/Localization/SupportedLanguages.h"
#include "GameMain/Scripts/UI/FormLookup.h"
#include "GameMain/Scripts/UI/ShortScreenFit.h"
#include "GameMain/Scripts/UI/UIBattlePauseForm.h"
#include "GameMain/Scripts/UI/UIBattlePrepareForm.h"
#include "GameMain/Scripts/UI/UIBattlingForm.h"
#include "GameMain/Scripts/UI/UIOpenParam/UIBattlingParam.h"
#include "GameMain/Scripts/UI/UIOpenParam/UIChapterChestResultParam.h"
#include "GameMain/Scripts/UI/UIText.h"
#include "GameMain/Scripts/UI/Widgets/UISpeedUpAnim.h"
#include "GameMain/Scripts/Utility/NumericalValueUtility.h"
#include "GameMain/Scripts/Utility/UIBehavior.h"
#include "game/ui/InProcessGame.h"
#include "platform/core/DotNetFormat.h"
#include "platform/core/MainLoop.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Toggle.h"
#include "platform/framework/localization/LocalizationPackage.h"

using namespace Varnel;
using Data::StatsType;

namespace {

// Presses a button of an open screen as a tap would.
void Press(UGuiForm* form, const char* button) {
    // A failed ASSERT returns from Press alone, so the step that called it carries on with its
    // next line.
    ASSERT_NE(form, nullptr) << button;
    plat::Button* b = FormLookup::Behavior(form->gameObject())->FindButton(button);
    ASSERT_NE(b, nullptr) << button;
    b->onClick.Invoke();
}

std::string TextOf(UGuiForm* form, const char* name) {
    plat::Text* t = form ? FormLookup::Behavior(form->gameObject())->FindTextMeshProUGUI(name) : nullptr;
    return t ? t->text() : std::string("<none>");
}

// Null while the display is not open, which the steps use both to wait for it and to check that it
// has gone.
UIBattlingForm* Display() {
    return dynamic_cast<UIBattlingForm*>(InProcessGame::Open(EnumUIForm::UIBattlingForm));
}

UIBattlePrepareForm* Tab() {
    return dynamic_cast<UIBattlePrepareForm*>(InProcessGame::Open(EnumUIForm::UIBattlePrepareForm));
}

// Without a running loop this gives -1, which matches neither the paused value 0 nor the running
// value 1.
float TimeScale() {
    return plat::MainLoop::Current() ? plat::MainLoop::Current()->TimeScale() : -1;
}

}  // namespace

TEST(BattleScreenRules, ChestRewardsClaimsChaptersAndShortScreens) {
    // A cell has three parts, and the second and third are the type and the amount: "1_2_15" is 15
    // gems. An empty type marks a cell that must be refused, whether for an unknown type (3), a
    // wrong number of parts, an amount that is no number, or no text at all.
    struct Reward {
        const char* cell;
        std::optional<WaveChestType> type;
        float amount;
    };
    for (const Reward& r :
         {Reward{"1_1_300", WaveChestType::Coin, 300}, Reward{"1_2_15", WaveChestType::Gem, 15},
          Reward{"1_5_1", WaveChestType::Epickey, 1}, Reward{"1_3_20", std::nullopt, 0},
          Reward{"1_1", std::nullopt, 0}, Reward{"1_1_x", std::nullopt, 0},
          Reward{"1_1_2_3", std::nullopt, 0}, Reward{"", std::nullopt, 0}}) {
        auto parsed = UIBattlePrepareForm::ParseChestReward(r.cell);
        // An assertion, because the lines below read r.type, which may be done only when both
        // sides have a value.
        ASSERT_EQ(parsed.has_value(), r.type.has_value()) << r.cell;
        if (parsed) {
            EXPECT_EQ(parsed->type, *r.type) << r.cell;
            EXPECT_FLOAT_EQ(parsed->amount, r.amount) << r.cell;
        }
    }
    // A chest past the chapter's rows takes the coin amount, or nothing without a coin row.
    std::vector<UIBattlePrepareForm::ChestReward> rows = {{WaveChestType::Gem, 20},
                                                          {WaveChestType::Coin, 600}};
    EXPECT_EQ(UIBattlePrepareForm::ChestAt(rows, 0).type, WaveChestType::Gem);
    // Index 2 is past the two rows, so the coin row's 600 is used. In the next call the single row
    // holds gems, so the result is a coin reward of 0.
    EXPECT_FLOAT_EQ(UIBattlePrepareForm::ChestAt(rows, 2).amount, 600);
    EXPECT_FLOAT_EQ(UIBattlePrepareForm::ChestAt({{WaveChestType::Gem, 20}}, 1).amount, 0);
    EXPECT_EQ(UIBattlePrepareForm::ChestAt({{WaveChestType::Gem, 20}}, 1).type, WaveChestType::Coin);

    // shown is the chapter on screen and max the highest one reached. An earlier chapter can be
    // claimed whatever the wave: 5 of 6 passes with maxWave 1 against chestWave 5. On the highest
    // chapter the wave must have been reached, so 2 against 3 fails, while 3 and 4 pass.
    struct Claim {
        int shown, max, maxWave, chestWave;
        bool claimable;
    };
    for (const Claim& c : {Claim{5, 6, 1, 5, true}, Claim{6, 6, 2, 3, false}, Claim{6, 6, 3, 3, true},
                           Claim{6, 6, 4, 3, true}})
        EXPECT_EQ(UIBattlePrepareForm::CanClaim(c.shown, c.max, c.maxWave, c.chestWave), c.claimable)
            << c.shown << " " << c.max << " " << c.maxWave << " " << c.chestWave;

    // The chapter is held between 1 and the last one: 11 of 10 becomes 10, and 0 becomes 1.
    EXPECT_EQ(UIBattlePrepareForm::ShownMaxChapter(11, 10), 10) << "past the last chapter";
    EXPECT_EQ(UIBattlePrepareForm::ShownMaxChapter(0, 10), 1);
    EXPECT_EQ(UIBattlePrepareForm::ShownMaxChapter(4, 10), 4);
    EXPECT_EQ(UIBattlePrepareForm::ChestKey(5, 3), "5-3");
    EXPECT_EQ(UIBattlePrepareForm::DifficultyColor("#8BD34A").g, plat::Color::Parse("#8BD34A")->g);
    // Text that is no colour gives a usable colour with full red instead of an error.
    EXPECT_EQ(UIBattlePrepareForm::DifficultyColor("no colour").r, 1.0f);

    EXPECT_FALSE(ShortScreenFit::ScaleFor(1000, 2080)) << "exactly 2.08 is tall enough";
    // A screen of 1000 by 1780 has a ratio of 1.78, and 1.78 / 2.08 is about 0.856. At 2.08 no
    // scale is returned at all, so callers must check for a value first.
    ASSERT_TRUE(ShortScreenFit::ScaleFor(1000, 1780));
    EXPECT_NEAR(*ShortScreenFit::ScaleFor(1000, 1780), 0.856, 0.001);
}

TEST(BattleScreenRules, CounterSpeedBadgeAndPauseTexts) {
    // 40 + 25 gives 65, and 40 - 100 would be -60 and is held at 0. With the get-all flag the old
    // 40 is dropped and the count becomes 12.
    EXPECT_FLOAT_EQ(UIBattlingForm::CountAfterCollect(40, 25, false), 65);
    EXPECT_FLOAT_EQ(UIBattlingForm::CountAfterCollect(40, -100, false), 0) << "never negative";
    EXPECT_FLOAT_EQ(UIBattlingForm::CountAfterCollect(40, 12, true), 12) << "a get-all pick restarts";
    EXPECT_STREQ(UIBattlingForm::SpeedText(true), "x2");

    // Speed 2: from 0 to -1 in half a second of game time, then back to 0.
    float x = 0;
    // Each step moves by 2/60, so 29 steps end at -29/30. A thirtieth would land right at -1,
    // where float rounding could tip it either way, so the loop stops one short.
    for (int i = 0; i < 29; ++i) x = UISpeedUpAnim::NextOffset(x, 1.0f / 60, 2);
    EXPECT_NEAR(x, -29.0f / 30, 1e-4);
    // -0.99 - 0.01 * 2 is -1.01, which is past -1 and gives 0. The next case lands on -1 exactly
    // and stays there, so the comparison in NextOffset must be a strict one.
    EXPECT_FLOAT_EQ(UISpeedUpAnim::NextOffset(-0.99f, 0.01f, 2), 0) << "past one width it starts again";
    EXPECT_FLOAT_EQ(UISpeedUpAnim::NextOffset(-0.5f, 0.25f, 2), -1) << "exactly one width is not yet past";

    // A chance is stored as a fraction and shown as a percentage, so 0.25 becomes "25%"; attack
    // and health are shown as plain numbers.
    EXPECT_EQ(UIBattlePauseForm::StatText(StatsType::CriticalChance, 0.25f), "25%");
    EXPECT_EQ(UIBattlePauseForm::StatText(StatsType::Attack, 60), "60");
    EXPECT_EQ(UIBattlePauseForm::StatText(StatsType::MaxHealth, 600), "600");
    // 600.0001f is a different float from 600, so an exact comparison would report a changed stat
    // here.
    EXPECT_TRUE(UIBattlePauseForm::NearlyEqual(600, 600.0001f));
    EXPECT_FALSE(UIBattlePauseForm::NearlyEqual(600, 601));
    // A defence card shows the chapter's defence as a whole number.
    const float defense = NumericalValueUtility::UnitDefenseCompute(10, 2);
    EXPECT_EQ(UIBattlePauseForm::CardDescription("+{DEF} defense", 10, 2),
              "+" + std::to_string(static_cast<long long>(std::nearbyint(defense))) + " defense");
    EXPECT_EQ(UIBattlePauseForm::CardDescription("+{0}% attack", 12.5f, 2), "+12.5% attack");
}

// The fight button starts chapter 1 through the loading screen: the level and the hero are asked for, the
// per-battle profile is reset with the perma card, the display follows the battle's events, and extra balls
// reach the profile once even when the display subscribes after they were granted.
TEST(BattleScreensInProcess, FightLoadingDisplayAndExtraBalls) {
    InProcessGame game("battle-fight");
    // The profile is filled with leftovers of an earlier battle: a revive flag and card 1005 at
    // level 3. After the fight starts these must be gone, and card 1001, equipped for the current
    // unit, must be the one card left.
    game.Do("profile", [&game] {
        auto& p = *InProcessGame::Player()->userData;
        p.ballNum = BIorF(500);
        p.heroStatsDic.Set(StatsType::Attack, {1, 2});
        p.isPlayerRevive = true;
        p.cardLevelDic.Set(1005, 3);
        p.heroEquippedPermaCardDic.Set(p.currentUnitId, 1001);
        p.isSpeedUp = false;
        // Counting has to begin before the fight button is pressed, or the level and hero requests
        // could be missed.
        game.Count(LoadLevelEventArgs::EventId);
        game.Count(SendTroopEventArgs::EventId);
        game.Count(LevelSpeedUpEventArgs::EventId);
    });
    game.Until("tab", [] { return Tab() != nullptr; });
    game.Do("fight", [] {
        UIBattlePrepareForm* tab = Tab();
        EXPECT_EQ(tab->chapterDisplayNum, 1);
        ASSERT_NE(tab->fightButton(), nullptr);
        tab->fightButton()->onClick.Invoke();
    });
    game.WaitForForm(EnumUIForm::UIBattleLoadingForm);
    // At this point the level has been asked for, but the display must not be open yet; it follows
    // in a later step.
    game.Do("loading", [&game] {
        EXPECT_EQ(game.counts[LoadLevelEventArgs::EventId], 1);
        EXPECT_EQ(Display(), nullptr) << "the display waits for the loading screen";
    });
    game.Until("display", [] { return Display() != nullptr; });
    game.Wait(3);
    game.Do("entered", [&game] {
        auto& p = *InProcessGame::Player()->userData;
        EXPECT_EQ(game.counts[SendTroopEventArgs::EventId], 1);
        EXPECT_EQ(InProcessGame::Open(EnumUIForm::UIBattleLoadingForm), nullptr);
        EXPECT_EQ(InProcessGame::Open(EnumUIForm::UIBattlePrepareForm), nullptr) << "the tab closed";
        EXPECT_FALSE(p.isPlayerRevive);
        EXPECT_EQ(p.currentChapter, 1);
        ASSERT_EQ(p.cardLevelDic.Count(), 1u) << "only the perma card";
        EXPECT_TRUE(p.cardLevelDic.ContainsKey(1001));
        UIBattlingForm* d = Display();
        EXPECT_EQ(d->currentWave, 1);
        EXPECT_EQ(TextOf(d, "SpeedRateText"), "x1");
    });
    // Extra balls with the display open: counter and profile, once each.
    auto before = std::make_shared<float>();
    // The balance is read again right before each grant, so the check measures the grant alone and
    // not what the battle changed earlier.
    game.Do("extra", [before] {
        *before = InProcessGame::Player()->userData->ballNum.f;
        InProcessGame::Fire(AddExtraBallsEventArgs::Create(3));
    });
    game.Wait(2);
    game.Do("credited", [before] {
        // Profile and display must both rise by exactly 3. If both of them credited the profile,
        // it would be 6.
        EXPECT_FLOAT_EQ(InProcessGame::Player()->userData->ballNum.f, *before + 3);
        EXPECT_FLOAT_EQ(Display()->allBallNum.f, *before + 3);
    });
    // A display that subscribes late still shows balls granted before it opened.
    game.Do("close", [] { Display()->Close(true); });
    game.Until("closed", [] { return Display() == nullptr; });
    game.Do("late grant", [before] {
        *before = InProcessGame::Player()->userData->ballNum.f;
        // No display is listening when these 5 balls are granted. The one opened afterwards must
        // show them without adding them again, so the profile stands at 5 more and not 10.
        InProcessGame::Fire(AddExtraBallsEventArgs::Create(5));
    });
    game.Wait(2);
    game.Do("reopen", [] {
        UIExtension::OpenUIForm(*GameEntry::UI(), EnumUIForm::UIBattlingForm,
                                UIBattlingParam::Create(false, 1, 1, 1));
    });
    game.Until("display again", [] { return Display() != nullptr; });
    game.Do("late counted", [before] {
        EXPECT_FLOAT_EQ(InProcessGame::Player()->userData->ballNum.f, *before + 5);
        EXPECT_FLOAT_EQ(Display()->allBallNum.f, *before + 5);
        EXPECT_EQ(TextOf(Display(), "AllBallNumText"), std::to_string(static_cast<int>(*before + 5)));
    });
    // Collections: clamped at 0, a get-all restarts; speed toggle fires 2 then 1.
    game.Do("collect", [&game] {
        // The first event would take the counter far below zero, so it stops at 0. The second is a
        // get-all pick and sets the counter to its own 7, which is the value checked after the
        // wait.
        InProcessGame::Fire(CollectedBallEventArgs::Create(-100000, false, false));
        InProcessGame::Fire(CollectedBallEventArgs::Create(7, true, false));
        // The count is cleared because it has been running since the profile step; the 2 expected
        // later must come from the two presses below.
        game.counts[LevelSpeedUpEventArgs::EventId] = 0;
        Press(Display(), "SpeedUpBtn");
        EXPECT_EQ(TextOf(Display(), "SpeedRateText"), "x2");
        EXPECT_TRUE(InProcessGame::Player()->userData->isSpeedUp);
        Press(Display(), "SpeedUpBtn");
        EXPECT_EQ(TextOf(Display(), "SpeedRateText"), "x1");
    });
    game.Wait(2);
    game.Do("collected", [&game] {
        EXPECT_FLOAT_EQ(Display()->allBallNum.f, 7);
        EXPECT_EQ(game.counts[LevelSpeedUpEventArgs::EventId], 2);
        EXPECT_FALSE(InProcessGame::Player()->userData->isSpeedUp);
    });
    EXPECT_EQ(game.Play(), 0) << game.failure;
}

// The level bar in a wave of three levels, the ball board hiding it, and the boss wave.
TEST(BattleScreensInProcess, WaveBarHandleFillAndBossWave) {
    InProcessGame game("battle-bar");
    game.Do("open", [] {
        UIExtension::OpenUIForm(*GameEntry::UI(), EnumUIForm::UIBattlingForm,
                                UIBattlingParam::Create(false, 1, 1, 1));
    });
    game.Until("display", [] { return Display() != nullptr; });
    game.Do("dots", [] {
        UIBattlingForm* d = Display();
        // This is the number of waves in the chapter, while the dots below stand for the levels
        // inside the current wave.
        EXPECT_EQ(d->waveNum, 5);
        EXPECT_TRUE(d->IsDotShown(3));
        EXPECT_FALSE(d->IsDotShown(4)) << "three levels in wave 1";
        EXPECT_TRUE(d->IsCupShown());
        // With 50 of 200 health left, the first dot must be filled to (200 - 50) / 200 = 0.75, so
        // the fill shows damage done and not health left.
        InProcessGame::Fire(EnemyHealthChangeEventArgs::Create(200, 50));
        InProcessGame::Fire(BattleFormMoveHandleEventArgs::Create(2));
    });
    game.Wait(60);
    game.Do("level won", [] {
        UIBattlingForm* d = Display();
        EXPECT_FLOAT_EQ(d->DotFill(1), 0.75f);
        // One of the wave's three levels is done, so the bar stands at 1/3. The long wait before
        // this step and the tolerance of 0.01 leave the bar time and room to get there.
        EXPECT_NEAR(d->ProgressFill(), 1.0f / 3, 0.01);
        // True hides the wave bar and false, fired in the next step, brings it back.
        InProcessGame::Fire(MainFormWaveProcessChangeEventArgs::Create(true));
    });
    game.Wait(2);
    game.Do("board", [] {
        EXPECT_FALSE(Display()->IsWaveBarShown());
        EXPECT_FLOAT_EQ(Display()->ProgressFill(), 0) << "hidden bars come back reset";
        InProcessGame::Fire(MainFormWaveProcessChangeEventArgs::Create(false));
        // Wave 5 is the last of the five, so this event also turns the bar into its boss form: the
        // cup goes and the boss text replaces the wave count.
        InProcessGame::Fire(BattleTurnWinEventArgs::Create(1, 5, 1));
    });
    game.Wait(2);
    game.Do("boss", [] {
        UIBattlingForm* d = Display();
        EXPECT_TRUE(d->IsWaveBarShown());
        EXPECT_EQ(d->currentWave, 5);
        EXPECT_FALSE(d->IsCupShown());
        EXPECT_EQ(TextOf(d, "WaveText"), UIText::Word(WordIDs::BossWaveText));
        // In an ordinary wave 10 of 200 would fill the dot to 0.95. The check after the wait
        // expects 0.
        InProcessGame::Fire(EnemyHealthChangeEventArgs::Create(200, 10));
    });
    game.Wait(2);
    game.Do("boss health",
            [] { EXPECT_FLOAT_EQ(Display()->DotFill(1), 0) << "the boss wave leaves dots alone"; });
    EXPECT_EQ(game.Play(), 0) << game.failure;
}

// Chapter chests from chapter 5 on: granted, then marked; a refused reward screen keeps the chest; a
// claimed chest is never granted twice.
TEST(BattleScreensInProcess, ChapterChestsGrantThenMark) {
    InProcessGame game("battle-chests");
    // The balance is written in one step and compared in later ones, so it must outlive the step
    // that reads it.
    auto coins = std::make_shared<double>();
    game.Do("profile", [] {
        auto& p = *InProcessGame::Player()->userData;
        // With chapter 6 as the highest, chapter 5 lies behind the player, so its chests can be
        // claimed although the highest wave is just 1.
        p.maxChapter = 6;
        p.currentChapterMaxWave = 1;
    });
    // The tab is closed and opened again so that it starts from the changed profile and shows
    // chapter 6.
    game.Do("reopen tab", [] { Tab()->Close(true); });
    game.Until("closed", [] { return Tab() == nullptr; });
    game.Do("open", [] { UIExtension::OpenUIForm(*GameEntry::UI(), EnumUIForm::UIBattlePrepareForm); });
    game.Until("tab", [] { return Tab() != nullptr; });
    game.Do("chapter 5", [coins] {
        UIBattlePrepareForm* tab = Tab();
        EXPECT_EQ(tab->chapterDisplayNum, 6);
        Press(tab, "LastChapterChooseButton");
        EXPECT_EQ(tab->chapterDisplayNum, 5);
        auto& p = *InProcessGame::Player()->userData;
        auto* unlocked = p.functionUnlockDic.Find(Data::FunctionUnlockType::ChapterChest);
        ASSERT_TRUE(unlocked);
        EXPECT_TRUE(std::get<0>(*unlocked));
        // The key must exist with the value false, meaning the chest is known but not yet taken.
        // The claim turns this entry to true.
        ASSERT_TRUE(p.chapterChestDic.Find("5-2"));
        EXPECT_FALSE(*p.chapterChestDic.Find("5-2"));
        *coins = static_cast<double>(static_cast<std::int64_t>(p.coinNum));
        // The reward screen is already up, so this chest's screen is refused: nothing is marked.
        UIExtension::OpenUIForm(*GameEntry::UI(), EnumUIForm::UIChapterChestResultForm,
                                UIChapterChestResultParam::Create(WaveChestType::Gem, 1));
    });
    game.WaitForForm(EnumUIForm::UIChapterChestResultForm);
    game.Do("refused", [] {
        auto* chest = FormLookup::Behavior(Tab()->gameObject())->FindGameObject("ChapterChest");
        ASSERT_NE(chest, nullptr);
        EXPECT_TRUE(chest->activeSelf());
        auto* toggle = chest->transform()->GetChild(0)->gameObject()->GetComponent<plat::Toggle>();
        // Switching the toggle on stands for a tap on the chest. It is switched off again below so
        // that the later claim is a fresh tap.
        toggle->SetIsOn(true);
        EXPECT_FALSE(*InProcessGame::Player()->userData->chapterChestDic.Find("5-2")) << "refused: kept";
        toggle->SetIsOn(false);
        InProcessGame::Open(EnumUIForm::UIChapterChestResultForm)->Close(true);
    });
    game.Until("result closed",
               [] { return InProcessGame::Open(EnumUIForm::UIChapterChestResultForm) == nullptr; });
    game.Do("claim", [coins] {
        *coins = static_cast<double>(static_cast<std::int64_t>(InProcessGame::Player()->userData->coinNum));
        auto* chest = FormLookup::Behavior(Tab()->gameObject())->FindGameObject("ChapterChest");
        auto* toggle = chest->transform()->GetChild(0)->gameObject()->GetComponent<plat::Toggle>();
        // On, off and on again are two taps within one step, before the reward screen has opened.
        // The balance must still rise once, by 1500 and not 3000.
        toggle->SetIsOn(true);
        toggle->SetIsOn(false);
        toggle->SetIsOn(true);  // a second tap while granting
    });
    game.WaitForForm(EnumUIForm::UIChapterChestResultForm);
    game.Do("granted", [coins] {
        auto& p = *InProcessGame::Player()->userData;
        EXPECT_TRUE(*p.chapterChestDic.Find("5-2"));
        EXPECT_DOUBLE_EQ(static_cast<double>(static_cast<std::int64_t>(p.coinNum)), *coins + 1500)
            << "chapter 5's coin chest, once";
        InProcessGame::Open(EnumUIForm::UIChapterChestResultForm)->Close(true);
    });
    game.Until("result closed again",
               [] { return InProcessGame::Open(EnumUIForm::UIChapterChestResultForm) == nullptr; });
    game.Do("claimed", [coins] {
        auto* chest = FormLookup::Behavior(Tab()->gameObject())->FindGameObject("ChapterChest");
        plat::GameObject* first = chest->transform()->GetChild(0)->gameObject();
        auto* toggle = first->GetComponent<plat::Toggle>();
        // The claim left the toggle on, so it goes off first to make the next line a new tap. That
        // tap must leave the balance at the same 1500 above the start.
        toggle->SetIsOn(false);
        toggle->SetIsOn(true);
        EXPECT_TRUE(first->transform()->Find("Rewards/CompleteIcon")->gameObject()->activeSelf());
        EXPECT_DOUBLE_EQ(
            static_cast<double>(static_cast<std::int64_t>(InProcessGame::Player()->userData->coinNum)),
            *coins + 1500);
    });
    // Gives a wrongly requested screen time to open before the next step checks that there is
    // none.
    game.Wait(3);
    game.Do("no second screen",
            [] { EXPECT_EQ(InProcessGame::Open(EnumUIForm::UIChapterChestResultForm), nullptr); });
    EXPECT_EQ(game.Play(), 0) << game.failure;
}

// The pause screen over a running battle: game time stands still, the picked cards fill the first row, the
// stats compare start and now; No keeps the pause, Continue restarts time; Yes on the leave stores the wave
// and ends the battle.
TEST(BattleScreensInProcess, PauseStatsCardsContinueAndLeave) {
    InProcessGame game("battle-pause");
    game.Do("fight", [] {
        auto& p = *InProcessGame::Player()->userData;
        // Without an equipped card the battle starts with no card of its own, so the row counts
        // below come from the six cards set by the test.
        p.heroEquippedPermaCardDic.Clear();
        Tab()->fightButton()->onClick.Invoke();
    });
    game.Until("display", [] { return Display() != nullptr; });
    // The hero's stats are not there as soon as the display is, and the next step changes one of
    // them, so it waits for the dictionary to fill.
    game.Until(
        "hero", [] { return !InProcessGame::Player()->userData->heroStatsDic.Empty(); }, 600);
    game.Do("cards and a changed stat", [] {
        auto& p = *InProcessGame::Player()->userData;
        for (int id : {1001, 1002, 1003, 1004, 1005, 1006}) p.cardLevelDic.Set(id, 1);
        // Attack is lowered by 10 while MaxHealth is left alone, so the pause must show a present
        // value for the first and an empty text for the second.
        auto* attack = p.heroStatsDic.Find(StatsType::Attack);
        ASSERT_TRUE(attack);
        *attack = {std::get<0>(*attack) - 10, std::get<0>(*attack) - 10};
        Press(Display(), "PauseBtn");
    });
    game.WaitForForm(EnumUIForm::UIBattlePauseForm);
    game.Do("paused", [] {
        auto* pause = dynamic_cast<UIBattlePauseForm*>(InProcessGame::Open(EnumUIForm::UIBattlePauseForm));
        ASSERT_NE(pause, nullptr);
        EXPECT_EQ(TimeScale(), 0);
        // Six cards at five to a row make 5 and 1.
        EXPECT_EQ(pause->ShownCardCount(0), 5);
        EXPECT_EQ(pause->ShownCardCount(1), 1) << "the sixth card opens the second row";
        EXPECT_FALSE(pause->PresentText(StatsType::Attack).empty()) << "a changed stat shows its value now";
        EXPECT_TRUE(pause->PresentText(StatsType::MaxHealth).empty()) << "an unchanged stat shows no arrow";
        EXPECT_EQ(pause->StartText(StatsType::CriticalDamage), "200%") << "the hero's critical factor 2";
        EXPECT_EQ(pause->currentWave, 1);
        Press(pause, "LeaveBtn");
    });
    game.WaitForForm(EnumUIForm::UIBattlePauseLeaveForm);
    game.Do("no", [] { Press(InProcessGame::Open(EnumUIForm::UIBattlePauseLeaveForm), "NoBtn"); });
    game.Until("leave closed",
               [] { return InProcessGame::Open(EnumUIForm::UIBattlePauseLeaveForm) == nullptr; });
    game.Do("still paused", [] {
        EXPECT_NE(InProcessGame::Open(EnumUIForm::UIBattlePauseForm), nullptr);
        // Closing the leave question must not restart time while the pause itself is still open;
        // that is left to the Continue button.
        EXPECT_EQ(TimeScale(), 0);
        Press(InProcessGame::Open(EnumUIForm::UIBattlePauseForm), "ContinueBtn");
    });
    game.Until("pause closed", [] { return InProcessGame::Open(EnumUIForm::UIBattlePauseForm) == nullptr; });
    game.Do("running", [] {
        EXPECT_EQ(TimeScale(), 1);
        // Cleared on purpose, so that finding it true at the end proves that leaving the battle
        // set it.
        InProcessGame::Player()->userData->isInBattle = false;
        Press(Display(), "PauseBtn");
    });
    game.WaitForForm(EnumUIForm::UIBattlePauseForm);
    game.Do("leave", [] { Press(InProcessGame::Open(EnumUIForm::UIBattlePauseForm), "LeaveBtn"); });
    game.WaitForForm(EnumUIForm::UIBattlePauseLeaveForm);
    game.Do("yes", [] { Press(InProcessGame::Open(EnumUIForm::UIBattlePauseLeaveForm), "YesBtn"); });
    // Waiting for both conditions matters: the display goes and the battle tab comes back, and the
    // checks below need the end of that change.
    game.Until("battle ended", [] { return Display() == nullptr && Tab() != nullptr; });
    game.Do("left", [] {
        auto& p = *InProcessGame::Player()->userData;
        EXPECT_TRUE(p.isInBattle);
        // The stored wave and the isInBattle flag are the same two fields that the continue screen
        // test sets up to offer the battle again.
        EXPECT_EQ(p.quitBattleWave, 1);
        EXPECT_EQ(TimeScale(), 1);
        EXPECT_EQ(InProcessGame::Open(EnumUIForm::UIBattlePauseForm), nullptr);
    });
    EXPECT_EQ(game.Play(), 0) << game.failure;
}

// A language picked in the pause's settings reaches the open pause (titles, stat names, buttons, the cards'
// names) and the battle display's wave text at once, without reopening them.
TEST(BattleScreensInProcess, ALanguageChangeFromThePauseRelabelsThePauseAndTheWaveText) {
    InProcessGame game("battle-pause-language");
    auto& package = plat::LocalizationPackage::Instance();
    game.Do("fight", [] {
        InProcessGame::Player()->userData->heroEquippedPermaCardDic.Clear();
        Tab()->fightButton()->onClick.Invoke();
    });
    game.Until("display", [] { return Display() != nullptr; });
    game.Until(
        "hero", [] { return !InProcessGame::Player()->userData->heroStatsDic.Empty(); }, 600);
    game.Do("pause", [] {
        // Leaves card 1001 as the one card on the pause, so looking up "SkillNameText" finds that
        // card's name.
        InProcessGame::Player()->userData->cardLevelDic.Clear();
        InProcessGame::Player()->userData->cardLevelDic.Set(1001, 1);
        Press(Display(), "PauseBtn");
    });
    game.WaitForForm(EnumUIForm::UIBattlePauseForm);
    game.Do("settings", [] { Press(InProcessGame::Open(EnumUIForm::UIBattlePauseForm), "SettingsBtn"); });
    game.WaitForForm(EnumUIForm::UISettingForm);
    game.Do("French", [&package] {
        auto* settings = InProcessGame::Open(EnumUIForm::UISettingForm);
        auto* pause = InProcessGame::Open(EnumUIForm::UIBattlePauseForm);
        // Checks the title before the change, so the later difference is known to come from the
        // language switch.
        ASSERT_EQ(TextOf(pause, "PauseTitleText"),
                  UIText::Word(WordIDs::UIBattlePauseForm_PauseTitle_PauseTitle));
        package.SetCurrentLanguage(static_cast<int>(SupportedLanguages::English));
        // The package was just set to English, so one press to the right is known to lead to
        // French.
        Press(settings, "RightBtn");
        ASSERT_EQ(package.CurrentLanguage(), static_cast<int>(SupportedLanguages::French));
        const std::pair<const char*, WordIDs> words[] = {
            {"PauseTitleText", WordIDs::UIBattlePauseForm_PauseTitle_PauseTitle},
            {"StatsTitleText", WordIDs::UIBattlePauseForm_StatsTitle_StatsTitle},
            {"AtkName", WordIDs::UIBattlePauseForm_UISkillStatsCell_Atk_SkillName},
            {"ContinueText", WordIDs::UIBattlePauseForm_ContinueBtn_ContinueText},
            {"SkillNameText", WordIDs::Card_Name_1001}};
        // Each label is compared twice: it must equal the French word and differ from the English
        // one, or a word that is the same in both languages would prove nothing. Setting the
        // package directly changes what UIText::Word returns, while the label keeps its text.
        // French is set again before the next label is read.
        for (auto [name, word] : words) {
            EXPECT_EQ(TextOf(pause, name), UIText::Word(word)) << name;
            package.SetCurrentLanguage(static_cast<int>(SupportedLanguages::English));
            EXPECT_NE(TextOf(pause, name), UIText::Word(word)) << name << " is no longer English";
            package.SetCurrentLanguage(static_cast<int>(SupportedLanguages::French));
        }
        // The wave text is a format with two numbers, so the expected text is built from the
        // French format with wave 1 and the number of waves.
        EXPECT_EQ(
            TextOf(Display(), "WaveText"),
            plat::NetFormat(UIText::Word(WordIDs::UIBattlingForm_WaveBar_WaveText), 1, Display()->waveNum));
        Press(settings, "LeftBtn");
        EXPECT_EQ(TextOf(pause, "PauseTitleText"),
                  UIText::Word(WordIDs::UIBattlePauseForm_PauseTitle_PauseTitle))
            << "and back to English";
    });
    // An EXPECT and not an ASSERT, so that the language is put back to English even after a failed
    // run.
    EXPECT_EQ(game.Play(), 0) << game.failure;
    package.SetCurrentLanguage(static_cast<int>(SupportedLanguages::English));
}

// The continue screen shows the wave left of the chapter's waves; Cancel gives the battle up; Continue
// takes the fight road without resetting the battle's balls and cards.
TEST(BattleScreensInProcess, ContinueScreenCancelAndResume) {
    InProcessGame game("battle-continue");
    game.Do("left battle", [&game] {
        // This is the profile of a battle left in wave 4 of chapter 1. The 77 balls and card 1003
        // serve as markers: they must survive the resume, whereas a new fight would reset the
        // battle's cards.
        auto& p = *InProcessGame::Player()->userData;
        p.isInBattle = true;
        p.currentChapter = 1;
        p.quitBattleWave = 4;
        p.ballNum = BIorF(77);
        p.cardLevelDic.Set(1003, 2);
        game.Count(LoadLevelEventArgs::EventId);
        UIExtension::OpenUIForm(*GameEntry::UI(), EnumUIForm::UIContinueGameForm);
    });
    game.WaitForForm(EnumUIForm::UIContinueGameForm);
    game.Do("shown", [] {
        UGuiForm* form = InProcessGame::Open(EnumUIForm::UIContinueGameForm);
        EXPECT_EQ(TextOf(form, "WaveText"), "Wave 4/5");
        Press(form, "CancelBtn");
        // Read in the same step as the press, so Cancel must clear the flag and the stored health
        // at once and not when the screen has closed.
        EXPECT_FALSE(InProcessGame::Player()->userData->isInBattle);
        EXPECT_TRUE(InProcessGame::Player()->userData->heroContinueGameHealth.Empty());
    });
    game.Until("cancelled", [] { return InProcessGame::Open(EnumUIForm::UIContinueGameForm) == nullptr; });
    game.Do("again", [] {
        // Cancel cleared this flag, so it is set again to restore the state of a left battle. The
        // stored wave is not set again, and the resume below still starts at 4.
        InProcessGame::Player()->userData->isInBattle = true;
        UIExtension::OpenUIForm(*GameEntry::UI(), EnumUIForm::UIContinueGameForm);
    });
    game.WaitForForm(EnumUIForm::UIContinueGameForm);
    game.Do("continue", [] { Press(InProcessGame::Open(EnumUIForm::UIContinueGameForm), "ContinueBtn"); });
    game.Until("display", [] { return Display() != nullptr; });
    game.Do("resumed", [&game] {
        auto& p = *InProcessGame::Player()->userData;
        // Counted over the whole test, so the single level load belongs to Continue, and Cancel
        // asked for none.
        EXPECT_EQ(game.counts[LoadLevelEventArgs::EventId], 1);
        EXPECT_EQ(Display()->currentWave, 4);
        EXPECT_EQ(Tab(), nullptr) << "the battle tab closed";
        EXPECT_TRUE(p.cardLevelDic.ContainsKey(1003)) << "nothing of the battle is reset";
        // A lower bound, because the check is that no balls were lost, not that none were gained.
        EXPECT_GE(p.ballNum.f, 77);
    });
    EXPECT_EQ(game.Play(), 0) << game.failure;
}
