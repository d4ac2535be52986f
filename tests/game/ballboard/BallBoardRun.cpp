/*
 * Runs the whole game headless for one ball board and records what happened there. RunBallBoard
 * prepares a throwaway user directory and clean engine state, then runs a BoardLauncher that does
 * its work from one LateUpdate handler. That handler waits for start-up to finish, enters the
 * board through the level controller, then each frame plays the finger, samples the balls and
 * serves the caller's probe. The results gather in a BallBoardRunResult shared by reference and
 * filled partly by polling, partly by event handlers and partly from captured log text. The engine
 * state is process-wide, so the runs must follow one another and each resets that state before
 * returning.
 */
#include "BallBoardRun.h"

#include <cmath>

#include "GameMain/Scripts/Data/Player/DataPlayer.h"
#include "GameMain/Scripts/Entity/EntityLogic/Ball/EntityBall.h"
#include "GameMain/Scripts/Entity/EntityLogic/Ball/EntityFence.h"
#include "GameMain/Scripts/Entity/EntityLogic/Ball/EntityFenceMultiplter.h"
#include "GameMain/Scripts/Event/BattleStateChangedEventArgs.h"
#include "GameMain/Scripts/Event/CollectedBallEventArgs.h"
#include "GameMain/Scripts/Event/HideBallEventArgs.h"
#include "GameMain/Scripts/Event/SpawnBallEventArgs.h"
#include "GameMain/Scripts/Extension/UIExtension.h"
#include "GameMain/Scripts/Level/BallLevelManager.h"
#include "GameMain/Scripts/Level/LevelControl.h"
#include "GameMain/Scripts/Procedure/ProcedureLevel.h"
#include "GameMain/Scripts/UI/UIUpdateResource/UIUpdateResourceForm.h"
#include "framework-additions/data/DataComponent.h"
#include "platform/core/MainLoop.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/engine/WorldText.h"
#include "platform/engine/physics/Physics2D.h"
#include "platform/framework/entity/ShowEntitySuccessEventArgs.h"
#include "platform/framework/event/EventPool.h"
#include "platform/framework/fsm/ProcedureManager.h"
#include "platform/framework/setting/SettingManager.h"
#include "platform/framework/ui/UIModule.h"
#include "platform/render/SoftwareRenderBackend.h"

namespace fs = std::filesystem;

namespace {

// Moves through three states: m_phase null means start-up is still running, m_phase set means the
// board has been entered, and m_done means the result is final. The options and the result are
// held by reference, so both must outlive the launcher.
class BoardLauncher : public Varnel::GameLauncher {
public:
    BoardLauncher(Varnel::LaunchOptions launch, const BallBoardRunOptions& options,
                  BallBoardRunResult& result)
        : GameLauncher(std::move(launch)), m_options(options), m_result(result) {}

protected:
    // Without a screenshot directory m_backend stays null, which also switches off the screenshot
    // branch in Frame.
    void OnLoopReady(plat::MainLoop& loop) override {
        // Drawn only in the frames a screenshot is taken: software drawing every frame is slow.
        if (!m_options.screenshotDir.empty()) m_backend = std::make_unique<plat::SoftwareRenderBackend>();
        // In LateUpdate the game's ordinary updates of the frame have already run, so the samples
        // show their outcome. The handler captures this and the loop by reference.
        loop.AddPhaseHandler(plat::FramePhase::LateUpdate, "board-run",
                             [this, &loop](const plat::FrameTime& time) { Frame(loop, time); });
    }
    // The event handlers bound in EnterBoard capture this, so they must leave the pool before the
    // launcher is destroyed. The world holds only a raw pointer to the backend, so it is detached
    // before m_backend frees it.
    void OnStopping() override {
        m_phase = nullptr;
        if (plat::EventPool* pool = Varnel::GameEntry::Event()) pool->UnsubscribeOwner(this);
        plat::World::Instance().SetRenderBackend(nullptr);
        m_backend.reset();
    }

private:
    void Frame(plat::MainLoop& loop, const plat::FrameTime& time) {
        // Finish merely requests the quit; a frame that still arrives must not alter the finished
        // result.
        if (m_done) return;
        // The setting module may not exist in the first frames, so this is tried until it does and
        // then written once.
        if (!m_agreed && Varnel::GameEntry::Setting()) {
            Varnel::GameEntry::Setting()->SetBool("Agreement", true);
            m_agreed = true;
        }
        if (!m_phase) {
            if (!m_log.Contains("Load scene 'Assets/GameMain/Scenes/Game/Game.scene' OK.")) return;
            // After the level procedure's entry (main screen, music), so that the start-up's timing,
            // which differs between a first and a later run in one process, does not reach the board.
            plat::UIModule* ui = Varnel::GameEntry::UI();
            if (!ui || !Varnel::UIExtension::HasUIForm(*ui, Varnel::EnumUIForm::UIMainForm)) return;
            EnterBoard();
            return;
        }
        // Repeated every frame because the tab can open after the board has been entered.
        CloseBattleTab();
        m_seconds += time.realElapsed;
        if (plat::UIModule* ui = Varnel::GameEntry::UI();
            ui && Varnel::UIExtension::HasUIForm(*ui, Varnel::EnumUIForm::UISelectSkillForm))
            m_result.cardPickOpened = true;
        // Reached from the frame after the board's end was noticed. Clock and card-pick check
        // above still run, but the board counters stay frozen, since this branch returns before
        // them.
        if (m_result.completed) {
            m_result.boardForgotten = Varnel::BallLevelManager::Current() == nullptr;
            // A few frames more: the card pick that follows the board opens.
            if (++m_framesAfterEnd >= 30 || m_result.cardPickOpened) Finish(loop);
            return;
        }
        // The game's own controller updates its board phase; the board has ended once it is unloaded.
        if (!m_phase->InBallLevel()) {
            m_result.completed = true;
            m_result.ballsInCup = m_phase->LastBallsInCup();
            m_result.endedAt = m_seconds;
        }
        // The -1 start value marks "not yet", so only the first frame in which the phase reports
        // its begin is stored.
        if (m_result.droppedAt < 0 && m_phase->isBallLevelBegin()) m_result.droppedAt = m_seconds;
        ++m_result.framesOnBoard;
        m_result.maxBallsOnBoard =
            std::max(m_result.maxBallsOnBoard, static_cast<int>(m_phase->ballsDic().size()));
        if (m_phase->InBallLevel()) {
            WatchMotion();
            DragDropper();
            // Runs after WatchMotion and DragDropper, so whatever a probe changes enters the
            // motion record in the next frame at the earliest.
            if (m_options.probe) m_options.probe(*m_phase, m_seconds);
            // Undoes the attachment made for a screenshot one frame earlier, so that a single
            // frame is drawn per picture.
            if (m_drawing) {
                plat::World::Instance().SetRenderBackend(nullptr);
                m_drawing = false;
            }
            // A screenshot takes two frames: this one attaches the backend, the next one saves the
            // finished picture. The 1/60 s lead makes up for that: with a time of 2.0, drawing is
            // armed once m_seconds reaches about 1.983. Times are served in list order, so they
            // should ascend; an early time behind a late one waits for it.
            if (m_backend && m_nextShot < m_options.screenshotAt.size() &&
                m_seconds + 1.0 / 60.0 >= m_options.screenshotAt[m_nextShot] && !m_shotPending) {
                plat::World::Instance().SetRenderBackend(m_backend.get());  // this frame is drawn
                m_drawing = true;
                m_shotPending = true;
            } else if (m_shotPending) {
                m_shotPending = false;
                std::string path = (fs::path(m_options.screenshotDir) /
                                    ("ballboard-" + std::to_string(m_result.loadedMapId) + "-" +
                                     std::to_string(m_nextShot) + ".png"))
                                       .string();
                // A failed save adds no path, yet the index still advances, so one bad write does
                // not block the later screenshots.
                if (m_backend->SaveScreenshot(path)) m_result.screenshots.push_back(path);
                ++m_nextShot;
            }
        }
        // Counts board frames only, and the comparison is strict: with maxFrames 5 the quit comes
        // in the sixth. A run cut off here keeps completed false unless the board ended in that
        // very frame.
        if (m_result.framesOnBoard > m_options.maxFrames) Finish(loop);
    }

    // Both timedOut and stoodStill come from messages in the captured log, not from the frame
    // limit in Frame. Rewording those messages in the game would silently leave the flags false.
    void Finish(plat::MainLoop& loop) {
        m_done = true;
        m_result.timedOut = m_log.Contains("did not come to rest");
        m_result.stoodStill = m_log.Contains("Ball board stood still");
        if (auto* player = Varnel::GameEntry::Data()->GetData<Varnel::Data::DataPlayer>())
            m_result.profileBallsAfter = player->userData->ballNum.f;
        loop.RequestQuit(0);
    }

    // Returns with m_phase still null while the level procedure or its ball phase is not there, so
    // Frame tries again next frame. Once m_phase is set it is not called again, which keeps the
    // subscriptions single.
    void EnterBoard() {
        auto* level =
            dynamic_cast<Varnel::ProcedureLevel*>(Varnel::GameEntry::Procedure()->CurrentProcedure());
        Varnel::LevelControl* control = level ? level->Control() : nullptr;
        if (!control || !control->ballLevelPhase()) return;
        m_result.reachedBoard = true;
        // As in a battle: the main screen puts its tab bar and top block away.
        if (plat::EventPool* pool = Varnel::GameEntry::Event())
            pool->Fire(nullptr, Varnel::BattleStateChangedEventArgs::Create(Varnel::BattleState::Stop,
                                                                            Varnel::BattleState::Battling));
        // The level procedure would take the loading window down; without it the test does.
        for (const auto& scene : plat::World::Instance().scenes()) {
            for (plat::GameObject* root : scene->GetRootGameObjects()) {
                if (root->GetComponent<Varnel::UIUpdateResourceForm>()) plat::Object::Destroy(root);
            }
        }
        plat::EventPool* pool = Varnel::GameEntry::Event();
        // The subscriptions come before EnterBallLevel so that events fired during entry are
        // counted too.
        pool->Subscribe(Varnel::SpawnBallEventArgs::EventId,
                        plat::EventHandler::Bind(this, "spawn", [this](void*, plat::GameEventArgs& e) {
                            auto* s = dynamic_cast<Varnel::SpawnBallEventArgs*>(&e);
                            // Balls from the dropper carry fence id -1 and are left out. An event
                            // with id 6 raises the total and spawnedByFence[6] by one each; a
                            // fence that copied nothing has no entry in the map.
                            if (s && s->CurrentFenceId >= 0) {
                                ++m_result.spawnedByFences;
                                ++m_result.spawnedByFence[s->CurrentFenceId];
                            }
                        }));
        pool->Subscribe(Varnel::HideBallEventArgs::EventId,
                        plat::EventHandler::Bind(this, "hide", [this](void* sender, plat::GameEventArgs&) {
                            if (!sender) ++m_result.hiddenByFences;  // the cup names itself as sender
                        }));
        pool->Subscribe(Varnel::CollectedBallEventArgs::EventId,
                        plat::EventHandler::Bind(this, "collected", [this](void*, plat::GameEventArgs&) {
                            ++m_result.collectedEvents;
                        }));
        pool->Subscribe(
            plat::ShowEntitySuccessEventArgs::EventId,
            plat::EventHandler::Bind(this, "shown", [this](void*, plat::GameEventArgs& e) {
                auto* s = dynamic_cast<plat::ShowEntitySuccessEventArgs*>(&e);
                if (s && s->EntityLogicTypeName == Varnel::EntityBall::StaticTypeName())
                    ++m_result.ballsShown;
                if (s && s->EntityLogicTypeName == Varnel::EntityFenceMultiplter::StaticTypeName())
                    ++m_result.popUpsShown;
            }));
        auto* player = Varnel::GameEntry::Data()->GetData<Varnel::Data::DataPlayer>();
        m_result.profileBallsBefore = player->userData->ballNum.f;
        m_phase = control->ballLevelPhase();
        // The queue must be settled before beforeEnter, which may replace it, and that hook must
        // run before EnterBallLevel takes a board from it.
        if (m_options.mapId > 0) {
            m_phase->SetLevelQueue({m_options.mapId});
        } else {
            m_phase->SelectLevels(m_options.chapter);
        }
        if (m_options.beforeEnter) m_options.beforeEnter(*m_phase);
        control->EnterBallLevel(0, m_options.balls, m_options.bonusMultiplier,
                                m_options.upgradeMultiplierCount);
        // The board is loaded but has not had its first frame, so changes made here still reach
        // its set-up.
        if (Varnel::BallLevelManager* board = m_phase->Board(); board && m_options.beforeSetUp)
            m_options.beforeSetUp(*board);
        m_result.loadedMapId = m_phase->LoadedMapId();
    }

    // As in a battle: the fight tap has closed the battle tab and its finger before any board (the main
    // screen opens the tab a few frames after itself; left open it is drawn over the board).
    void CloseBattleTab() {
        plat::UIModule* ui = Varnel::GameEntry::UI();
        if (!ui) return;
        for (auto id : {Varnel::EnumUIForm::UIBattlePrepareForm, Varnel::EnumUIForm::UIGuideForm})
            if (Varnel::UGuiForm* form = Varnel::UIExtension::GetUIForm(*ui, id))
                Varnel::UIExtension::CloseUIForm(form);
    }

    // When a ball last moved faster than it may at rest (or one left the board), and which balls lie
    // outside the cup and off the hold-up fences.
    void WatchMotion() {
        const auto& balls = m_phase->ballsDic();
        // A changed ball count or a pending show counts as motion even if every ball lies still.
        // m_lastBallCount starts at -1, which no size equals, so the first call always records
        // motion.
        bool moved = static_cast<int>(balls.size()) != m_lastBallCount || m_phase->PendingShows() > 0;
        m_lastBallCount = static_cast<int>(balls.size());
        int stranded = 0;
        for (const auto& [id, ball] : balls) {
            if (!ball || !ball->gameObject()->activeInHierarchy()) continue;
            if (ball->Speed() > ball->MinSpeedThreshold()) moved = true;
            if (!ball->touchingFenceIds() || ball->touchingFenceIds()->Empty()) ++stranded;
        }
        if (moved) m_result.lastMotionAt = m_seconds;
        m_result.strandedBalls = stranded;
    }

    // The player's finger: held on the board from the second frame, sweeping the hand from side to side.
    void DragDropper() {
        plat::Camera* cam = plat::Camera::main();
        Varnel::BallLevelManager* board = m_phase->Board();
        if (!cam || !board || !m_options.drop) return;
        // Sweeps between -2.6 and 2.6 with a period of 2π / 2.1, about 3 s; the right end is first
        // reached near 0.75 s.
        float x = 2.6f * std::sin(static_cast<float>(m_seconds) * 2.1f);
        float y = board->transform()->position().y + 6.5f;
        plat::Vector3 screen = cam->WorldToScreenPoint({x, y, 0.0f});
        // Input takes screen coordinates, hence the conversion. From 12 s on the pointer still
        // moves but is no longer held.
        plat::Input::QueuePointer({screen.x, screen.y}, m_seconds < 12.0);
    }

    const BallBoardRunOptions& m_options;
    BallBoardRunResult& m_result;
    plat::LogCapture m_log;
    std::unique_ptr<plat::SoftwareRenderBackend> m_backend;
    Varnel::BallLevelPhase* m_phase = nullptr;  // the game controller's
    double m_seconds = 0.0;
    int m_lastBallCount = -1;
    int m_framesAfterEnd = 0;
    std::size_t m_nextShot = 0;
    bool m_agreed = false;
    bool m_drawing = false;
    bool m_shotPending = false;
    bool m_done = false;
};

}  // namespace

BallBoardRunResult RunBallBoard(const BallBoardRunOptions& options) {
    BallBoardRunResult result;
    Varnel::LaunchOptions launch;
    launch.headless = true;
    // Frame counts maxFrames from the board on, so the launch gets 2000 more for start-up and the
    // frames after the end.
    launch.frames = options.maxFrames + 2000;
    launch.seed = options.seed;
    launch.logLevel = "warning";
    // Process id and seed keep parallel test processes apart: process 4321 with seed 11 uses
    // "varnel-board-4321-11". Clearing it first keeps a profile left by an aborted run out of this
    // one.
    launch.userDir = (fs::temp_directory_path() /
                      ("varnel-board-" + std::to_string(::getpid()) + "-" + std::to_string(options.seed)))
                         .string();
    launch.contentDir = VARNEL_CONTENT_DIR;
    fs::remove_all(launch.userDir);
    // A fresh space, as in a new process: the space keeps state (its hash, its caches) across runs.
    plat::Physics2D::Reset();
    {
        // The inner scope destroys the launcher before its user directory is deleted and the
        // global state is reset.
        BoardLauncher launcher(launch, options, result);
        launcher.Run();
    }
    fs::remove_all(launch.userDir);
    // The finger may still be down (the drop holds it): a test after this one starts with no pointer.
    plat::Input::Reset();
    // The user path would otherwise keep naming the directory just removed.
    plat::Paths::SetUserDataDir({});
    plat::Paths::SetContentRoot({});
    return result;
}

std::string FenceText(const Varnel::EntityFence& fence) {
    plat::Transform* num = fence.transform()->Find("Num");
    auto* text = num ? num->gameObject()->GetComponentInChildren<plat::WorldText>(true) : nullptr;
    return text ? text->text() : "(no text)";
}

// A missing child, a missing renderer and a renderer without a sprite all give "(no sprite)", so a
// test can compare the answer without null checks.
std::string FenceBar(const Varnel::EntityFence& fence) {
    plat::Transform* inner = fence.transform()->Find("FenceInner");
    auto* renderer = inner ? inner->gameObject()->GetComponent<plat::SpriteRenderer>() : nullptr;
    return renderer && renderer->sprite ? renderer->sprite->name : "(no sprite)";
}
