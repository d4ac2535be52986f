#include "platform/engine/physics/Collider2D.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/core/FastCast.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TemplateReader.h"
#include "platform/engine/Transform.h"
#include "platform/engine/physics/CollisionReceiver2D.h"
#include "platform/engine/physics/Physics2D.h"
#include "platform/engine/physics/Rigidbody2D.h"

namespace plat {

namespace {

constexpr float DegToRad = 3.14159265358979f / 180.0f;

Vector2 Rotate(Vector2 v, float degrees) {
    float r = degrees * DegToRad;
    float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

}  // namespace

Collider2D::~Collider2D() {
    Unbind();
}

bool Collider2D::Live() const {
    return m_shape.valid() && m_epoch == Physics2D::Epoch() && Physics2D::Alive();
}

void Collider2D::OnEnable() {
    // Its rigidbody may have bound it already (the body binds its colliders when it is created).
    if (!Live()) Bind();
}

void Collider2D::OnDisable() {
    Unbind();
}

void Collider2D::OnDestroy() {
    Unbind();
}

void Collider2D::Bind() {
    Unbind();
    if (!isActiveAndEnabled()) return;
    Rigidbody2D* rb = GetComponentInParent<Rigidbody2D>();
    if (rb && !rb->isActiveAndEnabled()) rb = nullptr;
    // The body binds its colliders when it is created; until then this collider waits for it.
    if (rb && !rb->Live()) return;
    PhysicsWorld& world = Physics2D::World();
    m_epoch = Physics2D::Epoch();
    Transform* t = transform();
    Vector3 p = t->position();
    Vector3 ls = t->lossyScale();
    Vector2 scale{std::fabs(ls.x), std::fabs(ls.y)};
    float angle = t->rotationZ();
    PhysicsBodyId body;
    Vector2 offset;
    float relAngle = 0.0f;
    if (rb) {
        body = rb->bodyId();
        // Placed from the body's object, not from the body: an object moved since the last step has not
        // taken its body along yet (the next step does), and the collider belongs where the object is.
        const Transform* bt = rb->transform();
        const Vector3 bp = bt->position();
        const Vector2 bodyPos{bp.x, bp.y};
        float bodyAngle = bt->rotationZ();
        relAngle = angle - bodyAngle;
        Vector2 local = Rotate(Vector2{p.x, p.y} - bodyPos, -bodyAngle);
        offset = local + Rotate(Vector2::Scale(m_offset, scale), relAngle);
    } else {
        m_ownBody = world.CreateBody(BodyType::Static, {p.x, p.y}, angle, nullptr);
        m_boundAtStep = Physics2D::StepCount();
        m_syncedPosition = {p.x, p.y};
        m_syncedAngle = angle;
        body = m_ownBody;
        offset = Vector2::Scale(m_offset, scale);
    }
    m_shape = BuildShape(world, body, offset, scale, relAngle);
    if (!m_shape.valid()) {
        if (m_ownBody.valid()) world.DestroyBody(m_ownBody);
        m_ownBody = {};
        return;
    }
    world.SetTrigger(m_shape, m_isTrigger);
    world.SetMaterial(m_shape, m_material.friction, m_material.bounciness);
    world.SetLayer(m_shape, std::clamp(gameObject()->layer(), 0, PhysicsWorld::LayerCount - 1));
    if (rb) {
        m_rigidbody = rb;
        rb->m_colliders.push_back(this);
    } else {
        Physics2D::RegisterStatic(this);
    }
    // A wall among thousands of balls costs no event per touch unless someone listens on either side;
    // a receiver added later marks it again (Physics2D::ReceiverAdded).
    UpdateListening();
}

void Collider2D::UpdateListening() {
    if (!m_shape.valid()) return;
    const std::vector<Receiver>& receivers = Receivers();
    bool filtered = !receivers.empty();
    std::uint64_t heard = 0, flagged = 0;
    const bool hearsTriggers = std::any_of(receivers.begin(), receivers.end(),
                                           [](const Receiver& r) { return r.receiver->HearsTriggers(); });
    for (const Receiver& r : receivers) {
        const std::vector<std::string>* tags = r.receiver->SolidContactTags();
        if (!tags) {
            filtered = false;
            break;
        }
        for (const std::string& tag : *tags) heard |= Physics2D::TagBit(tag);
        if (const std::vector<std::string>* onFlag = r.receiver->FlaggedContactTags()) {
            for (const std::string& tag : *onFlag) flagged |= Physics2D::TagBit(tag);
        }
    }
    PhysicsWorld& world = Physics2D::World();
    world.SetTagBit(m_shape, Physics2D::TagBit(gameObject()->tag()));
    world.SetFlag(m_shape, m_contactFlag);
    world.SetListening(m_shape, !receivers.empty());
    world.SetHearsTriggers(m_shape, hearsTriggers);
    // What one receiver hears always, a flag need not open.
    world.SetSolidFilter(m_shape, filtered, heard, flagged & ~heard);
}

void Collider2D::Unbind() {
    if (!Physics2D::Alive()) return;
    bool current = m_epoch == Physics2D::Epoch();
    if (current && m_shape.valid()) Physics2D::World().RemoveShape(m_shape);
    m_shape = {};
    if (Rigidbody2D* rb = m_rigidbody.get()) std::erase(rb->m_colliders, this);
    m_rigidbody.Reset();
    if (m_ownBody.valid()) {
        if (current) Physics2D::World().DestroyBody(m_ownBody);
        Physics2D::UnregisterStatic(this);
        m_ownBody = {};
    }
    m_registry = -1;
}

void Collider2D::Refresh() {
    if (isActiveAndEnabled()) {
        Bind();
    } else {
        Unbind();
    }
}

void Collider2D::SyncStaticFromTransform() {
    if (!m_ownBody.valid() || m_epoch != Physics2D::Epoch()) return;
    Transform* t = transform();
    const Physics2D::Frame& f = Physics2D::FrameOf(t->parent());
    Vector3 local = t->localPosition();
    float localAngle = t->localRotationZ();
    // Most static colliders never move: compare local values and the parent's pose, no trigonometry.
    if (local == m_syncedLocal && localAngle == m_syncedLocalAngle && f.parent == m_syncedParent &&
        f.world.tx == m_parentX && f.world.ty == m_parentY && f.angle == m_parentAngle) {
        return;
    }
    m_syncedLocal = local;
    m_syncedLocalAngle = localAngle;
    m_syncedParent = f.parent;
    m_parentX = f.world.tx;
    m_parentY = f.world.ty;
    m_parentAngle = f.angle;
    Vector2 p2 = f.world.MultiplyPoint({local.x, local.y});
    float angle = f.angle + localAngle;
    if (p2 == m_syncedPosition && angle == m_syncedAngle) return;
    PhysicsWorld& world = Physics2D::World();
    // A static collider that moves becomes kinematic: only moving bodies meet (and wake) sleeping ones.
    // Placed before its first step (a board set up, moved into its slot or mirrored) it is still where the
    // simulation first meets it: it stays static, out of the per-step index, and bodies at rest on it can
    // sleep.
    if (world.GetBodyType(m_ownBody) == BodyType::Static && Physics2D::StepCount() != m_boundAtStep)
        world.SetBodyType(m_ownBody, BodyType::Kinematic);
    if (p2 != m_syncedPosition) {
        world.SetPosition(m_ownBody, p2);
        m_syncedPosition = p2;
    }
    if (angle != m_syncedAngle) {
        world.SetAngle(m_ownBody, angle);
        m_syncedAngle = angle;
    }
}

std::optional<float> Collider2D::Sweep(Vector2 from, Vector2 to, float radius) const {
    if (!Live()) return std::nullopt;
    PhysicsWorld& world = Physics2D::World();
    // The shape stands where the last step put its body; a body moved through its transform since then is
    // met by moving the path back by as much.
    Vector2 shift;
    if (Rigidbody2D* rb = m_rigidbody.get()) {
        const Vector3 p = rb->transform()->position();
        shift = Vector2{p.x, p.y} - world.GetPosition(rb->bodyId());
    } else if (m_ownBody.valid()) {
        const Vector3 p = transform()->position();
        shift = Vector2{p.x, p.y} - world.GetPosition(m_ownBody);
    }
    return world.SweepShape(m_shape, from - shift, to - shift, radius);
}

void Collider2D::SetContactFlag(bool flagged) {
    m_contactFlag = flagged;
    if (Live()) Physics2D::World().SetFlag(m_shape, flagged);
}

void Collider2D::SetIsTrigger(bool trigger) {
    m_isTrigger = trigger;
    if (Live()) Physics2D::World().SetTrigger(m_shape, trigger);
}

void Collider2D::SetOffset(Vector2 offset) {
    m_offset = offset;
    if (Live()) Refresh();
}

void Collider2D::SetSharedMaterial(const PhysicsMaterial2D& material) {
    m_material = material;
    if (Live()) Physics2D::World().SetMaterial(m_shape, material.friction, material.bounciness);
}

Bounds Collider2D::bounds() const {
    Bounds b;
    if (!Live()) {
        b.center = transform() ? transform()->position() : Vector3{};
        return b;
    }
    auto [lo, hi] = Physics2D::World().ShapeBounds(m_shape);
    b.SetMinMax({lo.x, lo.y, 0.0f}, {hi.x, hi.y, 0.0f});
    return b;
}

const std::string& Collider2D::tag() const {
    return gameObject()->tag();
}

bool Collider2D::CompareTag(std::string_view tag) const {
    return gameObject()->CompareTag(tag);
}

const std::vector<Collider2D::Receiver>& Collider2D::Receivers() {
    GameObject* own = gameObject();
    GameObject* bodyObject = m_rigidbody ? m_rigidbody->gameObject() : nullptr;
    if (bodyObject == own) bodyObject = nullptr;
    std::size_t count = own->components().size() + (bodyObject ? bodyObject->components().size() : 0);
    if (count == m_receiverComponents && bodyObject == m_receiverObject) return m_receivers;
    m_receivers.clear();
    for (GameObject* o : {own, bodyObject}) {
        if (!o) continue;
        for (const auto& c : o->components()) {
            if (auto* r = FastCast<CollisionReceiver2D>(c.get())) m_receivers.push_back({c.get(), r});
        }
    }
    m_receiverComponents = count;
    m_receiverObject = bodyObject;
    return m_receivers;
}

void Collider2D::Fields(FieldVisitor& v) {
    v.Field("isTrigger", m_isTrigger);
    v.Field("offset", m_offset);
    v.Field("friction", m_material.friction);
    v.Field("bounciness", m_material.bounciness);
    Component::Fields(v);
}

}  // namespace plat
