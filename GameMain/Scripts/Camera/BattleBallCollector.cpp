/*
 * Keeps the number of balls in the cup and runs the collection animation that adds to it. Events
 * drive everything: Start finds the scene nodes and subscribes, a show event leads to Collect, and
 * from there control passes through tween callbacks, from FlyBall to BallArrived to
 * FinishCollection, which fires the count as a BattleUnitMoveEventArgs. Each collection carries a
 * serial number, and a callback whose serial is no longer current does nothing. m_collecting and
 * m_finishing make sure one collection reports at most once, whether its last ball or its time-out
 * ends it.
 */
#include "GameMain/Scripts/Camera/BattleBallCollector.h"

#include <cmath>
#include <string>

#include "GameMain/Scripts/Base/GameEntry.h"
#include "GameMain/Scripts/Definition/EnumSound.h"
#include "GameMain/Scripts/Entity/EntityLogic/Ball/EntityBall.h"
#include "GameMain/Scripts/Event/BallsInCupEventArgs.h"
#include "GameMain/Scripts/Event/BattleUnitMoveEventArgs.h"
#include "GameMain/Scripts/Event/ChangeStartingBallsEventArgs.h"
#include "GameMain/Scripts/Event/CollectedBallEventArgs.h"
#include "GameMain/Scripts/Event/HideBallEventArgs.h"
#include "GameMain/Scripts/Event/LoadLevelEventArgs.h"
#include "GameMain/Scripts/Event/PlayBattleCollectBallAnim.h"
#include "GameMain/Scripts/Sound/SoundExtension.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/WorldText.h"
#include "platform/framework/event/EventPool.h"
#include "platform/framework/sound/SoundModule.h"
#include "platform/tween/TweenOwnerScope.h"
#include "platform/tween/TweenShortcuts.h"

namespace Varnel {

PLAT_REGISTER_COMPONENT(BattleBallCollector);

namespace {

// The event pool takes over the arguments it is given. Without a pool they go straight back to the
// reference pool, as nobody else would release them.
void Fire(plat::GameEventArgs* e) {
    if (plat::EventPool* pool = GameEntry::Event())
        pool->Fire(nullptr, e);
    else
        plat::ReferencePool::Release(e);
}

}  // namespace

void BattleBallCollector::Start() {
    roundHand = transform()->Find("RoundHand");
    endPos = transform()->Find("EndPos");
    if (roundHand) {
        ballFlyEndPos = roundHand->Find("BallFlyEndPos");
        if (plat::Transform* t = roundHand->Find("CollectedBallText"))
            collectedBallText = t->gameObject()->GetComponent<plat::WorldText>();
    }
    // A missing node is only logged. The later steps test the pointers and skip the motion, so the
    // count and the report still work without them.
    if (!roundHand || !endPos || !ballFlyEndPos)
        plat::Log::Error("BattleBallCollector: 'RoundHand', 'EndPos' or 'BallFlyEndPos' is missing.");
    InitData();
    if (plat::EventPool* pool = GameEntry::Event()) {
        pool->Subscribe(LoadLevelEventArgs::EventId,
                        plat::EventHandler::Of(this, &BattleBallCollector::OnLoadLevel));
        pool->Subscribe(PlayBattleCollectBallAnim::EventId,
                        plat::EventHandler::Of(this, &BattleBallCollector::OnPlayBattleCollectBallAnim));
        pool->Subscribe(ChangeStartingBallsEventArgs::EventId,
                        plat::EventHandler::Of(this, &BattleBallCollector::OnChangeStartingBallsNum));
        pool->Subscribe(CollectedBallEventArgs::EventId,
                        plat::EventHandler::Of(this, &BattleBallCollector::OnCollectedBall));
        pool->Subscribe(BallsInCupEventArgs::EventId,
                        plat::EventHandler::Of(this, &BattleBallCollector::OnAddBallsInCup));
        m_subscribed = true;
    }
}

// Runs from both OnDisable and OnDestroy; the flag turns the second call into a no-op.
void BattleBallCollector::Unsubscribe() {
    if (!m_subscribed) return;
    m_subscribed = false;
    if (plat::EventPool* pool = GameEntry::Event()) pool->UnsubscribeOwner(this);
}

void BattleBallCollector::OnDisable() {
    Unsubscribe();
}

void BattleBallCollector::OnDestroy() {
    Unsubscribe();
    // The tween callbacks capture this, so none may outlive the component.
    plat::Tween::KillOwner(this);
}

void BattleBallCollector::InitData() {
    currentWaveCollectedBallNum = InitBallNum;
    currentLevelCollectedBallNum = 0;
    startingBallsNum = 0;
    initBallNum = InitBallNum;
    ShowCount();
}

void BattleBallCollector::ShowCount() {
    if (collectedBallText) collectedBallText->SetText(std::to_string(currentWaveCollectedBallNum));
}

void BattleBallCollector::OnLoadLevel(void*, plat::GameEventArgs& e) {
    if (!dynamic_cast<LoadLevelEventArgs*>(&e)) return;
    // Cancelled before the reset, so that no ball still in flight can add to the fresh counts.
    CancelCollection();
    InitData();
}

void BattleBallCollector::CancelCollection() {
    // A collection of a battle that was left must not report into the next one.
    if (!m_collecting) return;
    // Outdates the serial held by every callback of the running collection; killing the tweens
    // alone would leave m_collectionSerial matching them.
    ++m_collectionSerial;
    m_collecting = false;
    m_finishing = false;
    plat::Tween::KillOwner(this);
    if (roundHand)
        roundHand->SetLocalPosition({0.0f, roundHand->localPosition().y, roundHand->localPosition().z});
}

void BattleBallCollector::OnChangeStartingBallsNum(void*, plat::GameEventArgs& e) {
    auto* args = dynamic_cast<ChangeStartingBallsEventArgs*>(&e);
    if (!args) return;
    // The fraction is dropped toward zero: 4.8 gives 4.
    startingBallsNum = static_cast<int>(std::trunc(args->StartingBalls));
    currentWaveCollectedBallNum = startingBallsNum;
    ShowCount();
}

void BattleBallCollector::OnCollectedBall(void*, plat::GameEventArgs& e) {
    auto* args = dynamic_cast<CollectedBallEventArgs*>(&e);
    if (!args || args->IsStartSelect) return;
    // Rebuilt from the two parts, not added to, so balls counted by an earlier collection drop
    // out. With initBallNum 5 and startingBallsNum 4 the cup shows 9.
    currentWaveCollectedBallNum = initBallNum + startingBallsNum;
    ShowCount();
}

void BattleBallCollector::OnAddBallsInCup(void*, plat::GameEventArgs& e) {
    auto* args = dynamic_cast<BallsInCupEventArgs*>(&e);
    if (!args) return;
    // Added to both numbers: the running count shows the balls at once, and initBallNum keeps them
    // when OnCollectedBall rebuilds the count.
    initBallNum += args->BallNum;
    currentWaveCollectedBallNum += args->BallNum;
    ShowCount();
}

void BattleBallCollector::OnPlayBattleCollectBallAnim(void*, plat::GameEventArgs& e) {
    auto* args = dynamic_cast<PlayBattleCollectBallAnim*>(&e);
    if (!args) return;
    if (!args->IsShow) {
        // Hiding only slides the cup home to x 0; it neither starts a collection nor fires a
        // report.
        if (roundHand) plat::DOLocalMoveX(roundHand, 0.0f, 0.5f)->SetEase(plat::Ease::OutBack);
        return;
    }
    // An event without a table is collected as an empty one, so the cup still slides and the
    // report still follows.
    static const std::map<int, EntityBall*> none;
    Collect(args->DropBallsDic ? *args->DropBallsDic : none);
}

void BattleBallCollector::Collect(const std::map<int, EntityBall*>& dropBallsDic) {
    plat::TweenOwnerScope scope(this);
    // A new serial also outdates a collection that is still running: its remaining flights,
    // arrivals and time-out fall through their checks.
    const int serial = ++m_collectionSerial;
    m_collecting = true;
    m_finishing = false;
    currentLevelCollectedBallNum = 0;
    std::vector<std::pair<int, EntityBall*>> balls(dropBallsDic.begin(), dropBallsDic.end());
    // Set before the flights can start, because without the slide startFlights runs inside this
    // call.
    m_collectionSize = static_cast<int>(balls.size());
    auto startFlights = [this, serial, balls] {
        // The callback can run after Collect has returned and its scope has ended, so it opens a
        // scope of its own for the tweens it creates.
        plat::TweenOwnerScope inner(this);
        // Taken after the slide, so this is the resting place to which each shake returns the cup.
        if (roundHand) originalPos = roundHand->localPosition();
        plat::Log::Info("DropBallsDic.Count: {}", balls.size());
        // No ball to wait for: the cup only shows itself and reports.
        if (balls.empty()) {
            FinishCollection(serial);
            return;
        }
        for (std::size_t k = 0; k < balls.size(); ++k) {
            const auto [id, ball] = balls[k];
            // Starts are staggered by index: the first ball leaves at once, the third after 0.3 s.
            plat::Tween::DelayedCall(
                BallInterval * static_cast<float>(k), [this, serial, id, ball] { FlyBall(serial, id, ball); },
                true);
        }
    };
    if (roundHand && endPos) {
        plat::DOLocalMoveX(roundHand, endPos->localPosition().x, 0.5f)
            ->SetEase(plat::Ease::InBack)
            ->OnComplete(startFlights);
    } else {
        startFlights();
    }
    // Slide, staggered starts, one flight and the grace time, counted from this call. Ten balls
    // give 0.5 + 1.5 + 0.7 + 6 = 8.7 s.
    const float limit =
        0.5f + BallInterval * static_cast<float>(balls.size()) + FlightDuration + CollectTimeOut;
    plat::Tween::DelayedCall(
        limit,
        [this, serial] {
            // The time-out is not removed when a collection ends normally; this test makes it
            // harmless then.
            if (!m_collecting || serial != m_collectionSerial) return;
            plat::Log::Warning("Ball collection ended after its time-out with {} of {} balls.",
                               currentLevelCollectedBallNum, m_collectionSize);
            FinishCollection(serial);
        },
        true);
}

void BattleBallCollector::FlyBall(int serial, int ballId, EntityBall* ball) {
    if (serial != m_collectionSerial) return;
    // A ball hidden since the collection began counts as arrived, so the collection still completes.
    plat::GameObject* go = ball && ball->Available() ? ball->gameObject() : nullptr;
    if (!go || !go->activeInHierarchy() || !ballFlyEndPos) {
        BallArrived(serial, ballId);
        return;
    }
    plat::TweenOwnerScope scope(this);
    // The path bends through a point halfway across at 1.5 times the start height: from (4, 2) to
    // (0, 1) it passes (2, 3).
    const plat::Vector3 target = ballFlyEndPos->position(), from = go->transform()->position();
    plat::DOPath(go->transform(), {{(target.x + from.x) / 2, 1.5f * from.y, 0}, {target.x, target.y, 0}},
                 FlightDuration)
        ->SetEase(plat::Ease::InOutQuad)
        ->OnComplete([this, serial, ballId] { BallArrived(serial, ballId); });
}

void BattleBallCollector::BallArrived(int serial, int ballId) {
    if (serial != m_collectionSerial || !m_collecting) return;
    if (plat::SoundModule* sound = GameEntry::Sound())
        SoundExtension::PlaySound(*sound, EnumSound::Sound_UI_BallDrop);
    // Fired for a ball that never flew as well, since FlyBall sends it here directly.
    Fire(HideBallEventArgs::Create(ballId));
    plat::Log::Debug("currentWaveCollectedBallNum: {}", currentWaveCollectedBallNum);
    // The wave count is what gets shown and reported; the level count only tells when the last
    // ball is in.
    ++currentWaveCollectedBallNum;
    ++currentLevelCollectedBallNum;
    ShowCount();
    if (roundHand) {
        plat::TweenOwnerScope scope(this);
        // A shake lasts 0.2 s but balls can arrive 0.15 s apart, so shakes overlap; restoring the
        // stored position keeps the cup from drifting.
        plat::DOShakePosition(roundHand, 0.2f, {0, 0.05f, 0}, 7, 90.0f, false, true)->OnComplete([this] {
            if (roundHand) roundHand->SetLocalPosition(originalPos);
        });
    }
    if (currentLevelCollectedBallNum == m_collectionSize) {
        plat::TweenOwnerScope scope(this);
        // The wait outlasts the last 0.2 s shake, whose end would otherwise put the cup back to
        // originalPos during the slide home.
        plat::Tween::DelayedCall(
            0.6f, [this, serial] { FinishCollection(serial); }, true);
    }
}

void BattleBallCollector::FinishCollection(int serial) {
    // The delayed call after the last ball and the time-out can both get here; m_finishing lets
    // only the first one start the slide.
    if (serial != m_collectionSerial || !m_collecting || m_finishing) return;
    // The collection runs until it has reported: a battle left during the slide back cancels the report.
    m_finishing = true;
    auto report = [this, serial] {
        if (serial != m_collectionSerial || !m_collecting) return;
        // The state is cleared before the event is fired, so IsCollecting is already false for its
        // handlers. The count is read only now, so a ball that lands during the slide back is
        // still included.
        m_collecting = false;
        m_finishing = false;
        currentLevelCollectedBallNum = 0;
        Fire(BattleUnitMoveEventArgs::Create(currentWaveCollectedBallNum));
    };
    if (roundHand) {
        plat::TweenOwnerScope scope(this);
        plat::DOLocalMoveX(roundHand, 0.0f, 0.5f)->SetEase(plat::Ease::OutBack)->OnComplete(report);
    } else {
        report();
    }
}

}  // namespace Varnel
