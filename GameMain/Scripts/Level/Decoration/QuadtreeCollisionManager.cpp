/*
 * Converts the scene collider's centre and extents into a corner-and-size rectangle at start and
 * empties the ball list, so balls count only when added after Start.
 */
#include "GameMain/Scripts/Level/Decoration/QuadtreeCollisionManager.h"

#include "platform/engine/FieldVisitor.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TemplateReader.h"
#include "platform/engine/physics/BoxCollider2D.h"

namespace Varnel {

PLAT_REGISTER_COMPONENT(QuadtreeCollisionManager);

void QuadtreeCollisionManager::Fields(plat::FieldVisitor& v) {
    v.Field("capacity", capacity);
    v.Ref("sceneCollider", sceneCollider);
    v.Refs("nonBallCollidableObjects", nonBallCollidableObjects);
    Component::Fields(v);
}

void QuadtreeCollisionManager::Start() {
    if (plat::BoxCollider2D* box = sceneCollider.get()) {
        const plat::Bounds b = box->bounds();
        // Centre (1, 2) with extents (3, 4) gives corner (-2, -2) and size 6 by 8.
        sceneBounds =
            plat::Rect(b.center.x - b.extents.x, b.center.y - b.extents.y, 2 * b.extents.x, 2 * b.extents.y);
    }
    balls.clear();
}

}  // namespace Varnel
