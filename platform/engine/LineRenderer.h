#pragma once

#include <string>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/Vector3.h"

namespace plat {

// A polyline of `positions` (world space, or local with `useWorldSpace` false) drawn with a width
// interpolated from start to end.
class LineRenderer : public Component {
    PLAT_COMPONENT("LineRenderer")
public:
    std::vector<Vector3> positions;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor = Color::white();
    Color endColor = Color::white();
    bool useWorldSpace = true;
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    int positionCount() const { return static_cast<int>(positions.size()); }
    void SetPositionCount(int n) { positions.resize(n < 0 ? 0 : static_cast<size_t>(n)); }
    void SetPosition(int index, Vector3 p);  // out of range: logged, ignored
    Vector3 GetPosition(int index) const;
    Vector3 WorldPosition(int index) const;

    void Fields(FieldVisitor& v) override;
};

}  // namespace plat
