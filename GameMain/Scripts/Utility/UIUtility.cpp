/*
 * Rebuilds the layout of nested content-size fitters and shapes an object into a straight black
 * bar. The refresh is a recursive walk that needs nothing but the transform it is given. DrawLine
 * reuses one shared pixel sprite and expresses the segment as a rotation and a size.
 */
#include "GameMain/Scripts/Utility/UIUtility.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/ContentSizeFitter.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/LayoutRebuilder.h"

namespace Varnel {

namespace {

// One opaque black pixel, pivot at the centre; every drawn line shows it.
const plat::Sprite& BlackPixel() {
    // Images are given this sprite's address, so it is a function-level static that outlives the
    // call.
    static const plat::Sprite pixel = [] {
        plat::Sprite s;
        s.name = "UIUtility.Line";
        s.size = {1.0f, 1.0f};
        s.pivot = {0.5f, 0.5f};
        s.color = plat::Color::black();
        return s;
    }();
    return pixel;
}

}  // namespace

void UIUtility::RefreshContentFitters(plat::Transform* transform) {
    RefreshContentFitter(transform);
}

void UIUtility::RefreshContentFitter(plat::Transform* transform) {
    // activeSelf is the object's own flag, and an inactive object ends the walk for its whole
    // subtree.
    if (!transform || !transform->gameObject()->activeSelf()) return;
    // Children go first because a parent's fitted size can depend on theirs.
    for (const auto& child : transform->gameObject()->children()) RefreshContentFitter(child->transform());
    if (!transform->gameObject()->GetComponent<plat::ContentSizeFitter>()) return;
    if (auto* rect = transform->gameObject()->rectTransform())
        plat::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
}

void UIUtility::DrawLine(plat::GameObject* line, plat::Vector3 startPos, plat::Vector3 endPos) {
    if (!line) return;
    auto* image = line->GetComponent<plat::Image>();
    // An existing image is reused, so drawing the same line again does not add a second one.
    if (!image) image = line->AddComponent<plat::Image>();
    image->SetSprite(&BlackPixel());
    image->color = plat::Color::black();
    const plat::Vector2 d{endPos.x - startPos.x, endPos.y - startPos.y};
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    // Signed angle from (0, -1) to d about the forward axis: its size from the dot product, its sign that
    // of the cross product's z (d.x here), 0 counting as positive.
    float angle = 0.0f;
    // Equal points would divide by zero below, so they keep angle 0 and get the minimum length of
    // 1.
    if (length > 0.0f) {
        // Rounding can push the ratio slightly past 1, where acos returns NaN.
        const float cosine = std::clamp(-d.y / length, -1.0f, 1.0f);
        // A segment to the right (3, 0) gives 90, one to the left (-3, 0) gives -90 and one
        // straight up gives 180.
        angle = std::acos(cosine) * 180.0f / std::numbers::pi_v<float> * (d.x >= 0.0f ? 1.0f : -1.0f);
    }
    line->transform()->SetLocalRotationZ(angle);
    if (auto* rect = line->rectTransform()) {
        // Angle 0 points straight down, so the vertical size runs along the segment and the
        // horizontal one is its thickness.
        rect->SetSizeWithCurrentAnchors(plat::RectTransform::Axis::Horizontal, 4.0f);
        rect->SetSizeWithCurrentAnchors(plat::RectTransform::Axis::Vertical, std::max(1.0f, length));
    }
}

}  // namespace Varnel
