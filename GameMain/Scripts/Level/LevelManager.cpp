/*
 * Finds the battlefield's named child transforms, derives the world-to-simulation scale from them
 * and hands out birth and fighting points one by one. Awake must resolve the children before Start
 * measures distances and fills the queues. Each getter removes the point it returns, so the queues
 * need refilling: MoveLevelManager does it for enemies and ResetLevelManager for pets. The points
 * that sit under the root move along with it, while birth positions also follow the camera's
 * edges. Backgrounds and ball boards are placed as children of their own slots and replaced by
 * emptying the slot first.
 */
#include "GameMain/Scripts/Level/LevelManager.h"

#include <cmath>

#include "GameMain/Scripts/Base/GameEntry.h"
#include "GameMain/Scripts/Data/Level/DataLevel.h"
#include "GameMain/Scripts/Data/Player/DataPlayer.h"
#include "GameMain/Scripts/Level/BallLevelManager.h"
#include "GameMain/Scripts/Utility/AssetUtility.h"
#include "platform/core/Log.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/TemplateReader.h"
#include "platform/engine/Transform.h"
#include "platform/engine/physics/EdgeCollider2D.h"
#include "platform/framework/resource/ResourceModule.h"

namespace Varnel {

PLAT_REGISTER_COMPONENT(LevelManager);

// Halves don't simply round up: 2.5 gives 2 and 3.5 gives 4, where std::round would give 3 and 4.
float LevelManager::RoundHalfEven(float v) {
    return std::nearbyint(v);  // the default rounding mode sends halves to the even neighbour
}

void LevelManager::Awake() {
    plat::Transform* self = transform();
    levelBg = self->Find("level_bg");
    levelEdge = self->Find("level_edge");
    root = self->Find(RootName);
    defaultTargetPoint = self->Find("default_target_point");
    if (root) {
        playerStartBattlePoint = root->Find("player_start_point");
        petStartBattlePoints = root->Find("PetStartPoints");
        ballLevelMap = root->Find("BallLevelMap");
        enemyBornPoints = root->Find("EnemyBornPoints");
        enemyStartBattlePoints = root->Find("EnemyStartPoints");
    }
    // A missing child is only logged; the pointer stays null and the methods below test for it.
    // levelEdge and defaultTargetPoint are not part of this test.
    if (!root || !playerStartBattlePoint || !petStartBattlePoints || !ballLevelMap || !enemyBornPoints ||
        !enemyStartBattlePoints || !levelBg)
        plat::Log::Error("LevelManager: the battlefield misses one of its named children.");
    mainCamera = plat::Camera::main();
}

void LevelManager::Start() {
    dataPlayer = Data::DataBase::GetModule<Data::DataPlayer>();
    dataLevel = Data::DataBase::GetModule<Data::DataLevel>();
    // Second attempt, in case no main camera existed yet during Awake.
    if (!mainCamera) mainCamera = plat::Camera::main();
    enemyStartPoint_5 =
        enemyStartBattlePoints ? enemyStartBattlePoints->Find("enemy_start_point_5") : nullptr;
    if (enemyStartPoint_5 && playerStartBattlePoint) {
        const float base = enemyStartPoint_5->position().x - playerStartBattlePoint->position().x;
        // The fifth enemy point is meant to lie about BaseSimulationDistance from the hero: 2.5
        // world units give 100 / 2.5 = 40. A base of zero or less would give an unusable factor,
        // so the default is kept then.
        if (base > 0.0001f) scaleFactor = RoundHalfEven(BaseSimulationDistance / base);
    } else {
        plat::Log::Error("LevelManager: no 'enemy_start_point_5'; the scale factor stays {}.", scaleFactor);
    }
    InitPetPointQueue();
    // Called for its side effect of storing playerBornPoint; the result is not needed here.
    GetPlayerBornPoint();
    if (enemyBornPoints) {
        plat::Vector3 p = enemyBornPoints->position();
        // Puts the parent of the birth points on the camera's right edge. Its children keep their
        // offsets from it and move along.
        enemyBornPoints->SetPosition({GetCameraEdge().second, p.y, p.z});
    }
    InitEnemyPointQueue();
    enemyStartBattlePointDic.clear();
    if (enemyStartBattlePoints && playerStartBattlePoint) {
        for (int i = 0; i < enemyStartBattlePoints->childCount(); ++i) {
            plat::Transform* point = enemyStartBattlePoints->GetChild(i);
            // Needs the final scaleFactor, so it comes after the calculation above. Because the
            // factor is rounded, values can be slightly off 100: a base of 2.4 gives a factor of
            // 42 and a distance of 100.8, stored as 101. Hero and enemy points share the root, so
            // moving it later doesn't make the distances wrong.
            enemyStartBattlePointDic[point] =
                RoundHalfEven((point->position().x - playerStartBattlePoint->position().x) * scaleFactor);
        }
    }
    m_started = true;
}

float LevelManager::CameraLeftEdge() const {
    return GetCameraEdge().first;
}

// Returns the left and right edges of the view in world x. orthographicSize is half the view's
// height, so multiplying by the aspect ratio gives half its width: 5 * 0.75 = 3.75. Without a
// camera, the same width around x = 0 is assumed.
std::pair<float, float> LevelManager::GetCameraEdge() const {
    plat::Camera* cam = mainCamera ? mainCamera : plat::Camera::main();
    if (!cam) return {-3.75f, 3.75f};
    const float cx = cam->transform()->position().x;
    const float half = cam->orthographicSize * cam->aspect();
    return {cx - half, cx + half};
}

// Recomputed on each call, as the camera may have moved: two units inside the left edge, at the
// height and depth of the hero's fighting point. Without that point the last stored position is
// returned.
plat::Vector3 LevelManager::GetPlayerBornPoint() {
    if (!playerStartBattlePoint) return playerBornPoint;
    const plat::Vector3 p = playerStartBattlePoint->position();
    playerBornPoint = {CameraLeftEdge() + 2.0f, p.y, p.z};
    return playerBornPoint;
}

// Removes the position it returns. An empty queue gives a default-constructed vector, not an
// error.
plat::Vector3 LevelManager::GetPetBornPoint() {
    if (petBornQueue.empty()) return {};
    plat::Vector3 p = petBornQueue.front();
    petBornQueue.pop_front();
    return p;
}

plat::Transform* LevelManager::GetPetStartBattlePoint() {
    if (petStartBattleQueue.empty()) return nullptr;
    plat::Transform* p = petStartBattleQueue.front();
    petStartBattleQueue.pop_front();
    // Keeps the points in the order they were handed out, for GetPetAsignedPoints; refilling the
    // pet queues empties this list.
    asignedPetList.push_back(p);
    return p;
}

// Each point is handed out once. Null means the queue has run out, which callers must handle;
// LastEnemyBornPoint can then serve as a substitute.
plat::Transform* LevelManager::GetEnemyBornPoint() {
    if (enemyBornQueue.empty()) return nullptr;
    plat::Transform* p = enemyBornQueue.front();
    enemyBornQueue.pop_front();
    return p;
}

plat::Transform* LevelManager::GetEnemyStartBattlePoint() {
    if (enemyStartBattleQueue.empty()) return nullptr;
    plat::Transform* p = enemyStartBattleQueue.front();
    enemyStartBattleQueue.pop_front();
    return p;
}

void LevelManager::ClearLevelBg() {
    if (!levelBg) return;
    // Runs backwards because DestroyImmediate removes a child at once, which would shift the later
    // children under a forward index.
    for (int i = levelBg->childCount() - 1; i >= 0; --i)
        plat::Object::DestroyImmediate(levelBg->GetChild(i)->gameObject());
}

void LevelManager::ChangeLevelBg(const std::string& bgName) {
    // The old background goes first, so if the new one can't be placed the slot stays empty.
    ClearLevelBg();
    if (!levelBg) return;
    if (!plat::TemplateReader::Instantiate(AssetUtility::GetPrefabAsset(bgName), levelBg))
        plat::Log::Error("Battle background '{}' could not be placed.", bgName);
}

BallLevelManager* LevelManager::LoadBallLevelMap(const std::string& ballLevelName, float ballCount,
                                                 bool isAddBonusMultiplier, float upgradeMultiplierCount) {
    UnloadBallLevelMap();
    return LoadBallLevelMapInto(ballLevelMap, ballLevelName, ballCount, isAddBonusMultiplier,
                                upgradeMultiplierCount);
}

void LevelManager::UnloadBallLevelMap() {
    UnloadBallLevelMapIn(ballLevelMap);
}

// Returns the board's manager, or null after logging. The fields are set right after the board is
// instantiated, and a ball count of 12.7 becomes 12. This method doesn't empty the slot, so a
// second call would leave two boards in it.
BallLevelManager* LevelManager::LoadBallLevelMapInto(plat::Transform* slot, const std::string& ballLevelName,
                                                     float ballCount, bool isAddBonusMultiplier,
                                                     float upgradeMultiplierCount) {
    const std::string path = AssetUtility::GetPrefabAsset(ballLevelName);
    plat::GameObject* board = plat::TemplateReader::Instantiate(path, slot);
    if (!board) {
        plat::Log::Error("Ball board '{}' could not be loaded.", path);
        return nullptr;
    }
    auto* manager = board->GetComponent<BallLevelManager>();
    if (!manager) {
        plat::Log::Error("Ball board '{}' has no BallLevelManager.", path);
        // A board without its manager can't be used, so it is removed and not left behind in the
        // slot.
        plat::Object::Destroy(board);
        return nullptr;
    }
    // In place before the board's own start-up reads them.
    manager->ballsCount = std::trunc(ballCount);
    manager->IsAddBonusMultiplier = isAddBonusMultiplier;
    manager->UpgradeMultiplierCount = upgradeMultiplierCount;
    return manager;
}

void LevelManager::UnloadBallLevelMapIn(plat::Transform* slot) {
    if (slot) slot->DestroyAllChildren();
}

void LevelManager::LoadBg(const std::string& bgName) {
    plat::ResourceModule* resources = GameEntry::Resource();
    if (!resources) return;
    const std::string path = AssetUtility::GetPrefabAsset(bgName);
    plat::LoadAssetCallbacks callbacks;
    // The load may finish after this component is gone, so the callback holds a handle and checks
    // it, where a raw this could dangle.
    plat::Handle<LevelManager> self = this;
    callbacks.success = [self, path](const std::string&, std::shared_ptr<plat::Asset>, float, void*) {
        LevelManager* manager = self.get();
        if (manager && manager->levelBg) plat::TemplateReader::Instantiate(path, manager->levelBg);
    };
    callbacks.failure = [](const std::string& assetName, plat::LoadResourceStatus, const std::string& error,
                           void*) {
        plat::Log::Error("Battle background '{}' did not load: {}", assetName, error);
    };
    resources->LoadAsset(path, std::move(callbacks));
}

// Rebuilds both pet queues in the same child order, so the first birth position matches the first
// fighting point, and so on. Fighting points are stored as transforms and follow later moves;
// birth positions are copied values and stay as they were when computed.
void LevelManager::InitPetPointQueue() {
    petStartBattleQueue.clear();
    asignedPetList.clear();
    petBornQueue.clear();
    if (!petStartBattlePoints) return;
    const float left = CameraLeftEdge();
    for (int i = 0; i < petStartBattlePoints->childCount(); ++i)
        petStartBattleQueue.push_back(petStartBattlePoints->GetChild(i));
    for (plat::Transform* point : petStartBattleQueue) {
        const plat::Vector3 p = point->position();
        petBornQueue.push_back({left + 2.0f, p.y, p.z});
    }
}

// Appends without clearing, so a caller that refills must empty both queues first, as
// MoveLevelManager does. Otherwise points would be handed out twice.
void LevelManager::InitEnemyPointQueue() {
    if (enemyBornPoints)
        for (int i = 0; i < enemyBornPoints->childCount(); ++i)
            enemyBornQueue.push_back(enemyBornPoints->GetChild(i));
    if (enemyStartBattlePoints)
        for (int i = 0; i < enemyStartBattlePoints->childCount(); ++i)
            enemyStartBattleQueue.push_back(enemyStartBattlePoints->GetChild(i));
}

void LevelManager::ResetLevelManager() {
    // The root must move before the pet queue is rebuilt, because the birth positions copy the
    // points' world height.
    if (root) root->SetPosition({0.0f, RootHeight, 0.0f});
    InitPetPointQueue();
}

void LevelManager::SetLevelManagerPosition(float x) {
    if (root) root->SetPosition({x, RootHeight, 0.0f});
    // Refreshes the stored birth position, whose height and depth come from a point under the
    // root; its x comes from the camera.
    GetPlayerBornPoint();
}

// Prepares the next level: all enemy points become available again and the root shifts by
// distance, relative to where it is now. The queues hold transforms, so filling them before the
// move is fine. The pet queues are left alone.
void LevelManager::MoveLevelManager(float distance) {
    enemyBornQueue.clear();
    enemyStartBattleQueue.clear();
    InitEnemyPointQueue();
    if (!root) return;
    plat::Vector3 p = root->position();
    root->SetPosition({p.x + distance, p.y, p.z});
}

plat::Vector3 LevelManager::GetCurrentLevelManagerPosition() const {
    return root ? root->position() : plat::Vector3{};
}

void LevelManager::ChangeLevelEdge(float left, float right, float top, float bottom) {
    auto* edge = levelEdge ? levelEdge->gameObject()->GetComponent<plat::EdgeCollider2D>() : nullptr;
    if (!edge) return;
    // The first corner is repeated as the fifth point, because an edge collider is an open line
    // and would otherwise lack its left side.
    edge->SetPoints({{left, top}, {right, top}, {right, bottom}, {left, bottom}, {left, top}});
}

float LevelManager::SimulationDistanceOf(plat::Transform* enemyStartPoint) const {
    // The table is filled in Start, so before that every point counts as unknown.
    auto it = enemyStartBattlePointDic.find(enemyStartPoint);
    return it == enemyStartBattlePointDic.end() ? 0.0f : it->second;
}

// Reads the children directly and not the queue, so it works when all points have been handed out,
// and takes none away.
plat::Transform* LevelManager::LastEnemyBornPoint() const {
    const int n = enemyBornPoints ? enemyBornPoints->childCount() : 0;
    return n > 0 ? enemyBornPoints->GetChild(n - 1) : nullptr;
}

plat::Transform* LevelManager::LastEnemyStartPoint() const {
    const int n = enemyStartBattlePoints ? enemyStartBattlePoints->childCount() : 0;
    return n > 0 ? enemyStartBattlePoints->GetChild(n - 1) : nullptr;
}

// The number of points in the scene, which doesn't shrink as points are handed out.
int LevelManager::EnemyPointCount() const {
    return enemyStartBattlePoints ? enemyStartBattlePoints->childCount() : 0;
}

int LevelManager::PetPointCount() const {
    return petStartBattlePoints ? petStartBattlePoints->childCount() : 0;
}

}  // namespace Varnel
