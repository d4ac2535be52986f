#pragma once

#include <deque>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/core/OrderedDictionary.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"

namespace plat {
class GameEventArgs;
class GameObject;
class Transform;
}  // namespace plat

namespace Varnel {

class BallLevelManager;
class EntityBall;
class EntityFence;
class EntityLoader;

// The battle controller's side of a ball board: the battle's queue of board maps, entering a board,
// showing and hiding the balls the board asks for, the rest check and the end of the board.
//
// The hand-over with the controller is narrow. The controller gives the board, at EnterBallLevel, the
// ball count the battle cup collected and the chapter's ball-level upgrade (bonus multiplier flag and
// upgrade count), and at SelectLevels the chapter's CupId weights; it updates the phase every frame
// with the frame's game and real seconds. The phase gives back, through OnBallLevelComplete, the
// number of balls that fell into the board's cup (each already added to the profile) when the board
// has ended: every ball rests (see EntityBall::IsResting), or a watchdog gave up waiting.
class BallLevelPhase {
public:
    static constexpr int SelectLevelCount = 15;
    static constexpr float RestCheckInterval = 0.5f;  // real seconds
    static constexpr float EndDelay = 0.7f;           // real seconds after the board rests
    // Watchdogs, counting what is in the cup: a board on which nothing visibly moves for this many real
    // seconds while some ball still reads as moving ends (a still screen ends within 3 s) ...
    static constexpr float StillTimeOut = 1.5f;
    // ... and so does a board still moving after this many (a ball rolling for ever).
    static constexpr float RestTimeOut = 30.0f;
    // What counts as visible motion between two rest checks.
    static constexpr float StillDistance = 0.05f;
    static constexpr int UnitBall = 100001;
    static constexpr int AddFenceMultiplter = 300003;

    // What the board needs of the controller besides its ball counts; every hook may be left empty.
    struct Controller {
        plat::Transform* ballLevelMap = nullptr;                  // the battlefield's board slot
        std::function<void()> moveDownCamera;                     // entering a board
        std::function<void()> moveUpCamera;                       // leaving it
        std::function<plat::Vector3()> firstPlayerUnitPosition;   // where upgrade pop-ups start
        std::function<void()> onBonusMultiplierShown;             // the hero's BonusMultiplierWaveCount - 1
        std::function<void(int ballsInCup)> onBallLevelComplete;  // selectCardCount + 1 and the card pick
    };

    explicit BallLevelPhase(Controller controller);
    ~BallLevelPhase();
    BallLevelPhase(const BallLevelPhase&) = delete;
    BallLevelPhase& operator=(const BallLevelPhase&) = delete;

    // Weighted draws of `selectCount` map ids from a chapter's CupId table (id -> weight); -1 draws nothing.
    static std::deque<int> RandomSelectLevels(const plat::OrderedDictionary<int, int>& weights,
                                              int selectCount);
    // The battle's queue from the chapter's CupId (through the wave data module).
    void SelectLevels(int chapterId, int selectCount = SelectLevelCount);
    void SetLevelQueue(std::deque<int> queue) { m_randomBallLevelQueue = std::move(queue); }
    const std::deque<int>& randomBallLevelQueue() const { return m_randomBallLevelQueue; }

    // `ballLevelId` is not used: the next map of the queue is loaded.
    void EnterBallLevel(int ballLevelId, float dropedBallNum, bool isAddBonusMultiplier,
                        float upgradeMultiplierCount);
    // Every frame, with the frame's game and real seconds.
    void Update(float elapsed, float realElapsed);

    // Every board ball is at rest.
    bool IsBallLevelComplete() const;
    // Nudges the board balls that rest off the hold-up fences (on a peg, on a fence's top), which the cup
    // would otherwise never take; answers how many (none once each has had its nudges).
    int NudgeStrandedBalls();
    void BallLevelComplete();
    // Leaves a board that has not ended (the battle is left or set up afresh): its balls are hidden, its
    // map is unloaded and no rest check, end or card pick follows.
    void UnloadBallLevel();
    void HideAllBalls();
    // Hides the balls killed enemies dropped that are still shown, and forgets them all.
    void HideDroppedBalls();
    void SpawnBallAtBegin(int beginSpawnNum);
    // Shows a board ball (or a dropped one, `isDropped`, which floats).
    // A dropped ball floats and bounces where it fell.
    void SpawnBall(plat::Vector2 startPos, float speed, int currentFenceId,
                   const std::vector<int>* reboundFenceIdList, bool isDropped);
    // Hides a ball and forgets it (the cup, the fences and an out-of-bounds ball come here).
    void HideBall(int serialId);
    // The pop-up that flies from `startPos` to `fence` and raises its multiplier when it arrives.
    void CreateFenceMultiplterEntity(plat::Vector2 startPos, EntityFence* fence);
    // Hides a non-ball entity this phase showed (the fence-multiplier pop-up).
    void HideEntity(int serialId);

    bool isBallLevelBegin() const { return m_isBallLevelBegin; }
    bool InBallLevel() const { return m_board.get() != nullptr; }
    BallLevelManager* Board() const;
    const std::map<int, EntityBall*>& ballsDic() const { return m_ballsDic; }
    // Balls dropped by killed enemies during the current level.
    const std::map<int, EntityBall*>& droppedBallsDic() const { return m_droppedBallsDic; }
    void ClearDroppedBalls() { m_droppedBallsDic.clear(); }
    int PendingShows() const { return static_cast<int>(m_pendingShows.size()); }
    int BallsInCup() const;
    int LastBallsInCup() const { return m_lastBallsInCup; }
    int LoadedMapId() const { return m_loadedMapId; }
    static std::string BoardAssetName(int mapId);

private:
    // No drop begun, no rest check or end countdown running.
    void ResetBoardProgress();
    // Whether a ball came, went or moved visibly since the last call.
    bool BoardChanged();
    void OnSpawnBall(void* sender, plat::GameEventArgs& e);
    void OnHideBall(void* sender, plat::GameEventArgs& e);
    void OnSpawnBallInBegin(void* sender, plat::GameEventArgs& e);
    void OnBallLevelBegin(void* sender, plat::GameEventArgs& e);
    void OnChangeBonuesMultiCount(void* sender, plat::GameEventArgs& e);
    void OnAddFenceMultiple(void* sender, plat::GameEventArgs& e);
    int NextMapId();
    void PlayBallJumpAnim(plat::Transform* ball);
    void LoadBallLevelMap(const std::string& assetName, float ballCount, bool bonus, float upgrade);
    void UnloadBallLevelMap();

    Controller m_controller;
    EntityLoader* m_loader = nullptr;
    std::deque<int> m_randomBallLevelQueue;
    int m_chapterId = 0;
    std::map<int, EntityBall*> m_ballsDic;
    std::map<int, EntityBall*> m_droppedBallsDic;
    plat::Handle<plat::GameObject> m_board;
    int m_loadedMapId = 0;
    bool m_isBallLevelBegin = false;
    float m_restCheckTimer = 0.0f;
    float m_restWaited = 0.0f;
    float m_stillFor = 0.0f;
    std::map<int, plat::Vector2> m_lastPositions;  // board balls at the last rest check
    float m_endCountdown = -1.0f;
    std::set<int> m_pendingShows;  // serial ids asked for and not shown yet
    int m_lastBallsInCup = 0;
};

}  // namespace Varnel
