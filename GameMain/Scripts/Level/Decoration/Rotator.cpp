#include "GameMain/Scripts/Level/Decoration/Rotator.h"

#include "platform/engine/TemplateReader.h"
#include "platform/engine/Transform.h"

namespace Varnel {

PLAT_REGISTER_COMPONENT(Rotator);

bool Rotator::ReadField(std::string_view field, const nlohmann::json& value, plat::TemplateReader& reader) {
    if (field == "rotationSpeed") return reader.Read(value, rotationSpeed);
    return Component::ReadField(field, value, reader);
}

void Rotator::Update() {
    plat::Transform* t = transform();
    t->SetLocalEulerAngles(t->localEulerAngles() + rotationSpeed);
}

}  // namespace Varnel
