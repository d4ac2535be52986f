#pragma once

#include <map>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Vector3.h"

namespace plat {
class GameEventArgs;
class Transform;
class WorldText;
}  // namespace plat

namespace Varnel {

class EntityBall;

// The battle's ball cup: counts the balls the next ball board starts with and, after a won level, flies
// the balls the killed enemies dropped into itself before it reports the count to the controller.
class BattleBallCollector : public plat::Component {
public:
    PLAT_COMPONENT("Varnel.BattleBallCollector")

    static constexpr int InitBallNum = 3;
    static constexpr float BallInterval = 0.15f;  // real seconds between two flights
    static constexpr float FlightDuration = 0.7f;
    // A collection whose balls do not all arrive (hidden on the way, destroyed) ends after this long.
    static constexpr float CollectTimeOut = 6.0f;

    int currentWaveCollectedBallNum = InitBallNum;
    int currentLevelCollectedBallNum = 0;
    int startingBallsNum = 0;
    int initBallNum = InitBallNum;

    void InitData();
    // Flies a copy of `dropBallsDic` in; the table itself may change while the balls fly.
    void Collect(const std::map<int, EntityBall*>& dropBallsDic);
    // From the first flight until the report has been fired (the slide back included).
    bool IsCollecting() const { return m_collecting; }
    // Stops a running collection: no flight, slide or report of it follows.
    void CancelCollection();

protected:
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnLoadLevel(void* sender, plat::GameEventArgs& e);
    void OnPlayBattleCollectBallAnim(void* sender, plat::GameEventArgs& e);
    void OnChangeStartingBallsNum(void* sender, plat::GameEventArgs& e);
    void OnCollectedBall(void* sender, plat::GameEventArgs& e);
    void OnAddBallsInCup(void* sender, plat::GameEventArgs& e);
    void FlyBall(int serial, int ballId, EntityBall* ball);
    void BallArrived(int serial, int ballId);
    void FinishCollection(int serial);
    void ShowCount();
    void Unsubscribe();

    plat::WorldText* collectedBallText = nullptr;
    plat::Transform* ballFlyEndPos = nullptr;
    plat::Transform* endPos = nullptr;
    plat::Transform* roundHand = nullptr;
    plat::Vector3 originalPos;
    bool m_subscribed = false;
    bool m_collecting = false;
    bool m_finishing = false;  // sliding back before the report
    int m_collectionSerial = 0;
    int m_collectionSize = 0;
};

}  // namespace Varnel
