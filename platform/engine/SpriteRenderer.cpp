#include "platform/engine/SpriteRenderer.h"

#include "platform/engine/TemplateReader.h"

namespace plat {

PLAT_REGISTER_COMPONENT(SpriteRenderer);

bool SpriteRenderer::ReadField(std::string_view f, const nlohmann::json& v, TemplateReader& r) {
    if (f == "sprite") return r.ReadSprite(v, sprite);
    if (f == "color") return r.Read(v, color);
    if (f == "flipX") return r.Read(v, flipX);
    if (f == "flipY") return r.Read(v, flipY);
    if (f == "sortingLayerName") return r.Read(v, sortingLayerName);
    if (f == "sortingOrder") return r.Read(v, sortingOrder);
    return Component::ReadField(f, v, r);
}

}  // namespace plat
