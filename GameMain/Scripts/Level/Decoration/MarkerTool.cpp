#include "GameMain/Scripts/Level/Decoration/MarkerTool.h"

#include "platform/engine/TemplateReader.h"

namespace Varnel {

PLAT_REGISTER_COMPONENT(MarkerTool);

bool MarkerTool::ReadField(std::string_view field, const nlohmann::json& value,
                           plat::TemplateReader& reader) {
    if (field == "radius") return reader.Read(value, radius);
    if (field == "color") return reader.Read(value, color);
    return Component::ReadField(field, value, reader);
}

}  // namespace Varnel
