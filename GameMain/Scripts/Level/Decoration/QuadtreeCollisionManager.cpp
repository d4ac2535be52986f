#include "GameMain/Scripts/Level/Decoration/QuadtreeCollisionManager.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/TemplateReader.h"
#include "platform/engine/physics/BoxCollider2D.h"

namespace Varnel {

PLAT_REGISTER_COMPONENT(QuadtreeCollisionManager);

bool QuadtreeCollisionManager::ReadField(std::string_view field, const nlohmann::json& value,
                                         plat::TemplateReader& reader) {
    if (field == "capacity") return reader.Read(value, capacity);
    if (field == "sceneCollider") return reader.ReadRef(value, sceneCollider);
    if (field == "nonBallCollidableObjects") return reader.ReadRefs(value, nonBallCollidableObjects);
    return Component::ReadField(field, value, reader);
}

void QuadtreeCollisionManager::Start() {
    if (plat::BoxCollider2D* box = sceneCollider.get()) {
        const plat::Bounds b = box->bounds();
        sceneBounds =
            plat::Rect(b.center.x - b.extents.x, b.center.y - b.extents.y, 2 * b.extents.x, 2 * b.extents.y);
    }
    balls.clear();
}

}  // namespace Varnel
