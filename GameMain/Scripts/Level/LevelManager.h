#pragma once

#include <deque>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Vector3.h"

namespace plat {
class Camera;
class Transform;
}  // namespace plat

namespace Varnel {

namespace Data {
class DataLevel;
class DataPlayer;
}  // namespace Data

class BallLevelManager;

// The battlefield's geometry: where the hero, the pets and the enemies are born and stand to fight, the
// factor from world distances to the design data's simulation units, the background and ball-board slots,
// and the scrolling root that carries the battlefield forward from level to level.
class LevelManager : public plat::Component {
public:
    PLAT_COMPONENT("Varnel.LevelManager")

    static constexpr float BaseSimulationDistance = 100.0f;
    static constexpr float RootHeight = -1.4f;
    static constexpr const char* RootName = "Root";

    plat::Vector3 GetPlayerBornPoint();
    plat::Vector3 GetPetBornPoint();
    plat::Transform* GetPetStartBattlePoint();
    plat::Transform* GetEnemyBornPoint();
    plat::Transform* GetEnemyStartBattlePoint();
    void ChangeLevelBg(const std::string& bgName);
    void ClearLevelBg();
    // Loads the ball board template `ballLevelName` into the board slot (unloading the one there) with
    // its ball count (truncated), bonus-multiplier flag and upgrade count set before the board starts.
    // The board's root, or null (logged) when the template can not be placed.
    BallLevelManager* LoadBallLevelMap(const std::string& ballLevelName, float ballCount,
                                       bool isAddBonusMultiplier, float upgradeMultiplierCount);
    void UnloadBallLevelMap();
    // Places a board into any slot (the ball phase's own, when it runs without a battlefield); the
    // caller unloads what the slot held first.
    static BallLevelManager* LoadBallLevelMapInto(plat::Transform* slot, const std::string& ballLevelName,
                                                  float ballCount, bool isAddBonusMultiplier,
                                                  float upgradeMultiplierCount);
    static void UnloadBallLevelMapIn(plat::Transform* slot);
    void ResetLevelManager();
    void SetLevelManagerPosition(float x);
    void MoveLevelManager(float distance);
    plat::Vector3 GetCurrentLevelManagerPosition() const;
    std::pair<float, float> GetCameraEdge() const;
    void ChangeLevelEdge(float left, float right, float top, float bottom);
    // Loads the background template `bgName` through the resource module and places a copy under the
    // background slot beside what is there (no caller in the battle).
    void LoadBg(const std::string& bgName);

    plat::Transform* GetPlayerStartBattlePoint() const { return playerStartBattlePoint; }
    const std::vector<plat::Transform*>& GetPetAsignedPoints() const { return asignedPetList; }
    const std::map<plat::Transform*, float>& GetEnemyStartBattlePointDic() const {
        return enemyStartBattlePointDic;
    }
    plat::Transform* GetDefaultTargetPoint() const { return defaultTargetPoint; }
    plat::Transform* BallLevelMap() const { return ballLevelMap; }
    plat::Transform* LevelBg() const { return levelBg; }
    // The simulation distance of an enemy fighting point from the hero's; 0 for an unknown point.
    float SimulationDistanceOf(plat::Transform* enemyStartPoint) const;
    int EnemyPointCount() const;
    // Where a unit beyond the points goes: the last birth and fighting points.
    plat::Transform* LastEnemyBornPoint() const;
    plat::Transform* LastEnemyStartPoint() const;
    int PetPointCount() const;

    Data::DataPlayer* dataPlayer = nullptr;  // fetched at start; read by nothing here
    Data::DataLevel* dataLevel = nullptr;
    float scaleFactor = 40.0f;
    plat::Transform* playerStartBattlePoint = nullptr;
    std::vector<plat::Transform*> asignedPetList;

    // Nearest whole number, halves to the even neighbour.
    static float RoundHalfEven(float v);

protected:
    void Awake() override;
    void Start() override;

private:
    void InitPetPointQueue();
    void InitEnemyPointQueue();
    float CameraLeftEdge() const;

    plat::Transform* levelBg = nullptr;
    plat::Transform* levelEdge = nullptr;
    plat::Transform* petStartBattlePoints = nullptr;
    plat::Transform* defaultTargetPoint = nullptr;
    plat::Transform* ballLevelMap = nullptr;
    plat::Transform* enemyBornPoints = nullptr;
    plat::Transform* enemyStartBattlePoints = nullptr;
    plat::Transform* enemyStartPoint_5 = nullptr;
    plat::Transform* root = nullptr;
    plat::Vector3 playerBornPoint;
    plat::Camera* mainCamera = nullptr;
    std::deque<plat::Transform*> enemyBornQueue;
    std::deque<plat::Transform*> enemyStartBattleQueue;
    std::deque<plat::Transform*> petStartBattleQueue;
    std::deque<plat::Vector3> petBornQueue;
    std::map<plat::Transform*, float> enemyStartBattlePointDic;
    bool m_started = false;
};

}  // namespace Varnel
