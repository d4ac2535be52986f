/*
 * Runs the ball-board part of a battle from the choice of a board to the number of balls in its
 * cup. SelectLevels queues map ids and EnterBallLevel loads the next one; events from the board
 * then make this class show and hide ball entities. A ball sits in m_pendingShows from its request
 * until its show callback, and then in m_ballsDic. When the board reports the end of its drop,
 * Update checks at intervals whether everything rests, waits a short countdown and calls
 * BallLevelComplete, which hands the cup count to the controller.
 */
#include "GameMain/Scripts/Level/BallLevelPhase.h"

#include <cmath>

#include "GameMain/Scripts/Base/GameEntry.h"
#include "GameMain/Scripts/Data/Player/DataPlayer.h"
#include "GameMain/Scripts/Data/Wave/DataWave.h"
#include "GameMain/Scripts/Definition/EnumUIForm.h"
#include "GameMain/Scripts/Entity/EntityData/EntityDataBall.h"
#include "GameMain/Scripts/Entity/EntityData/EntityDataFenceMultiplter.h"
#include "GameMain/Scripts/Entity/EntityLogic/Ball/EntityBall.h"
#include "GameMain/Scripts/Entity/EntityLogic/Ball/EntityBallCollector.h"
#include "GameMain/Scripts/Entity/EntityLogic/Ball/EntityFence.h"
#include "GameMain/Scripts/Entity/EntityLogic/Ball/EntityFenceMultiplter.h"
#include "GameMain/Scripts/Event/BallLevelBeginEventArgs.h"
#include "GameMain/Scripts/Event/BallLevelFenceBonusMultipEventArgs.h"
#include "GameMain/Scripts/Event/BalllevelAddFenceMultiEventArgs.h"
#include "GameMain/Scripts/Event/HideBallEventArgs.h"
#include "GameMain/Scripts/Event/MainFormWaveProcessChangeEventArgs.h"
#include "GameMain/Scripts/Event/SpawnBallEventArgs.h"
#include "GameMain/Scripts/Event/SpawnBallInBeginEventArgs.h"
#include "GameMain/Scripts/Extension/EntityLoader.h"
#include "GameMain/Scripts/Extension/UIExtension.h"
#include "GameMain/Scripts/Level/BallLevelManager.h"
#include "GameMain/Scripts/Level/LevelManager.h"
#include "GameMain/Scripts/Utility/RandomUtility.h"
#include "framework-additions/data/DataComponent.h"
#include "platform/core/DotNetFormat.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/physics/Rigidbody2D.h"
#include "platform/framework/entity/Entity.h"
#include "platform/framework/event/EventPool.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenOwnerScope.h"
#include "platform/tween/TweenShortcuts.h"

namespace Varnel {

namespace {

template <class T>
T* As(plat::GameEventArgs& e) {
    // BallLevelFenceBonusMultipEventArgs shares its id with another event: act only on our own class.
    return dynamic_cast<T*>(&e);
}

void Fire(plat::GameEventArgs* e) {
    if (plat::EventPool* pool = GameEntry::Event()) {
        pool->Fire(nullptr, e);
    } else {
        plat::ReferencePool::Release(e);
    }
}

EntityBall* BallOf(plat::Entity* entity) {
    return entity ? entity->gameObject()->GetComponent<EntityBall>() : nullptr;
}

}  // namespace

// Each subscription binds this object, so every one added here needs its match in the destructor.
BallLevelPhase::BallLevelPhase(Controller controller) : m_controller(std::move(controller)) {
    m_loader = EntityLoader::Create(this);
    if (plat::EventPool* pool = GameEntry::Event()) {
        pool->Subscribe(SpawnBallEventArgs::EventId,
                        plat::EventHandler::Of(this, &BallLevelPhase::OnSpawnBall));
        pool->Subscribe(HideBallEventArgs::EventId,
                        plat::EventHandler::Of(this, &BallLevelPhase::OnHideBall));
        pool->Subscribe(SpawnBallInBeginEventArgs::EventId,
                        plat::EventHandler::Of(this, &BallLevelPhase::OnSpawnBallInBegin));
        pool->Subscribe(BallLevelBeginEventArgs::EventId,
                        plat::EventHandler::Of(this, &BallLevelPhase::OnBallLevelBegin));
        pool->Subscribe(BallLevelFenceBonusMultipEventArgs::EventId,
                        plat::EventHandler::Of(this, &BallLevelPhase::OnChangeBonuesMultiCount));
        pool->Subscribe(BalllevelAddFenceMultiEventArgs::EventId,
                        plat::EventHandler::Of(this, &BallLevelPhase::OnAddFenceMultiple));
    }
}

// Takes things down in order of dependence: tweens that move balls go first, then the event
// handlers, so that no event can reach a handler that uses m_loader after its release. The
// entities are hidden only while the entity module still exists, as it may be gone at shutdown.
BallLevelPhase::~BallLevelPhase() {
    plat::Tween::KillOwner(this);
    if (plat::EventPool* pool = GameEntry::Event()) {
        pool->Unsubscribe(SpawnBallEventArgs::EventId,
                          plat::EventHandler::Of(this, &BallLevelPhase::OnSpawnBall));
        pool->Unsubscribe(HideBallEventArgs::EventId,
                          plat::EventHandler::Of(this, &BallLevelPhase::OnHideBall));
        pool->Unsubscribe(SpawnBallInBeginEventArgs::EventId,
                          plat::EventHandler::Of(this, &BallLevelPhase::OnSpawnBallInBegin));
        pool->Unsubscribe(BallLevelBeginEventArgs::EventId,
                          plat::EventHandler::Of(this, &BallLevelPhase::OnBallLevelBegin));
        pool->Unsubscribe(BallLevelFenceBonusMultipEventArgs::EventId,
                          plat::EventHandler::Of(this, &BallLevelPhase::OnChangeBonuesMultiCount));
        pool->Unsubscribe(BalllevelAddFenceMultiEventArgs::EventId,
                          plat::EventHandler::Of(this, &BallLevelPhase::OnAddFenceMultiple));
    }
    if (m_loader) {
        if (GameEntry::Entity()) m_loader->HideAllEntity();
        plat::ReferencePool::Release(m_loader);
    }
    UnloadBallLevelMap();
}

// The number is padded to three digits: map 7 gives "NewBallLevel/BallLevel_007".
std::string BallLevelPhase::BoardAssetName(int mapId) {
    return plat::NetFormat("NewBallLevel/BallLevel_{0:d3}", mapId);
}

// Draws selectCount times with replacement, so a board can come up more than once. With weights
// 3:10, 5:30 and -1:10 the total is 50: a draw of 25 passes the running sum at 40 and queues 5,
// while 45 lands on -1 and queues nothing. The queue can therefore be shorter than selectCount, or
// empty.
std::deque<int> BallLevelPhase::RandomSelectLevels(const plat::OrderedDictionary<int, int>& weights,
                                                   int selectCount) {
    std::vector<std::pair<int, int>> entries;
    int total = 0;
    for (const auto& [id, weight] : weights) {
        if (weight <= 0) continue;
        entries.emplace_back(id, weight);
        total += weight;
    }
    std::deque<int> queue;
    if (entries.empty()) return queue;
    for (int n = 0; n < selectCount; ++n) {
        int a = RandomUtility::RandomInt(0, total);
        int sum = 0;
        for (const auto& [id, weight] : entries) {
            sum += weight;
            if (sum > a) {
                if (id != -1) queue.push_back(id);
                break;
            }
        }
    }
    return queue;
}

// The chapter is remembered even when no wave data is there, because NextMapId draws again from it
// once the queue has run out.
void BallLevelPhase::SelectLevels(int chapterId, int selectCount) {
    m_chapterId = chapterId;
    auto* wave = GameEntry::Data() ? GameEntry::Data()->GetData<Data::DataWave>() : nullptr;
    m_randomBallLevelQueue =
        wave ? RandomSelectLevels(wave->ParseCupIdStr(chapterId), selectCount) : std::deque<int>{};
}

int BallLevelPhase::NextMapId() {
    // A battle that enters more boards than its queue holds (or a chapter whose CupId draws nothing) would
    // dequeue from an empty queue: draw the queue again, and fall back to the first board.
    if (m_randomBallLevelQueue.empty()) {
        plat::Log::Warning("Ball board queue is empty: drawing it again for chapter {}.", m_chapterId);
        if (m_chapterId > 0) SelectLevels(m_chapterId);
    }
    if (m_randomBallLevelQueue.empty()) {
        plat::Log::Error("Chapter {} names no ball board with a positive weight: board 1 is used.",
                         m_chapterId);
        return 1;
    }
    int id = m_randomBallLevelQueue.front();
    m_randomBallLevelQueue.pop_front();
    return id;
}

// The first argument plays no part: the board comes from the queue. Progress is reset before
// loading, so that a rest check or countdown of the previous board cannot end the new one.
void BallLevelPhase::EnterBallLevel(int /*ballLevelId*/, float dropedBallNum, bool isAddBonusMultiplier,
                                    float upgradeMultiplierCount) {
    m_loadedMapId = NextMapId();
    ResetBoardProgress();
    m_lastBallsInCup = 0;
    LoadBallLevelMap(BoardAssetName(m_loadedMapId), dropedBallNum, isAddBonusMultiplier,
                     upgradeMultiplierCount);
    if (m_controller.moveDownCamera) m_controller.moveDownCamera();
    // This only forgets the balls of an earlier board and does not hide them; hiding is the work
    // of HideAllBalls and HideDroppedBalls.
    m_droppedBallsDic.clear();
    m_ballsDic.clear();
    Fire(MainFormWaveProcessChangeEventArgs::Create(true));
    auto* player = GameEntry::Data() ? GameEntry::Data()->GetData<Data::DataPlayer>() : nullptr;
    if (player && player->userData) {
        bool done = false;
        player->userData->userGuideDic.TryGetValue(Data::UserGuideType::DropBall, done);
        if (!done) {
            // The step is marked as finished when the guide opens, not when it is closed, so the
            // next board does not open it again.
            player->FinishGuideStep(Data::UserGuideType::DropBall);
            if (plat::UIModule* ui = GameEntry::UI())
                UIExtension::OpenUIForm(*ui, EnumUIForm::UIGuideDropBallForm);
        }
    }
}

void BallLevelPhase::LoadBallLevelMap(const std::string& assetName, float ballCount, bool bonus,
                                      float upgrade) {
    // The old board goes first, since the controller's map node holds one board at a time.
    UnloadBallLevelMap();
    BallLevelManager* manager =
        LevelManager::LoadBallLevelMapInto(m_controller.ballLevelMap, assetName, ballCount, bonus, upgrade);
    if (manager) m_board = manager->gameObject();
}

// Works without a loaded board too: the handle then reads null and only the map node is cleared.
// The handle also covers a board that was destroyed elsewhere.
void BallLevelPhase::UnloadBallLevelMap() {
    if (plat::GameObject* board = m_board.get()) plat::Object::Destroy(board);
    m_board.Reset();
    LevelManager::UnloadBallLevelMapIn(m_controller.ballLevelMap);
}

BallLevelManager* BallLevelPhase::Board() const {
    plat::GameObject* board = m_board.get();
    return board ? board->GetComponent<BallLevelManager>() : nullptr;
}

// Gives 0 without a board or a cup, so it has to be read before the board is unloaded.
int BallLevelPhase::BallsInCup() const {
    plat::GameObject* board = m_board.get();
    auto* cup = board ? board->GetComponentInChildren<EntityBallCollector>(true) : nullptr;
    return cup ? cup->collectedBallsCount() : 0;
}

void BallLevelPhase::Update(float /*elapsed*/, float realElapsed) {
    // Zero or more means the countdown is running and -1 means it is off. While it runs no rest
    // check takes place.
    if (m_endCountdown >= 0.0f) {
        m_endCountdown -= realElapsed;
        if (m_endCountdown <= 0.0f) {
            // Switched off before the call, so the end is reported once and a controller callback
            // that enters another board finds no old countdown.
            m_endCountdown = -1.0f;
            BallLevelComplete();
        }
        return;
    }
    if (!m_isBallLevelBegin) return;
    m_restCheckTimer += realElapsed;
    m_restWaited += realElapsed;
    if (m_restCheckTimer < RestCheckInterval) return;
    // Subtracting keeps the overshoot, so the checks stay on pace: with an interval of 0.5, a
    // timer at 0.53 goes on from 0.03.
    m_restCheckTimer -= RestCheckInterval;
    // Once everything rests, the balls that rest off the hold-up fences are nudged (a ball under others
    // or boxed in by them would spend its nudges in vain while the board still moves).
    const bool resting = IsBallLevelComplete();
    // Balls are nudged only when all of them rest. A check that nudged one does not count as
    // rested, so the board gets at least one more check to settle again.
    const bool nudged = resting && NudgeStrandedBalls() > 0;
    const bool rested = resting && !nudged;
    // A nudge is no still screen, even when the ball it pushed could not get away.
    const bool changed = BoardChanged();
    m_stillFor = changed || nudged ? 0.0f : m_stillFor + RestCheckInterval;
    // Two limits end a board that never reads as at rest. m_stillFor starts over with every
    // visible change and catches balls that report motion without going anywhere; m_restWaited
    // keeps growing through changes and nudges and caps the whole wait. Reaching either falls
    // through to the normal end below.
    if (!rested) {
        if (m_stillFor >= StillTimeOut) {
            const EntityBall* fastest = nullptr;
            int moving = 0;
            for (const auto& [id, ball] : m_ballsDic) {
                if (!ball || !ball->gameObject()->activeInHierarchy() || ball->IsResting()) continue;
                ++moving;
                if (!fastest || ball->Speed() > fastest->Speed()) fastest = ball;
            }
            const plat::Vector3 at = fastest ? fastest->transform()->position() : plat::Vector3{};
            plat::Log::Warning(
                "Ball board stood still for {} s while {} balls read as moving (the fastest at {:.2f} a "
                "second, at ({:.2f}, {:.2f})) and {} were still to be shown: it ends with {} balls in the "
                "cup.",
                StillTimeOut, moving, fastest ? fastest->Speed() : 0.0f, at.x, at.y, m_pendingShows.size(),
                BallsInCup());
        } else if (m_restWaited >= RestTimeOut) {
            plat::Log::Warning("Ball board did not come to rest in {} s: it ends with {} balls in the cup.",
                               RestTimeOut, BallsInCup());
        } else {
            return;
        }
    }
    // From here the countdown takes over, which gives the last view of the board EndDelay seconds
    // before it is unloaded.
    m_isBallLevelBegin = false;
    m_endCountdown = EndDelay;
}

bool BallLevelPhase::IsBallLevelComplete() const {
    // A ball that was asked for but not shown yet is not in m_ballsDic; without this test a board
    // could end before its last balls appear.
    if (!m_pendingShows.empty()) return false;
    for (const auto& [id, ball] : m_ballsDic) {
        if (!ball || !ball->gameObject()->activeInHierarchy()) continue;
        if (!ball->IsResting()) {
            plat::Log::Debug("Ball is moving, not complete");
            return false;
        }
    }
    return true;
}

// Pushes the shown balls that lie still on the board without being held by a fence, and counts
// only those whose push was accepted. Zero tells Update that the rest is final.
int BallLevelPhase::NudgeStrandedBalls() {
    int nudged = 0;
    for (const auto& [id, ball] : m_ballsDic) {
        if (!ball || !ball->gameObject()->activeInHierarchy() || !ball->OnBoard()) continue;
        if (ball->IsResting() && !ball->IsHeld() && ball->NudgeOffSupport()) ++nudged;
    }
    if (nudged > 0) plat::Log::Debug("Nudged {} balls resting off the hold-up fences.", nudged);
    return nudged;
}

bool BallLevelPhase::BoardChanged() {
    // Taken before the cleanup at the end, since a difference in size is what reveals balls that
    // have gone. If one ball left and another came the sizes match, and the newcomer is caught by
    // the insert below.
    bool changed = m_lastPositions.size() != m_ballsDic.size();
    for (const auto& [id, ball] : m_ballsDic) {
        if (!ball) continue;
        const plat::Vector3 p = ball->transform()->position();
        auto [it, added] = m_lastPositions.try_emplace(id, plat::Vector2{p.x, p.y});
        if (added) {
            changed = true;
        } else if (plat::Vector2::Distance(it->second, {p.x, p.y}) > StillDistance) {
            changed = true;
            // The stored point moves only when a change is counted, so slow creeping adds up: with
            // a StillDistance of 0.1 and steps of 0.04, the third check sees 0.12 and reports a
            // change. Storing the position every time would hide such motion.
            it->second = {p.x, p.y};
        }
    }
    // Balls gone since.
    std::erase_if(m_lastPositions, [this](const auto& entry) { return !m_ballsDic.count(entry.first); });
    return changed;
}

// The cup is counted first because unloading destroys it. The controller gets the number after the
// board is gone, and the balls are hidden last.
void BallLevelPhase::BallLevelComplete() {
    m_lastBallsInCup = BallsInCup();
    if (m_controller.moveUpCamera) m_controller.moveUpCamera();
    UnloadBallLevelMap();
    if (m_controller.onBallLevelComplete) m_controller.onBallLevelComplete(m_lastBallsInCup);
    Fire(MainFormWaveProcessChangeEventArgs::Create(false));
    HideAllBalls();
}

void BallLevelPhase::UnloadBallLevel() {
    // A drop still running, a rest check or the end's countdown would open the card pick in a battle that
    // is gone.
    ResetBoardProgress();
    HideAllBalls();
    UnloadBallLevelMap();
}

// Clears the state of the rest check and the countdown but leaves the balls alone. With the
// positions emptied, the first BoardChanged after this reports a change as soon as one ball is
// shown, so the still time starts from zero.
void BallLevelPhase::ResetBoardProgress() {
    m_isBallLevelBegin = false;
    m_endCountdown = -1.0f;
    m_restWaited = 0.0f;
    m_restCheckTimer = 0.0f;
    m_stillFor = 0.0f;
    m_lastPositions.clear();
}

void BallLevelPhase::HideDroppedBalls() {
    // A dropped ball joins the list in its show callback, after leaving the pending shows.
    for (const auto& [id, ball] : m_droppedBallsDic) {
        if (m_loader->HasEntity(id)) m_loader->HideEntity(id);
    }
    m_droppedBallsDic.clear();
}

void BallLevelPhase::HideAllBalls() {
    // The ids are copied first, so a hide that leads back into HideBall and erases from these
    // containers cannot upset the loop.
    std::vector<int> ids;
    for (const auto& [id, ball] : m_ballsDic) ids.push_back(id);
    for (int id : m_pendingShows) ids.push_back(id);
    for (int id : ids) {
        // HasEntity may not know a ball whose show is still under way, so pending serials are
        // passed to HideEntity as well.
        if (m_loader->HasEntity(id) || m_pendingShows.count(id)) m_loader->HideEntity(id);
    }
    m_pendingShows.clear();
    m_ballsDic.clear();
}

// Requests a ball entity and finishes its set-up in the callback, when the rigid body exists. The
// callback sorts the ball by isDropped: dropped ones go to m_droppedBallsDic and play a jump, the
// others fall under gravity and join m_ballsDic, the only map the rest check walks.
void BallLevelPhase::SpawnBall(plat::Vector2 startPos, float speed, int currentFenceId,
                               const std::vector<int>* reboundFenceIdList, bool isDropped) {
    EntityDataBall* data =
        EntityDataBall::Create({startPos.x, startPos.y, 0.0f}, this, currentFenceId, reboundFenceIdList);
    int serial = m_loader->ShowEntity(
        UnitBall, EntityBall::StaticTypeName(),
        [this, speed, isDropped](plat::Entity* entity) {
            EntityBall* ball = BallOf(entity);
            // Removed before the early return below, so an entity without a usable ball cannot
            // hold up the end of the board.
            m_pendingShows.erase(entity->Id());
            if (!ball || !ball->rb()) return;
            plat::Rigidbody2D* rb = ball->rb();
            plat::Vector2 v = rb->velocity();
            // Only the vertical speed is replaced; the sideways speed the ball already has is
            // kept.
            rb->SetVelocity({v.x, speed});
            if (isDropped) {
                // Without gravity the jump tween alone decides the height of a dropped ball.
                rb->SetGravityScale(0.0f);
                m_droppedBallsDic[entity->Id()] = ball;
                plat::Log::Info("dropedBallNum: {}", m_droppedBallsDic.size());
                PlayBallJumpAnim(entity->gameObject()->transform());
                return;
            }
            rb->SetGravityScale(1.0f);
            plat::Vector2 now = rb->velocity();
            float length = now.magnitude();
            // A push of fixed strength 1.5 against the direction of travel: a velocity of (0, -4)
            // gives the factor -0.375 and the impulse (0, 1.5). The length test keeps a ball at
            // rest from dividing by zero; it gets no push.
            if (length >= 0.00001f) rb->AddForce(now * (-1.5f / length), plat::ForceMode2D::Impulse);
            m_ballsDic[entity->Id()] = ball;
        },
        data);
    // The insert comes after the call returns, so this relies on the callback running later: a
    // show completed inside ShowEntity would leave its serial pending for good. A serial of 0 or
    // less stands for no request.
    if (serial > 0) m_pendingShows.insert(serial);
}

void BallLevelPhase::PlayBallJumpAnim(plat::Transform* ball) {
    const float y0 = ball->position().y;
    // Tweens made inside this scope belong to the phase, which is how KillOwner in the destructor
    // finds and stops them.
    plat::TweenOwnerScope scope(this);
    auto seq = plat::Tween::Sequence();
    seq->Append(plat::DOMoveY(ball, y0 - 0.5f, 0.2f)->SetEase(plat::Ease::OutQuad));
    // After the first drop of 0.5 come three shrinking bounces, where d is both the height and the
    // time of each half: 0.2, 0.1 and about 0.067. The whole run takes roughly 0.93 s.
    for (int i = 1; i <= 3; ++i) {
        const float d = 0.2f / static_cast<float>(i);
        seq->Append(plat::DOLocalMoveY(ball, y0 - 0.5f + d, d)->SetEase(plat::Ease::OutQuad));
        seq->Append(plat::DOLocalMoveY(ball, y0 - 0.5f, d)->SetEase(plat::Ease::InQuad));
    }
}

// The ball leaves both records even if its entity is already gone, otherwise the rest check would
// go on waiting for it.
void BallLevelPhase::HideBall(int serialId) {
    m_pendingShows.erase(serialId);
    m_ballsDic.erase(serialId);
    if (m_loader->HasEntity(serialId)) m_loader->HideEntity(serialId);
}

void BallLevelPhase::HideEntity(int serialId) {
    if (m_loader->HasEntity(serialId)) m_loader->HideEntity(serialId);
}

// Each of these balls is hidden again as soon as it is shown and is entered in neither
// m_pendingShows nor m_ballsDic, so they take no part in the board or its rest check.
void BallLevelPhase::SpawnBallAtBegin(int beginSpawnNum) {
    for (int i = 0; i < beginSpawnNum; ++i) {
        plat::Log::Debug("SpawnBallAtBegin");
        m_loader->ShowEntity(
            UnitBall, EntityBall::StaticTypeName(),
            [this](plat::Entity* entity) {
                if (EntityBall* ball = BallOf(entity); ball && ball->rb()) ball->rb()->SetGravityScale(0.0f);
                m_loader->HideEntity(entity->Id());
            },
            EntityData::Create());
    }
}

void BallLevelPhase::OnSpawnBall(void*, plat::GameEventArgs& e) {
    auto* args = As<SpawnBallEventArgs>(e);
    if (!args) return;
    SpawnBall(args->StartPos, args->Speed, args->CurrentFenceId, args->ReboundFenceIdList, false);
}

void BallLevelPhase::OnHideBall(void*, plat::GameEventArgs& e) {
    auto* args = As<HideBallEventArgs>(e);
    if (!args) return;
    HideBall(args->BallId);
}

void BallLevelPhase::OnSpawnBallInBegin(void*, plat::GameEventArgs& e) {
    auto* args = As<SpawnBallInBeginEventArgs>(e);
    if (!args) return;
    SpawnBallAtBegin(args->BallNum);
}

void BallLevelPhase::OnBallLevelBegin(void*, plat::GameEventArgs& e) {
    auto* args = As<BallLevelBeginEventArgs>(e);
    // A begin event that arrives after the board was left must not start a rest check for it.
    if (!args || !InBallLevel()) return;
    const bool begin = args->IsBallLevelBegin;
    ResetBoardProgress();
    // Set after the reset, which clears this flag. The reset also makes RestTimeOut count from the
    // end of the drop and not from the moment the board was entered.
    m_isBallLevelBegin = begin;
}

void BallLevelPhase::OnChangeBonuesMultiCount(void*, plat::GameEventArgs& e) {
    if (!As<BallLevelFenceBonusMultipEventArgs>(e)) return;
    if (m_controller.onBonusMultiplierShown) m_controller.onBonusMultiplierShown();
}

void BallLevelPhase::OnAddFenceMultiple(void*, plat::GameEventArgs& e) {
    auto* args = As<BalllevelAddFenceMultiEventArgs>(e);
    if (!args || !args->FenceList) return;
    // The start point is the first player unit if the controller can name it, else the board, else
    // the origin.
    plat::Vector3 start = m_controller.firstPlayerUnitPosition ? m_controller.firstPlayerUnitPosition()
                          : m_board.get()                      ? m_board->transform()->position()
                                                               : plat::Vector3{};
    for (EntityFence* fence : *args->FenceList) CreateFenceMultiplterEntity({start.x, start.y}, fence);
}

// Shown without a callback and kept in no map, so these entities do not delay the end of the
// board; the loader still hides them when the phase is destroyed.
void BallLevelPhase::CreateFenceMultiplterEntity(plat::Vector2 startPos, EntityFence* fence) {
    auto* data = EntityDataFenceMultiplter::Create(this, startPos, fence);
    m_loader->ShowEntity(AddFenceMultiplter, EntityFenceMultiplter::StaticTypeName(), nullptr, data);
}

}  // namespace Varnel
