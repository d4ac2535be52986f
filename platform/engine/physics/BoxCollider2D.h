/*
 * Declares a collider that only keeps its box dimensions; binding to a body, registration and
 * removal stay in Collider2D, which asks BuildShape for a new shape at each bind.
 */
#pragma once

#include <vector>

#include "platform/engine/physics/Collider2D.h"

namespace plat {

// A box of `size`, optionally with rounded corners (`edgeRadius`).
class BoxCollider2D : public Collider2D {
    PLAT_COMPONENT("BoxCollider2D")
public:
    Vector2 size() const { return m_size; }
    void SetSize(Vector2 size);
    float edgeRadius() const { return m_edgeRadius; }
    void SetEdgeRadius(float radius);
    void Fields(FieldVisitor& v) override;

protected:
    PhysicsShapeId BuildShape(PhysicsWorld& world, PhysicsBodyId body, Vector2 offset, Vector2 scale,
                              float angle) override;

private:
    // Kept unscaled, because BuildShape applies the world scale anew each time and a stored scaled
    // size would compound.
    Vector2 m_size{1.0f, 1.0f};
    float m_edgeRadius = 0.0f;
};

}  // namespace plat
