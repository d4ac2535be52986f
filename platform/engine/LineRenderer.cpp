#include "platform/engine/LineRenderer.h"

#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TemplateReader.h"

namespace plat {

PLAT_REGISTER_COMPONENT(LineRenderer);

void LineRenderer::SetPosition(int index, Vector3 p) {
    if (index < 0 || index >= positionCount()) {
        Log::Error("LineRenderer.SetPosition: index {} out of bounds ({} positions).", index,
                   positionCount());
        return;
    }
    positions[index] = p;
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) return {};
    return positions[index];
}

Vector3 LineRenderer::WorldPosition(int index) const {
    const Vector3 p = GetPosition(index);
    return useWorldSpace ? p : transform()->TransformPoint(p);
}

bool LineRenderer::ReadField(std::string_view f, const nlohmann::json& v, TemplateReader& r) {
    if (f == "startWidth") return r.Read(v, startWidth);
    if (f == "endWidth") return r.Read(v, endWidth);
    if (f == "startColor") return r.Read(v, startColor);
    if (f == "endColor") return r.Read(v, endColor);
    if (f == "useWorldSpace") return r.Read(v, useWorldSpace);
    if (f == "sortingLayerName") return r.Read(v, sortingLayerName);
    if (f == "sortingOrder") return r.Read(v, sortingOrder);
    if (f == "positions") {
        if (!v.is_array()) return r.Fail("expected a list of points");
        positions.clear();
        for (auto& p : v) {
            Vector3 q;
            if (!r.Read(p, q)) return false;
            positions.push_back(q);
        }
        return true;
    }
    return Component::ReadField(f, v, r);
}

}  // namespace plat
