/*
 * Shrinks a content root by how far the safe area falls short of the design shape.
 */
#include "GameMain/Scripts/UI/ShortScreenFit.h"

#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"

namespace Varnel {

std::optional<float> ShortScreenFit::ScaleFor(float w, float h) {
    if (w <= 0 || h <= 0 || h / w >= TallestShortRatio) return std::nullopt;
    // A 750 x 1170 area gives 1170 * 750 / 1560 / 750 = 0.75.
    return h * 750.0f / 1560.0f / w;
}

void ShortScreenFit::Fit(plat::Transform* adaptRoot, bool onlyOnce) {
    if (!adaptRoot) return;
    const plat::Rect area = plat::Screen::safeArea();
    std::optional<float> s = ScaleFor(area.width, area.height);
    if (!s) return;
    if (onlyOnce) {
        const plat::Vector3 now = adaptRoot->localScale();
        // Squared distance from scale (1, 1, 1); the tolerance absorbs float noise.
        const float dx = now.x - 1, dy = now.y - 1, dz = now.z - 1;
        if (dx * dx + dy * dy + dz * dz >= 1e-10f) return;
    }
    adaptRoot->SetLocalScale({*s, *s, *s});
}

}  // namespace Varnel
