/*
 * Plays a chapter without a player by stepping the loop in fixed frames of 1/60 s and answering
 * the forms the level control opens. Play builds a world, prepares the profile and starts the
 * level; each frame then steps the loop, updates the control and moves the finger, and a card pick
 * goes to AnswerCardPick. The loop, control and event pointers are valid only between SetUpWorld
 * and TearDownWorld. AnswerCardPick adds what it pays to m_spent, from which Play works out the
 * balls earned.
 */
#include "tools/battle-sim/BattleSimulator.h"

#include <unistd.h>

#include <cmath>
#include <string>

#include "GameMain/Scripts/Data/Card/DataCard.h"
#include "GameMain/Scripts/Data/Character/DataCharacter.h"
#include "GameMain/Scripts/Data/DataBase.h"
#include "GameMain/Scripts/Data/Player/DataPlayer.h"
#include "GameMain/Scripts/Definition/EnumUIForm.h"
#include "GameMain/Scripts/Entity/EntityLogic/EntityUnit/EntityUnitLogicBase.h"
#include "GameMain/Scripts/Event/BattleSkillEffectEventArgs.h"
#include "GameMain/Scripts/Event/BeginBattleTurnEventArgs.h"
#include "GameMain/Scripts/Event/CollectedBallEventArgs.h"
#include "GameMain/Scripts/Event/LoadLevelEventArgs.h"
#include "GameMain/Scripts/Level/BallLevelPhase.h"
#include "GameMain/Scripts/Level/BattlingUnit.h"
#include "GameMain/Scripts/Level/LevelControl.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Scene.h"
#include "platform/engine/TemplateReader.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/framework/event/EventPool.h"
#include "platform/tween/Tween.h"

namespace Varnel {

namespace {
constexpr float FrameSeconds = 1.0f / 60;
}

// The process id in the user folder's name keeps simulators running in separate processes apart.
BattleSimulator::BattleSimulator(std::filesystem::path contentDir, int heroId, int heroLevel)
    : m_contentDir(std::move(contentDir)),
      m_userDir(std::filesystem::temp_directory_path() / ("varnel-battle-sim-" + std::to_string(::getpid()))),
      m_heroId(heroId),
      m_heroLevel(heroLevel) {}

BattleSimulator::~BattleSimulator() {
    std::filesystem::remove_all(m_userDir);
}

void BattleSimulator::SetUpWorld(std::uint64_t seed) {
    // Wiped before each world, so no saved profile carries over from the battle before.
    std::filesystem::remove_all(m_userDir);
    // Seeded before the world exists, so random draws made while it is set up follow the seed too.
    plat::Random::SeedGlobal(seed);
    HeadlessBattleWorld::Options options;
    options.contentDir = m_contentDir;
    options.userDir = m_userDir;
    options.withCamera = false;  // the game scene brings its own
    options.withDataComponent = true;
    m_world = std::make_unique<HeadlessBattleWorld>();
    m_world->SetUp(options);
    m_loop = &m_world->loop();
    m_events = &m_world->registry().Get<plat::EventPool>();

    // The game scene: battlefield, camera, cup and analytics.
    if (!plat::TemplateReader::LoadSceneObjects("Assets/GameMain/Scenes/Game/Game.scene",
                                                plat::World::Instance().activeScene()))
        plat::Log::Error("battle-sim: the game scene did not load");
    // The loaded scene gets two frames before its objects are looked up by name and handed to the
    // level control.
    m_loop->Step();
    m_loop->Step();
    m_control =
        LevelControl::Create(plat::GameObject::Find("LevelManager"), plat::GameObject::Find("GameCamera"));
    m_control->Subscribe();
}

void BattleSimulator::TearDownWorld() {
    // The control is released while the world and loop still exist, and two more frames run after
    // it. Tweens are killed before the world goes, so none outlives the objects it moves.
    if (m_control) plat::ReferencePool::Release(m_control);
    m_control = nullptr;
    m_loop->Step();
    m_loop->Step();
    plat::Tween::KillAll();
    m_world.reset();
    m_loop = nullptr;
    m_events = nullptr;
}

// Builds and drops a whole world, replacing m_world, so it must not be called during a battle.
// Answers 0 when there is no character module.
int BattleSimulator::HeroMaxLevel() {
    SetUpWorld(0);
    auto* characters = Data::DataBase::GetModule<Data::DataCharacter>();
    const int level = characters ? characters->GetHeroMaxLevel() : 0;
    TearDownWorld();
    return level;
}

BattleOutcome BattleSimulator::Play(int chapter, std::uint64_t seed, float maxGameSeconds) {
    SetUpWorld(seed);
    BattleOutcome outcome;
    auto* player = Data::DataBase::GetModule<Data::DataPlayer>();
    Data::UserData* profile = player->userData.get();
    // Raises the reached chapter when needed but never lowers it.
    profile->maxChapter = std::max(profile->maxChapter, chapter);
    profile->currentUnitId = m_heroId;
    profile->heroLevelDic.Set(m_heroId, m_heroLevel);
    // A player past the battle's tutorials: their overlays would wait for taps.
    profile->userGuideDic.Set(Data::UserGuideType::CollectBall, true);
    profile->userGuideDic.Set(Data::UserGuideType::DropBall, true);
    const float startBalls = profile->ballNum.f;
    m_spent = 0;
    m_boardSeconds = 0;

    // What the level procedure does on a level load and the battle tab's troop.
    m_events->Fire(nullptr, LoadLevelEventArgs::Create(chapter, 1, 1, true));
    m_control->SetLevelInfo(chapter, 1, 1);
    m_control->ChangeBattleState(BattleState::Battling);
    m_control->CreatePlayerUnit(m_heroId);

    // A new form is noticed by a change in this count, so forms opened while the level starts are
    // not answered.
    int seen = m_control->openedFormCount();
    int lastSides = 0;
    bool decided = false;
    // A limit of 60 seconds allows about 3600 frames. This is game time, not time on the clock.
    const int frames = static_cast<int>(maxGameSeconds / FrameSeconds);
    int frame = 0;
    for (; frame < frames && !decided; ++frame) {
        m_loop->Step();
        m_control->Update(FrameSeconds, FrameSeconds);
        HoldDropper();
        const int sides = m_control->sidesThisLevel();
        // The side count can start over within a battle. Going from 5 to 7 adds 2; falling from 7
        // to 1 means a new count, so 1 is added.
        outcome.turns += sides >= lastSides ? sides - lastSides : sides;
        lastSides = sides;
        if (m_control->openedFormCount() == seen) continue;
        seen = m_control->openedFormCount();
        switch (static_cast<EnumUIForm>(m_control->lastOpenedForm())) {
            case EnumUIForm::UISelectSkillForm:
                AnswerCardPick(outcome);
                break;
            case EnumUIForm::UIReviveForm:  // no revive: the battle is lost
                decided = true;
                break;
            case EnumUIForm::UISettlementForm:
                decided = true;
                outcome.won = m_control->battlingData().isWin;
                break;
            default:
                break;
        }
    }
    // Leaving the loop undecided means the frame limit was reached. The frame that decides a
    // battle is still counted in the game time.
    outcome.stalled = !decided;
    outcome.gameSeconds = static_cast<float>(frame) * FrameSeconds;
    const int wave = m_control->levelInitData().currentWave;
    // The current wave counts only when the battle was won: a loss in wave 4 gives 3 waves.
    outcome.wavesWon = outcome.won ? wave : wave - 1;
    // Purchases lower the balls held, so they are added back: 10 at the start, 25 at the end and
    // 30 spent make 45 earned.
    outcome.balls = static_cast<int>(std::lround(profile->ballNum.f - startBalls + m_spent));
    TearDownWorld();
    return outcome;
}

// The first card of the hero's own cards (card-table order) that is not at its top level and that the balls
// held can pay; none affordable: the pick is closed without a card.
void BattleSimulator::AnswerCardPick(BattleOutcome& outcome) {
    EntityUnitLogicBase* hero = m_control->FirstPlayerUnit();
    auto* player = Data::DataBase::GetModule<Data::DataPlayer>();
    auto* cards = Data::DataBase::GetModule<Data::DataCard>();
    auto* characters = Data::DataBase::GetModule<Data::DataCharacter>();
    // Read before the purchase, so the events it fires can not change the answer passed on at the
    // end.
    const bool canOpenAgain = hero && hero->startSelectCardCount > 0;
    if (hero && player && cards && characters) {
        std::vector<int> own = characters->GetCharacterCards(hero->unitId);
        // The ultimate card joins the choice only when the profile has an entry for this hero.
        if (const int* ultimate = player->userData->ultimateCardUnlockDic.Find(hero->unitId))
            own.push_back(*ultimate);
        const float balls = player->userData->ballNum.f;
        for (const auto& [id, card] : cards->GetAllCardData()) {
            if (std::find(own.begin(), own.end(), id) == own.end()) continue;
            const auto [level, maxLevel] = cards->GetCardLevel(id);
            // Level 3 of 3 is skipped, but 0 of 0 goes on: there a maximum of zero does not count
            // as the top level.
            if (level >= maxLevel && !(level == 0 && maxLevel == 0)) continue;
            const float cost = cards->GetCardUpgradeCost(id);
            if (cost > balls) continue;
            const float discount = hero->unitData() ? hero->unitData()->SkillsDiscount() : 0.0f;
            // A cost of 100 with a discount of 0.2 comes to 80.
            const float price = discount > 0 ? cost * (1 - discount) : cost;
            m_events->Fire(nullptr, CollectedBallEventArgs::Create(-price, false, false));
            player->AddBall(BIorF(-price));
            m_spent += price;
            cards->UpgradeCardLevel(id);
            m_events->Fire(nullptr, BattleSkillEffectEventArgs::Create(id));
            ++outcome.cards;
            // One card at most for each pick.
            break;
        }
    }
    // Fired with or without a purchase, even when there is no hero, so that the pick is answered
    // in each case.
    m_events->Fire(nullptr, BeginBattleTurnEventArgs::Create(canOpenAgain));
}

// The player's finger on a ball board: held and swept across for a few seconds, then lifted.
void BattleSimulator::HoldDropper() {
    // Off the board the clock returns to zero, so the next board starts with a new hold.
    if (!m_control->ballLevelPhase()->InBallLevel()) {
        m_boardSeconds = 0;
        return;
    }
    m_boardSeconds += FrameSeconds;
    plat::Camera* cam = plat::Camera::main();
    if (!cam) return;
    const plat::Vector3 c = cam->transform()->position();
    // Swings 2.6 units to either side of the camera, one full sweep taking about 3 seconds (2π /
    // 2.1).
    const float x = c.x + 2.6f * std::sin(m_boardSeconds * 2.1f);
    const plat::Vector3 screen = cam->WorldToScreenPoint({x, c.y + 6.5f, 0.0f});
    // The finger is down between 0.6 and 6 seconds on the board. Outside that span the position is
    // still queued, but with the finger up, which gives the release.
    plat::Input::QueuePointer({screen.x, screen.y}, m_boardSeconds > 0.6f && m_boardSeconds < 6.0f);
}

}  // namespace Varnel
