/*
 * Lists the component's fields for a visitor: its own four, then those of the text content, then
 * the base component's.
 */
#include "platform/engine/WorldText.h"

#include "platform/engine/FieldVisitor.h"
#include "platform/engine/TemplateReader.h"

namespace plat {

PLAT_REGISTER_COMPONENT(WorldText);

void WorldText::Fields(FieldVisitor& v) {
    v.Field("color", color);
    v.Field("size", size);
    v.Field("sortingLayerName", sortingLayerName);
    v.Field("sortingOrder", sortingOrder);
    m_content.Fields(v);
    Component::Fields(v);
}

}  // namespace plat
