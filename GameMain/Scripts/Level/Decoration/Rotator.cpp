/*
 * Adds the configured angles on every Update without scaling by elapsed time: 2 degrees a frame is
 * 120 a second at 60 frames.
 */
#include "GameMain/Scripts/Level/Decoration/Rotator.h"

#include "platform/engine/FieldVisitor.h"
#include "platform/engine/TemplateReader.h"
#include "platform/engine/Transform.h"

namespace Varnel {

PLAT_REGISTER_COMPONENT(Rotator);

void Rotator::Fields(plat::FieldVisitor& v) {
    v.Field("rotationSpeed", rotationSpeed);
    Component::Fields(v);
}

void Rotator::Update() {
    plat::Transform* t = transform();
    t->SetLocalEulerAngles(t->localEulerAngles() + rotationSpeed);
}

}  // namespace Varnel
