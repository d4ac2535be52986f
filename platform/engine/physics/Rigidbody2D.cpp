/*
 * Keeps a body in the physics world in step with its object's transform. OnEnable makes the body
 * and binds the colliders under it; OnDisable, OnDestroy and the destructor all go through
 * DestroyBody. Settings live in the members and are pushed to the world, while the velocities live
 * in the world as long as the body does. Poses travel both ways: SyncFromTransform turns a changed
 * transform into a teleport, and SyncToTransform writes a moved body's pose back. Both compare
 * against the m_synced values, so code that moves body and transform together must refresh those
 * too.
 */
#include "platform/engine/physics/Rigidbody2D.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/engine/FieldVisitor.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TemplateReader.h"
#include "platform/engine/Transform.h"
#include "platform/engine/physics/Collider2D.h"
#include "platform/engine/physics/Physics2D.h"

namespace plat {

PLAT_REGISTER_COMPONENT(Rigidbody2D);

namespace {

BodyType ToWorld(RigidbodyType2D t) {
    switch (t) {
        case RigidbodyType2D::Dynamic:
            return BodyType::Dynamic;
        case RigidbodyType2D::Kinematic:
            return BodyType::Kinematic;
        case RigidbodyType2D::Static:
            return BodyType::Static;
    }
    // Reached only by a value outside the enumerators, which is treated as Dynamic.
    return BodyType::Dynamic;
}

}  // namespace

Rigidbody2D::~Rigidbody2D() {
    DestroyBody();
}

// A valid handle alone is not enough: it counts only while the epoch stored by CreateBody is still
// the current one, so a handle from an earlier epoch is never passed to the present world.
bool Rigidbody2D::Live() const {
    return m_body.valid() && m_epoch == Physics2D::Epoch() && Physics2D::Alive();
}

void Rigidbody2D::OnEnable() {
    CreateBody();
}

void Rigidbody2D::OnDisable() {
    DestroyBody();
    // Colliders that stay enabled on an active object stand on their own (static) until the body returns.
    if (gameObject() && gameObject()->activeInHierarchy()) {
        for (Collider2D* c : gameObject()->GetComponentsInChildren<Collider2D>(false)) {
            if (c->isActiveAndEnabled() && !c->IsInSimulation()) c->Bind();
        }
    }
}

void Rigidbody2D::OnDestroy() {
    DestroyBody();
}

void Rigidbody2D::CreateBody() {
    if (Live()) return;
    PhysicsWorld& world = Physics2D::World();
    m_epoch = Physics2D::Epoch();
    Vector3 p = transform()->position();
    float angle = transform()->rotationZ();
    m_body = world.CreateBody(ToWorld(m_type), {p.x, p.y}, angle, this);
    // Marks the starting pose as agreed, so the next SyncFromTransform does not take it for a
    // teleport.
    RecordSync({p.x, p.y}, angle);
    ApplySettings();
    // At rest unless a velocity was set while the body was out of the simulation.
    world.SetVelocity(m_body, m_velocity);
    world.SetAngularVelocity(m_body, m_angularVelocity);
    // The world holds the velocities from here on. A velocity of (3, 0) set while disabled is
    // handed over once; with the held copy cleared, a later disable and enable brings the body
    // back at rest.
    m_velocity = {};
    m_angularVelocity = 0.0f;
    Physics2D::RegisterBody(this);
    for (Collider2D* c : gameObject()->GetComponentsInChildren<Collider2D>(false)) {
        if (!c->isActiveAndEnabled()) continue;
        // A collider under a nested body belongs to that nearer body and is left to it.
        if (c->GetComponentInParent<Rigidbody2D>() != this) continue;
        c->Bind();
    }
}

void Rigidbody2D::DestroyBody() {
    // Repeated calls end here, such as the destructor's after OnDestroy.
    if (!m_body.valid()) return;
    if (Live()) {
        // Walks a copy, so the loop stays valid even if Unbind takes the collider out of
        // m_colliders. The colliders let go while the body still exists.
        std::vector<Collider2D*> attached = m_colliders;
        for (Collider2D* c : attached) c->Unbind();
        Physics2D::World().DestroyBody(m_body);
        Physics2D::UnregisterBody(this);
    }
    // Also runs for a handle from an earlier epoch: the world is not touched then, but the members
    // still return to the state CreateBody starts from.
    m_colliders.clear();
    m_body = {};
    m_registry = -1;
    m_velocity = {};
    m_angularVelocity = 0.0f;
}

// Without a live body this does nothing and the values wait in the members; CreateBody calls it
// once the body exists, so settings may be changed at any time.
void Rigidbody2D::ApplySettings() {
    if (!Live()) return;
    PhysicsWorld& world = Physics2D::World();
    world.SetBodyType(m_body, ToWorld(m_type));
    world.SetMass(m_body, m_mass);
    world.SetGravityScale(m_body, m_gravityScale);
    world.SetDamping(m_body, m_drag, m_angularDrag);
    world.SetFixedRotation(m_body, m_freezeRotation);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    m_type = type;
    ApplySettings();
}

Vector2 Rigidbody2D::velocity() const {
    return Live() ? Physics2D::World().GetVelocity(m_body) : m_velocity;
}

void Rigidbody2D::SetVelocity(Vector2 v) {
    if (Live()) {
        Physics2D::World().SetVelocity(m_body, v);
    } else {
        m_velocity = v;
    }
}

float Rigidbody2D::angularVelocity() const {
    return Live() ? Physics2D::World().GetAngularVelocity(m_body) : m_angularVelocity;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    if (Live()) {
        Physics2D::World().SetAngularVelocity(m_body, degreesPerSecond);
    } else {
        m_angularVelocity = degreesPerSecond;
    }
}

void Rigidbody2D::SetMass(float mass) {
    // Written as a negated test so that NaN is refused along with zero and negative masses; the
    // old mass stays.
    if (!(mass > 0.0f)) return;
    m_mass = mass;
    ApplySettings();
}

void Rigidbody2D::SetGravityScale(float scale) {
    m_gravityScale = scale;
    if (Live()) Physics2D::World().SetGravityScale(m_body, scale);
}

void Rigidbody2D::SetDrag(float linear) {
    m_drag = std::max(0.0f, linear);
    // Damping is set as a pair, so the unchanged angular value has to be sent along.
    if (Live()) Physics2D::World().SetDamping(m_body, m_drag, m_angularDrag);
}

void Rigidbody2D::SetAngularDrag(float angular) {
    m_angularDrag = std::max(0.0f, angular);
    if (Live()) Physics2D::World().SetDamping(m_body, m_drag, m_angularDrag);
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
    m_freezeRotation = freeze;
    if (Live()) Physics2D::World().SetFixedRotation(m_body, freeze);
}

Vector2 Rigidbody2D::position() const {
    if (Live()) return Physics2D::World().GetPosition(m_body);
    Vector3 p = transform()->position();
    return {p.x, p.y};
}

void Rigidbody2D::SetPosition(Vector2 p) {
    Vector3 now = transform()->position();
    transform()->SetPosition({p.x, p.y, now.z});
    if (!Live()) return;
    // Reads the position back so that body, transform and synced values all hold what the
    // transform reports, not what was asked for.
    Vector3 written = transform()->position();
    Physics2D::World().SetPosition(m_body, {written.x, written.y});
    RecordSync({written.x, written.y}, m_syncedAngle);
}

float Rigidbody2D::rotation() const {
    return Live() ? Physics2D::World().GetAngle(m_body) : transform()->rotationZ();
}

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
    // Forces are not kept for later: without a live body the call is dropped, unlike a velocity,
    // which is held.
    if (!Live()) return;
    if (mode == ForceMode2D::Impulse) {
        Physics2D::World().AddImpulse(m_body, force);
    } else {
        Physics2D::World().AddForce(m_body, force);
    }
}

bool Rigidbody2D::IsSleeping() const {
    return Live() && Physics2D::World().IsSleeping(m_body);
}

void Rigidbody2D::WakeUp() {
    if (Live()) Physics2D::World().WakeUp(m_body);
}

// Stores the agreed world pose together with the local values and parent pose behind it, the same
// set that SyncFromTransform tests. Call it after the transform has its final values, since it
// reads them from there.
void Rigidbody2D::RecordSync(Vector2 world, float angle) {
    Transform* t = transform();
    const Physics2D::Frame& f = Physics2D::FrameOf(t->parent());
    m_syncedPosition = world;
    m_syncedAngle = angle;
    m_syncedLocal = t->localPosition();
    m_syncedLocalAngle = t->localRotationZ();
    m_syncedParent = f.parent;
    m_parentX = f.world.tx;
    m_parentY = f.world.ty;
    m_parentAngle = f.angle;
}

void Rigidbody2D::SyncFromTransform() {
    if (!Live()) return;
    Transform* t = transform();
    const Physics2D::Frame& f = Physics2D::FrameOf(t->parent());
    Vector3 local = t->localPosition();
    float localAngle = t->localRotationZ();
    // Cheap test on local values and the parent's pose: no trigonometry for a body nobody moved.
    if (local == m_syncedLocal && localAngle == m_syncedLocalAngle && f.parent == m_syncedParent &&
        f.world.tx == m_parentX && f.world.ty == m_parentY && f.angle == m_parentAngle) {
        return;
    }
    // A moved parent counts as well as a moved object: with local (2, 0) under an unrotated,
    // unscaled parent going from (10, 0) to (15, 0), the local values are unchanged but the body
    // teleports from (12, 0) to (17, 0).
    Vector2 world = f.world.MultiplyPoint({local.x, local.y});
    float angle = f.angle + localAngle;
    PhysicsWorld& w = Physics2D::World();
    // Only the part that differs is written. Reparenting that keeps the world pose sends nothing,
    // yet the stored values below are still refreshed so that the cheap test succeeds next time.
    if (world != m_syncedPosition) w.SetPosition(m_body, world);
    if (angle != m_syncedAngle) w.SetAngle(m_body, angle);
    m_syncedPosition = world;
    m_syncedAngle = angle;
    m_syncedLocal = local;
    m_syncedLocalAngle = localAngle;
    m_syncedParent = f.parent;
    m_parentX = f.world.tx;
    m_parentY = f.world.ty;
    m_parentAngle = f.angle;
}

void Rigidbody2D::SyncToTransform(const PhysicsWorld::Motion& motion, Transform& t, const Transform* parent) {
    // Only the step calls this, for registered bodies of the current space: no liveness test.
    if (m_type == RigidbodyType2D::Static) return;
    const Vector2 p = motion.position;
    // With rotation frozen the angle counts as unchanged, so the simulation never writes the
    // transform's rotation.
    const float angle = m_freezeRotation ? m_syncedAngle : motion.angle;
    if (p == m_syncedPosition && angle == m_syncedAngle) return;
    const Physics2D::Frame& f = Physics2D::FrameOf(parent);
    if (p != m_syncedPosition) {
        Vector2 local = f.inverse.MultiplyPoint(p);
        // The simulation has no z, so the last synced local z is kept.
        m_syncedLocal = {local.x, local.y, m_syncedLocal.z};
        t.SetLocalPosition(m_syncedLocal);
        m_syncedPosition = p;
    }
    if (angle != m_syncedAngle) {
        // World angle back to local, the reverse of SyncFromTransform: a body at 120 degrees under
        // a parent at 90 gets a local 30.
        t.SetLocalRotationZ(angle - f.angle);
        // Reads the angle back because SyncFromTransform compares for exact equality with what the
        // transform returns; a value stored in another form would look like a teleport.
        m_syncedLocalAngle = t.localRotationZ();
        m_syncedAngle = angle;
    }
    // The cached frame is now that of t's parent, which moving t leaves as it was: only the frames of
    // t's own descendants changed, and a later body under t asks for its own parent's frame.
}

void Rigidbody2D::Fields(FieldVisitor& v) {
    v.Enum("bodyType", m_type,
           {{"Dynamic", RigidbodyType2D::Dynamic},
            {"Kinematic", RigidbodyType2D::Kinematic},
            {"Static", RigidbodyType2D::Static}});
    v.Field("mass", m_mass);
    v.Field("gravityScale", m_gravityScale);
    v.Field("drag", m_drag);
    // A second key for the same member as "drag".
    v.Field("linearDrag", m_drag);
    v.Field("angularDrag", m_angularDrag);
    v.Field("freezeRotation", m_freezeRotation);
    Component::Fields(v);
}

}  // namespace plat
