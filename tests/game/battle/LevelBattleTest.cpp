// The battle controller on the real game scene and content: a chapter played from its level load through
// levels, waves and a loss. The screens it opens are the real ones; the test answers them the way a player
// with fixed choices would (the card pick buys the first card the balls pay for).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "GameMain/Scripts/Base/GameEntry.h"
#include "GameMain/Scripts/Camera/BattleBallCollector.h"
#include "GameMain/Scripts/Data/Character/DataCharacter.h"
#include "GameMain/Scripts/Data/DataBase.h"
#include "GameMain/Scripts/Data/Equip/DataEquip.h"
#include "GameMain/Scripts/Data/Framework/DataUI.h"
#include "GameMain/Scripts/Data/Player/DataPlayer.h"
#include "GameMain/Scripts/Data/Player/Equipment.h"
#include "GameMain/Scripts/Data/Wave/DataWave.h"
#include "GameMain/Scripts/Definition/EnumSound.h"
#include "GameMain/Scripts/Definition/EnumUIForm.h"
#include "GameMain/Scripts/Entity/EntityLogic/EntityAttackText.h"
#include "GameMain/Scripts/Entity/EntityLogic/EntityUnit/EntityUnitLogicBase.h"
#include "GameMain/Scripts/Event/AddExtraBallsEventArgs.h"
#include "GameMain/Scripts/Event/BallLevelBeginEventArgs.h"
#include "GameMain/Scripts/Event/BattleStateChangedEventArgs.h"
#include "GameMain/Scripts/Event/BattleUnitMoveEventArgs.h"
#include "GameMain/Scripts/Event/ClearBattleResourcesEventArgs.h"
#include "GameMain/Scripts/Event/LoadLevelEventArgs.h"
#include "GameMain/Scripts/Event/PlayBattleCollectBallAnim.h"
#include "GameMain/Scripts/Event/PlayerLeaveGameEventArgs.h"
#include "GameMain/Scripts/Extension/EntityLoader.h"
#include "GameMain/Scripts/Extension/UIExtension.h"
#include "GameMain/Scripts/Level/BallLevelManager.h"
#include "GameMain/Scripts/Level/BallLevelPhase.h"
#include "GameMain/Scripts/Level/LevelManager.h"
#include "GameMain/Scripts/Managers/GameAnalyticsManager.h"
#include "GameMain/Scripts/UI/UIOpenParam/UISettlementParam.h"
#include "GameMain/Scripts/UI/UIReviveForm.h"
#include "GameMain/Scripts/UI/UISelectSkillForm.h"
#include "GameMain/Scripts/UI/UISettlementForm.h"
#include "GameMain/Scripts/Utility/IntStringUtility.h"
#include "GameMain/Scripts/Utility/UIBehavior.h"
#include "platform/core/Paths.h"
#include "platform/core/ReferencePool.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Screen.h"
#include "platform/engine/TemplateReader.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/engine/WorldText.h"
#include "platform/framework/entity/Entity.h"
#include "platform/framework/entity/EntityModule.h"
#include "platform/framework/event/EventPool.h"
#include "platform/framework/sound/SoundModule.h"
#include "platform/framework/ui/UIModule.h"
#include "tests/game/battle/BattleFixture.h"

using namespace Varnel;

namespace {

class LevelBattleTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        if (HasFatalFailure()) return;
        // The scene's own camera, battlefield, cup and analytics replace the fixture's camera.
        plat::Object::DestroyImmediate(plat::GameObject::Find("GameCamera"));
        ASSERT_TRUE(plat::TemplateReader::LoadSceneObjects("Assets/GameMain/Scenes/Game/Game.scene",
                                                           plat::World::Instance().activeScene()));
        Frames(2);
        // The screens the battle opens are the game's own: the UI groups as the preload makes them.
        if (auto* dataUI = Data::DataBase::GetModule<Data::DataUI>()) {
            GameEntry::UI()->SetUIGroupHelperTypeName("Varnel.UGuiGroupHelper");
            for (const auto& group : dataUI->GetAllUIGroupData())
                GameEntry::UI()->AddUIGroup(group->Name(), group->Depth());
        }
        plat::ReferencePool::Release(control);
        control = LevelControl::Create(plat::GameObject::Find("LevelManager"),
                                       plat::GameObject::Find("GameCamera"));
        control->Subscribe();
        events = plat::ModuleRegistry::Current()->Find<plat::EventPool>();
        events->Subscribe(
            BattleUnitMoveEventArgs::EventId,
            plat::EventHandler::Bind(this, "cup", [this](void*, plat::GameEventArgs& e) {
                cupReports.push_back(static_cast<BattleUnitMoveEventArgs&>(e).BattleCollectedBallNum);
            }));
        events->Subscribe(
            PlayBattleCollectBallAnim::EventId,
            plat::EventHandler::Bind(this, "collect", [this](void*, plat::GameEventArgs& e) {
                auto& c = static_cast<PlayBattleCollectBallAnim&>(e);
                droppedAtCollect.push_back(c.DropBallsDic ? static_cast<int>(c.DropBallsDic->size()) : -1);
            }));
        player = Data::DataBase::GetModule<Data::DataPlayer>();
    }
    void TearDown() override {
        if (events) events->UnsubscribeOwner(this);
        BattleFixture::TearDown();
    }

    // What the level procedure does on LoadLevelEventArgs and the battle tab's troop.
    void LoadLevel(int chapter, int wave, int heroId) {
        events->Fire(nullptr, LoadLevelEventArgs::Create(chapter, wave, 1, true));
        control->SetLevelInfo(chapter, wave, 1);
        control->ChangeBattleState(BattleState::Battling);
        control->CreatePlayerUnit(heroId);
    }

    // Plays until the result screen is asked for or `until` holds; every card pick buys the first card the
    // balls pay for, and a revive offer or the result screen ends the play. False when game seconds ran out.
    bool Play(const std::function<bool()>& until, float seconds) {
        int seen = control->openedFormCount();
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            loop.Step();
            control->Update(1.0f / 60, 1.0f / 60);
            HoldDropper();
            AnswerCardPick();
            if (control->openedFormCount() != seen) {
                seen = control->openedFormCount();
                const int form = control->lastOpenedForm();
                if (form == static_cast<int>(EnumUIForm::UISelectSkillForm)) {
                    ++cardPicks;
                } else if (form == static_cast<int>(EnumUIForm::UIReviveForm) ||
                           form == static_cast<int>(EnumUIForm::UISettlementForm)) {
                    result = form;
                    return true;
                }
            }
            if (until && until()) return true;
        }
        return false;
    }

    // The open card pick, if any: the first slot whose price the balls pay is bought.
    void AnswerCardPick() {
        plat::UIModule* ui = GameEntry::UI();
        auto* pick = ui ? dynamic_cast<UISelectSkillForm*>(
                              UIExtension::GetUIForm(*ui, static_cast<int>(EnumUIForm::UISelectSkillForm)))
                        : nullptr;
        if (!pick || pick->isInputLocked()) return;
        const float balls = player->userData->ballNum.f;
        for (int slot = 0; slot < 3; ++slot) {
            const int card = pick->CardOfSlot(slot);
            if (card && pick->CardPrice(card) <= balls) {
                pick->OnClickSkill(card);
                ++cardsBought;
                return;
            }
        }
    }

    // The player's finger on a ball board: held and swept across for a few seconds, then lifted.
    void HoldDropper() {
        if (!control->ballLevelPhase()->InBallLevel()) {
            boardSeconds = 0;
            return;
        }
        boardSeconds += 1.0f / 60;
        plat::Camera* cam = plat::Camera::main();
        if (!cam) return;
        const plat::Vector3 c = cam->transform()->position();
        const float x = c.x + 2.6f * std::sin(boardSeconds * 2.1f);
        const plat::Vector3 screen = cam->WorldToScreenPoint({x, c.y + 6.5f, 0.0f});
        plat::Input::QueuePointer({screen.x, screen.y}, boardSeconds > 0.6f && boardSeconds < 6.0f);
    }

    std::string Describe() const {
        const LevelBattlingData& d = control->battlingData();
        std::ostringstream out;
        out << "turns " << d.turnCount << " sides " << control->sidesThisLevel() << " playerTurn "
            << d.isPlayerTurn << " over " << d.isAllTurnOver << " players " << d.playerUnitsDic.Count()
            << " enemies " << d.enemyUnitsDic.Count() << " pi " << d.currentPlayerUnitIndex << " ei "
            << d.currentEnemyUnitIndex;
        for (auto& [id, u] : d.playerUnitsDic)
            out << " hero hp " << u->health.f << " at " << u->transform()->position().x << ","
                << u->transform()->position().y << " reach " << u->attackDistance << " near "
                << u->nearestDistance << " speed " << u->moveSpeed;
        for (auto& [id, u] : d.enemyUnitsDic)
            out << " enemy hp " << u->health.f << " at " << u->transform()->position().x << " reach "
                << u->attackDistance << " near " << u->nearestDistance << " speed " << u->moveSpeed << " y "
                << u->transform()->position().y;
        return out.str();
    }
    int PlayerUnits() const { return static_cast<int>(control->battlingData().playerUnitsDic.Count()); }
    // Ball entities shown anywhere (dropped or on a board).
    int ShownBalls() const {
        int n = 0;
        for (plat::Entity* e : GameEntry::Entity()->GetAllLoadedEntities())
            if (e && e->Logic() && std::string(e->Logic()->TypeName()) == "Varnel.EntityBall") ++n;
        return n;
    }
    // What the leave confirmation's Yes sends, in its order.
    void ConfirmLeave() {
        events->Fire(nullptr, PlayerLeaveGameEventArgs::Create());
        events->Fire(nullptr, ClearBattleResourcesEventArgs::Create());
        events->Fire(nullptr, BallLevelBeginEventArgs::Create(false));
    }

    plat::EventPool* events = nullptr;
    Data::DataPlayer* player = nullptr;
    std::vector<int> cupReports;
    std::vector<int> droppedAtCollect;
    int cardPicks = 0;
    int cardsBought = 0;
    float boardSeconds = 0;
    int result = 0;
};

TEST_F(LevelBattleTest, ChapterOneLevelAndWaveAreWonWithBallsCollectedIntoTheCup) {
    // Balls in hand besides the board's, so the pick after the board can sell a card whatever the board gave.
    player->userData->ballNum = BIorF(100);
    LoadLevel(1, 1, 1);
    ASSERT_EQ(control->battleState(), BattleState::Battling);
    LevelManager* field = control->levelManager();
    ASSERT_NE(field, nullptr);
    EXPECT_FLOAT_EQ(field->scaleFactor, 40.0f);
    // Set-up walked the hero in and spawned the first level's two enemies.
    ASSERT_TRUE(Play([&] { return control->battlingData().enemyUnitsDic.Count() == 2; }, 20));
    EXPECT_EQ(PlayerUnits(), 1);
    // Level 1 won: the turn engine ends it, the dropped balls fly into the cup, the hero walks on.
    ASSERT_TRUE(Play([&] { return control->levelInitData().currentLevelId == 2; }, 120))
        << "level 1 not won: " << Describe();
    ASSERT_TRUE(Play([&] { return !cupReports.empty(); }, 20)) << "the cup never reported";
    ASSERT_EQ(droppedAtCollect.size(), 1u);
    EXPECT_GE(droppedAtCollect[0], 2) << "each of the two enemies drops a ball";
    EXPECT_EQ(cupReports[0], BattleBallCollector::InitBallNum + droppedAtCollect[0]);
    EXPECT_TRUE(control->ballLevelPhase()->droppedBallsDic().empty());
    EXPECT_GT(control->battlingData().turnCount, 0);
    // Wave 1 won (its third level passes a ball board first): the profile's wave progress rises.
    ASSERT_TRUE(Play([&] { return control->levelInitData().currentWave == 2; }, 400))
        << "wave 1 not won: level " << control->levelInitData().currentLevelId << " board "
        << control->ballLevelPhase()->InBallLevel() << " forms " << control->openedFormCount() << " last "
        << control->lastOpenedForm() << " " << Describe();
    EXPECT_EQ(player->userData->currentChapterMaxWave, 2);
    EXPECT_GE(control->battlingData().selectCardCount, 1) << "the board before level 3 ends in a card pick";
    EXPECT_GE(cardsBought, 1) << "the card pick after the board sold a card for balls";
    EXPECT_FALSE(player->userData->cardLevelDic.Empty()) << "the bought card was raised for this battle";
    EXPECT_EQ(result, 0);
}

TEST_F(LevelBattleTest, AHeroWithoutHealthLosesAndTheFinishedBattleIsNotStoredAsResumable) {
    player->userData->isPlayerRevive = true;  // the revive was used: a loss goes to the result screen
    LoadLevel(1, 1, 1);
    ASSERT_TRUE(
        Play([&] { return PlayerUnits() == 1 && !control->battlingData().enemyUnitsDic.Empty(); }, 20));
    EntityUnitLogicBase* hero = control->battlingData().playerUnitsDic.Values().front();
    hero->health.f = 1;
    hero->maxHealth.f = 1;
    hero->unitData()->SetDefense(0);
    ASSERT_TRUE(Play(nullptr, 200)) << "the battle never ended";
    EXPECT_EQ(result, static_cast<int>(EnumUIForm::UISettlementForm));
    EXPECT_FALSE(control->battlingData().isWin);
    EXPECT_EQ(control->battleState(), BattleState::Settlement);
    // The result screen reports the chapter's end; the scene's analytics sink writes it to its file.
    ASSERT_NE(GameAnalyticsManager::Instance(), nullptr);
    GameAnalyticsManager::Instance()->LogMainLineEndProgression(1, 0);
    Frames(2);
    std::ifstream lines(plat::Paths::UserDataDir() / "analytics.jsonl");
    std::stringstream text;
    text << lines.rdbuf();
    EXPECT_NE(text.str().find("Chapter_1:0"), std::string::npos) << text.str();
    EXPECT_NE(text.str().find("Fail"), std::string::npos)
        << "a loss is not reported as complete: " << text.str();
    player->userData->isInBattle = false;
    control->StoreContinueData();
    EXPECT_FALSE(player->userData->isInBattle) << "a decided battle is not offered again";
    // The result screen closes and announces the end: what was left of the battle leaves the field.
    ASSERT_GT(control->entityLoader()->GetAllEntities().size(), 0u);
    events->Fire(nullptr, BattleStateChangedEventArgs::Create(BattleState::Battling, BattleState::Stop));
    Frames(3);
    EXPECT_EQ(control->battleState(), BattleState::Stop);
    EXPECT_TRUE(control->entityLoader()->GetAllEntities().empty()) << "the enemies still stand on the field";
    EXPECT_EQ(ShownBalls(), 0) << "the balls of the lost level still float";
}

TEST_F(LevelBattleTest, ALeftBattleStoresItsWaveAndEachUnitsHealthApart) {
    LoadLevel(1, 2, 4);  // the axe hero with its companion
    ASSERT_TRUE(Play([&] { return !control->battlingData().enemyUnitsDic.Empty(); }, 30));
    const auto units = control->battlingData().playerUnitsDic.Values();
    ASSERT_GE(units.size(), 1u);
    units.front()->health.f = 123;
    if (units.size() > 1) units[1]->health.f = 45;
    player->userData->isInBattle = false;
    player->userData->heroContinueGameHealth.Set(777, 5.0f);  // stored for a unit of an earlier battle
    control->StoreContinueData();
    EXPECT_TRUE(player->userData->isInBattle);
    EXPECT_EQ(player->userData->heroContinueGameHealth.Count(), units.size()) << "only this battle's units";
    EXPECT_FALSE(player->userData->heroContinueGameHealth.ContainsKey(777));
    EXPECT_EQ(player->userData->quitBattleWave, 2);
    float hero = 0, pet = 0;
    ASSERT_TRUE(player->userData->heroContinueGameHealth.TryGetValue(units.front()->unitId, hero));
    EXPECT_FLOAT_EQ(hero, 123);
    if (units.size() > 1) {
        ASSERT_TRUE(player->userData->heroContinueGameHealth.TryGetValue(
            LevelControl::PetHealthKey(units.front()->unitId, 0), pet));
        EXPECT_FLOAT_EQ(pet, 45);
    }
}

// A battle left by the leave confirmation takes all its balls with it: the balls dropped in the level left
// half-way, and a ball board left mid-drop, whose drop, rest check and card pick must not carry on under
// the main screen (nor its camera move down).
TEST_F(LevelBattleTest, ABattleLeftMidLevelOrMidBoardLeavesNoBallBoardOrCardPickBehind) {
    LoadLevel(1, 1, 1);
    ASSERT_TRUE(Play(
        [&] {
            return !control->ballLevelPhase()->droppedBallsDic().empty() &&
                   !control->battlingData().enemyUnitsDic.Empty();
        },
        120))
        << "no enemy of level 1 died: " << Describe();
    ASSERT_GT(ShownBalls(), 0);
    ConfirmLeave();
    Frames(3);
    EXPECT_EQ(ShownBalls(), 0) << "the dropped balls of the left level still float over the field";
    EXPECT_EQ(PlayerUnits(), 0) << "the left battle's units leave its tables";
    EXPECT_TRUE(control->battlingData().enemyUnitsDic.Empty());
    Play(nullptr, 3);
    EXPECT_TRUE(control->entityLoader()->GetAllEntities().empty())
        << "the left battle went on under the menu";
    EXPECT_TRUE(control->ballLevelPhase()->droppedBallsDic().empty());

    // A new battle, straight into a board (what the board-load event asks for); the finger starts the drop.
    LoadLevel(1, 1, 1);
    ASSERT_TRUE(Play([&] { return PlayerUnits() == 1; }, 10));
    control->EnterBallLevel(1, 40, false, 0);
    ASSERT_TRUE(Play(
        [&] {
            BallLevelManager* board = control->ballLevelPhase()->Board();
            return board && board->isSpawning() && ShownBalls() > 3;
        },
        10))
        << "the drop never started";
    const int opened = control->openedFormCount();
    ConfirmLeave();
    // Long enough for the whole drop, the rest checks and the end; no finger on the screen.
    for (int i = 0; i < 20 * 60; ++i) {
        loop.Step();
        control->Update(1.0f / 60, 1.0f / 60);
    }
    EXPECT_FALSE(control->ballLevelPhase()->InBallLevel()) << "the board of the left battle is still loaded";
    EXPECT_EQ(control->openedFormCount(), opened) << "a card pick opened for the left board";
    EXPECT_EQ(ShownBalls(), 0);
    EXPECT_FLOAT_EQ(plat::Camera::main()->transform()->position().y, 0.0f)
        << "the left board moved the camera";
    EXPECT_EQ(control->battleState(), BattleState::Stop);
}

// A board left after its drop, while its rest checks run or during the short wait after it came to rest,
// ends there: its rest check and end do not carry on into a card pick under the main screen.
TEST_F(LevelBattleTest, ABoardLeftDuringItsRestChecksOpensNoCardPickAfter) {
    for (bool atRest : {false, true}) {
        SCOPED_TRACE(atRest ? "left while its end is counted down" : "left during its rest checks");
        LoadLevel(1, 1, 1);
        ASSERT_TRUE(Play([&] { return PlayerUnits() == 1; }, 10));
        control->EnterBallLevel(1, 5, false, 0);
        BallLevelPhase* phase = control->ballLevelPhase();
        ASSERT_TRUE(Play([&] { return phase->isBallLevelBegin(); }, 20)) << "the drop never ended";
        // Resting: the checks have passed, the board is still up for its last 0.7 s.
        if (atRest) ASSERT_TRUE(Play([&] { return !phase->isBallLevelBegin(); }, 20)) << "it never rested";
        ASSERT_TRUE(phase->InBallLevel());
        const int opened = control->openedFormCount();
        ConfirmLeave();
        for (int i = 0; i < 5 * 60; ++i) {
            loop.Step();
            control->Update(1.0f / 60, 1.0f / 60);
        }
        EXPECT_FALSE(phase->InBallLevel());
        EXPECT_FALSE(phase->isBallLevelBegin()) << "the left board's rest checks go on";
        EXPECT_EQ(control->openedFormCount(), opened) << "a card pick opened for the left board";
        EXPECT_EQ(control->battleState(), BattleState::Stop);
    }
}

// The cup's collection after a won level belongs to its battle: a battle started while it still flies
// (the old one left) must not get its report, which would walk the new hero on a second time.
TEST_F(LevelBattleTest, ANewBattleHearsNothingOfTheCupCollectionOfTheBattleBefore) {
    LoadLevel(1, 1, 1);
    ASSERT_TRUE(Play([&] { return !droppedAtCollect.empty(); }, 120)) << "level 1 not won: " << Describe();
    ASSERT_TRUE(cupReports.empty());
    auto* cup = plat::GameObject::Find("BattleBallCup")->GetComponent<BattleBallCollector>();
    ASSERT_TRUE(cup->IsCollecting());
    ConfirmLeave();
    LoadLevel(1, 1, 1);
    Play(nullptr, 6);  // the old collection would have reported after about 3 s
    EXPECT_FALSE(cup->IsCollecting());
    EXPECT_TRUE(cupReports.empty()) << "the left battle's collection reported into the new battle";
    EXPECT_EQ(cup->currentWaveCollectedBallNum, cup->initBallNum) << "the old flights still counted";
    EXPECT_EQ(control->levelInitData().currentLevelId, 1);
}

// The cup shows in the view only while it collects: hidden before the first collection and once it has
// slid away (it used to rest in the middle of the wave bar, and above the chapter card on the main
// screen), and shown where it collects after the camera has walked on with the hero.
TEST_F(LevelBattleTest, TheCupIsInViewOnlyWhileItCollects) {
    auto* cup = plat::GameObject::Find("BattleBallCup")->GetComponent<BattleBallCollector>();
    plat::Transform* hand = cup->transform()->Find("RoundHand");
    ASSERT_NE(hand, nullptr);
    auto inView = [&] {
        const plat::Camera* cam = plat::Camera::main();
        const float halfWidth = cam->orthographicSize * plat::Screen::width() / plat::Screen::height();
        const plat::Vector3 at = hand->position() - cam->transform()->position();
        return std::fabs(at.x) < halfWidth + 0.5f && std::fabs(at.y) < cam->orthographicSize;
    };
    LoadLevel(1, 1, 1);
    Play(nullptr, 1);
    EXPECT_FALSE(inView()) << "the cup before its first collection";
    for (int collection = 1; collection <= 2; ++collection) {
        SCOPED_TRACE(collection);
        ASSERT_TRUE(Play([&] { return static_cast<int>(droppedAtCollect.size()) == collection; }, 120))
            << "level not won: " << Describe();
        ASSERT_TRUE(Play([&] { return cup->currentLevelCollectedBallNum >= 1; }, 10));
        EXPECT_TRUE(inView()) << "the cup while it collects";
        ASSERT_TRUE(Play([&] { return static_cast<int>(cupReports.size()) == collection; }, 10));
        EXPECT_FALSE(inView()) << "the cup after it slid away";
    }
    EXPECT_GT(plat::Camera::main()->transform()->position().x, 5.0f) << "the camera walked on";
}

// The chest progress (`currentChapterMaxWave`) belongs to the highest chapter reached: finishing a chapter
// below it, or a wave of one, leaves it alone; finishing the highest chapter opens the next at wave 1.
TEST_F(LevelBattleTest, ChestProgressIsKeptForTheHighestChapterOnly) {
    auto* waves = Data::DataBase::GetModule<Data::DataWave>();
    ASSERT_NE(waves, nullptr);
    struct Case {
        int chapter;
        bool lastWave;  // else the wave before it
        int maxChapter, maxWave;
        int expectedMaxChapter, expectedMaxWave;
    };
    const Case cases[] = {
        {2, true, 2, 4, 3, 1},  // the highest chapter won: the next one starts at wave 1
        {2, true, 5, 3, 5, 3},  // a lower chapter won: the highest chapter's progress stays
        {5, true, 5, 5, 6, 1},  {2, false, 5, 3, 5, 3},  // a wave of a lower chapter won
        {5, false, 5, 2, 5, 5},  // a wave of the highest chapter won: its progress rises
    };
    for (const Case& c : cases) {
        const int waveCount = waves->GetEachChapterWaveCount(c.chapter);
        const int wave = c.lastWave ? waveCount : waveCount - 1;
        control->SetLevelInfo(c.chapter, wave, waves->GetCurrentWaveLevelCount(wave, c.chapter));
        player->userData->maxChapter = c.maxChapter;
        player->userData->currentChapterMaxWave = c.maxWave;
        control->EndAllTurn(true);
        EXPECT_EQ(control->battlingData().isWin, c.lastWave) << c.chapter << " " << c.maxChapter;
        EXPECT_EQ(player->userData->maxChapter, c.expectedMaxChapter) << c.chapter << " " << c.maxChapter;
        EXPECT_EQ(player->userData->currentChapterMaxWave, c.expectedMaxWave)
            << "chapter " << c.chapter << " won at wave " << wave << " with the highest chapter "
            << c.maxChapter;
        Frames(2);
    }
}

// The cup's report belongs to its battle: a battle left while the cup slides back after its last ball
// (0.5 s), and a new one set up in that window (its hero not yet sent), hears no report; nor does a battle
// take a report it did not ask for (one already on its way when the battle was set up). Otherwise the new
// battle walks on and spawns its next enemies with no hero.
TEST_F(LevelBattleTest, ACupReportDiesWithItsBattle) {
    LoadLevel(1, 1, 1);
    ASSERT_TRUE(Play([&] { return !droppedAtCollect.empty(); }, 120)) << "level 1 not won: " << Describe();
    auto* cup = plat::GameObject::Find("BattleBallCup")->GetComponent<BattleBallCollector>();
    const int balls = droppedAtCollect[0];
    ASSERT_TRUE(Play([&] { return cup->currentLevelCollectedBallNum == balls; }, 10));
    Play(nullptr, 0.75f);  // the 0.6 s pause after the last ball, and into the slide back
    ASSERT_TRUE(cupReports.empty()) << "reported before its slide ended";
    ConfirmLeave();
    Frames(2);  // the leave is heard
    // The next battle set up; its troop comes once the loading screen is done.
    events->Fire(nullptr, LoadLevelEventArgs::Create(1, 1, 1, true));
    control->SetLevelInfo(1, 1, 1);
    control->ChangeBattleState(BattleState::Battling);
    Play(nullptr, 3);
    EXPECT_TRUE(cupReports.empty()) << "the left battle's cup reported into the next one";
    EXPECT_EQ(control->levelInitData().currentLevelId, 1);
    EXPECT_TRUE(control->battlingData().enemyUnitsDic.Empty()) << "enemies walked in for no hero";
    // A report that was already on its way when this battle was set up is not this battle's.
    events->Fire(nullptr, BattleUnitMoveEventArgs::Create(7));
    Play(nullptr, 3);
    EXPECT_TRUE(control->battlingData().enemyUnitsDic.Empty())
        << "the battle took a report it never asked for";
    EXPECT_EQ(PlayerUnits(), 0);
    // Its own hero and battle are unharmed: the troop walks in and the fight begins.
    control->CreatePlayerUnit(1);
    ASSERT_TRUE(Play([&] { return control->battlingData().enemyUnitsDic.Count() == 2; }, 20)) << Describe();
    EXPECT_EQ(PlayerUnits(), 1);
}

// A fallen hero with companions comes back with them: the revive shows the hero where it fell and then each
// of its companions (one, or two with the extra-bear skill), and the fight goes on from there with all of
// them, begun once.
TEST_F(LevelBattleTest, ARevivedHeroComesBackWithItsCompanionAndTheFightGoesOn) {
    player->userData->cardLevelDic.Set(1001, 1);  // a card of this battle: the revived hero has it again
    // The shield hero with one companion and with two (its extra-bear skill), and the archer, who has none.
    for (const auto [heroId, companions] : {std::pair{4, 1}, std::pair{4, 2}, std::pair{1, 0}}) {
        SCOPED_TRACE("hero " + std::to_string(heroId) + ", " + std::to_string(companions) + " companions");
        player->userData->skillEquipDic.Set(401, companions == 2);
        player->userData->isPlayerRevive = false;
        LoadLevel(1, 1, heroId);
        ASSERT_TRUE(Play(
            [&] {
                return PlayerUnits() == 1 + companions && control->battlingData().enemyUnitsDic.Count() == 2;
            },
            30))
            << Describe();
        const float attackWithCards = control->FirstPlayerUnit()->unitData()->Attack();
        for (auto& [id, u] : control->battlingData().enemyUnitsDic) {
            u->unitData()->SetMaxHealth(1e6f);
            u->maxHealth = u->health = BIorF(1e6f);
        }
        for (auto& [id, u] : control->battlingData().playerUnitsDic) {
            BattlingUnit& r = *u->unitData();
            r.SetDefense(0);
            r.SetEvasion(0);
            r.SetExtraLife(0);
            r.SetReviveCount(0);
            r.SetBearExtraLife(0);
            u->defense = BIorF(0.0f);
            u->health = BIorF(1.0f);
        }
        result = 0;
        ASSERT_TRUE(Play(nullptr, 200)) << "the side never fell: " << Describe();
        ASSERT_EQ(result, static_cast<int>(EnumUIForm::UIReviveForm));
        EXPECT_EQ(PlayerUnits(), 0);
        const plat::Vector3 fell = control->battlingData().playerDeadPos;
        EXPECT_FALSE(fell.x == 0 && fell.y == 0) << "where the hero fell is kept";

        result = 0;
        const int sides = control->sidesThisLevel();
        control->battlingData().isPlayerTurn = false;  // the side fell on the enemy's side
        control->RevivePlayer(heroId);
        EXPECT_FALSE(control->battlingData().isAllTurnOver);
        ASSERT_TRUE(Play([&] { return PlayerUnits() == 1; }, 5)) << "the hero did not come back";
        EntityUnitLogicBase* hero = control->FirstPlayerUnit();
        ASSERT_TRUE(hero);
        EXPECT_EQ(hero->unitId, heroId);
        EXPECT_EQ(player->userData->playerEntityId, hero->Id()) << "the profile follows the new hero";
        EXPECT_NEAR(hero->transform()->position().x, fell.x, 1e-3f) << "the hero stands where it fell";
        EXPECT_EQ(control->sidesThisLevel(), sides) << "no side before the companions stand";
        ASSERT_TRUE(Play([&] { return PlayerUnits() == 1 + companions; }, 5))
            << "the companions did not come back";
        if (companions > 0) EXPECT_EQ(hero->unitData()->PetCount(), companions);
        EXPECT_FALSE(control->battlingData().isAllTurnOver);
        for (auto& [id, u] : control->battlingData().playerUnitsDic) {
            EXPECT_GT(u->health.f, 1.0f) << "a fresh record, full health";
            EXPECT_FLOAT_EQ(u->health.f, u->maxHealth.f);
        }
        EXPECT_FLOAT_EQ(hero->unitData()->Attack(), attackWithCards) << "the battle's cards again";
        // The base values the cards build on are the fresh record's own, taken before its cards.
        EXPECT_FLOAT_EQ(hero->unitData()->BaseAttack() * 1.15f, hero->unitData()->Attack())
            << "the card's 15 %";
        EXPECT_FLOAT_EQ(hero->unitData()->BaseMaxHealth(), hero->unitData()->MaxHealth());
        EXPECT_FLOAT_EQ(hero->unitData()->BaseMoveSpeed(), hero->unitData()->MoveSpeed());
        ASSERT_TRUE(Play([&] { return control->sidesThisLevel() == sides + 1; }, 10)) << Describe();
        EXPECT_TRUE(control->battlingData().isPlayerTurn) << "the revived side acts first";
        ASSERT_TRUE(Play([&] { return control->sidesThisLevel() > sides + 2; }, 60))
            << "the fight did not go on after the revive: " << Describe();
        EXPECT_EQ(PlayerUnits(), 1 + companions) << "the companions once, not once per revive call of a pet";
        EXPECT_EQ(result, 0);
        control->ClearBattleData();
        Frames(2);
    }
}

TEST_F(LevelBattleTest, ClearingABattleCancelsWhatItStillHadPending) {
    LoadLevel(1, 1, 1);
    ASSERT_TRUE(Play([&] { return PlayerUnits() == 1; }, 5));
    const int maxChapter = player->userData->maxChapter;
    control->ClearBattleData();
    Play(nullptr, 10);
    EXPECT_EQ(PlayerUnits(), 0);
    EXPECT_TRUE(control->battlingData().enemyUnitsDic.Empty()) << "no spawn after the clear";
    EXPECT_EQ(player->userData->maxChapter, maxChapter);
}

}  // namespace

namespace {

TEST_F(LevelBattleTest, AnInterruptedBattleResumesAtItsWaveWithTheHerosHealthAndTheBattlefieldWhereItWas) {
    LoadLevel(1, 3, 1);
    ASSERT_TRUE(Play([&] { return !control->battlingData().enemyUnitsDic.Empty(); }, 30));
    control->battlingData().playerUnitsDic.Values().front()->health.f = 321;
    player->userData->isInBattle = false;
    control->StoreContinueData();  // what the level procedure's leave does
    const float rootX = player->userData->lastBattlePosX;
    ASSERT_TRUE(player->userData->isInBattle);
    ASSERT_EQ(player->userData->quitBattleWave, 3);

    // The next run: the continue screen loads level 1 of the stored wave and sends the troop.
    control->ClearBattleData();
    control->SetContinueLevelInfo(1, player->userData->quitBattleWave, 1);
    control->ChangeBattleState(BattleState::Battling);
    EXPECT_FLOAT_EQ(control->levelManager()->GetCurrentLevelManagerPosition().x, rootX);
    control->CreatePlayerUnit(1);
    ASSERT_TRUE(Play([&] { return PlayerUnits() == 1; }, 5));
    EXPECT_FLOAT_EQ(control->battlingData().playerUnitsDic.Values().front()->health.f, 321);
    EXPECT_EQ(control->levelInitData().currentWave, 3);
    EXPECT_EQ(control->levelInitData().currentLevelId, 1);
    ASSERT_TRUE(Play([&] { return !control->battlingData().enemyUnitsDic.Empty(); }, 30)) << Describe();
}

}  // namespace

namespace {

// The profile's countdown runs on real time: with the game's clock standing (paused screens, slow motion)
// the profile is still written every 10 s, and the controller's leave writes it with the battle to resume.
TEST_F(LevelBattleTest, TheProfileIsSavedEveryTenSecondsOfRealTimeAndAtLeave) {
    LoadLevel(1, 1, 1);
    ASSERT_TRUE(Play([&] { return PlayerUnits() == 1; }, 10));
    const std::filesystem::path save = player->SavePath();
    player->SaveData();  // the countdown starts again at 10 s
    auto realSeconds = [&](float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) control->Update(0, 1.0f / 60);
    };
    for (int round = 0; round < 2; ++round) {
        std::filesystem::remove(save);
        realSeconds(9.8f);
        EXPECT_FALSE(std::filesystem::exists(save)) << "saved before 10 s, round " << round;
        realSeconds(0.3f);
        EXPECT_TRUE(std::filesystem::exists(save)) << "not saved at 10 s, round " << round;
    }
    std::filesystem::remove(save);
    player->userData->isInBattle = false;
    control->OnLeave();
    ASSERT_TRUE(std::filesystem::exists(save)) << "the leave saves";
    std::ifstream in(save, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    EXPECT_TRUE(player->userData->isInBattle);
    EXPECT_FALSE(bytes.str().empty());
}

}  // namespace

namespace {

// Chapter 2's boss walks onto the hero: with the boss placed on the hero at every player side, each side
// still plays at its normal pace (no watchdog has to end a wait), and every shot that starts inside the
// boss hits it at once, sped up as a player would play.
TEST_F(LevelBattleTest, ABossStandingOnTheHeroTakesEveryShotAndTheTurnsKeepTheirPace) {
    auto* waves = Data::DataBase::GetModule<Data::DataWave>();
    auto* characters = Data::DataBase::GetModule<Data::DataCharacter>();
    const int lastWave = waves->GetEachChapterWaveCount(2);
    const int bossLevel = waves->GetCurrentWaveLevelCount(lastWave, 2);
    for (int heroId : {1, 2, 4, 5})
        for (float frame : {1.0f / 144, 1.0f / 60, 1.0f / 30}) {
            plat::LogCapture log;
            player->userData->isSpeedUp = true;
            player->userData->isPlayerRevive = true;
            events->Fire(nullptr, LoadLevelEventArgs::Create(2, lastWave, bossLevel, true));
            control->SetLevelInfo(2, lastWave, bossLevel);
            control->ChangeBattleState(BattleState::Battling);
            control->CreatePlayerUnit(heroId);
            EntityUnitLogicBase* boss = nullptr;
            ASSERT_TRUE(Play(
                [&] {
                    for (auto& [id, u] : control->battlingData().enemyUnitsDic)
                        if (characters->GetMonsterData(u->unitId)->Type() == 3) boss = u;
                    return boss && control->sidesThisLevel() > 0;
                },
                30))
                << "hero " << heroId << ": the boss level never began: " << Describe();
            // The boss alone, so that every shot of the hero is meant for it; everyone outlasts the test.
            std::vector<int> others;
            for (auto& [id, u] : control->battlingData().enemyUnitsDic)
                if (u != boss) others.push_back(id);
            for (int id : others) control->RemoveUnit(id, true);
            for (auto* dic :
                 {&control->battlingData().playerUnitsDic, &control->battlingData().enemyUnitsDic})
                for (auto& [id, u] : *dic) {
                    u->unitData()->SetMaxHealth(1e8f);
                    u->unitData()->SetEvasion(0);
                    u->maxHealth = u->health = BIorF(1e8f);
                }
            EntityUnitLogicBase* hero = control->FirstPlayerUnit();
            ASSERT_TRUE(hero);
            double now = 0, sideStart = 0, longestSide = 0;
            int playerSides = 0, missedSides = 0;
            loop.SetVirtualStep(frame);
            bool playerSide = control->battlingData().isPlayerTurn;
            float bossAtSideStart = boss->health.f;
            Play(
                [&] {
                    now += frame;
                    if (control->battlingData().isPlayerTurn == playerSide) return false;
                    // A side ended (the turn goes over to the other side): the player's hit the boss.
                    if (playerSide && boss->health.f >= bossAtSideStart) ++missedSides;
                    longestSide = std::max(longestSide, now - sideStart);
                    sideStart = now;
                    playerSide = control->battlingData().isPlayerTurn;
                    if (playerSide) {
                        // Before the player side picks its targets, the boss stands where the hero does.
                        ++playerSides;
                        boss->transform()->SetPosition(hero->transform()->position());
                        bossAtSideStart = boss->health.f;
                    }
                    return playerSides > 6;
                },
                60);
            loop.SetVirtualStep(1.0f / 60);
            const std::string what =
                "hero " + std::to_string(heroId) + ", frames of " + std::to_string(frame) + " s";
            EXPECT_GT(playerSides, 6) << what << ": the fight did not go on: " << Describe();
            EXPECT_EQ(missedSides, 0) << what << ": player sides that left the boss untouched";
            EXPECT_LT(longestSide, LevelControl::StallTimeout) << what;
            EXPECT_FALSE(log.Contains("no sign of life")) << what << ": a watchdog ended a wait";
            control->ClearBattleData();
            Frames(2);
        }
}

}  // namespace

namespace {

// A won level on a standing battle: the next level of its wave; a won wave's last level, the next wave at
// level 1 with the wave's ends (the next-wave attack card spent, the per-wave hit counts at 0, the heal, the
// critical step and the extra balls of each wave's end, a shared record once); the chapter's last level
// won, the chapter ends: the cup's report opens the result screen as won, and the battle leaves Battling.
TEST_F(LevelBattleTest, ALevelWaveAndChapterEndEachWalkOnAndEndTheirWave) {
    auto* waves = Data::DataBase::GetModule<Data::DataWave>();
    const int lastWave = waves->GetEachChapterWaveCount(1);
    ASSERT_GE(lastWave, 2);
    const int levels = waves->GetCurrentWaveLevelCount(1, 1);
    ASSERT_GE(levels, 2);
    player->userData->maxChapter = 1;
    player->userData->currentChapterMaxWave = 1;
    player->userData->userGuideDic.Set(Data::UserGuideType::CollectBall, true);
    LoadLevel(1, 1, 4);  // the shield hero and its companion share one record
    ASSERT_TRUE(
        Play([&] { return PlayerUnits() == 2 && control->battlingData().enemyUnitsDic.Count() == 2; }, 30))
        << Describe();
    std::vector<int> extraBalls;
    events->Subscribe(AddExtraBallsEventArgs::EventId,
                      plat::EventHandler::Bind(this, "extra", [&extraBalls](void*, plat::GameEventArgs& e) {
                          extraBalls.push_back(static_cast<AddExtraBallsEventArgs&>(e).ExtraBallsNum);
                      }));
    EntityUnitLogicBase* hero = control->FirstPlayerUnit();
    BattlingUnit& rec = *hero->unitData();
    rec.SetHealEachEndWave(true);
    rec.SetHealAdditionEachEndWave(10);
    rec.SetAddCritChanceEachWaveEnd(true);
    rec.SetCritChanceAdditionEachWaveEnd(0.05f);
    rec.SetExtraBallsAfterWave(3);
    struct Case {
        int wave, level;
        int expectedWave, expectedLevel, expectedMaxWave;
        bool waveEnd, won;
    };
    const Case cases[] = {
        {1, 1, 1, 2, 1, false, false},      // a level inside a wave
        {1, levels, 2, 1, 2, true, false},  // a wave's last level
        {lastWave, waves->GetCurrentWaveLevelCount(lastWave, 1), lastWave,
         waves->GetCurrentWaveLevelCount(lastWave, 1), 1, true, true},  // the chapter's last level
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("wave " + std::to_string(c.wave) + " level " + std::to_string(c.level));
        control->SetCurrentChapterInfo(1, c.wave, c.level);
        control->battlingData().isAllTurnOver = false;
        extraBalls.clear();
        const float crit = rec.CriticalChance();
        for (auto& [id, u] : control->battlingData().playerUnitsDic) {
            u->attackCountEachWave = 3;
            u->attackedCountEachWave = 4;
            u->health = BIorF(u->maxHealth.f / 2);
        }
        rec.SetAttackAddedNextWave(7);
        std::set<int> textsBefore;
        for (auto& [id, e] : control->entityLoader()->GetAllEntities()) textsBefore.insert(id);
        control->EndAllTurn(true);
        EXPECT_TRUE(control->battlingData().isAllTurnOver);
        EXPECT_EQ(control->battlingData().isWin, c.won);
        EXPECT_EQ(control->levelInitData().currentWave, c.expectedWave);
        EXPECT_EQ(control->levelInitData().currentLevelId, c.expectedLevel);
        EXPECT_EQ(player->userData->currentChapterMaxWave, c.expectedMaxWave);
        EXPECT_EQ(player->userData->maxChapter, c.won ? 2 : 1);
        EXPECT_FLOAT_EQ(rec.AttackAddedNextWave(), c.waveEnd ? 0.0f : 7.0f);
        const bool waveBuffs = c.waveEnd && !c.won;
        EXPECT_FLOAT_EQ(rec.CriticalChance(), waveBuffs ? crit + 0.05f : crit)
            << "once for the shared record";
        for (auto& [id, u] : control->battlingData().playerUnitsDic) {
            EXPECT_EQ(u->attackCountEachWave, waveBuffs ? 0 : 3);
            EXPECT_EQ(u->attackedCountEachWave, waveBuffs ? 0 : 4);
            EXPECT_FLOAT_EQ(u->health.f, u->maxHealth.f * (waveBuffs ? 0.6f : 0.5f)) << "each unit heals";
        }
        Frames(2);  // the extra balls are announced by a queued event
        EXPECT_EQ(extraBalls, waveBuffs ? std::vector<int>{3} : std::vector<int>{});
        // Each unit shows the 10 % of its own health it got back.
        std::multiset<std::string> heals, expectedHeals;
        for (auto& [id, e] : control->entityLoader()->GetAllEntities()) {
            auto* text = e && !textsBefore.count(id) ? dynamic_cast<EntityAttackText*>(e->Logic()) : nullptr;
            if (text && text->attackType == EnumAttackTextType::Heal) heals.insert(text->attackText->text());
        }
        if (waveBuffs)
            for (auto& [id, u] : control->battlingData().playerUnitsDic)
                expectedHeals.insert(
                    "+" + IntStringUtility::BIorFToString3WithoutFloat(BIorF(u->maxHealth.f / 10)));
        EXPECT_EQ(heals, expectedHeals);
    }
    // The chapter's end: the cup collects, reports, and the result screen opens as won.
    const int opened = control->openedFormCount();
    ASSERT_TRUE(Play([&] { return control->openedFormCount() != opened; }, 20)) << "the cup never reported";
    EXPECT_EQ(result, static_cast<int>(EnumUIForm::UISettlementForm));
    EXPECT_EQ(control->battleState(), BattleState::Settlement);
    Frames(2);
    auto* settlement = dynamic_cast<UISettlementForm*>(
        UIExtension::GetUIForm(*GameEntry::UI(), static_cast<int>(EnumUIForm::UISettlementForm)));
    ASSERT_TRUE(settlement);
    EXPECT_TRUE(settlement->IsWin());
    EXPECT_EQ(settlement->CurrentWave(), lastWave);
    EXPECT_GT(settlement->rewardCoinNum(), 0.0f) << "a decided battle is rewarded, a left one is not";
}

// A lost battle offers the revive once, unless the revive was used or the battle is a hero trial: then the
// result screen opens as lost.
TEST_F(LevelBattleTest, ALossOffersTheReviveOnlyOnceAndNeverInAHeroTrial) {
    struct Case {
        bool reviveUsed, trial;
        EnumUIForm form;
    };
    const Case cases[] = {{false, false, EnumUIForm::UIReviveForm},
                          {true, false, EnumUIForm::UISettlementForm},
                          {false, true, EnumUIForm::UISettlementForm},
                          {true, true, EnumUIForm::UISettlementForm}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.reviveUsed) + " " + std::to_string(c.trial));
        LoadLevel(1, 2, 1);
        player->userData->isPlayerRevive = c.reviveUsed;
        player->userData->isTryHero = c.trial;
        const int opened = control->openedFormCount();
        control->battlingData().isWin = true;
        control->EndAllTurn(false);
        control->EndAllTurn(false);  // a level ends once
        EXPECT_EQ(control->openedFormCount(), opened + 1);
        EXPECT_EQ(control->lastOpenedForm(), static_cast<int>(c.form));
        EXPECT_FALSE(control->battlingData().isWin);
        EXPECT_EQ(control->battleState(),
                  c.form == EnumUIForm::UISettlementForm ? BattleState::Settlement : BattleState::Battling);
        EXPECT_EQ(control->levelInitData().currentWave, 2) << "a loss stays on its wave";
        if (c.form == EnumUIForm::UIReviveForm) {
            // Declined, the offer opens the result it was given: a loss at this wave.
            Frames(2);
            auto* offer = dynamic_cast<UIReviveForm*>(
                UIExtension::GetUIForm(*GameEntry::UI(), static_cast<int>(EnumUIForm::UIReviveForm)));
            ASSERT_TRUE(offer);
            offer->OpenSettlementForm();
            Frames(2);
            auto* settlement = dynamic_cast<UISettlementForm*>(
                UIExtension::GetUIForm(*GameEntry::UI(), static_cast<int>(EnumUIForm::UISettlementForm)));
            ASSERT_TRUE(settlement);
            EXPECT_FALSE(settlement->IsWin());
            EXPECT_EQ(settlement->CurrentWave(), 2);
            EXPECT_GT(settlement->rewardCoinNum(), 0.0f) << "a decided battle is rewarded, a left one is not";
        }
        player->userData->isTryHero = false;
        control->ClearBattleData();
        Frames(2);
    }
}

}  // namespace

namespace {

// The cup's slide-back: after its last ball it rests 0.6 s where it collected, then slides home (local x 0)
// in 0.5 s, and only then reports the wave's count.
TEST_F(LevelBattleTest, TheCupRestsSlidesHomeAfterItsLastBallAndThenReports) {
    LoadLevel(1, 1, 1);
    ASSERT_TRUE(Play([&] { return !droppedAtCollect.empty(); }, 120)) << "level 1 not won: " << Describe();
    auto* cup = plat::GameObject::Find("BattleBallCup")->GetComponent<BattleBallCollector>();
    plat::Transform* hand = cup->transform()->Find("RoundHand");
    ASSERT_NE(hand, nullptr);
    const int balls = droppedAtCollect[0];
    ASSERT_TRUE(Play([&] { return cup->currentLevelCollectedBallNum == balls; }, 10));
    const float collectingX = hand->localPosition().x;
    EXPECT_GT(std::fabs(collectingX), 0.5f) << "the cup slid out to collect";
    int frames = 0;
    float restingX = 0;
    ASSERT_TRUE(Play(
        [&] {
            ++frames;
            if (frames == 33) restingX = hand->localPosition().x;  // 0.55 s: still resting
            return !cupReports.empty();
        },
        5));
    EXPECT_NEAR(frames / 60.0f, 1.1f, 3.0f / 60) << "0.6 s of rest and 0.5 s of slide";
    EXPECT_FLOAT_EQ(restingX, collectingX);
    EXPECT_FLOAT_EQ(hand->localPosition().x, 0.0f) << "home when it reports";
    ASSERT_EQ(cupReports.size(), 1u);
    EXPECT_EQ(cupReports[0], BattleBallCollector::InitBallNum + balls);
}

}  // namespace

namespace {

// Reaching wave 4 shows the collect-ball guide once: only to a profile whose guide step is there and not
// done (the step is then done); a profile without the step, or with it done, collects straight away.
TEST_F(LevelBattleTest, ReachingWaveFourShowsTheCollectBallGuideOnlyWhileItsStepIsOpen) {
    auto* waves = Data::DataBase::GetModule<Data::DataWave>();
    ASSERT_GE(waves->GetEachChapterWaveCount(1), 4);
    const int lastLevel = waves->GetCurrentWaveLevelCount(3, 1);
    enum class Step { Missing, Open, Done };
    for (const Step step : {Step::Missing, Step::Open, Step::Done}) {
        SCOPED_TRACE(static_cast<int>(step));
        if (step == Step::Missing)
            player->userData->userGuideDic.Remove(Data::UserGuideType::CollectBall);
        else
            player->userData->userGuideDic.Set(Data::UserGuideType::CollectBall, step == Step::Done);
        control->SetCurrentChapterInfo(1, 3, lastLevel);
        control->battlingData().isAllTurnOver = false;
        const int opened = control->openedFormCount();
        control->EndAllTurn(true);
        EXPECT_EQ(control->levelInitData().currentWave, 4);
        const bool guide = step == Step::Open;
        EXPECT_EQ(control->openedFormCount(), opened + (guide ? 1 : 0));
        if (guide) {
            EXPECT_EQ(control->lastOpenedForm(), static_cast<int>(EnumUIForm::UIGuideCollectBallForm));
            bool done = false;
            EXPECT_TRUE(player->userData->userGuideDic.TryGetValue(Data::UserGuideType::CollectBall, done));
            EXPECT_TRUE(done) << "the step is done once shown";
        }
        Frames(2);
    }
}

}  // namespace

namespace {

// A loss whose screen is already showing (the offer or the result of the battle before, not yet closed)
// is refused by the UI; the record it was to open with goes back to its pool instead of staying in use.
TEST_F(LevelBattleTest, ALossWhoseScreenIsAlreadyShowingLeavesNoRecordInUse) {
    const std::size_t before = plat::ReferencePool::UsingCount<UISettlementParam>();
    for (const bool reviveUsed : {false, true}) {
        const EnumUIForm form = reviveUsed ? EnumUIForm::UISettlementForm : EnumUIForm::UIReviveForm;
        for (int round = 0; round < 2; ++round) {
            SCOPED_TRACE(std::string(reviveUsed ? "the result" : "the offer") + (round ? ", again" : ""));
            LoadLevel(1, 2, 1);
            player->userData->isPlayerRevive = reviveUsed;
            control->EndAllTurn(false);
            EXPECT_EQ(control->lastOpenedForm(), static_cast<int>(form));
            Frames(2);
            EXPECT_TRUE(UIExtension::GetUIForm(*GameEntry::UI(), static_cast<int>(form)));
            EXPECT_EQ(plat::ReferencePool::UsingCount<UISettlementParam>(), before);
            control->ClearBattleData();
            Frames(2);
        }
    }
}

// What the hero brings into a level from its gear and talents: the unlocked quality steps of each piece it
// wears (none of a piece in the bag), the effect of a suit worn three times, the start picks of its gear;
// and the companion's critical talent counts once.
TEST_F(LevelBattleTest, AHeroEntersWithItsWornGearsStepsItsSuitAndItsCompanionsTalent) {
    using Data::EnumEquipQualityAttr;
    auto* equips = Data::DataBase::GetModule<Data::DataEquip>();
    ASSERT_TRUE(equips);
    auto value = [&](int equipId, Data::EquipQuality quality, EnumEquipQualityAttr attr, std::size_t i) {
        const auto unlocked = equips->GetEquipUnlockedQualityAttr(equipId, static_cast<int>(quality));
        const std::vector<int>* values = unlocked.Find(attr);
        return values && values->size() > i ? (*values)[i] / 100.0f : -1.0f;
    };
    // Piece 104 in purple unlocks its evasion and its low-health reduction (two values); 103 in red its
    // start pick; 101 in red, in the bag, its instant kill.
    const float evasion = value(104, Data::EquipQuality::Purple, EnumEquipQualityAttr::EvasionChance, 0);
    const float reduction = value(104, Data::EquipQuality::Purple, EnumEquipQualityAttr::DamageReduction, 0);
    const float lowHealth = value(104, Data::EquipQuality::Purple, EnumEquipQualityAttr::DamageReduction, 1);
    const float startPicks =
        100 * value(103, Data::EquipQuality::Red, EnumEquipQualityAttr::SkillSelectStart, 0);
    ASSERT_GT(evasion, 0.0f);
    ASSERT_GT(reduction, 0.0f);
    ASSERT_GT(lowHealth, 0.0f);
    ASSERT_GT(startPicks, 0.0f);
    ASSERT_GT(value(101, Data::EquipQuality::Red, EnumEquipQualityAttr::InstantKillChance, 0), 0.0f);

    struct Case {
        const char* what;
        std::vector<std::shared_ptr<Data::Equipment>> gear;
        float evasion, reduction, lowHealth, startPicks;
        bool suit;
    };
    auto piece = [](int id, Data::EquipQuality quality, bool worn) {
        return std::make_shared<Data::Equipment>(id, 1, id / 100, quality, worn);
    };
    const Case cases[] = {
        {"nothing worn", {}, 0, 0, 0, 0, false},
        {"two pieces worn, one in the bag",
         {piece(104, Data::EquipQuality::Purple, true), piece(103, Data::EquipQuality::Red, true),
          piece(101, Data::EquipQuality::Red, false)},
         evasion,
         reduction,
         lowHealth,
         startPicks,
         false},
        {"a suit worn three times",
         {piece(301, Data::EquipQuality::White, true), piece(302, Data::EquipQuality::White, true),
          piece(303, Data::EquipQuality::White, true)},
         0,
         0,
         0,
         0,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        player->userData->equipmentList = c.gear;
        float suitEvasion = 0;
        if (c.suit) {
            const auto suit = equips->GetEquipUnlockedSuitAttr();
            const std::vector<int>* values = suit.Find(EnumEquipQualityAttr::EvasionChance);
            ASSERT_TRUE(values && !values->empty()) << "suit 3 gives evasion";
            suitEvasion = (*values)[0] / 100.0f;
        }
        LoadLevel(1, 1, 1);
        ASSERT_TRUE(Play([&] { return PlayerUnits() == 1; }, 5));
        EntityUnitLogicBase* hero = control->FirstPlayerUnit();
        const BattlingUnit& r = *hero->unitData();
        EXPECT_FLOAT_EQ(r.EvasionChance(), c.evasion + suitEvasion);
        EXPECT_FLOAT_EQ(r.DamageReductionPercentWhenHpLow(), c.reduction);
        EXPECT_FLOAT_EQ(r.HpCriticalValue(), c.lowHealth);
        EXPECT_EQ(r.IsDamageReductionWhenHpLow(), c.reduction > 0);
        EXPECT_FLOAT_EQ(r.HeadShotChance(), 0.0f) << "a piece in the bag gives nothing";
        EXPECT_FLOAT_EQ(hero->startSelectCardCount, c.startPicks);
        control->ClearBattleData();
        Frames(2);
    }
    player->userData->equipmentList.clear();

    // The shield hero's companion with its critical talent equipped, and without it.
    for (const bool equipped : {true, false}) {
        SCOPED_TRACE(equipped ? "talent equipped" : "talent not equipped");
        player->userData->skillEquipDic.Set(404, equipped);
        LoadLevel(1, 1, 4);
        ASSERT_TRUE(Play([&] { return PlayerUnits() == 2; }, 5)) << Describe();
        EXPECT_FLOAT_EQ(control->FirstPlayerUnit()->unitData()->PetCritChance(), equipped ? 0.2f : 0.0f);
        control->ClearBattleData();
        Frames(2);
    }
    player->userData->skillEquipDic.Remove(404);
}

// Two start picks and an extra pick through the real card pick: the start picks say so on the screen, each
// closed pick asks for the next, and the first side begins after the third pick, not before and never
// stalled.
TEST_F(LevelBattleTest, TwoStartPicksAndAnExtraPickOpenInTurnAndThenTheFirstSideBegins) {
    player->userData->ballNum = BIorF(10000);  // every pick sells its first card
    LoadLevel(1, 1, 1);
    ASSERT_TRUE(Play([&] { return PlayerUnits() == 1; }, 5));
    EntityUnitLogicBase* hero = control->FirstPlayerUnit();
    hero->unitData()->SetSkillSelectStart(true);
    hero->unitData()->SetExtraSkillSelectChance(100);
    hero->startSelectCardCount = 2;
    std::vector<bool> startTexts;  // per pick: does it show its extra-pick line
    int seen = control->openedFormCount();
    ASSERT_TRUE(Play(
        [&] {
            if (control->openedFormCount() != seen) {
                seen = control->openedFormCount();
                Frames(1);
                auto* pick = dynamic_cast<UISelectSkillForm*>(UIExtension::GetUIForm(
                    *GameEntry::UI(), static_cast<int>(EnumUIForm::UISelectSkillForm)));
                auto* b = pick ? pick->gameObject()->GetComponent<UIBehavior>() : nullptr;
                plat::GameObject* text = b ? b->FindGameObject("ExtraText") : nullptr;
                startTexts.push_back(text && text->activeSelf());
            }
            return control->sidesThisLevel() == 1;
        },
        60))
        << "picks " << cardPicks << ", bought " << cardsBought << ": " << Describe();
    EXPECT_EQ(cardPicks, 3);
    EXPECT_EQ(cardsBought, 3);
    EXPECT_EQ(startTexts, (std::vector<bool>{true, true, true}));
    EXPECT_EQ(hero->startSelectCardCount, 0.0f);
    EXPECT_FALSE(hero->isExtraSelectingCard);
}

}  // namespace

namespace {

// Entering the level procedure: the music starts, the profile's volumes reach the sound groups, a hero trial
// left unfinished is cleared, the blueprint counts exist, and a battle left half-way is offered again.
TEST_F(LevelBattleTest, EnteringTheLevelStartsItsMusicClearsAnUnfinishedTrialAndOffersTheLeftBattle) {
    for (const bool leftBattle : {false, true}) {
        SCOPED_TRACE(leftBattle ? "a battle was left" : "no battle was left");
        player->userData->isTryHero = true;
        player->userData->isInBattle = leftBattle;
        player->userData->bluePrintDic.Clear();
        player->userData->musicVolume = 0.25f;
        player->userData->soundVolume = 0.5f;
        TakeSounds();
        control->OnEnter();
        Frames(3);
        const std::vector<std::string> sounds = TakeSounds();
        EXPECT_NE(std::find(sounds.begin(), sounds.end(), SoundName(static_cast<int>(EnumSound::BGM0))),
                  sounds.end());
        EXPECT_FALSE(player->userData->isTryHero);
        EXPECT_EQ(player->userData->bluePrintDic.Count(), 6u);
        plat::SoundModule* sound = GameEntry::Sound();
        ASSERT_TRUE(sound->GetSoundGroup("Music") && sound->GetSoundGroup("SFX"));
        EXPECT_FLOAT_EQ(sound->GetSoundGroup("Music")->Volume(), 0.25f);
        EXPECT_FLOAT_EQ(sound->GetSoundGroup("SFX")->Volume(), 0.5f);
        EXPECT_EQ(UIExtension::GetUIForm(*GameEntry::UI(),
                                         static_cast<int>(EnumUIForm::UIContinueGameForm)) != nullptr,
                  leftBattle);
        control->OnLeave();
        if (UGuiForm* offer =
                UIExtension::GetUIForm(*GameEntry::UI(), static_cast<int>(EnumUIForm::UIContinueGameForm)))
            UIExtension::CloseUIForm(offer);
        Frames(2);
    }
}

}  // namespace
