/*
 * Turns queued spawn requests into ball spawn events, with a limit on how much is spawned in one
 * frame. Requests wait in arrival order, and Update works on the front one until it is used up or
 * the frame's budget is gone. What remains stays at the front for the next frame, so a request for
 * 20 balls under a budget of 15 fires 15 events, then 5.
 */
#include "GameMain/Scripts/Level/BallSpawnManager.h"

#include <algorithm>
#include <cmath>

#include "GameMain/Scripts/Base/GameEntry.h"
#include "GameMain/Scripts/Event/SpawnBallEventArgs.h"
#include "GameMain/Scripts/Level/BallLevelManager.h"
#include "platform/core/Log.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TemplateReader.h"
#include "platform/framework/event/EventPool.h"

namespace Varnel {

PLAT_REGISTER_COMPONENT(BallSpawnManager);

void BallSpawnManager::Fields(plat::FieldVisitor& v) {
    v.Field("maxBallsPerFrame", maxBallsPerFrame);
    Component::Fields(v);
}

void BallSpawnManager::RequestBallSpawn(plat::Vector2 position, float multiplier, float velocityY,
                                        const std::vector<int>& reboundFenceId, int currentFenceId) {
    m_spawnQueue.push_back(BallSpawnRequest{position, multiplier, velocityY, reboundFenceId, currentFenceId});
}

void BallSpawnManager::Update() {
    float budget = maxBallsPerFrame;
    plat::EventPool* pool = GameEntry::Event();
    while (budget > 0.0f && !m_spawnQueue.empty()) {
        BallSpawnRequest& request = m_spawnQueue.front();
        float n = std::min(request.remainingBalls, budget);
        // The events are handled after the request may be gone: the list lives with the board.
        auto* board = gameObject()->GetComponent<BallLevelManager>();
        // Asks the board for a list that outlives the request; with no board component the events
        // carry a null list.
        const std::vector<int>* list = board ? board->KeepReboundList(request.reboundFenceId) : nullptr;
        // A fraction counts as a whole ball.
        for (int i = 0; static_cast<float>(i) < n; ++i) {
            plat::Log::Debug("spawn ball!!");
            if (pool) {
                pool->Fire(this, SpawnBallEventArgs::Create(request.position, request.velocityY,
                                                            const_cast<std::vector<int>*>(list),
                                                            request.currentFenceId, false));
            }
        }
        // The charge is n itself, not the rounded event count: 2.5 remaining balls fire three
        // events but use 2.5 of the budget.
        request.remainingBalls -= n;
        budget -= n;
        if (request.remainingBalls <= 0.0f) m_spawnQueue.pop_front();
    }
}

}  // namespace Varnel
