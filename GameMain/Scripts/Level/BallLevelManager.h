#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "platform/core/Coroutine.h"
#include "platform/core/OrderedDictionary.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace plat {
class BoxCollider2D;
class Camera;
class Transform;
class WorldText;
}  // namespace plat

class UIBehavior;

namespace Varnel {

class EntityBall;
class EntityFence;

// The root of a loaded ball board: numbers, mirrors and rolls its fences, lets the player drag the dropper
// and drops the balls one by one. The phase (the controller's board side) shows the balls it asks for.
class BallLevelManager : public plat::Component {
    PLAT_COMPONENT("Varnel.BallLevelManager")
public:
    static constexpr const char* HighFenceMultipleStr = "4_60|5_35|6_10|7_3|8_1";
    // Layer of the board's measuring boxes ("LevelBounds", the area split box): read for their bounds only.
    static constexpr int MeasureLayer = 31;
    // Makes the measuring layer meet nothing: as triggers over the whole board they would overlap every
    // ball in every step.
    static void IsolateMeasureLayer();

    // Set by the battlefield before the board starts.
    float ballsCount = 15.0f;
    bool IsAddBonusMultiplier = false;
    float UpgradeMultiplierCount = 0.0f;

    // The board that exists now (one at a time), or null.
    static BallLevelManager* Current();

    float GetBallLinePosY() const;
    EntityFence* FindFenceWithId(int fenceId) const;
    void ComputeBallsNumOnFence(EntityFence* fence, EntityBall* ball, int count);
    // Clears the touching maps of the recorded balls still shown that rest on `fenceId` (every recorded
    // ball for -1): a fence giving way must not loosen balls held by another fence.
    void ClearBallTouchingFenceIds(int fenceId = -1);

    // Runs the multiplier roll with its guarantee and the decrease roll again (called by nothing).
    void HandleBallLevelChangeFenceMultiple();
    // The mirror draw as a yes-or-no answer (called by nothing).
    static bool IsFlipBallLevel();

    // Weight strings ("4_60|5_35"): value -> weight in first-listing order, the last weight of a value
    // winning. Malformed entries are skipped with a log.
    static plat::OrderedDictionary<int, int> ParseWeightString(const std::string& weights);
    // A weighted pick; without a positive weight the string is bad data: logged, and 1 (a neutral
    // multiplier or count) is the answer.
    static int GetRandomFenceMultiple(const std::string& weights);

    const std::map<int, EntityFence*>& fenceDic() const { return m_fenceDic; }
    float remainBallsCount() const { return m_remainBallsCount; }
    bool isSpawning() const { return m_isSpawning; }
    // Every ball of the board has been released (BallLevelBeginEventArgs was fired).
    bool hasReleasedBalls() const { return m_hasReleasedBalls; }
    bool IsMirrored() const;
    float leftBoundsPosX() const { return m_leftBoundsPosX; }
    float rightBoundsPosX() const { return m_rightBoundsPosX; }
    // Outer edges of the walls tagged "LeftWall" and "RightWall" (false when one is missing).
    bool WallLimits(float& leftMinX, float& rightMaxX) const;
    // Storage for the rebound lists handed to spawn events: they live as long as the board.
    const std::vector<int>* KeepReboundList(std::vector<int> list);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void InitData();
    void NumberFences();
    void MirrorBoard();
    void RollMultipliers();
    void ApplyGuarantee();
    void RollDecreaseCounts();
    void SelectRandomFenceToUpgrade();
    void MoveDropper();
    void ShowRemainBalls();
    plat::Coroutine SpawnBalls(int count);

    ::UIBehavior* m_uiBehavior = nullptr;
    plat::Transform* m_roundHand = nullptr;
    plat::Transform* m_handParent = nullptr;
    plat::Transform* m_spawnPoint = nullptr;
    plat::Camera* m_mainCamera = nullptr;
    plat::BoxCollider2D* m_levelBoundsCollider = nullptr;
    plat::WorldText* m_remainBallsText = nullptr;
    plat::Transform* m_remainBallsTextTransform = nullptr;
    plat::Transform* m_fences = nullptr;
    plat::Transform* m_ballLine = nullptr;
    plat::Transform* m_ballLevelContent = nullptr;
    plat::Transform* m_bonusMultiplier = nullptr;
    plat::Transform* m_leftWall = nullptr;
    plat::Transform* m_rightWall = nullptr;
    float m_leftBoundsPosX = 0.0f;
    float m_rightBoundsPosX = 0.0f;
    std::map<int, EntityFence*> m_fenceDic;
    std::vector<plat::Handle<EntityBall>> m_balls;
    float m_remainBallsCount = 0.0f;
    bool m_isSpawning = false;
    bool m_hasReleasedBalls = false;
    std::vector<EntityFence*> m_upgradeList;
    std::deque<std::vector<int>> m_reboundLists;
};

}  // namespace Varnel
