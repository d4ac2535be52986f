#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Matrix2D.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/physics/PhysicsWorld.h"

namespace plat {

class MainLoop;
struct FrameTime;
class Collider2D;
class GameObject;
class Rigidbody2D;
class Object;
class Transform;

// The game's 2D physics: one space, stepped at a fixed 0.02 s of game time from the loop's FixedUpdate
// phase (a time scale of 0 pauses it with velocities kept). Per fixed step: the step hooks run, bodies
// moved through their transforms are teleported, the space steps, moved bodies are written back to their
// transforms, and the step's contacts are delivered (see CollisionReceiver2D).
class Physics2D {
public:
    static constexpr float FixedStep = 0.02f;
    static constexpr int MaxStepsPerFrame = 5;  // a long frame does not snowball into ever more steps

    static PhysicsWorld& World();
    // Replaces the space (tests, a new game); every body and collider must be gone or is orphaned.
    static void Reset(const PhysicsWorld::Settings& settings);
    static void Reset();
    static PhysicsWorld::Settings DefaultSettings();

    // Done by the first Rigidbody2D when a loop is running; explicit for a loop made later.
    static void Attach(MainLoop& loop);
    static void Detach();
    // Runs the fixed steps owed for `gameElapsed` seconds.
    static void Advance(float gameElapsed);
    // One fixed step now, whatever the clock says.
    static void StepOnce();
    static long long StepCount();

    static Vector2 gravity();
    static void SetGravity(Vector2 g);
    static void IgnoreLayerCollision(int a, int b, bool ignore = true);
    static bool GetIgnoreLayerCollision(int a, int b);

    // Hooks run at the start of every fixed step (a component's per-step logic); keyed by owner.
    static int AddFixedStepHook(const Object* owner, std::function<void()> hook);
    static void RemoveFixedStepHook(int id);
    static void RemoveFixedStepHooks(const Object* owner);

    // Colliders within `radius` of `center` on the layers of `layerMask`, written into `results`;
    // answers how many (at most results.size()).
    static int OverlapCircle(Vector2 center, float radius, std::vector<Collider2D*>& results,
                             std::uint32_t layerMask = 0xFFFFFFFFu);
    static Collider2D* OverlapCircle(Vector2 center, float radius, std::uint32_t layerMask = 0xFFFFFFFFu);

    // World frame of a parent transform (null: the identity), cached while bodies are synced in a step.
    struct Frame {
        const Transform* parent = nullptr;
        Matrix2D world;
        Matrix2D inverse;
        float angle = 0.0f;
    };
    static const Frame& FrameOf(const Transform* parent);
    // The object's transform was replaced by another (it became a rect transform): the sync lists
    // must read the new one.
    static void TransformReplaced(GameObject* object);
    // A collision receiver joined the object: its colliders (and its body's) report contacts again.
    static void ReceiverAdded(GameObject* object);
    // The object's tag changed: its colliders carry the new tag's bit.
    static void TagChanged(GameObject* object);
    // The bit standing for a tag in contact filters: one per tag for the first 63 tags seen, the rest
    // share the last bit (their contacts may be heard by receivers that named another of them).
    static std::uint64_t TagBit(const std::string& tag);

private:
    friend class Rigidbody2D;
    friend class Collider2D;
    struct State;
    static State& S();
    // Bumped by Reset: ids taken from an older space are stale.
    static int Epoch();
    // False once the physics state is torn down at exit.
    static bool Alive();
    static void RegisterBody(Rigidbody2D* rb);
    static void UnregisterBody(Rigidbody2D* rb);
    static void RegisterStatic(Collider2D* c);
    static void UnregisterStatic(Collider2D* c);
    static void Deliver();
};

}  // namespace plat
