#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Rect.h"

namespace plat {
class BoxCollider2D;
class GameObject;
}  // namespace plat

namespace Varnel {

// A development aid: collects the balls and the scene's bounds a quadtree would work on. It builds no tree
// and tests no collision.
class QuadtreeCollisionManager : public plat::Component {
public:
    PLAT_COMPONENT("Varnel.QuadtreeCollisionManager")

    int capacity = 4;
    plat::Handle<plat::BoxCollider2D> sceneCollider;
    std::vector<plat::Handle<plat::GameObject>> nonBallCollidableObjects;
    std::vector<plat::GameObject*> balls;
    plat::Rect sceneBounds;

    void AddNewBall(plat::GameObject* newBall) { balls.push_back(newBall); }

protected:
    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
};

}  // namespace Varnel
