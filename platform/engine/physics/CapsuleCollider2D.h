/*
 * Declares a collider described by a size and a long axis; Collider2D handles its life in the
 * simulation and calls BuildShape at each bind.
 */
#pragma once

#include <vector>

#include "platform/engine/physics/Collider2D.h"

namespace plat {

enum class CapsuleDirection2D { Vertical, Horizontal };

// A stadium of `size` along `direction`.
class CapsuleCollider2D : public Collider2D {
    PLAT_COMPONENT("CapsuleCollider2D")
public:
    Vector2 size() const { return m_size; }
    void SetSize(Vector2 size);
    CapsuleDirection2D direction() const { return m_direction; }
    void SetDirection(CapsuleDirection2D direction);
    void Fields(FieldVisitor& v) override;

protected:
    PhysicsShapeId BuildShape(PhysicsWorld& world, PhysicsBodyId body, Vector2 offset, Vector2 scale,
                              float angle) override;

private:
    // Taller than wide to agree with the Vertical default, so at uniform scale BuildShape leaves
    // the proportions as they are.
    Vector2 m_size{0.5f, 1.0f};
    CapsuleDirection2D m_direction = CapsuleDirection2D::Vertical;
};

}  // namespace plat
