#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/engine/Vector2.h"

struct cpSpace;
struct cpBody;
struct cpShape;
struct cpArbiter;
struct cpVect;

namespace plat {

enum class BodyType { Dynamic, Kinematic, Static };

// Slot index plus generation: a stale id (its body or shape removed) resolves to nothing.
struct PhysicsId {
    std::uint32_t index = UINT32_MAX;
    std::uint32_t generation = 0;
    bool valid() const { return index != UINT32_MAX; }
    bool operator==(const PhysicsId&) const = default;
};
using PhysicsBodyId = PhysicsId;
using PhysicsShapeId = PhysicsId;

// A Chipmunk2D space behind a small API that cannot misuse it (the distribution's build aborts on misuse):
// every add and remove is tracked, nothing changes the space while it steps, and contact callbacks are only
// collected during a step, for the caller to deliver after it.
class PhysicsWorld {
public:
    static constexpr int LayerCount = 32;

    struct Settings {
        Vector2 gravity{0.0f, -9.81f};
        int iterations = 8;
        // The spatial hash suits many similar small bodies (the ball board); otherwise Chipmunk's tree.
        bool spatialHash = false;
        float hashCellSize = 0.5f;
        // The hash of moving shapes is cleared cell by cell every step: it takes `hashCellCount` cells
        // while the space holds at least `crowdStaticShapes` fixed shapes (a board of pegs and fences),
        // else a size fitted to the moving shapes.
        int hashCellCount = 10000;
        int crowdStaticShapes = 32;
        float sleepTimeThreshold = 0.5f;  // seconds at rest before a body sleeps; <= 0 disables sleeping
        float collisionSlop = 0.005f;
        // Solid contacts that end are reported only when asked: nothing in the game listens for them, and
        // a board of jostling balls ends thousands of contacts a step.
        bool reportCollisionExits = false;
    };

    enum class ContactKind : std::uint8_t { TriggerEnter, TriggerExit, CollisionEnter, CollisionExit };
    struct ContactEvent {
        ContactKind kind;
        PhysicsShapeId a;
        PhysicsShapeId b;
        Vector2 point;   // first contact point (solid contacts)
        Vector2 normal;  // from a to b (solid contacts)
    };

    PhysicsWorld();
    explicit PhysicsWorld(const Settings& settings);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // --- bodies ---
    PhysicsBodyId CreateBody(BodyType type, Vector2 position, float angleDegrees = 0.0f,
                             void* user = nullptr);
    // Removes the body's shapes (no exit callbacks) and the body.
    void DestroyBody(PhysicsBodyId body);
    bool IsBodyValid(PhysicsBodyId body) const { return Body(body) != nullptr; }
    void* BodyUser(PhysicsBodyId body) const;

    BodyType GetBodyType(PhysicsBodyId body) const;
    void SetBodyType(PhysicsBodyId body, BodyType type);
    // Teleport: position and angle set at once, velocities kept.
    void SetPosition(PhysicsBodyId body, Vector2 position);
    Vector2 GetPosition(PhysicsBodyId body) const;
    void SetAngle(PhysicsBodyId body, float degrees);
    float GetAngle(PhysicsBodyId body) const;
    void SetVelocity(PhysicsBodyId body, Vector2 velocity);
    Vector2 GetVelocity(PhysicsBodyId body) const;
    void SetAngularVelocity(PhysicsBodyId body, float degreesPerSecond);
    float GetAngularVelocity(PhysicsBodyId body) const;
    void SetMass(PhysicsBodyId body, float mass);
    float GetMass(PhysicsBodyId body) const;
    void SetGravityScale(PhysicsBodyId body, float scale);
    float GetGravityScale(PhysicsBodyId body) const;
    void SetDamping(PhysicsBodyId body, float linear, float angular);
    void SetFixedRotation(PhysicsBodyId body, bool fixed);
    void AddImpulse(PhysicsBodyId body, Vector2 impulse);
    void AddForce(PhysicsBodyId body, Vector2 force);
    // Velocities and forces to zero (a pooled body shown again starts at rest).
    void ResetMotion(PhysicsBodyId body);
    bool IsSleeping(PhysicsBodyId body) const;
    // What a step left in one body, read with one look-up (the write-back to transforms runs it for
    // every body after every step).
    struct Motion {
        Vector2 position;
        float angle = 0.0f;   // degrees
        bool moving = false;  // neither static nor asleep: the step may have moved it
    };
    // The library's record of a live body, stable while the body lives (null when it is gone); with
    // ReadMotion the per-step write-back reads a body without the id look-up.
    const cpBody* RawBody(PhysicsBodyId body) const { return Body(body); }
    static void ReadMotion(const cpBody* body, Motion& out);
    // A body that has just fallen asleep stops. The library keeps the velocity it had, which may be up to
    // its idle speed (gravity x step), so a ball asleep on a slope would read as moving and wake sliding.
    static void HaltIfAsleep(const cpBody* body);
    void WakeUp(PhysicsBodyId body);

    // --- shapes (colliders); offsets are in body space ---
    PhysicsShapeId AddCircle(PhysicsBodyId body, float radius, Vector2 offset = {}, void* user = nullptr);
    PhysicsShapeId AddBox(PhysicsBodyId body, Vector2 size, Vector2 offset = {}, float angleDegrees = 0.0f,
                          void* user = nullptr);
    // A stadium of the given size; vertical when taller than wide.
    PhysicsShapeId AddCapsule(PhysicsBodyId body, Vector2 size, Vector2 offset = {}, void* user = nullptr);
    // A convex polygon (the hull of the points is taken).
    PhysicsShapeId AddPolygon(PhysicsBodyId body, const std::vector<Vector2>& points, Vector2 offset = {},
                              void* user = nullptr);
    // Segments through consecutive points, as one collider.
    PhysicsShapeId AddEdgeChain(PhysicsBodyId body, const std::vector<Vector2>& points, float radius = 0.0f,
                                Vector2 offset = {}, void* user = nullptr);
    void RemoveShape(PhysicsShapeId shape);
    bool IsShapeValid(PhysicsShapeId shape) const;
    void* ShapeUser(PhysicsShapeId shape) const;
    PhysicsBodyId ShapeBody(PhysicsShapeId shape) const;

    // A disabled shape is out of the space; its overlaps end without exit callbacks. Enabling it inside a
    // trigger gives a new enter.
    void SetShapeEnabled(PhysicsShapeId shape, bool enabled);
    bool IsShapeEnabled(PhysicsShapeId shape) const;
    void SetTrigger(PhysicsShapeId shape, bool trigger);
    bool IsTrigger(PhysicsShapeId shape) const;
    void SetMaterial(PhysicsShapeId shape, float friction, float bounciness);
    void SetLayer(PhysicsShapeId shape, int layer);
    // Contacts between two shapes that nobody listens to make no events (on by default).
    void SetListening(PhysicsShapeId shape, bool listening);
    bool IsListening(PhysicsShapeId shape) const;
    // The shape's tag as a bit (the caller numbers its tags); 0 by default.
    void SetTagBit(PhysicsShapeId shape, std::uint64_t bit);
    // A listening shape that is filtered hears a solid contact only when the other shape's tag bit is
    // among `heardTags`, or among `flaggedTags` while the other shape is flagged (triggers: see
    // SetHearsTriggers). A flag is read when the contact is delivered, not when it begins: the callbacks of
    // the same step may set it.
    void SetSolidFilter(PhysicsShapeId shape, bool filtered, std::uint64_t heardTags,
                        std::uint64_t flaggedTags = 0);
    void SetFlag(PhysicsShapeId shape, bool flagged);
    // A listening shape that does not hear triggers makes no event of its trigger contacts.
    void SetHearsTriggers(PhysicsShapeId shape, bool hears);
    // Whether `self` hears its contact with `other` now.
    bool Hears(PhysicsShapeId self, PhysicsShapeId other, bool trigger) const;
    // Whether either side hears it now (one look-up of each shape); false when either shape is gone.
    bool EitherHears(PhysicsShapeId a, PhysicsShapeId b, bool trigger) const;
    int GetLayer(PhysicsShapeId shape) const;
    // World-space bounds of the shape (min, max).
    std::pair<Vector2, Vector2> ShapeBounds(PhysicsShapeId shape) const;

    // --- layers: a symmetric matrix, everything collides by default ---
    void SetLayerCollision(int a, int b, bool collide);
    bool GetLayerCollision(int a, int b) const;
    std::uint32_t LayerMask(int layer) const;

    // --- stepping ---
    void SetGravity(Vector2 gravity);
    Vector2 Gravity() const;
    // One step; contact events are appended to Events() (nothing is delivered inside).
    void Step(float dt);
    const std::vector<ContactEvent>& Events() const { return m_events; }
    void ClearEvents() { m_events.clear(); }
    bool IsStepping() const { return m_stepping; }

    // Shapes whose distance to the point is at most `radius`, on layers in `layerMask`; answers how many
    // were written (at most `capacity`).
    int OverlapCircle(Vector2 center, float radius, std::uint32_t layerMask, PhysicsShapeId* results,
                      int capacity) const;

    // Whether a circle of `radius` moved from `from` to `to` touches the shape where the last step left it:
    // the fraction of the way at the first touch (0 when it starts touching), or nothing. A fast mover checks
    // what it passed between two steps with it.
    std::optional<float> SweepShape(PhysicsShapeId shape, Vector2 from, Vector2 to, float radius) const;

    std::size_t BodyCount() const { return m_liveBodies; }
    std::size_t ShapeCount() const { return m_liveShapes; }
    // Cells of the moving shapes' hash (0 without a hash).
    int MovingHashCells() const { return m_hashCells; }
    // Raw access for measurement code only.
    cpSpace* RawSpace() const { return m_space; }
    // A new space; the library's one-time banner goes to stderr so that stdout stays parseable.
    static cpSpace* NewSpace();

private:
    struct BodyRec {
        cpBody* body = nullptr;
        void* user = nullptr;
        std::uint32_t generation = 0;
        float gravityScale = 1.0f;
        float linearDamping = 0.0f;
        float angularDamping = 0.0f;
        float mass = 1.0f;
        bool fixedRotation = false;
        std::vector<std::uint32_t> shapes;
    };
    struct ShapeRec {
        std::vector<cpShape*> parts;
        void* user = nullptr;
        std::uint32_t generation = 0;
        std::uint32_t body = UINT32_MAX;
        int layer = 0;
        bool enabled = true;
        bool trigger = false;
        bool live = false;
        bool listening = true;
        bool hearsTriggers = true;
        bool solidFiltered = false;
        bool pooled = false;  // its one part lives in the circle pool
        bool flagged = false;
        std::uint64_t tagBit = 0;
        std::uint64_t heardTags = 0;    // when solid-filtered
        std::uint64_t flaggedTags = 0;  // heard while the other side is flagged
    };

    cpBody* Body(PhysicsBodyId id) const;
    ShapeRec* Shape(PhysicsShapeId id);
    const ShapeRec* Shape(PhysicsShapeId id) const;
    PhysicsShapeId AddParts(PhysicsBodyId body, std::vector<cpShape*> parts, void* user);
    void ApplyFilter(ShapeRec& rec);
    bool Indexed(const ShapeRec& rec) const;
    // Puts the shape's parts into the space, or keeps them out when they are not indexed.
    void InsertParts(ShapeRec& rec);
    void RemoveParts(ShapeRec& rec);
    void RedistributeMass(BodyRec& rec);
    void UpdateVelocityFunc(BodyRec& rec);
    void CheckUnlocked(const char* what) const;
    // Puts the partings reported since `from` in an order that does not depend on addresses.
    void OrderSeparations(std::size_t from);
    // Sizes the moving shapes' hash (see Settings); called before each step.
    void FitBroadPhase();
    // Before delivery (`flagsKnown` false) a contact that a flag may make heard is kept.
    static bool Hears(const ShapeRec& self, const ShapeRec& other, bool trigger, bool flagsKnown) {
        if (!self.listening) return false;
        if (trigger) return self.hearsTriggers;
        if (!self.solidFiltered || (self.heardTags & other.tagBit) != 0) return true;
        return (self.flaggedTags & other.tagBit) != 0 && (!flagsKnown || other.flagged);
    }
    static unsigned char Begin(cpArbiter* arb, cpSpace* space, void* data);
    static void Separate(cpArbiter* arb, cpSpace* space, void* data);
    static void VelocityFunc(cpBody* body, ::cpVect gravity, double damping, double dt);

    // Bodies and circles live in chunks, index for index with their records, so that the solver walks
    // memory in creation order instead of allocations scattered between the objects that own them.
    struct Pools;
    std::unique_ptr<Pools> m_pools;
    cpSpace* m_space = nullptr;
    std::vector<BodyRec> m_bodies;
    std::vector<std::uint32_t> m_freeBodies;
    std::vector<ShapeRec> m_shapes;
    std::vector<std::uint32_t> m_freeShapes;
    std::array<std::uint32_t, LayerCount> m_matrix{};
    std::vector<ContactEvent> m_events;
    std::size_t m_liveBodies = 0;
    std::size_t m_liveShapes = 0;
    bool m_stepping = false;
    bool m_silent = false;  // removing shapes: their separations are not reported
    bool m_reportCollisionExits = false;
    float m_hashCellSize = 0.0f;
    int m_hashCells = 0;  // of the moving shapes' hash; 0: no hash
    int m_crowdCells = 0;
    int m_crowdStatics = 0;
};

}  // namespace plat
