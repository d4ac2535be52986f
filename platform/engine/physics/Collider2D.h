#pragma once

#include <optional>
#include <vector>

#include "platform/engine/Bounds.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/physics/PhysicsMaterial2D.h"
#include "platform/engine/physics/PhysicsWorld.h"

namespace plat {

class Rigidbody2D;
class CollisionReceiver2D;

// Base of the 2D colliders. A collider joins the body of the nearest active Rigidbody2D on its object or
// above it; without one it is a static collider that follows its transform (moving it teleports it).
// The object's layer is the physics layer. Sizes are scaled by the object's world scale when the collider
// is built; Refresh() rebuilds it after a size, layer or scale change.
class Collider2D : public Component {
public:
    ~Collider2D() override;

    bool isTrigger() const { return m_isTrigger; }
    void SetIsTrigger(bool trigger);
    Vector2 offset() const { return m_offset; }
    void SetOffset(Vector2 offset);
    const PhysicsMaterial2D& sharedMaterial() const { return m_material; }
    void SetSharedMaterial(const PhysicsMaterial2D& material);
    Rigidbody2D* attachedRigidbody() const { return m_rigidbody.get(); }
    // World-space bounds (a zero box at the transform while the collider is out of the simulation).
    Bounds bounds() const;
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;

    // A mark that receivers on other colliders may ask for (CollisionReceiver2D::FlaggedContactTags);
    // kept while the collider is rebuilt.
    void SetContactFlag(bool flagged);
    bool contactFlag() const { return m_contactFlag; }

    // Whether a circle of `radius` moved from `from` to `to` (world space) touches this collider where its
    // transform stands now: the fraction of the way at the first touch (0 when it starts touching), or
    // nothing. Out of the simulation (disabled, not built) it touches nothing.
    std::optional<float> Sweep(Vector2 from, Vector2 to, float radius) const;

    void Refresh();
    bool IsInSimulation() const { return Live(); }
    PhysicsShapeId shapeId() const { return m_shape; }

    void Fields(FieldVisitor& v) override;

protected:
    // Adds the shape to `body`; `offset` is this collider's centre in body space, `scale` the world scale.
    virtual PhysicsShapeId BuildShape(PhysicsWorld& world, PhysicsBodyId body, Vector2 offset, Vector2 scale,
                                      float angle) = 0;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    // A template list of points ([[x, y], ...]).
    static bool ReadPoints(const nlohmann::json& value, TemplateReader& reader, std::vector<Vector2>& out);

private:
    friend class Physics2D;
    friend class Rigidbody2D;
    struct Receiver {
        Handle<Component> component;
        CollisionReceiver2D* receiver;
    };
    void Bind();
    void Unbind();
    void SyncStaticFromTransform();
    bool Live() const;
    const std::vector<Receiver>& Receivers();
    // Marks the shape as heard or not, its tag, and whose solid contacts its receivers want.
    void UpdateListening();

    bool m_isTrigger = false;
    bool m_contactFlag = false;
    Vector2 m_offset;
    PhysicsMaterial2D m_material;
    Handle<Rigidbody2D> m_rigidbody;
    PhysicsShapeId m_shape;
    PhysicsBodyId m_ownBody;  // static body of a collider without a rigidbody
    Vector2 m_syncedPosition;
    float m_syncedAngle = 0.0f;
    Vector3 m_syncedLocal;
    float m_syncedLocalAngle = 0.0f;
    const Transform* m_syncedParent = nullptr;
    float m_parentX = 0.0f, m_parentY = 0.0f, m_parentAngle = 0.0f;
    int m_registry = -1;
    int m_epoch = 0;
    long long m_boundAtStep = -1;  // the physics step count when the static body was made
    std::vector<Receiver> m_receivers;
    std::size_t m_receiverComponents = static_cast<std::size_t>(-1);
    GameObject* m_receiverObject = nullptr;
};

}  // namespace plat
