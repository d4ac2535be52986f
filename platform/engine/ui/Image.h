#pragma once

#include "platform/engine/Rect.h"
#include "platform/engine/ui/Graphic.h"

namespace plat {

// A sprite (or plain colour) in the rectangle; a filled image shows only `fillAmount` of it.
class Image : public Graphic {
    PLAT_COMPONENT("Image")
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
    // Horizontal: Left 0, Right 1. Vertical: Bottom 0, Top 1. Radial360: Bottom 0, Right 1, Top 2, Left 3.
    // Radial90: BottomLeft 0, TopLeft 1, TopRight 2, BottomRight 3. Radial180: Bottom 0, Left 1, Top 2,
    // Right 3.

    const Sprite* sprite() const { return m_sprite; }
    void SetSprite(const Sprite* s);
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;
    float fillAmount() const { return m_fillAmount; }
    void SetFillAmount(float v);  // clamped to [0, 1]

    // Sizes the rectangle to the sprite's pixel size.
    void SetNativeSize();
    float preferredWidth() const;
    float preferredHeight() const;

    // The sector a radial fill shows of `r`: from `start` (radians) through `sweep` in direction `dir`.
    struct Sector {
        Vector2 centre;
        float start = 0.0f, sweep = 0.0f, dir = -1.0f;
        bool Contains(Vector2 p) const;
    };
    static Sector RadialSector(FillMethod method, int origin, bool clockwise, float amount, const Rect& r);
    // Filled radially and neither empty nor full.
    bool PartlyRadialFilled() const {
        return type == Type::Filled && fillMethod != FillMethod::Horizontal &&
               fillMethod != FillMethod::Vertical && m_fillAmount > 0.0f && m_fillAmount < 1.0f;
    }

    void OnPopulateMesh(VertexHelper& vh) override;
    const Sprite* mainSprite() const override { return m_sprite; }
    void Fields(FieldVisitor& v) override;

private:
    const Sprite* m_sprite = nullptr;
    float m_fillAmount = 1.0f;
};

}  // namespace plat
