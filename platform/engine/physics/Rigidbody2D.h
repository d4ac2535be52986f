#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/physics/PhysicsWorld.h"

namespace plat {

class Collider2D;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
enum class ForceMode2D { Force, Impulse };

// A body of the 2D physics. The colliders on its object and its children move with it. Setting the
// object's transform teleports the body at the next fixed step. Disabling the component or deactivating
// the object takes the body out of the simulation; when it comes back (a pooled object shown again) it
// starts at rest at its transform, with the velocities zeroed.
class Rigidbody2D : public Component {
    PLAT_COMPONENT("Rigidbody2D")
public:
    ~Rigidbody2D() override;

    RigidbodyType2D bodyType() const { return m_type; }
    void SetBodyType(RigidbodyType2D type);
    bool isKinematic() const { return m_type == RigidbodyType2D::Kinematic; }

    Vector2 velocity() const;
    void SetVelocity(Vector2 v);
    float angularVelocity() const;  // degrees per second
    void SetAngularVelocity(float degreesPerSecond);
    float mass() const { return m_mass; }
    void SetMass(float mass);
    float gravityScale() const { return m_gravityScale; }
    void SetGravityScale(float scale);
    float drag() const { return m_drag; }
    void SetDrag(float linear);
    float angularDrag() const { return m_angularDrag; }
    void SetAngularDrag(float angular);
    bool freezeRotation() const { return m_freezeRotation; }
    void SetFreezeRotation(bool freeze);

    Vector2 position() const;
    // Teleports the body and its transform now.
    void SetPosition(Vector2 p);
    float rotation() const;
    void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
    bool IsSleeping() const;
    void WakeUp();

    bool HasBody() const { return m_body.valid(); }
    PhysicsBodyId bodyId() const { return m_body; }

    void Fields(FieldVisitor& v) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class Physics2D;
    friend class Collider2D;
    void CreateBody();
    void DestroyBody();
    void ApplySettings();
    void SyncFromTransform();
    // The body's new pose into its transform `t` (this body's own, as the step's sync list holds it,
    // with its parent `parent`).
    void SyncToTransform(const PhysicsWorld::Motion& motion, Transform& t, const Transform* parent);
    void RecordSync(Vector2 world, float angle);
    bool Live() const;

    RigidbodyType2D m_type = RigidbodyType2D::Dynamic;
    float m_mass = 1.0f;
    float m_gravityScale = 1.0f;
    float m_drag = 0.0f;
    float m_angularDrag = 0.05f;
    bool m_freezeRotation = false;
    Vector2 m_velocity;  // kept while there is no body
    float m_angularVelocity = 0.0f;
    PhysicsBodyId m_body;
    // What body and transform agreed on at the last sync: the body's world pose, the transform's local
    // values and its parent's world pose. A difference on the transform side is a teleport.
    Vector2 m_syncedPosition;
    float m_syncedAngle = 0.0f;
    Vector3 m_syncedLocal;
    float m_syncedLocalAngle = 0.0f;
    const Transform* m_syncedParent = nullptr;
    float m_parentX = 0.0f, m_parentY = 0.0f, m_parentAngle = 0.0f;
    int m_epoch = 0;
    int m_registry = -1;  // slot in the stepping list
    std::vector<Collider2D*> m_colliders;
};

}  // namespace plat
