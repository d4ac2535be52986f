/*
 * Runs one Chipmunk space whose bodies and shapes are reached through ids made of a slot index and
 * a generation, so an id kept too long resolves to nothing instead of to the slot's next owner.
 * The shape builders all end in AddParts, which fills the record, puts the parts in the space and
 * shares out the body's mass. Step lets the library run; its Begin and Separate callbacks append
 * to m_events, and the partings are then sorted into a repeatable order. Creating, removing or
 * moving things while a step is under way throws, so callers act on the events after Step returns.
 */
#include "platform/engine/physics/PhysicsWorld.h"

#include <chipmunk/chipmunk.h>
#include <chipmunk/chipmunk_structs.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <tuple>

#include "platform/core/FrameworkException.h"
#include "platform/core/Log.h"

namespace plat {

namespace {

// Angles are degrees in this class's interface and radians in the library; every crossing
// multiplies or divides by this.
constexpr double DegToRad = 3.14159265358979323846 / 180.0;

cpVect V(Vector2 v) {
    return cpv(v.x, v.y);
}
Vector2 F(cpVect v) {
    return {static_cast<float>(v.x), static_cast<float>(v.y)};
}

// Shape user data: the slot index plus one, so that 0 means "not ours".
void* PackIndex(std::uint32_t index) {
    return reinterpret_cast<void*>(static_cast<std::uintptr_t>(index) + 1);
}
// Undoes PackIndex. A null pointer would come out as UINT32_MAX, so the contact and query
// callbacks test for null before they unpack.
std::uint32_t UnpackIndex(void* data) {
    return static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(data) - 1);
}

cpBodyType ToCp(BodyType type) {
    switch (type) {
        case BodyType::Dynamic:
            return CP_BODY_TYPE_DYNAMIC;
        case BodyType::Kinematic:
            return CP_BODY_TYPE_KINEMATIC;
        case BodyType::Static:
            return CP_BODY_TYPE_STATIC;
    }
    return CP_BODY_TYPE_DYNAMIC;
}

bool ValidLayer(int layer) {
    return layer >= 0 && layer < PhysicsWorld::LayerCount;
}

}  // namespace

// Storage for bodies and circle shapes, addressed by slot. The library keeps raw pointers to them,
// so they must not move: the outer vector may grow, but each chunk of 256 stays where it was
// allocated. Chunks are released only with the world, after the destructor body has freed the
// space.
struct PhysicsWorld::Pools {
    static constexpr std::size_t Chunk = 256;
    std::vector<std::unique_ptr<cpBody[]>> bodies;
    std::vector<std::unique_ptr<cpCircleShape[]>> circles;
    template <class T>
    static T* At(std::vector<std::unique_ptr<T[]>>& chunks, std::size_t index) {
        while (chunks.size() <= index / Chunk) chunks.push_back(std::make_unique<T[]>(Chunk));
        // Index 300 falls in chunk 1 at place 44; the loop above has added any chunk still lacking
        // up to that one.
        return &chunks[index / Chunk][index % Chunk];
    }
};

PhysicsWorld::PhysicsWorld() : PhysicsWorld(Settings{}) {}

PhysicsWorld::PhysicsWorld(const Settings& settings) : m_pools(std::make_unique<Pools>()) {
    // At the start every layer meets every layer; SetLayerCollision clears bits from here.
    m_matrix.fill(0xFFFFFFFFu);
    m_reportCollisionExits = settings.reportCollisionExits;
    m_space = NewSpace();
    // VelocityFunc gets only a body from the library and finds its way back to this world through
    // the space's user data.
    cpSpaceSetUserData(m_space, this);
    cpSpaceSetGravity(m_space, V(settings.gravity));
    cpSpaceSetIterations(m_space, std::max(1, settings.iterations));
    cpSpaceSetCollisionSlop(m_space, settings.collisionSlop);
    // Without a threshold the library's default applies, under which bodies never fall asleep.
    if (settings.sleepTimeThreshold > 0.0f)
        cpSpaceSetSleepTimeThreshold(m_space, settings.sleepTimeThreshold);
    if (settings.spatialHash) {
        m_hashCellSize = std::max(0.01f, settings.hashCellSize);
        m_crowdCells = std::max(16, settings.hashCellCount);
        m_crowdStatics = settings.crowdStaticShapes;
        // A nonzero cell count also tells FitBroadPhase that the hash is in use, so it is set
        // before that call. The table starts at the full crowd size and is then fitted to the
        // shapes present.
        m_hashCells = m_crowdCells;
        cpSpaceUseSpatialHash(m_space, m_hashCellSize, m_crowdCells);
        FitBroadPhase();
    }
    // One handler serves every pair, as no shape is given a collision type of its own. Only the
    // start and the end of a contact are hooked; the solving stays the library's.
    cpCollisionHandler* handler = cpSpaceAddDefaultCollisionHandler(m_space);
    handler->beginFunc = &PhysicsWorld::Begin;
    handler->separateFunc = &PhysicsWorld::Separate;
    handler->userData = this;
    m_events.reserve(1024);
}

// A debug build of the library prints a banner to stdout when the first space is created. For that
// one call stdout is pointed at stderr, so the banner does not mix with the program's own output.
// If the descriptor cannot be duplicated, the space is still made, without the detour.
cpSpace* PhysicsWorld::NewSpace() {
    static bool bannerShown = false;
    if (bannerShown) return cpSpaceNew();
    bannerShown = true;
    // Text already buffered must leave through the real stdout before the descriptor is switched.
    std::fflush(stdout);
    int saved = dup(STDOUT_FILENO);
    if (saved >= 0) dup2(STDERR_FILENO, STDOUT_FILENO);
    cpSpace* space = cpSpaceNew();
    // The banner may still sit in the buffer; unless it is flushed here, it would come out on
    // stdout after the descriptor is restored.
    std::fflush(stdout);
    if (saved >= 0) {
        dup2(saved, STDOUT_FILENO);
        close(saved);
    }
    return space;
}

// Bodies are destroyed while the space still exists, because each has to be removed from it, and
// their shapes go with them. The silent flag keeps the partings this causes out of m_events. Free
// slots have a null body and are skipped.
PhysicsWorld::~PhysicsWorld() {
    m_silent = true;
    for (std::uint32_t i = 0; i < m_bodies.size(); ++i) {
        if (m_bodies[i].body) DestroyBody(PhysicsBodyId{i, m_bodies[i].generation});
    }
    cpSpaceFree(m_space);
}

void PhysicsWorld::CheckUnlocked(const char* what) const {
    // Changing the space inside its own step is what the library aborts on; callers deliver after the step.
    if (m_stepping) throw FrameworkException(std::string("PhysicsWorld: ") + what + " during a step");
}

// Resolves an id, or gives null when the slot does not exist, is empty or has been reused.
// DestroyBody raises the generation, so an id {3, g} no longer matches once slot 3 stands at g +
// 1. Most public methods rely on this and quietly do nothing for a stale id.
cpBody* PhysicsWorld::Body(PhysicsBodyId id) const {
    if (id.index >= m_bodies.size()) return nullptr;
    const BodyRec& rec = m_bodies[id.index];
    return rec.generation == id.generation ? rec.body : nullptr;
}

// The pointer leads into m_shapes, so it is good only until AddParts grows that vector.
PhysicsWorld::ShapeRec* PhysicsWorld::Shape(PhysicsShapeId id) {
    if (id.index >= m_shapes.size()) return nullptr;
    ShapeRec& rec = m_shapes[id.index];
    return (rec.live && rec.generation == id.generation) ? &rec : nullptr;
}

const PhysicsWorld::ShapeRec* PhysicsWorld::Shape(PhysicsShapeId id) const {
    return const_cast<PhysicsWorld*>(this)->Shape(id);
}

// Takes the most recently freed slot, or appends one, and builds the body in the pool at the same
// index. The returned id carries the slot's current generation, which was raised when its last
// owner went.
PhysicsBodyId PhysicsWorld::CreateBody(BodyType type, Vector2 position, float angleDegrees, void* user) {
    CheckUnlocked("CreateBody");
    std::uint32_t index;
    if (!m_freeBodies.empty()) {
        index = m_freeBodies.back();
        m_freeBodies.pop_back();
    } else {
        index = static_cast<std::uint32_t>(m_bodies.size());
        m_bodies.emplace_back();
    }
    BodyRec& rec = m_bodies[index];
    cpBody* body = Pools::At(m_pools->bodies, index);
    *body = cpBody{};  // the library initialises bodies from zeroed memory (a reused slot is not)
    switch (type) {
        case BodyType::Dynamic:
            // Mass and moment of 1 hold only until the first shape is attached or a mass is set;
            // RedistributeMass then replaces them.
            cpBodyInit(body, 1.0, 1.0);
            break;
        case BodyType::Kinematic:
            // Zero is accepted by the initialiser, and setting the type afterwards makes mass and
            // moment infinite.
            cpBodyInit(body, 0.0, 0.0);
            cpBodySetType(body, CP_BODY_TYPE_KINEMATIC);
            break;
        case BodyType::Static:
            cpBodyInit(body, 0.0, 0.0);
            cpBodySetType(body, CP_BODY_TYPE_STATIC);
            break;
    }
    cpBodySetPosition(body, V(position));
    cpBodySetAngle(body, angleDegrees * DegToRad);
    cpBodySetUserData(body, PackIndex(index));
    cpSpaceAddBody(m_space, body);
    rec.body = body;
    rec.user = user;
    // A reused record still holds the tuning of the body that had the slot before, so every field
    // is set again.
    rec.gravityScale = 1.0f;
    rec.linearDamping = 0.0f;
    rec.angularDamping = 0.0f;
    rec.mass = 1.0f;
    rec.fixedRotation = false;
    rec.shapes.clear();
    ++m_liveBodies;
    return PhysicsBodyId{index, rec.generation};
}

// Removes the body with all its shapes and frees the slot. A stale id returns before the lock
// check, so destroying twice is harmless even during a step.
void PhysicsWorld::DestroyBody(PhysicsBodyId id) {
    cpBody* body = Body(id);
    if (!body) return;
    CheckUnlocked("DestroyBody");
    BodyRec& rec = m_bodies[id.index];
    // A copy, because RemoveShape erases from rec.shapes while this loop runs.
    std::vector<std::uint32_t> shapes = rec.shapes;
    for (std::uint32_t s : shapes) RemoveShape(PhysicsShapeId{s, m_shapes[s].generation});
    if (cpBodyGetType(body) == CP_BODY_TYPE_DYNAMIC) cpBodyActivate(body);
    cpSpaceRemoveBody(m_space, body);
    cpBodyDestroy(body);
    rec.body = nullptr;
    rec.user = nullptr;
    // From here on, ids handed out for this body are stale. The slot goes on the free list only
    // after the generation has changed, so its next owner gets a different id.
    ++rec.generation;
    m_freeBodies.push_back(id.index);
    --m_liveBodies;
}

void* PhysicsWorld::BodyUser(PhysicsBodyId id) const {
    return Body(id) ? m_bodies[id.index].user : nullptr;
}

// A stale id reads as Static, the type that does not move.
BodyType PhysicsWorld::GetBodyType(PhysicsBodyId id) const {
    cpBody* body = Body(id);
    if (!body) return BodyType::Static;
    switch (cpBodyGetType(body)) {
        case CP_BODY_TYPE_DYNAMIC:
            return BodyType::Dynamic;
        case CP_BODY_TYPE_KINEMATIC:
            return BodyType::Kinematic;
        default:
            return BodyType::Static;
    }
}

// Changes the library's type first, since the following steps read it back: Indexed decides by it
// which shapes belong in the space, and mass may be set only on a dynamic body.
void PhysicsWorld::SetBodyType(PhysicsBodyId id, BodyType type) {
    cpBody* body = Body(id);
    if (!body || GetBodyType(id) == type) return;
    CheckUnlocked("SetBodyType");
    cpBodySetType(body, ToCp(type));
    BodyRec& rec = m_bodies[id.index];
    // A shape on a layer that meets nothing is in the space only while its body is dynamic, so a
    // change of type can put it in or take it out.
    for (std::uint32_t shape : rec.shapes) {
        if (m_shapes[shape].enabled) InsertParts(m_shapes[shape]);
    }
    // The library clears mass and moment when a body turns dynamic; the mass kept in the record is
    // shared out again. The shapes must be in the space by now, as the library sums only those
    // attached to the body.
    if (type == BodyType::Dynamic) RedistributeMass(rec);
    UpdateVelocityFunc(rec);
}

// Teleports the body: nothing between the old and the new place is tested, and its velocity is
// kept. The library's setter also wakes a sleeping body.
void PhysicsWorld::SetPosition(PhysicsBodyId id, Vector2 position) {
    cpBody* body = Body(id);
    if (!body) return;
    CheckUnlocked("SetPosition");
    cpBodySetPosition(body, V(position));
    // Static shapes are indexed once; a moved static body must be re-indexed.
    if (cpBodyGetType(body) == CP_BODY_TYPE_STATIC && !m_bodies[id.index].shapes.empty()) {
        cpSpaceReindexShapesForBody(m_space, body);
    }
}

Vector2 PhysicsWorld::GetPosition(PhysicsBodyId id) const {
    cpBody* body = Body(id);
    return body ? F(cpBodyGetPosition(body)) : Vector2{};
}

void PhysicsWorld::SetAngle(PhysicsBodyId id, float degrees) {
    cpBody* body = Body(id);
    if (!body) return;
    CheckUnlocked("SetAngle");
    cpBodySetAngle(body, degrees * DegToRad);
    // Turning a static body changes its shapes' bounds just as moving it does, so it needs the
    // same re-index.
    if (cpBodyGetType(body) == CP_BODY_TYPE_STATIC && !m_bodies[id.index].shapes.empty()) {
        cpSpaceReindexShapesForBody(m_space, body);
    }
}

float PhysicsWorld::GetAngle(PhysicsBodyId id) const {
    cpBody* body = Body(id);
    return body ? static_cast<float>(cpBodyGetAngle(body) / DegToRad) : 0.0f;
}

// Static bodies are left alone. For a sleeping dynamic body the library's setter wakes it, even
// when the velocity given is zero.
void PhysicsWorld::SetVelocity(PhysicsBodyId id, Vector2 velocity) {
    cpBody* body = Body(id);
    if (!body || cpBodyGetType(body) == CP_BODY_TYPE_STATIC) return;
    cpBodySetVelocity(body, V(velocity));
}

Vector2 PhysicsWorld::GetVelocity(PhysicsBodyId id) const {
    cpBody* body = Body(id);
    return body ? F(cpBodyGetVelocity(body)) : Vector2{};
}

void PhysicsWorld::SetAngularVelocity(PhysicsBodyId id, float degreesPerSecond) {
    cpBody* body = Body(id);
    if (!body || cpBodyGetType(body) == CP_BODY_TYPE_STATIC) return;
    cpBodySetAngularVelocity(body, degreesPerSecond * DegToRad);
}

float PhysicsWorld::GetAngularVelocity(PhysicsBodyId id) const {
    cpBody* body = Body(id);
    return body ? static_cast<float>(cpBodyGetAngularVelocity(body) / DegToRad) : 0.0f;
}

// The mass is remembered for kinematic and static bodies too, and takes effect if SetBodyType
// makes them dynamic later.
void PhysicsWorld::SetMass(PhysicsBodyId id, float mass) {
    cpBody* body = Body(id);
    if (!body) return;
    // Written as a negated comparison so that NaN is refused along with zero and negative values;
    // the infinity test covers the rest.
    if (!(mass > 0.0f) || !std::isfinite(mass)) {
        Log::Warning("PhysicsWorld: mass {} is not positive; kept {}", mass, m_bodies[id.index].mass);
        return;
    }
    m_bodies[id.index].mass = mass;
    if (cpBodyGetType(body) == CP_BODY_TYPE_DYNAMIC) RedistributeMass(m_bodies[id.index]);
}

float PhysicsWorld::GetMass(PhysicsBodyId id) const {
    return Body(id) ? m_bodies[id.index].mass : 0.0f;
}

void PhysicsWorld::SetGravityScale(PhysicsBodyId id, float scale) {
    if (!Body(id)) return;
    m_bodies[id.index].gravityScale = scale;
    UpdateVelocityFunc(m_bodies[id.index]);
}

float PhysicsWorld::GetGravityScale(PhysicsBodyId id) const {
    return Body(id) ? m_bodies[id.index].gravityScale : 0.0f;
}

void PhysicsWorld::SetDamping(PhysicsBodyId id, float linear, float angular) {
    if (!Body(id)) return;
    // A negative damping, or NaN, becomes 0. VelocityFunc divides by 1 + dt * damping, so this
    // keeps the divisor at 1 or more and damping can only slow a body.
    m_bodies[id.index].linearDamping = std::max(0.0f, linear);
    m_bodies[id.index].angularDamping = std::max(0.0f, angular);
    UpdateVelocityFunc(m_bodies[id.index]);
}

void PhysicsWorld::SetFixedRotation(PhysicsBodyId id, bool fixed) {
    cpBody* body = Body(id);
    if (!body) return;
    m_bodies[id.index].fixedRotation = fixed;
    // Both directions go through the mass step: freezing sets an infinite moment there, and
    // releasing lets the library derive the moment from the shapes again.
    if (cpBodyGetType(body) == CP_BODY_TYPE_DYNAMIC) RedistributeMass(m_bodies[id.index]);
}

void PhysicsWorld::AddImpulse(PhysicsBodyId id, Vector2 impulse) {
    cpBody* body = Body(id);
    if (!body || cpBodyGetType(body) != CP_BODY_TYPE_DYNAMIC) return;
    // The impulse acts at the body's origin. When a collider off the origin has shifted the centre
    // of gravity, the same impulse also makes the body turn.
    cpBodyApplyImpulseAtWorldPoint(body, V(impulse), cpBodyGetPosition(body));
}

void PhysicsWorld::AddForce(PhysicsBodyId id, Vector2 force) {
    cpBody* body = Body(id);
    if (!body || cpBodyGetType(body) != CP_BODY_TYPE_DYNAMIC) return;
    // The library adds the force up and applies it over the next step, then clears it, so a
    // lasting push has to be added again before every step.
    cpBodyApplyForceAtWorldPoint(body, V(force), cpBodyGetPosition(body));
}

void PhysicsWorld::ResetMotion(PhysicsBodyId id) {
    cpBody* body = Body(id);
    if (!body || cpBodyGetType(body) == CP_BODY_TYPE_STATIC) return;
    cpBodySetVelocity(body, cpvzero);
    cpBodySetAngularVelocity(body, 0.0);
    // Forces added since the last step are dropped as well; otherwise they would set the body
    // moving again in the next one.
    cpBodySetForce(body, cpvzero);
    cpBodySetTorque(body, 0.0);
}

bool PhysicsWorld::IsSleeping(PhysicsBodyId id) const {
    cpBody* body = Body(id);
    return body && cpBodyGetType(body) == CP_BODY_TYPE_DYNAMIC && cpBodyIsSleeping(body);
}

void PhysicsWorld::ReadMotion(const cpBody* body, Motion& out) {
    // The body's own fields, as cpBodyGetType and cpBodyIsSleeping read them: four library calls per
    // body and step were a tenth of the layer's cost on a full board.
    const bool isStatic = body->sleeping.idleTime == INFINITY;
    // Only a static body has infinite idle time, and only a sleeping one has a root. A kinematic
    // body therefore counts as moving even when its velocity is zero.
    out.moving = !isStatic && body->sleeping.root == nullptr;
    // The body's origin (where its object is), as cpBodyGetPosition reads it: p is its centre of gravity,
    // which a collider off the origin moves away from it.
    out.position = {static_cast<float>(body->transform.tx), static_cast<float>(body->transform.ty)};
    out.angle = static_cast<float>(body->a / DegToRad);
}

void PhysicsWorld::HaltIfAsleep(const cpBody* body) {
    // Written directly: the setters wake the body.
    if (body->sleeping.idleTime == INFINITY || body->sleeping.root == nullptr) return;
    auto* b = const_cast<cpBody*>(body);
    // A body can fall asleep with a little speed left, which it would carry on with once woken.
    b->v = cpvzero;
    b->w = 0.0;
}

void PhysicsWorld::WakeUp(PhysicsBodyId id) {
    cpBody* body = Body(id);
    if (body && cpBodyGetType(body) == CP_BODY_TYPE_DYNAMIC) cpBodyActivate(body);
}

// Integrates a body that has its own gravity scale or damping. The damping passed in is already
// the space's factor for this step, and the body's own is divided into it: with dt 0.02 and a
// linear damping of 5 the divisor is 1.1, so about 91% of the velocity remains. Division, unlike
// subtracting a share, cannot reverse the motion however large the damping.
void PhysicsWorld::VelocityFunc(cpBody* body, cpVect gravity, cpFloat damping, cpFloat dt) {
    auto* world = static_cast<PhysicsWorld*>(cpSpaceGetUserData(cpBodyGetSpace(body)));
    const BodyRec& rec = world->m_bodies[UnpackIndex(cpBodyGetUserData(body))];
    cpBodyUpdateVelocity(body, cpvmult(gravity, rec.gravityScale), damping / (1.0 + dt * rec.linearDamping),
                         dt);
    // Written directly: the setter would wake the body every step and it could never sleep.
    if (rec.angularDamping > 0.0f) body->w /= (1.0 + dt * rec.angularDamping);
}

void PhysicsWorld::UpdateVelocityFunc(BodyRec& rec) {
    // The library's own integrator unless this body needs its gravity scale or damping.
    bool custom = rec.gravityScale != 1.0f || rec.linearDamping > 0.0f || rec.angularDamping > 0.0f;
    cpBodySetVelocityUpdateFunc(rec.body, custom ? &PhysicsWorld::VelocityFunc : &cpBodyUpdateVelocity);
}

// Shares the body's mass among its solid, enabled parts. Call it for dynamic bodies only, as the
// library refuses a mass on others, and after any change to the shapes, their trigger state or the
// mass. The share is per part, not per shape: mass 3 over a box and a chain of two segments gives
// each of the three parts 1.
void PhysicsWorld::RedistributeMass(BodyRec& rec) {
    // Each enabled shape carries an equal share, so the library derives the moment from the shapes.
    std::vector<cpShape*> parts;
    for (std::uint32_t s : rec.shapes) {
        if (m_shapes[s].enabled && !m_shapes[s].trigger) {
            parts.insert(parts.end(), m_shapes[s].parts.begin(), m_shapes[s].parts.end());
        }
    }
    // All parts are zeroed first, so that one disabled or turned into a trigger since the last
    // call gives up its old share.
    for (std::uint32_t s : rec.shapes) {
        for (cpShape* p : m_shapes[s].parts) cpShapeSetMass(p, 0.0);
    }
    // With no solid part there is nothing to derive a moment from, so mass and moment are set on
    // the body itself; a mass of 4 gets a moment of 2.
    if (parts.empty()) {
        cpBodySetMass(rec.body, rec.mass);
        cpBodySetMoment(rec.body, rec.mass * 0.5);
    } else {
        for (cpShape* p : parts) cpShapeSetMass(p, rec.mass / static_cast<double>(parts.size()));
    }
    // Every shape mass change makes the library derive the moment again: a frozen rotation is set last.
    if (rec.fixedRotation) {
        // An infinite moment means no torque or contact can turn the body. Any spin it already has
        // would go on unchanged, so it is stopped as well.
        cpBodySetMoment(rec.body, INFINITY);
        cpBodySetAngularVelocity(rec.body, 0.0);
    }
}

// Last step of every builder: takes over the parts, gives them a slot and attaches them to the
// body. The body must be valid, which the callers have checked. Several parts may share one
// record, and they then count as a single shape in ids, events and queries.
PhysicsShapeId PhysicsWorld::AddParts(PhysicsBodyId bodyId, std::vector<cpShape*> parts, void* user) {
    std::uint32_t index;
    if (!m_freeShapes.empty()) {
        // AddCircle works out this index in advance to choose its pool place, so the two choices
        // must stay the same.
        index = m_freeShapes.back();
        m_freeShapes.pop_back();
    } else {
        index = static_cast<std::uint32_t>(m_shapes.size());
        m_shapes.emplace_back();
    }
    ShapeRec& rec = m_shapes[index];
    rec.parts = std::move(parts);
    rec.user = user;
    rec.body = bodyId.index;
    // Everything is reset because a reused slot still holds its last shape's settings. A new shape
    // starts on layer 0, enabled, solid and listening.
    rec.layer = 0;
    rec.enabled = true;
    rec.trigger = false;
    rec.live = true;
    rec.listening = true;
    rec.hearsTriggers = true;
    rec.solidFiltered = false;
    rec.pooled = false;
    rec.flagged = false;
    rec.tagBit = 0;
    rec.heardTags = 0;
    rec.flaggedTags = 0;
    for (cpShape* p : rec.parts) {
        // Each part carries the slot of the whole shape, so a hit on any segment of a chain leads
        // back to the same record.
        cpShapeSetUserData(p, PackIndex(index));
        // The same starting values as a default PhysicsMaterial2D.
        cpShapeSetFriction(p, 0.4);
        cpShapeSetElasticity(p, 0.0);
    }
    // The filter is set before the parts enter the space, so their first step already obeys the
    // layer matrix.
    ApplyFilter(rec);
    InsertParts(rec);
    BodyRec& body = m_bodies[bodyId.index];
    body.shapes.push_back(index);
    // Comes after the insertion, because the library counts a part's mass only once the part is
    // attached to its body by entering the space.
    if (cpBodyGetType(body.body) == CP_BODY_TYPE_DYNAMIC) RedistributeMass(body);
    ++m_liveShapes;
    return PhysicsShapeId{index, rec.generation};
}

PhysicsShapeId PhysicsWorld::AddCircle(PhysicsBodyId body, float radius, Vector2 offset, void* user) {
    cpBody* b = Body(body);
    if (!b) return {};
    CheckUnlocked("AddCircle");
    // The index AddParts is about to give the shape.
    std::uint32_t index =
        m_freeShapes.empty() ? static_cast<std::uint32_t>(m_shapes.size()) : m_freeShapes.back();
    cpCircleShape* circle = Pools::At(m_pools->circles, index);
    *circle = cpCircleShape{};
    // A zero or negative radius becomes a tiny circle instead of an invalid shape.
    cpCircleShapeInit(circle, b, std::max(0.0001f, radius), V(offset));
    PhysicsShapeId id = AddParts(body, {reinterpret_cast<cpShape*>(circle)}, user);
    // Set after AddParts, which resets the flag. RemoveShape reads it to learn that the memory
    // belongs to the pool and must not be freed.
    m_shapes[id.index].pooled = true;
    return id;
}

PhysicsShapeId PhysicsWorld::AddBox(PhysicsBodyId body, Vector2 size, Vector2 offset, float angleDegrees,
                                    void* user) {
    cpBody* b = Body(body);
    if (!b) return {};
    CheckUnlocked("AddBox");
    float hw = std::max(0.0001f, size.x * 0.5f);
    float hh = std::max(0.0001f, size.y * 0.5f);
    // The rotation is applied first and the offset second, so the box turns about its own centre
    // and not about the body's origin.
    cpTransform t =
        cpTransformMult(cpTransformTranslate(V(offset)), cpTransformRotate(angleDegrees * DegToRad));
    cpVect verts[4] = {cpv(-hw, -hh), cpv(-hw, hh), cpv(hw, hh), cpv(hw, -hh)};
    return AddParts(body, {cpPolyShapeNew(b, 4, verts, t, 0.0)}, user);
}

PhysicsShapeId PhysicsWorld::AddCapsule(PhysicsBodyId body, Vector2 size, Vector2 offset, void* user) {
    cpBody* b = Body(body);
    if (!b) return {};
    CheckUnlocked("AddCapsule");
    // The capsule is a thick segment along its longer side. A size of 1 by 3 gives radius 0.5 and
    // half 1, so the segment runs 1 up and 1 down from the offset and the round ends bring the
    // height to 3. With equal sides half is 0 and the two ends meet, leaving a circle.
    bool vertical = size.y >= size.x;
    float radius = std::max(0.0001f, (vertical ? size.x : size.y) * 0.5f);
    float half = std::max(0.0f, (vertical ? size.y : size.x) * 0.5f - radius);
    cpVect a = vertical ? cpv(offset.x, offset.y - half) : cpv(offset.x - half, offset.y);
    cpVect c = vertical ? cpv(offset.x, offset.y + half) : cpv(offset.x + half, offset.y);
    return AddParts(body, {cpSegmentShapeNew(b, a, c, radius)}, user);
}

PhysicsShapeId PhysicsWorld::AddPolygon(PhysicsBodyId body, const std::vector<Vector2>& points,
                                        Vector2 offset, void* user) {
    cpBody* b = Body(body);
    if (!b) return {};
    CheckUnlocked("AddPolygon");
    if (points.size() < 3) {
        Log::Error("PhysicsWorld: a polygon needs at least 3 points, got {}", points.size());
        return {};
    }
    std::vector<cpVect> verts;
    verts.reserve(points.size());
    for (Vector2 p : points) verts.push_back(V(p));
    // The library builds the convex hull of the points, so their order does not matter and a dent
    // in the outline is filled in.
    return AddParts(body,
                    {cpPolyShapeNew(b, static_cast<int>(verts.size()), verts.data(),
                                    cpTransformTranslate(V(offset)), 0.0)},
                    user);
}

// Joins n points with n - 1 segments held as the parts of one shape. The chain is open: for a
// closed outline the first point has to be repeated at the end.
PhysicsShapeId PhysicsWorld::AddEdgeChain(PhysicsBodyId body, const std::vector<Vector2>& points,
                                          float radius, Vector2 offset, void* user) {
    cpBody* b = Body(body);
    if (!b) return {};
    CheckUnlocked("AddEdgeChain");
    if (points.size() < 2) {
        Log::Error("PhysicsWorld: an edge chain needs at least 2 points, got {}", points.size());
        return {};
    }
    std::vector<cpShape*> parts;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        cpShape* seg =
            cpSegmentShapeNew(b, V(points[i] + offset), V(points[i + 1] + offset), std::max(0.0f, radius));
        // Smooth joints: neighbours keep balls from catching on the seams.
        cpVect prev = V((i > 0 ? points[i - 1] : points[i]) + offset);
        cpVect next = V((i + 2 < points.size() ? points[i + 2] : points[i + 1]) + offset);
        cpSegmentShapeSetNeighbors(seg, prev, next);
        parts.push_back(seg);
    }
    return AddParts(body, std::move(parts), user);
}

bool PhysicsWorld::Indexed(const ShapeRec& rec) const {
    // A static or kinematic shape on a layer that meets nothing stays out of the space: it could only be
    // rejected by every ball near it in every step. Its bounds are still computed from its body.
    if (!rec.enabled) return false;
    // A dynamic body's shape stays in whatever its layer meets, as the library takes the body's
    // mass from its attached shapes.
    return m_matrix[rec.layer] != 0 || cpBodyGetType(m_bodies[rec.body].body) == CP_BODY_TYPE_DYNAMIC;
}

// Brings the space into line with Indexed, which can mean taking the parts out as well as adding
// them. Parts already in are skipped, so it can be called after any change to the layer, the
// matrix or the body type.
void PhysicsWorld::InsertParts(ShapeRec& rec) {
    if (!Indexed(rec)) {
        RemoveParts(rec);
        return;
    }
    for (cpShape* p : rec.parts) {
        if (!cpSpaceContainsShape(m_space, p)) cpSpaceAddShape(m_space, p);
    }
}

void PhysicsWorld::RemoveParts(ShapeRec& rec) {
    // Removing a touching shape makes the library call Separate at once. Those partings are not
    // recorded, so disabling or removing a shape produces no exit event. The earlier value is put
    // back instead of false because the destructor keeps the flag set throughout.
    bool silent = m_silent;
    m_silent = true;
    for (cpShape* p : rec.parts) {
        if (cpSpaceContainsShape(m_space, p)) cpSpaceRemoveShape(m_space, p);
    }
    m_silent = silent;
}

// Takes the parts out of the space before destroying them, then retires the slot and lets the
// remaining shapes of a dynamic body take over its mass.
void PhysicsWorld::RemoveShape(PhysicsShapeId id) {
    ShapeRec* rec = Shape(id);
    if (!rec) return;
    CheckUnlocked("RemoveShape");
    if (rec->enabled) RemoveParts(*rec);
    for (cpShape* p : rec->parts) {
        // A pooled circle is only torn down, since its memory is part of a chunk; the other parts
        // were allocated by the library and are freed by it.
        if (rec->pooled) {
            cpShapeDestroy(p);
        } else {
            cpShapeFree(p);
        }
    }
    rec->pooled = false;
    rec->parts.clear();
    rec->live = false;
    rec->user = nullptr;
    // Events already queued for this shape keep the old generation, so looking up their ids now
    // finds nothing instead of the slot's next shape.
    ++rec->generation;
    BodyRec& body = m_bodies[rec->body];
    std::erase(body.shapes, id.index);
    if (body.body && cpBodyGetType(body.body) == CP_BODY_TYPE_DYNAMIC) RedistributeMass(body);
    m_freeShapes.push_back(id.index);
    --m_liveShapes;
}

bool PhysicsWorld::IsShapeValid(PhysicsShapeId id) const {
    return Shape(id) != nullptr;
}

void* PhysicsWorld::ShapeUser(PhysicsShapeId id) const {
    const ShapeRec* rec = Shape(id);
    return rec ? rec->user : nullptr;
}

PhysicsBodyId PhysicsWorld::ShapeBody(PhysicsShapeId id) const {
    const ShapeRec* rec = Shape(id);
    if (!rec) return {};
    // The body's current generation is the right one, because DestroyBody removes the shapes first
    // and no shape outlives its body.
    return PhysicsBodyId{rec->body, m_bodies[rec->body].generation};
}

void PhysicsWorld::SetShapeEnabled(PhysicsShapeId id, bool enabled) {
    ShapeRec* rec = Shape(id);
    if (!rec || rec->enabled == enabled) return;
    CheckUnlocked("SetShapeEnabled");
    rec->enabled = enabled;
    if (enabled) {
        InsertParts(*rec);
    } else {
        RemoveParts(*rec);
    }
    BodyRec& body = m_bodies[rec->body];
    // A disabled shape carries no mass, so the total stays the same and is split among the parts
    // still enabled.
    if (cpBodyGetType(body.body) == CP_BODY_TYPE_DYNAMIC) RedistributeMass(body);
}

bool PhysicsWorld::IsShapeEnabled(PhysicsShapeId id) const {
    const ShapeRec* rec = Shape(id);
    return rec && rec->enabled;
}

void PhysicsWorld::SetTrigger(PhysicsShapeId id, bool trigger) {
    ShapeRec* rec = Shape(id);
    if (!rec || rec->trigger == trigger) return;
    CheckUnlocked("SetTrigger");
    rec->trigger = trigger;
    // The record's flag is what Begin reads, and the sensor flag is what the library and the early
    // test in Separate read, so the two change together. A sensor reports contacts but pushes
    // nothing and carries no mass, hence the new shares below.
    for (cpShape* p : rec->parts) cpShapeSetSensor(p, trigger);
    BodyRec& body = m_bodies[rec->body];
    if (cpBodyGetType(body.body) == CP_BODY_TYPE_DYNAMIC) RedistributeMass(body);
}

bool PhysicsWorld::IsTrigger(PhysicsShapeId id) const {
    const ShapeRec* rec = Shape(id);
    return rec && rec->trigger;
}

void PhysicsWorld::SetMaterial(PhysicsShapeId id, float friction, float bounciness) {
    ShapeRec* rec = Shape(id);
    if (!rec) return;
    for (cpShape* p : rec->parts) {
        // The library multiplies the values of the two touching shapes: frictions of 0.4 and 0.5
        // act as 0.2. Bounciness stops at 1, above which a bounce would add speed.
        cpShapeSetFriction(p, std::max(0.0f, friction));
        cpShapeSetElasticity(p, std::clamp(bounciness, 0.0f, 1.0f));
    }
}

void PhysicsWorld::SetLayer(PhysicsShapeId id, int layer) {
    ShapeRec* rec = Shape(id);
    if (!rec) return;
    if (!ValidLayer(layer)) {
        Log::Error("PhysicsWorld: layer {} out of range", layer);
        return;
    }
    rec->layer = layer;
    // Besides the filter, this may move the shape in or out of the space, depending on whether the
    // new layer meets anything.
    ApplyFilter(*rec);
}

void PhysicsWorld::SetListening(PhysicsShapeId id, bool listening) {
    if (ShapeRec* rec = Shape(id)) rec->listening = listening;
}

void PhysicsWorld::SetTagBit(PhysicsShapeId id, std::uint64_t bit) {
    if (ShapeRec* rec = Shape(id)) rec->tagBit = bit;
}

// Only stored here. Begin consults the record when a contact starts, so for a pair already
// touching it stays settled whether their parting can be recorded.
void PhysicsWorld::SetSolidFilter(PhysicsShapeId id, bool filtered, std::uint64_t heardTags,
                                  std::uint64_t flaggedTags) {
    if (ShapeRec* rec = Shape(id)) {
        rec->solidFiltered = filtered;
        rec->heardTags = heardTags;
        rec->flaggedTags = flaggedTags;
    }
}

void PhysicsWorld::SetFlag(PhysicsShapeId id, bool flagged) {
    if (ShapeRec* rec = Shape(id)) rec->flagged = flagged;
}

void PhysicsWorld::SetHearsTriggers(PhysicsShapeId id, bool hears) {
    if (ShapeRec* rec = Shape(id)) rec->hearsTriggers = hears;
}

// False when either id is stale, for example when a shape was removed after its event was queued.
bool PhysicsWorld::Hears(PhysicsShapeId self, PhysicsShapeId other, bool trigger) const {
    const ShapeRec* a = Shape(self);
    const ShapeRec* b = Shape(other);
    return a && b && Hears(*a, *b, trigger, true);
}

bool PhysicsWorld::EitherHears(PhysicsShapeId a, PhysicsShapeId b, bool trigger) const {
    const ShapeRec* ra = Shape(a);
    const ShapeRec* rb = Shape(b);
    return ra && rb && (Hears(*ra, *rb, trigger, true) || Hears(*rb, *ra, trigger, true));
}

bool PhysicsWorld::IsListening(PhysicsShapeId id) const {
    const ShapeRec* rec = Shape(id);
    return rec && rec->listening;
}

int PhysicsWorld::GetLayer(PhysicsShapeId id) const {
    const ShapeRec* rec = Shape(id);
    return rec ? rec->layer : 0;
}

// Gives the lower left and the upper right corner in world space, merged over all parts. The
// bounds are computed from the body's present transform, so they also hold for a shape kept out of
// the space; a stale id gives two zero corners.
std::pair<Vector2, Vector2> PhysicsWorld::ShapeBounds(PhysicsShapeId id) const {
    const ShapeRec* rec = Shape(id);
    if (!rec || rec->parts.empty()) return {};
    cpBB bb = cpShapeCacheBB(rec->parts.front());
    for (std::size_t i = 1; i < rec->parts.size(); ++i) bb = cpBBMerge(bb, cpShapeCacheBB(rec->parts[i]));
    return {Vector2{static_cast<float>(bb.l), static_cast<float>(bb.b)},
            Vector2{static_cast<float>(bb.r), static_cast<float>(bb.t)}};
}

void PhysicsWorld::ApplyFilter(ShapeRec& rec) {
    // The category is the shape's own layer bit and the mask is its row of the matrix. If layer 3
    // meets only 0 and 4, the category is 0x8 and the mask 0x11. The library needs both shapes to
    // accept each other, and the symmetric matrix makes their answers agree.
    cpShapeFilter filter = cpShapeFilterNew(CP_NO_GROUP, 1u << rec.layer, m_matrix[rec.layer]);
    for (cpShape* p : rec.parts) cpShapeSetFilter(p, filter);
    // A row that has become empty, or is no longer empty, changes the answer of Indexed, so the
    // parts are placed again.
    if (rec.enabled && rec.body != UINT32_MAX && m_bodies[rec.body].body) InsertParts(rec);
}

void PhysicsWorld::SetLayerCollision(int a, int b, bool collide) {
    if (!ValidLayer(a) || !ValidLayer(b)) {
        Log::Error("PhysicsWorld: layer pair ({}, {}) out of range", a, b);
        return;
    }
    // Both rows are written to keep the matrix symmetric; for a layer against itself it is the
    // same bit twice.
    if (collide) {
        m_matrix[a] |= 1u << b;
        m_matrix[b] |= 1u << a;
    } else {
        m_matrix[a] &= ~(1u << b);
        m_matrix[b] &= ~(1u << a);
    }
    // Filters hold a copy of the matrix row, so every live shape on either layer has to be given
    // the new one. The cost grows with the number of shape slots.
    for (ShapeRec& rec : m_shapes) {
        if (rec.live && (rec.layer == a || rec.layer == b)) ApplyFilter(rec);
    }
}

bool PhysicsWorld::GetLayerCollision(int a, int b) const {
    return ValidLayer(a) && ValidLayer(b) && (m_matrix[a] & (1u << b)) != 0;
}

std::uint32_t PhysicsWorld::LayerMask(int layer) const {
    return ValidLayer(layer) ? m_matrix[layer] : 0;
}

void PhysicsWorld::SetGravity(Vector2 gravity) {
    cpSpaceSetGravity(m_space, V(gravity));
}

Vector2 PhysicsWorld::Gravity() const {
    return F(cpSpaceGetGravity(m_space));
}

void PhysicsWorld::Step(float dt) {
    CheckUnlocked("Step");
    // Zero, negative and NaN times do nothing, so no events arise.
    if (!(dt > 0.0f)) return;
    // Events left from earlier steps stay in front and keep their order; only those this step adds
    // are sorted.
    const std::size_t before = m_events.size();
    // Done before the library starts, as it rebuilds the table the step walks through.
    FitBroadPhase();
    // While this is set, CheckUnlocked throws for any structural change attempted from a callback.
    m_stepping = true;
    cpSpaceStep(m_space, dt);
    m_stepping = false;
    OrderSeparations(before);
}

void PhysicsWorld::OrderSeparations(std::size_t from) {
    // The library reports the pairs that part while it walks its cache of pairs, which it keys by the
    // shapes' addresses: the same step parts them in another order in another run. Ordered by the shapes'
    // slots (which follow from what the game did), a seed plays the same everywhere. Pairs that touch come
    // in the order the library finds them, which does not depend on addresses, and before the partings.
    auto touches = [](const ContactEvent& e) {
        return e.kind == ContactKind::TriggerEnter || e.kind == ContactKind::CollisionEnter;
    };
    const auto first = m_events.begin() + static_cast<std::ptrdiff_t>(from);
    // Enter A, exit B, enter C becomes A, C, B. The partition is stable so that touches keep the
    // library's order, and it is skipped when they already come first.
    if (!std::is_partitioned(first, m_events.end(), touches))
        std::stable_partition(first, m_events.end(), touches);
    // The key covers every field that can differ between two partings, since these carry no point
    // or normal. Events that compare equal are therefore identical, and an unstable sort cannot
    // change the outcome.
    std::sort(std::partition_point(first, m_events.end(), touches), m_events.end(),
              [](const ContactEvent& x, const ContactEvent& y) {
                  return std::tuple(x.a.index, x.b.index, x.a.generation, x.b.generation, x.kind) <
                         std::tuple(y.a.index, y.b.index, y.a.generation, y.b.generation, y.kind);
              });
}

void PhysicsWorld::FitBroadPhase() {
    // Zero means the space does not use the hash, and the cast to cpSpaceHash further down would
    // be wrong for any other index.
    if (m_hashCells == 0) return;
    // Every step clears the moving shapes' hash cell by cell and hashes them again; the fixed shapes'
    // hash is kept (its order is the order they came in) and keeps the configured size.
    constexpr int CellsPerShape = 8, FewestCells = 64;
    const int moving = cpSpatialIndexCount(m_space->dynamicShapes);
    // With enough static shapes present the full crowd size is used, however few shapes move.
    int want = m_crowdCells;
    if (cpSpatialIndexCount(m_space->staticShapes) < m_crowdStatics) {
        // With 20 moving shapes 160 cells are needed. A table of 1024 is more than four times that
        // and shrinks to 256; at 256 it then stays until 33 shapes need 264, or 8 or fewer need
        // only 64.
        const int needed = std::max(FewestCells, moving * CellsPerShape);
        // Grown when short, shrunk when four times too large, so that a count near a step does not
        // resize back and forth.
        if (needed <= m_hashCells && needed * 4 > m_hashCells) return;
        want = FewestCells;
        while (want < needed) want *= 2;
        // The configured size is the ceiling. When more is needed than that, want equals the
        // present size on later calls and the function leaves at the next test.
        want = std::min(want, m_crowdCells);
    }
    if (want == m_hashCells) return;
    m_hashCells = want;
    auto* hash = reinterpret_cast<cpSpaceHash*>(m_space->dynamicShapes);
    cpSpaceHashResize(hash, m_hashCellSize, want);
    // Resizing empties the cells although the hash still knows its shapes. They are entered again
    // at once, so that a query made before the next step finds them.
    cpSpatialIndexReindex(m_space->dynamicShapes);
}

// Called by the library when two shapes start to touch. It records the contact if either side
// wants to hear it, and returns true on every path, so hearing affects only the events and not
// whether the shapes collide.
cpBool PhysicsWorld::Begin(cpArbiter* arb, cpSpace*, void* data) {
    auto* world = static_cast<PhysicsWorld*>(data);
    CP_ARBITER_GET_SHAPES(arb, sa, sb);
    void* ua = cpShapeGetUserData(sa);
    void* ub = cpShapeGetUserData(sb);
    if (!ua || !ub) return cpTrue;
    std::uint32_t ia = UnpackIndex(ua);
    std::uint32_t ib = UnpackIndex(ub);
    const ShapeRec& ra = world->m_shapes[ia];
    const ShapeRec& rb = world->m_shapes[ib];
    // One trigger is enough to make the whole pair a trigger contact.
    bool trigger = ra.trigger || rb.trigger;
    // Unheard, the pair's separation stays silent too.
    if (!Hears(ra, rb, trigger, false) && !Hears(rb, ra, trigger, false)) return cpTrue;
    // Two parts of one edge chain touching the same shape report once (the first part's arbiter).
    ContactEvent ev{trigger ? ContactKind::TriggerEnter : ContactKind::CollisionEnter,
                    PhysicsShapeId{ia, ra.generation},
                    PhysicsShapeId{ib, rb.generation},
                    {},
                    {}};
    if (!trigger) {
        // The point lies on the surface of the first shape in world space, and the normal leads
        // from the first shape to the second. A trigger contact leaves both at zero.
        if (cpArbiterGetCount(arb) > 0) ev.point = F(cpArbiterGetPointA(arb, 0));
        ev.normal = F(cpArbiterGetNormal(arb));
    }
    // Any nonzero value serves as a mark that this contact was recorded. Separate reports only
    // marked pairs, so an exit always has an enter before it.
    cpArbiterSetUserData(arb, reinterpret_cast<cpDataPointer>(1));
    world->m_events.push_back(ev);
    return cpTrue;
}

void PhysicsWorld::Separate(cpArbiter* arb, cpSpace*, void* data) {
    auto* world = static_cast<PhysicsWorld*>(data);
    if (cpArbiterGetUserData(arb) == nullptr) return;
    // Cleared before any other exit from the function. The library may keep the arbiter and use it
    // again when the pair next touches, and an old mark would then report a parting whose start
    // was not recorded.
    cpArbiterSetUserData(arb, nullptr);
    if (world->m_silent) return;
    CP_ARBITER_GET_SHAPES(arb, sa, sb);
    // Most pairs that part are solid ones nobody asked to hear about: answered from the shapes at hand.
    if (!world->m_reportCollisionExits && !cpShapeGetSensor(sa) && !cpShapeGetSensor(sb)) return;
    void* ua = cpShapeGetUserData(sa);
    void* ub = cpShapeGetUserData(sb);
    if (!ua || !ub) return;
    std::uint32_t ia = UnpackIndex(ua);
    std::uint32_t ib = UnpackIndex(ub);
    const ShapeRec& ra = world->m_shapes[ia];
    const ShapeRec& rb = world->m_shapes[ib];
    bool trigger = ra.trigger || rb.trigger;
    if (!trigger && !world->m_reportCollisionExits) return;
    // The generations are those the shapes have now, and the shapes are still live, because
    // partings caused by removal were turned away by the silent flag above.
    world->m_events.push_back(ContactEvent{trigger ? ContactKind::TriggerExit : ContactKind::CollisionExit,
                                           PhysicsShapeId{ia, ra.generation},
                                           PhysicsShapeId{ib, rb.generation},
                                           {},
                                           {}});
}

// Writes each shape within the radius once and stops adding at the capacity; the order is the
// library's and not by distance. Shapes on a layer that meets nothing are not found: fixed ones
// are outside the space, and a dynamic one has an empty mask that rejects the query.
int PhysicsWorld::OverlapCircle(Vector2 center, float radius, std::uint32_t layerMask,
                                PhysicsShapeId* results, int capacity) const {
    if (capacity <= 0 || !results) return 0;
    struct Query {
        const PhysicsWorld* world;
        PhysicsShapeId* out;
        int capacity;
        int count;
        std::uint32_t lastIndex;
    } q{this, results, capacity, 0, UINT32_MAX};
    cpShapeFilter filter = cpShapeFilterNew(CP_NO_GROUP, CP_ALL_CATEGORIES, layerMask);
    cpSpacePointQuery(
        m_space, V(center), std::max(0.0f, radius), filter,
        [](cpShape* shape, cpVect, cpFloat, cpVect, void* data) {
            auto* q = static_cast<Query*>(data);
            void* u = cpShapeGetUserData(shape);
            // The library cannot be told to stop early, so once the array is full the remaining
            // hits are ignored.
            if (!u || q->count >= q->capacity) return;
            std::uint32_t index = UnpackIndex(u);
            // An edge chain answers once.
            for (int i = 0; i < q->count; ++i) {
                if (q->out[i].index == index) return;
            }
            q->out[q->count++] = PhysicsShapeId{index, q->world->m_shapes[index].generation};
        },
        &q);
    return q.count;
}

// Tells how far along the way from `from` to `to` a circle of the given radius first touches this
// one shape, as a fraction from 0 to 1, or nothing if it does not. Going from x 0 to 10 with
// radius 0.5 towards a wall face at 5, contact comes at 4.5 and the answer is 0.45.
std::optional<float> PhysicsWorld::SweepShape(PhysicsShapeId id, Vector2 from, Vector2 to,
                                              float radius) const {
    const ShapeRec* rec = Shape(id);
    if (!rec || !rec->enabled) return std::nullopt;
    std::optional<float> first;
    const float r = std::max(0.0f, radius);
    for (cpShape* part : rec->parts) {
        // The library's segment query finds no way in from inside a shape: a start within reach is a touch.
        cpPointQueryInfo inside;
        // The distance is negative inside a shape, so this covers both a start inside and one
        // closer than the radius. No other part can be met earlier than 0, so the search ends
        // here.
        if (cpShapePointQuery(part, V(from), &inside) <= r) return 0.0f;
        cpSegmentQueryInfo info;
        // The parts are not in order along the path, so all are tried and the smallest fraction is
        // kept.
        if (cpShapeSegmentQuery(part, V(from), V(to), r, &info) && (!first || info.alpha < *first))
            first = static_cast<float>(info.alpha);
    }
    return first;
}

}  // namespace plat
