/*
 * Registers the sprite component and names the fields a template may set on it, its own first and
 * then those that Component lists.
 */
#include "platform/engine/SpriteRenderer.h"

#include "platform/engine/FieldVisitor.h"
#include "platform/engine/TemplateReader.h"

namespace plat {

PLAT_REGISTER_COMPONENT(SpriteRenderer);

void SpriteRenderer::Fields(FieldVisitor& v) {
    v.Sprite("sprite", sprite);
    v.Field("color", color);
    v.Field("flipX", flipX);
    v.Field("flipY", flipY);
    v.Field("sortingLayerName", sortingLayerName);
    v.Field("sortingOrder", sortingOrder);
    Component::Fields(v);
}

}  // namespace plat
