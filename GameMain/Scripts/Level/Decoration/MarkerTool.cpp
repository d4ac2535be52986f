/*
 * Exposes the marker's radius and colour as named fields, followed by those of the base class.
 */
#include "GameMain/Scripts/Level/Decoration/MarkerTool.h"

#include "platform/engine/FieldVisitor.h"
#include "platform/engine/TemplateReader.h"

namespace Varnel {

PLAT_REGISTER_COMPONENT(MarkerTool);

void MarkerTool::Fields(plat::FieldVisitor& v) {
    v.Field("radius", radius);
    v.Field("color", color);
    Component::Fields(v);
}

}  // namespace Varnel
