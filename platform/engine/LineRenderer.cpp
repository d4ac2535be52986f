/*
 * Gives bounds-checked access to a line's points and reads its settings and points from template
 * data. WorldPosition goes through GetPosition and then, for local points, through the object's
 * transform.
 */
#include "platform/engine/LineRenderer.h"

#include "platform/core/Log.h"
#include "platform/engine/FieldVisitor.h"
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

// A bad index is not logged here: GetPosition's default point comes back, transformed like any
// other when the line is local.
Vector3 LineRenderer::WorldPosition(int index) const {
    const Vector3 p = GetPosition(index);
    return useWorldSpace ? p : transform()->TransformPoint(p);
}

void LineRenderer::Fields(FieldVisitor& v) {
    v.Field("startWidth", startWidth);
    v.Field("endWidth", endWidth);
    v.Field("startColor", startColor);
    v.Field("endColor", endColor);
    v.Field("useWorldSpace", useWorldSpace);
    v.Field("sortingLayerName", sortingLayerName);
    v.Field("sortingOrder", sortingOrder);
    // A value that is no list leaves the old points in place. A list replaces them, and a point
    // that can't be read ends the load with the ones before it kept.
    v.Custom("positions", [this](const nlohmann::json& value, TemplateReader& reader) {
        if (!value.is_array()) return reader.Fail("expected a list of points");
        positions.clear();
        for (auto& p : value) {
            Vector3 q;
            if (!reader.Read(p, q)) return false;
            positions.push_back(q);
        }
        return true;
    });
    Component::Fields(v);
}

}  // namespace plat
