#include "platform/engine/WorldText.h"

#include "platform/engine/TemplateReader.h"

namespace plat {

PLAT_REGISTER_COMPONENT(WorldText);

bool WorldText::ReadField(std::string_view f, const nlohmann::json& v, TemplateReader& r) {
    if (f == "color") return r.Read(v, color);
    if (f == "size") return r.Read(v, size);
    if (f == "sortingLayerName") return r.Read(v, sortingLayerName);
    if (f == "sortingOrder") return r.Read(v, sortingOrder);
    if (m_content.ReadField(f, v, r)) return true;
    return Component::ReadField(f, v, r);
}

}  // namespace plat
