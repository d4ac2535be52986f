#include "platform/engine/PictogramShape.h"

#include <cmath>

namespace plat {

namespace {
bool InBox(float u, float v, float u0, float v0, float u1, float v1) {
    return u >= u0 && u <= u1 && v >= v0 && v <= v1;
}

bool InCircle(float u, float v, float cu, float cv, float r) {
    return (u - cu) * (u - cu) + (v - cv) * (v - cv) <= r * r;
}

// Straight sides down to the middle, then curving in to a point at the bottom.
bool Shield(float u, float v) {
    if (v < 0.04f || v > 1.0f) return false;
    const float dip = 0.06f * (1.0f - std::fabs(u - 0.5f) * 2.0f);  // the top edge dips in the middle
    if (v < 0.04f + dip) return false;
    const float half = v <= 0.5f ? 0.46f : 0.46f * (1.0f - std::pow((v - 0.5f) / 0.5f, 2.0f));
    return std::fabs(u - 0.5f) <= half;
}

// A domed helm with a brim, cheek guards and an eye slit.
bool Helmet(float u, float v) {
    if (InBox(u, v, 0.24f, 0.46f, 0.76f, 0.54f)) return false;  // eye slit
    const float du = (u - 0.5f) / 0.42f, dv = (v - 0.62f) / 0.56f;
    if (v <= 0.62f && du * du + dv * dv <= 1.0f) return true;
    if (InBox(u, v, 0.04f, 0.6f, 0.96f, 0.72f)) return true;
    return InBox(u, v, 0.1f, 0.6f, 0.34f, 0.96f) || InBox(u, v, 0.66f, 0.6f, 0.9f, 0.96f);
}

// A breastplate: shoulder pads, a neck opening and a body narrowing to the waist.
bool Armor(float u, float v) {
    if (InCircle(u, v, 0.5f, 0.06f, 0.17f)) return false;
    if (InBox(u, v, 0.04f, 0.08f, 0.26f, 0.4f) || InBox(u, v, 0.74f, 0.08f, 0.96f, 0.4f)) return true;
    if (InBox(u, v, 0.18f, 0.08f, 0.82f, 0.3f)) return true;
    if (v < 0.3f || v > 0.94f) return false;
    const float half = 0.3f - 0.08f * (v - 0.3f) / 0.64f;
    return std::fabs(u - 0.5f) <= half;
}

// An open hand: palm, four rounded fingers, a thumb out to the side and a cuff.
bool Gloves(float u, float v) {
    if (InBox(u, v, 0.26f, 0.4f, 0.78f, 0.76f)) return true;
    for (int i = 0; i < 4; ++i) {
        const float left = 0.27f + 0.13f * static_cast<float>(i);
        const float top = i == 0 || i == 3 ? 0.2f : 0.1f;
        if (InBox(u, v, left, top + 0.05f, left + 0.1f, 0.45f) ||
            InCircle(u, v, left + 0.05f, top + 0.05f, 0.05f))
            return true;
    }
    // the thumb, slanting out from the palm's lower left
    const float t = (v - 0.42f) / 0.26f;
    if (t >= 0.0f && t <= 1.0f && u >= 0.08f + 0.18f * t && u <= 0.26f + 0.1f * t) return true;
    return InBox(u, v, 0.22f, 0.78f, 0.82f, 0.96f);
}

// A boot side on: cuff, shaft and a foot with a rounded toe.
bool Boot(float u, float v) {
    if (InBox(u, v, 0.14f, 0.04f, 0.62f, 0.16f)) return true;
    if (InBox(u, v, 0.2f, 0.16f, 0.56f, 0.9f)) return true;
    if (InBox(u, v, 0.2f, 0.62f, 0.78f, 0.9f)) return true;
    if (InCircle(u, v, 0.78f, 0.76f, 0.14f) && v <= 0.9f) return true;
    return InBox(u, v, 0.16f, 0.9f, 0.94f, 0.97f);  // the sole
}

// A band with a cut gem on top.
bool Ring(float u, float v) {
    if (std::fabs(u - 0.5f) + std::fabs(v - 0.2f) <= 0.17f) return true;
    const float d = std::sqrt((u - 0.5f) * (u - 0.5f) + (v - 0.62f) * (v - 0.62f));
    return d <= 0.34f && d >= 0.23f;
}

// An upright sword: pointed blade, cross guard, grip and pommel.
bool Sword(float u, float v) {
    if (v >= 0.02f && v <= 0.66f) {
        const float half = v < 0.16f ? 0.09f * (v - 0.02f) / 0.14f : 0.09f;
        if (std::fabs(u - 0.5f) <= half) return true;
    }
    if (InBox(u, v, 0.2f, 0.63f, 0.8f, 0.73f)) return true;
    if (InBox(u, v, 0.45f, 0.73f, 0.55f, 0.9f)) return true;
    return InCircle(u, v, 0.5f, 0.92f, 0.065f);
}

// A drumstick: a round piece of meat at the upper left, its bone running down to the right and ending in
// two knobs.
bool Meat(float u, float v) {
    const float du = (u - 0.4f) / 0.34f, dv = (v - 0.38f) / 0.3f;
    if (du * du + dv * dv <= 1.0f) return true;
    // the bone: points within 0.06 of the segment from (0.56, 0.56) to (0.8, 0.8)
    const float t = std::fmin(1.0f, std::fmax(0.0f, ((u - 0.56f) + (v - 0.56f)) / 0.48f));
    const float bu = 0.56f + 0.24f * t, bv = 0.56f + 0.24f * t;
    if (InCircle(u, v, bu, bv, 0.06f)) return true;
    return InCircle(u, v, 0.88f, 0.78f, 0.08f) || InCircle(u, v, 0.78f, 0.88f, 0.08f);
}

// A key lying across: a ring bow at the left with its hole, a shaft to the right and two teeth below it.
bool Key(float u, float v) {
    const float d = std::sqrt((u - 0.24f) * (u - 0.24f) + (v - 0.5f) * (v - 0.5f));
    if (d <= 0.2f) return d >= 0.09f;
    if (InBox(u, v, 0.42f, 0.44f, 0.96f, 0.56f)) return true;
    return InBox(u, v, 0.72f, 0.56f, 0.8f, 0.72f) || InBox(u, v, 0.86f, 0.56f, 0.94f, 0.76f);
}

// A padlock: a shackle arch over a body with a keyhole.
bool Lock(float u, float v) {
    if (InBox(u, v, 0.15f, 0.44f, 0.85f, 0.96f)) {
        const bool hole = InCircle(u, v, 0.5f, 0.64f, 0.07f) || InBox(u, v, 0.46f, 0.64f, 0.54f, 0.82f);
        return !hole;
    }
    const float d = std::sqrt((u - 0.5f) * (u - 0.5f) + (v - 0.4f) * (v - 0.4f));
    if (v <= 0.4f) return d <= 0.3f && d >= 0.19f;
    return v <= 0.44f && (InBox(u, v, 0.2f, 0.4f, 0.31f, 0.44f) || InBox(u, v, 0.69f, 0.4f, 0.8f, 0.44f));
}
}  // namespace

Sprite::Pictogram PictogramShape::FromName(std::string_view name) {
    using P = Sprite::Pictogram;
    if (name == "shield") return P::Shield;
    if (name == "helmet") return P::Helmet;
    if (name == "armor") return P::Armor;
    if (name == "gloves") return P::Gloves;
    if (name == "boot") return P::Boot;
    if (name == "ring") return P::Ring;
    if (name == "sword") return P::Sword;
    if (name == "meat") return P::Meat;
    if (name == "key") return P::Key;
    if (name == "lock") return P::Lock;
    return P::None;
}

bool PictogramShape::Contains(Sprite::Pictogram pictogram, float u, float v) {
    switch (pictogram) {
        case Sprite::Pictogram::Shield:
            return Shield(u, v);
        case Sprite::Pictogram::Helmet:
            return Helmet(u, v);
        case Sprite::Pictogram::Armor:
            return Armor(u, v);
        case Sprite::Pictogram::Gloves:
            return Gloves(u, v);
        case Sprite::Pictogram::Boot:
            return Boot(u, v);
        case Sprite::Pictogram::Ring:
            return Ring(u, v);
        case Sprite::Pictogram::Sword:
            return Sword(u, v);
        case Sprite::Pictogram::Meat:
            return Meat(u, v);
        case Sprite::Pictogram::Key:
            return Key(u, v);
        case Sprite::Pictogram::Lock:
            return Lock(u, v);
        default:
            return false;
    }
}

float PictogramShape::Coverage(Sprite::Pictogram pictogram, float x, float y, float w, float h) {
    if (pictogram == Sprite::Pictogram::None || w <= 0 || h <= 0) return 0.0f;
    int inside = 0;
    for (int sy = 0; sy < 4; ++sy)
        for (int sx = 0; sx < 4; ++sx)
            inside += Contains(pictogram, (x + (sx + 0.5f) / 4.0f) / w, (y + (sy + 0.5f) / 4.0f) / h) ? 1 : 0;
    return static_cast<float>(inside) / 16.0f;
}

}  // namespace plat
