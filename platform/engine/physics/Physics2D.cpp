#include "platform/engine/physics/Physics2D.h"

#include <algorithm>

#include "platform/core/FastCast.h"
#include "platform/core/MainLoop.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Transform.h"
#include "platform/engine/physics/Collider2D.h"
#include "platform/engine/physics/Collision2D.h"
#include "platform/engine/physics/CollisionReceiver2D.h"
#include "platform/engine/physics/Rigidbody2D.h"

namespace plat {

namespace {

// Set when the physics state is torn down at exit: components destroyed later must not touch it.
bool g_physicsGone = false;

struct Hook {
    int id;
    const Object* owner;
    std::function<void()> fn;
    bool removed = false;
};

// Lives in the loop's phase handler; tells the state when the loop drops it.
struct LoopLink {
    std::function<void()> onLost;
    ~LoopLink() {
        if (onLost) onLost();
    }
};

// What the step's sync loops read for one body or moving-capable static collider, kept densely beside
// the component lists (index for index) so that an untouched object costs a look at two numbers.
struct SyncSlot {
    PhysicsBodyId body;           // bodies only
    const cpBody* raw = nullptr;  // the library's record of `body`
    Transform* transform = nullptr;
    const Transform* parent = nullptr;
    std::uint32_t version = 0;      // the transform's version when body and transform last agreed
    std::uint32_t parentStamp = 0;  // the sum of the versions of every ancestor then
    bool alwaysRead = false;        // a rect transform's position also follows its parent's rectangle
    bool settled = false;           // asleep or static at the last pass after a step
};

// Versions only grow, so the sum over the ancestors changes whenever any of them moved or was
// re-parented (a re-parented ancestor's own version grows too).
std::uint32_t AncestorStamp(const Transform* parent) {
    std::uint32_t sum = 0;
    for (const Transform* t = parent; t; t = t->parent()) sum += t->version() + 1;
    return sum;
}

// How far ahead the write-back asks for the records of later bodies.
constexpr std::size_t PrefetchAhead = 8;

// One-entry cache: the bodies of a board share their parent.
struct StampCache {
    const Transform* parent = nullptr;
    std::uint32_t stamp = 0;
    bool valid = false;
    std::uint32_t Of(const Transform* p) {
        if (!valid || p != parent) {
            parent = p;
            stamp = AncestorStamp(p);
            valid = true;
        }
        return stamp;
    }
};

bool Unmoved(const SyncSlot& slot, StampCache& stamps) {
    return !slot.alwaysRead && slot.transform->version() == slot.version &&
           stamps.Of(slot.parent) == slot.parentStamp;
}

void Agreed(SyncSlot& slot, StampCache& stamps) {
    slot.version = slot.transform->version();
    slot.parent = slot.transform->parent();
    slot.parentStamp = stamps.Of(slot.parent);
}

SyncSlot SlotFor(Transform* t) {
    SyncSlot slot;
    slot.transform = t;
    slot.alwaysRead = FastCast<const RectTransform>(t) != nullptr;
    // A version that can not match yet: the first step reads the transform.
    slot.version = t->version() - 1;
    return slot;
}

}  // namespace

struct Physics2D::State {
    PhysicsWorld::Settings settings = Physics2D::DefaultSettings();
    std::unique_ptr<PhysicsWorld> world;
    int epoch = 1;
    double accumulator = 0.0;
    long long steps = 0;
    MainLoop* loop = nullptr;
    int loopHandle = 0;
    std::shared_ptr<int> loopToken;
    std::vector<Rigidbody2D*> bodies;
    std::vector<SyncSlot> bodySlots;
    std::vector<Collider2D*> statics;
    std::vector<SyncSlot> staticSlots;
    std::vector<Hook> hooks;
    int nextHookId = 1;
    bool runningHooks = false;
    std::vector<PhysicsWorld::ContactEvent> delivering;
    std::vector<PhysicsShapeId> query;
    std::vector<std::string> tags;  // index = bit, kept over resets
    Physics2D::Frame frame;
    bool frameValid = false;
    bool syncing = false;  // frames are cached only while the step syncs bodies
    ~State() { g_physicsGone = true; }
};

Physics2D::State& Physics2D::S() {
    static State state;
    return state;
}

PhysicsWorld::Settings Physics2D::DefaultSettings() {
    PhysicsWorld::Settings s;
    s.gravity = {0.0f, -9.81f};
    s.iterations = 8;
    // The ball board puts thousands of similar small balls in this space.
    s.spatialHash = true;
    s.hashCellSize = 0.5f;
    s.hashCellCount = 20000;
    s.sleepTimeThreshold = 0.5f;
    return s;
}

PhysicsWorld& Physics2D::World() {
    State& s = S();
    if (!s.world) s.world = std::make_unique<PhysicsWorld>(s.settings);
    return *s.world;
}

void Physics2D::Reset(const PhysicsWorld::Settings& settings) {
    State& s = S();
    s.settings = settings;
    s.world.reset();
    ++s.epoch;
    s.accumulator = 0.0;
    s.steps = 0;
    s.bodies.clear();
    s.bodySlots.clear();
    s.statics.clear();
    s.staticSlots.clear();
    s.hooks.clear();
}

void Physics2D::Reset() {
    Reset(DefaultSettings());
}

void Physics2D::Attach(MainLoop& loop) {
    State& s = S();
    if (s.loop == &loop) return;
    Detach();
    auto token = std::make_shared<int>(0);
    s.loopToken = token;
    std::weak_ptr<int> weak = token;
    auto link = std::make_shared<LoopLink>();
    link->onLost = [weak] {
        if (g_physicsGone) return;
        State& st = S();
        auto live = weak.lock();
        if (live && live == st.loopToken) {
            st.loop = nullptr;
            st.loopHandle = 0;
            st.loopToken.reset();
        }
    };
    s.loop = &loop;
    s.loopHandle = loop.AddPhaseHandler(FramePhase::FixedUpdate, "physics2d",
                                        [link](const FrameTime& time) { Advance(time.elapsed); });
}

void Physics2D::Detach() {
    State& s = S();
    if (!s.loop) return;
    MainLoop* loop = s.loop;
    int handle = s.loopHandle;
    s.loopToken.reset();
    s.loop = nullptr;
    s.loopHandle = 0;
    loop->RemovePhaseHandler(handle);
}

void Physics2D::Advance(float gameElapsed) {
    State& s = S();
    if (!(gameElapsed > 0.0f)) return;
    s.accumulator += gameElapsed;
    int n = 0;
    // A small tolerance so that 1/60 s frames do not drift a step late.
    while (s.accumulator >= FixedStep - 1e-6 && n < MaxStepsPerFrame) {
        s.accumulator -= FixedStep;
        StepOnce();
        ++n;
    }
    if (n == MaxStepsPerFrame) s.accumulator = std::min<double>(s.accumulator, FixedStep);
}

const Physics2D::Frame& Physics2D::FrameOf(const Transform* parent) {
    State& s = S();
    if (s.syncing && s.frameValid && s.frame.parent == parent) return s.frame;
    s.frame.parent = parent;
    if (parent) {
        s.frame.world = parent->localToWorldMatrix();
        s.frame.inverse = s.frame.world.Inverse();
        s.frame.angle = parent->rotationZ();
    } else {
        s.frame.world = Matrix2D{};
        s.frame.inverse = Matrix2D{};
        s.frame.angle = 0.0f;
    }
    s.frameValid = true;
    return s.frame;
}

int Physics2D::Epoch() {
    return S().epoch;
}

bool Physics2D::Alive() {
    return !g_physicsGone;
}

long long Physics2D::StepCount() {
    return S().steps;
}

void Physics2D::StepOnce() {
    State& s = S();
    PhysicsWorld& world = World();
    s.runningHooks = true;
    for (std::size_t i = 0; i < s.hooks.size(); ++i) {
        if (s.hooks[i].removed) continue;
        auto fn = s.hooks[i].fn;  // the hook may add or remove hooks
        fn();
    }
    s.runningHooks = false;
    std::erase_if(s.hooks, [](const Hook& h) { return h.removed; });

    // Frames are cached only within these loops: game code may move anything between them.
    s.frameValid = false;
    s.syncing = true;
    // A body is read from its transform only when that transform or an ancestor was written since.
    StampCache stamps;
    for (std::size_t i = 0; i < s.bodies.size(); ++i) {
        SyncSlot& slot = s.bodySlots[i];
        if (Unmoved(slot, stamps)) continue;
        s.bodies[i]->SyncFromTransform();
        Agreed(slot, stamps);
    }
    for (std::size_t i = 0; i < s.statics.size(); ++i) {
        SyncSlot& slot = s.staticSlots[i];
        if (Unmoved(slot, stamps)) continue;
        s.statics[i]->SyncStaticFromTransform();
        Agreed(slot, stamps);
    }
    s.syncing = false;
    world.Step(FixedStep);
    ++s.steps;
    s.frameValid = false;
    s.syncing = true;
    // Bodies that were already asleep (or static) at the last pass did not move: skipped without visiting
    // their components. The step that puts a body to sleep has still moved it.
    // The slots hold what this needs (the library's body, the transform and its parent as the first
    // loop agreed them) so that a body costs no look-up through its components.
    PhysicsWorld::Motion motion;
    const std::size_t bodyCount = s.bodies.size();
    for (std::size_t i = 0; i < bodyCount; ++i) {
        // The records of a body lie apart in memory: asking for those of a later body early lets the
        // loads overlap instead of waiting one after the other.
        if (i + PrefetchAhead < bodyCount) {
            const SyncSlot& ahead = s.bodySlots[i + PrefetchAhead];
            __builtin_prefetch(ahead.raw);
            __builtin_prefetch(ahead.transform);
            __builtin_prefetch(s.bodies[i + PrefetchAhead]);
        }
        SyncSlot& slot = s.bodySlots[i];
        if (!slot.raw) continue;
        PhysicsWorld::ReadMotion(slot.raw, motion);
        bool settled = !motion.moving;
        if (settled && slot.settled) continue;
        slot.settled = settled;
        if (settled) PhysicsWorld::HaltIfAsleep(slot.raw);
        s.bodies[i]->SyncToTransform(motion, *slot.transform, slot.parent);
        // Nothing but this write touched the transform since the first loop read it.
        slot.version = slot.transform->version();
    }
    s.syncing = false;
    s.frameValid = false;
    Deliver();
}

namespace {

void DeliverTrigger(Collider2D* self, Collider2D* other, bool enter,
                    const std::vector<CollisionReceiver2D*>& receivers) {
    for (CollisionReceiver2D* r : receivers) {
        if (enter) {
            r->OnTriggerEnter2D(other);
        } else {
            r->OnTriggerExit2D(other);
        }
    }
    (void)self;
}

}  // namespace

void Physics2D::Deliver() {
    State& s = S();
    PhysicsWorld& world = World();
    if (world.Events().empty()) return;
    s.delivering.clear();
    s.delivering.swap(const_cast<std::vector<PhysicsWorld::ContactEvent>&>(world.Events()));
    std::vector<CollisionReceiver2D*> receivers;
    auto resolve = [&world](PhysicsShapeId id) { return static_cast<Collider2D*>(world.ShapeUser(id)); };
    auto gather = [&receivers](Collider2D* c) {
        receivers.clear();
        for (const auto& r : c->Receivers()) {
            Component* comp = r.component.get();
            if (!comp) {
                c->m_receiverComponents = static_cast<std::size_t>(-1);  // rebuilt at the next event
                continue;
            }
            if (comp->isActiveAndEnabled()) receivers.push_back(r.receiver);
        }
    };
    for (const auto& ev : s.delivering) {
        using Kind = PhysicsWorld::ContactKind;
        bool trigger = ev.kind == Kind::TriggerEnter || ev.kind == Kind::TriggerExit;
        bool enter = ev.kind == Kind::TriggerEnter || ev.kind == Kind::CollisionEnter;
        // Most events (loose balls touching) reach nobody: one look at both shapes. Exact, since a side
        // that hears nothing runs no callback that could change what the other side hears.
        if (!world.EitherHears(ev.a, ev.b, trigger)) continue;
        for (int side = 0; side < 2; ++side) {
            PhysicsShapeId selfId = side == 0 ? ev.a : ev.b, otherId = side == 0 ? ev.b : ev.a;
            // A wall touched by a ball, a peg by a ball that only cares for fences, a loose ball by a
            // ball that only cares for held ones; also a collider removed by the first side's callbacks.
            if (!world.Hears(selfId, otherId, trigger)) {
                if (!world.IsShapeValid(selfId) || !world.IsShapeValid(otherId)) break;
                continue;
            }
            // Re-resolved for each side: the first side's callbacks may have removed either collider.
            Collider2D* self = resolve(selfId);
            Collider2D* other = resolve(otherId);
            if (!self || !other) break;
            gather(self);
            if (receivers.empty()) continue;
            if (trigger) {
                DeliverTrigger(self, other, enter, receivers);
                continue;
            }
            Collision2D c;
            c.collider = other;
            c.otherCollider = self;
            c.rigidbody = other->attachedRigidbody();
            c.gameObject = other->gameObject();
            c.point = ev.point;
            c.normal = side == 0 ? ev.normal : -ev.normal;
            Rigidbody2D* mine = self->attachedRigidbody();
            Vector2 vo = c.rigidbody ? c.rigidbody->velocity() : Vector2{};
            Vector2 vs = mine ? mine->velocity() : Vector2{};
            c.relativeVelocity = vo - vs;
            for (CollisionReceiver2D* r : receivers) {
                if (enter) {
                    r->OnCollisionEnter2D(c);
                } else {
                    r->OnCollisionExit2D(c);
                }
            }
        }
    }
    s.delivering.clear();
}

Vector2 Physics2D::gravity() {
    return World().Gravity();
}

void Physics2D::SetGravity(Vector2 g) {
    S().settings.gravity = g;
    World().SetGravity(g);
}

void Physics2D::IgnoreLayerCollision(int a, int b, bool ignore) {
    World().SetLayerCollision(a, b, !ignore);
}

bool Physics2D::GetIgnoreLayerCollision(int a, int b) {
    return !World().GetLayerCollision(a, b);
}

int Physics2D::AddFixedStepHook(const Object* owner, std::function<void()> hook) {
    State& s = S();
    int id = s.nextHookId++;
    s.hooks.push_back(Hook{id, owner, std::move(hook)});
    return id;
}

void Physics2D::RemoveFixedStepHook(int id) {
    if (g_physicsGone) return;
    for (Hook& h : S().hooks) {
        if (h.id == id) h.removed = true;
    }
    if (!S().runningHooks) std::erase_if(S().hooks, [](const Hook& h) { return h.removed; });
}

void Physics2D::RemoveFixedStepHooks(const Object* owner) {
    if (g_physicsGone) return;
    for (Hook& h : S().hooks) {
        if (h.owner == owner) h.removed = true;
    }
    if (!S().runningHooks) std::erase_if(S().hooks, [](const Hook& h) { return h.removed; });
}

int Physics2D::OverlapCircle(Vector2 center, float radius, std::vector<Collider2D*>& results,
                             std::uint32_t layerMask) {
    State& s = S();
    if (results.empty()) return 0;
    s.query.resize(results.size());
    int n =
        World().OverlapCircle(center, radius, layerMask, s.query.data(), static_cast<int>(s.query.size()));
    int out = 0;
    for (int i = 0; i < n; ++i) {
        if (auto* c = static_cast<Collider2D*>(World().ShapeUser(s.query[i]))) results[out++] = c;
    }
    return out;
}

Collider2D* Physics2D::OverlapCircle(Vector2 center, float radius, std::uint32_t layerMask) {
    std::vector<Collider2D*> one(1, nullptr);
    return OverlapCircle(center, radius, one, layerMask) > 0 ? one[0] : nullptr;
}

void Physics2D::RegisterBody(Rigidbody2D* rb) {
    State& s = S();
    // The first body hooks the physics into the running loop, as the first tween does for tweens.
    if (!s.loop) {
        if (MainLoop* loop = MainLoop::Current()) Attach(*loop);
    }
    if (rb->m_registry >= 0) return;
    rb->m_registry = static_cast<int>(s.bodies.size());
    s.bodies.push_back(rb);
    s.bodySlots.push_back(SlotFor(rb->transform()));
    s.bodySlots.back().body = rb->m_body;
    s.bodySlots.back().raw = World().RawBody(rb->m_body);
}

void Physics2D::UnregisterBody(Rigidbody2D* rb) {
    if (g_physicsGone || rb->m_registry < 0) return;
    State& s = S();
    int i = rb->m_registry;
    if (i < static_cast<int>(s.bodies.size()) && s.bodies[i] == rb) {
        s.bodies[i] = s.bodies.back();
        s.bodySlots[i] = s.bodySlots.back();
        s.bodies[i]->m_registry = i;
        s.bodies.pop_back();
        s.bodySlots.pop_back();
    }
    rb->m_registry = -1;
}

void Physics2D::RegisterStatic(Collider2D* c) {
    State& s = S();
    if (c->m_registry >= 0) return;
    c->m_registry = static_cast<int>(s.statics.size());
    s.statics.push_back(c);
    s.staticSlots.push_back(SlotFor(c->transform()));
}

void Physics2D::UnregisterStatic(Collider2D* c) {
    if (g_physicsGone || c->m_registry < 0) return;
    State& s = S();
    int i = c->m_registry;
    if (i < static_cast<int>(s.statics.size()) && s.statics[i] == c) {
        s.statics[i] = s.statics.back();
        s.staticSlots[i] = s.staticSlots.back();
        s.statics[i]->m_registry = i;
        s.statics.pop_back();
        s.staticSlots.pop_back();
    }
    c->m_registry = -1;
}

void Physics2D::TransformReplaced(GameObject* object) {
    if (g_physicsGone) return;
    State& s = S();
    for (const auto& c : object->components()) {
        if (auto* rb = FastCast<Rigidbody2D>(c.get()); rb && rb->m_registry >= 0) {
            s.bodySlots[rb->m_registry] = SlotFor(object->transform());
            s.bodySlots[rb->m_registry].body = rb->m_body;
            s.bodySlots[rb->m_registry].raw = World().RawBody(rb->m_body);
        } else if (auto* col = FastCast<Collider2D>(c.get()); col && col->m_registry >= 0) {
            s.staticSlots[col->m_registry] = SlotFor(object->transform());
        }
    }
}

std::uint64_t Physics2D::TagBit(const std::string& tag) {
    constexpr std::size_t Bits = 64;
    std::vector<std::string>& tags = S().tags;
    auto it = std::find(tags.begin(), tags.end(), tag);
    std::size_t index = static_cast<std::size_t>(it - tags.begin());
    if (it == tags.end() && tags.size() < Bits - 1) tags.push_back(tag);
    return std::uint64_t{1} << std::min(index, Bits - 1);
}

void Physics2D::TagChanged(GameObject* object) {
    if (g_physicsGone) return;
    for (const auto& c : object->components()) {
        if (auto* col = FastCast<Collider2D>(c.get()); col && col->Live())
            World().SetTagBit(col->m_shape, TagBit(object->tag()));
    }
}

void Physics2D::ReceiverAdded(GameObject* object) {
    if (g_physicsGone) return;
    for (const auto& c : object->components()) {
        if (auto* col = FastCast<Collider2D>(c.get()); col && col->Live()) {
            col->UpdateListening();
        } else if (auto* rb = FastCast<Rigidbody2D>(c.get())) {
            for (Collider2D* part : rb->m_colliders) {
                if (part->Live()) part->UpdateListening();
            }
        }
    }
}

}  // namespace plat
