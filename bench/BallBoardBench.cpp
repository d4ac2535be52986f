// The ball board's cost per fixed step: our engine layer (objects, components, callbacks) against the same
// bodies and sensors in a plain Chipmunk2D space, and the same scene in a plain Box2D 2.4 world.
//
// The scene: walls, a funnel, rows of static pegs, kinematic trigger fences sweeping side to side (a
// falling ball entering one is multiplied into k balls, capped at the target count), and a cup trigger at
// the bottom that removes every ball falling out of it. A spawner at the top keeps the live count at the
// target, so every measured step sees about N live, colliding balls.
#include <benchmark/benchmark.h>
#include <chipmunk/chipmunk.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/engine/physics/BoxCollider2D.h"
#include "platform/engine/physics/CircleCollider2D.h"
#include "platform/engine/physics/CollisionReceiver2D.h"
#include "platform/engine/physics/EdgeCollider2D.h"
#include "platform/engine/physics/Physics2D.h"
#include "platform/engine/physics/Rigidbody2D.h"

#ifdef VARNEL_HAVE_BOX2D
#include <box2d/box2d.h>
#endif

namespace {

constexpr float Dt = 0.02f;
constexpr float BallRadius = 0.1f;
constexpr float PegRadius = 0.08f;
constexpr int Copies = 3;  // a fence turns one ball into this many
constexpr int WarmUpSteps = 150;
constexpr float Friction = 0.4f;  // every surface, in all three versions

struct Segment {
    float x0, y0, x1, y1;
};
struct Fence {
    float y, halfWidth, halfHeight, speed, phase;
};

// Everything the three versions share, derived from the target count.
struct Board {
    int target = 0;
    float width = 0, height = 0;
    std::vector<Segment> walls;
    std::vector<std::pair<float, float>> pegs;
    std::vector<Fence> fences;
    float cupY = 0, cupHalfHeight = 0;
    std::vector<std::pair<float, float>> initialBalls;

    explicit Board(int n) : target(n) {
        width = 8.0f * std::sqrt(static_cast<float>(n) / 500.0f);
        height = 1.2f * width + 4.0f;
        float hw = width * 0.5f;
        walls.push_back({-hw, -2.0f, -hw, height});
        walls.push_back({hw, -2.0f, hw, height});
        // The funnel narrows the top to 70 % of the width.
        walls.push_back({-hw, height * 0.85f, -hw * 0.7f, height * 0.78f});
        walls.push_back({hw, height * 0.85f, hw * 0.7f, height * 0.78f});
        int row = 0;
        for (float y = 2.5f; y < height * 0.72f; y += 0.8f, ++row) {
            for (float x = -hw + 0.4f + (row % 2 ? 0.4f : 0.0f); x < hw - 0.2f; x += 0.8f)
                pegs.push_back({x, y});
        }
        for (int i = 0; i < 4; ++i) {
            fences.push_back({2.0f + (height * 0.7f - 2.0f) * (static_cast<float>(i) + 0.5f) / 4.0f + 0.4f,
                              0.6f, 0.1f, 0.3f + 0.1f * static_cast<float>(i),
                              static_cast<float>(i) * 0.25f});
        }
        cupY = 0.5f;
        cupHalfHeight = 0.5f;
        // Start full: a jittered grid over the board.
        std::mt19937 rng(12345);
        std::uniform_real_distribution<float> jitter(-0.03f, 0.03f);
        float area = (width - 0.4f) * (height * 0.95f - 2.0f);
        float s = std::sqrt(area / static_cast<float>(n));
        for (float y = 2.0f + s * 0.5f; y < height * 0.95f && static_cast<int>(initialBalls.size()) < n;
             y += s) {
            for (float x = -hw + 0.2f + s * 0.5f; x < hw - 0.2f && static_cast<int>(initialBalls.size()) < n;
                 x += s) {
                initialBalls.push_back({x + jitter(rng), y + jitter(rng)});
            }
        }
    }
    // Sweep position of fence i at time t: ping-pong across the inner width.
    float FenceX(int i, double t) const {
        const Fence& f = fences[i];
        double span = width * 0.5 - f.halfWidth - 0.1;
        double u = std::fmod(t * f.speed + f.phase, 2.0);
        double p = u < 1.0 ? u : 2.0 - u;
        return static_cast<float>(-span + 2.0 * span * p);
    }
};

// Where the spawner and the multiplier put new balls.
struct Spawner {
    std::mt19937 rng{777};
    std::pair<float, float> Top(const Board& b) {
        std::uniform_real_distribution<float> x(-b.width * 0.3f, b.width * 0.3f);
        std::uniform_real_distribution<float> y(b.height * 0.87f, b.height * 0.97f);
        return {x(rng), y(rng)};
    }
    std::pair<float, float> Near(float x, float y) {
        std::uniform_real_distribution<float> a(0.0f, 1.5707963f);
        std::uniform_real_distribution<float> d(1.2f * BallRadius, 2.0f * BallRadius);
        float angle = a(rng), dist = d(rng);
        return {x + std::cos(angle) * dist, y + std::sin(angle) * dist};
    }
    int PerStep(const Board& b) { return std::max(1, b.target / 100); }
};

// ---------------------------------------------------------------- our engine layer

using namespace plat;

class BenchBall;
struct EngineBoard;
EngineBoard* g_engine = nullptr;

struct EngineBoard {
    Board board;
    Spawner spawner;
    std::vector<GameObject*> pool;
    std::vector<GameObject*> fences;
    std::vector<std::pair<float, float>> pendingSpawns;
    std::vector<GameObject*> pendingHides;
    int live = 0;
    double time = 0.0;
    int hook = 0;

    explicit EngineBoard(int n);
    ~EngineBoard();
    void Spawn(float x, float y, float vy);
    void BeforeStep();
};

class BenchFence : public Component {
    PLAT_COMPONENT("BenchFence")
public:
    int index = 0;
};

class BenchBall : public Component, public CollisionReceiver2D {
    PLAT_COMPONENT("BenchBall")
public:
    std::uint32_t touched = 0;
    Rigidbody2D* rb = nullptr;
    void OnTriggerEnter2D(Collider2D* other) override {
        auto* fence = other->gameObject()->GetComponent<BenchFence>();
        if (!fence) return;
        std::uint32_t bit = 1u << fence->index;
        Vector2 v = rb->velocity();
        if (v.y > 0.0f || (touched & bit)) return;
        touched |= bit;
        Vector3 p = transform()->position();
        for (int i = 1; i < Copies; ++i) {
            auto q = g_engine->spawner.Near(p.x, p.y);
            g_engine->pendingSpawns.push_back(q);
        }
    }
    void OnTriggerExit2D(Collider2D* other) override {
        if (other->CompareTag("Cup")) g_engine->pendingHides.push_back(gameObject());
    }
    // Solid contacts are delivered too (the game registers hold-ups on them); nothing to do here.
    void OnCollisionEnter2D(const Collision2D&) override {}
};

EngineBoard::EngineBoard(int n) : board(n) {
    World::Instance().Reset();
    PhysicsWorld::Settings s = Physics2D::DefaultSettings();
    s.hashCellSize = 0.4f;
    s.hashCellCount = std::max(20000, n * 4);
    Physics2D::Reset(s);
    g_engine = this;
    GameObject* root = GameObject::Create("Board");
    for (const Segment& w : board.walls) {
        GameObject* o = GameObject::Create("Wall", root->transform());
        o->AddComponent<EdgeCollider2D>()->SetPoints({{w.x0, w.y0}, {w.x1, w.y1}});
    }
    for (auto [x, y] : board.pegs) {
        GameObject* o = GameObject::Create("Peg", root->transform());
        o->transform()->SetPosition({x, y, 0.0f});
        o->AddComponent<CircleCollider2D>()->SetRadius(PegRadius);
    }
    for (int i = 0; i < static_cast<int>(board.fences.size()); ++i) {
        const Fence& f = board.fences[i];
        GameObject* o = GameObject::Create("Fence", root->transform());
        o->transform()->SetPosition({board.FenceX(i, 0.0), f.y, 0.0f});
        o->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
        auto* box = o->AddComponent<BoxCollider2D>();
        box->SetSize({f.halfWidth * 2.0f, f.halfHeight * 2.0f});
        box->SetIsTrigger(true);
        o->AddComponent<BenchFence>()->index = i;
        fences.push_back(o);
    }
    GameObject* cup = GameObject::Create("Cup", root->transform());
    cup->SetTag("Cup");
    cup->transform()->SetPosition({0.0f, board.cupY, 0.0f});
    auto* box = cup->AddComponent<BoxCollider2D>();
    box->SetSize({board.width, board.cupHalfHeight * 2.0f});
    box->SetIsTrigger(true);
    GameObject* balls = GameObject::Create("Balls");
    for (int i = 0; i < n; ++i) {
        GameObject* o = GameObject::Create("Ball", balls->transform());
        o->SetTag("Ball");
        auto* rb = o->AddComponent<Rigidbody2D>();
        o->AddComponent<CircleCollider2D>()->SetRadius(BallRadius);
        o->AddComponent<BenchBall>()->rb = rb;
        o->SetActive(false);
        pool.push_back(o);
    }
    for (auto [x, y] : board.initialBalls) Spawn(x, y, 0.0f);
    hook = Physics2D::AddFixedStepHook(nullptr, [this] { BeforeStep(); });
}

EngineBoard::~EngineBoard() {
    World::Instance().Reset();
    Physics2D::Reset();
    g_engine = nullptr;
}

void EngineBoard::Spawn(float x, float y, float vy) {
    if (pool.empty()) return;
    GameObject* o = pool.back();
    pool.pop_back();
    o->transform()->SetPosition({x, y, 0.0f});
    o->GetComponent<BenchBall>()->touched = 0;
    o->SetActive(true);
    o->GetComponent<BenchBall>()->rb->SetVelocity({0.0f, vy});
    ++live;
}

void EngineBoard::BeforeStep() {
    for (GameObject* o : pendingHides) {
        if (!o->activeSelf()) continue;
        o->SetActive(false);
        pool.push_back(o);
        --live;
    }
    pendingHides.clear();
    for (auto [x, y] : pendingSpawns) {
        if (live >= board.target) break;
        Spawn(x, y, -1.0f);
    }
    pendingSpawns.clear();
    for (int i = 0, k = spawner.PerStep(board); i < k && live < board.target; ++i) {
        auto [x, y] = spawner.Top(board);
        Spawn(x, y, 0.0f);
    }
    time += Dt;
    for (int i = 0; i < static_cast<int>(fences.size()); ++i) {
        fences[i]->transform()->SetPosition({board.FenceX(i, time), board.fences[i].y, 0.0f});
    }
}

void BM_BallBoard_Engine(benchmark::State& state) {
    EngineBoard b(static_cast<int>(state.range(0)));
    for (int i = 0; i < WarmUpSteps; ++i) Physics2D::StepOnce();
    long long liveSum = 0;
    for (auto _ : state) {
        Physics2D::StepOnce();
        liveSum += b.live;
    }
    state.counters["live"] = static_cast<double>(liveSum) / static_cast<double>(state.iterations());
}

// ---------------------------------------------------------------- plain Chipmunk2D

enum : cpCollisionType { BallType = 1, FenceType = 2, CupType = 3 };

struct RawBall {
    cpBody* body;
    cpShape* shape;
    std::uint32_t touched = 0;
    bool live = false;
};

struct ChipmunkBoard {
    Board board;
    Spawner spawner;
    cpSpace* space;
    std::vector<RawBall> balls;
    std::vector<int> pool;
    std::vector<cpBody*> fences;
    struct Event {
        int ball;
        int fence;  // -1 for the cup
        bool enter;
    };
    std::vector<Event> events;
    std::vector<std::pair<float, float>> pendingSpawns;
    int live = 0;
    double time = 0.0;

    explicit ChipmunkBoard(int n) : board(n) {
        space = cpSpaceNew();
        cpSpaceSetGravity(space, cpv(0, -9.81));
        cpSpaceSetIterations(space, 8);
        cpSpaceSetSleepTimeThreshold(space, 0.5);
        cpSpaceSetCollisionSlop(space, 0.005);
        cpSpaceUseSpatialHash(space, 0.4, std::max(20000, n * 4));
        cpBody* staticBody = cpSpaceGetStaticBody(space);
        for (const Segment& w : board.walls) {
            cpShape* s =
                cpSpaceAddShape(space, cpSegmentShapeNew(staticBody, cpv(w.x0, w.y0), cpv(w.x1, w.y1), 0.0));
            cpShapeSetFriction(s, Friction);
        }
        for (auto [x, y] : board.pegs) {
            cpShape* s = cpSpaceAddShape(space, cpCircleShapeNew(staticBody, PegRadius, cpv(x, y)));
            cpShapeSetFriction(s, Friction);
        }
        for (int i = 0; i < static_cast<int>(board.fences.size()); ++i) {
            const Fence& f = board.fences[i];
            cpBody* body = cpSpaceAddBody(space, cpBodyNewKinematic());
            cpBodySetPosition(body, cpv(board.FenceX(i, 0.0), f.y));
            cpShape* s = cpSpaceAddShape(space, cpBoxShapeNew(body, f.halfWidth * 2, f.halfHeight * 2, 0.0));
            cpShapeSetSensor(s, cpTrue);
            cpShapeSetCollisionType(s, FenceType);
            cpShapeSetUserData(s, reinterpret_cast<cpDataPointer>(static_cast<std::intptr_t>(i)));
            fences.push_back(body);
        }
        cpShape* cup = cpSpaceAddShape(
            space, cpBoxShapeNew2(staticBody,
                                  cpBBNew(-board.width * 0.5, board.cupY - board.cupHalfHeight,
                                          board.width * 0.5, board.cupY + board.cupHalfHeight),
                                  0.0));
        cpShapeSetSensor(cup, cpTrue);
        cpShapeSetCollisionType(cup, CupType);
        for (cpCollisionType other : {FenceType, CupType}) {
            cpCollisionHandler* h = cpSpaceAddCollisionHandler(space, BallType, other);
            h->userData = this;
            h->beginFunc = [](cpArbiter* arb, cpSpace*, void* data) -> cpBool {
                static_cast<ChipmunkBoard*>(data)->Record(arb, true);
                return cpTrue;
            };
            h->separateFunc = [](cpArbiter* arb, cpSpace*, void* data) {
                static_cast<ChipmunkBoard*>(data)->Record(arb, false);
            };
        }
        balls.resize(n);
        for (int i = 0; i < n; ++i) {
            cpBody* body = cpBodyNew(1.0, cpMomentForCircle(1.0, 0.0, BallRadius, cpvzero));
            cpShape* shape = cpCircleShapeNew(body, BallRadius, cpvzero);
            cpShapeSetFriction(shape, Friction);
            cpShapeSetCollisionType(shape, BallType);
            cpShapeSetUserData(shape, reinterpret_cast<cpDataPointer>(static_cast<std::intptr_t>(i)));
            balls[i] = RawBall{body, shape};
            pool.push_back(i);
        }
        for (auto [x, y] : board.initialBalls) Spawn(x, y, 0.0f);
    }
    ~ChipmunkBoard() {
        for (RawBall& b : balls) {
            if (b.live) {
                cpSpaceRemoveShape(space, b.shape);
                cpSpaceRemoveBody(space, b.body);
            }
            cpShapeFree(b.shape);
            cpBodyFree(b.body);
        }
        cpSpaceFree(space);  // the remaining static and kinematic shapes are leaked with the process's bench
    }
    void Record(cpArbiter* arb, bool enter) {
        CP_ARBITER_GET_SHAPES(arb, a, b);
        int ball = static_cast<int>(reinterpret_cast<std::intptr_t>(cpShapeGetUserData(a)));
        int fence = cpShapeGetCollisionType(b) == CupType
                        ? -1
                        : static_cast<int>(reinterpret_cast<std::intptr_t>(cpShapeGetUserData(b)));
        events.push_back({ball, fence, enter});
    }
    void Spawn(float x, float y, float vy) {
        if (pool.empty()) return;
        int i = pool.back();
        pool.pop_back();
        RawBall& b = balls[i];
        cpBodySetPosition(b.body, cpv(x, y));
        cpBodySetVelocity(b.body, cpv(0, vy));
        cpBodySetAngularVelocity(b.body, 0);
        cpSpaceAddBody(space, b.body);
        cpSpaceAddShape(space, b.shape);
        b.touched = 0;
        b.live = true;
        ++live;
    }
    void Hide(int i) {
        RawBall& b = balls[i];
        if (!b.live) return;
        cpSpaceRemoveShape(space, b.shape);
        cpSpaceRemoveBody(space, b.body);
        b.live = false;
        pool.push_back(i);
        --live;
    }
    void Step() {
        time += Dt;
        for (int i = 0; i < static_cast<int>(fences.size()); ++i) {
            cpBodySetPosition(fences[i], cpv(board.FenceX(i, time), board.fences[i].y));
        }
        cpSpaceStep(space, Dt);
        std::vector<int> hides;
        for (const Event& e : events) {
            RawBall& b = balls[e.ball];
            if (!b.live) continue;
            if (e.fence < 0) {
                if (!e.enter) hides.push_back(e.ball);
                continue;
            }
            if (!e.enter) continue;
            std::uint32_t bit = 1u << e.fence;
            if (cpBodyGetVelocity(b.body).y > 0 || (b.touched & bit)) continue;
            b.touched |= bit;
            cpVect p = cpBodyGetPosition(b.body);
            for (int k = 1; k < Copies; ++k) pendingSpawns.push_back(spawner.Near(p.x, p.y));
        }
        events.clear();
        for (int i : hides) Hide(i);
        for (auto [x, y] : pendingSpawns) {
            if (live >= board.target) break;
            Spawn(x, y, -1.0f);
        }
        pendingSpawns.clear();
        for (int i = 0, k = spawner.PerStep(board); i < k && live < board.target; ++i) {
            auto [x, y] = spawner.Top(board);
            Spawn(x, y, 0.0f);
        }
    }
};

void BM_BallBoard_Chipmunk(benchmark::State& state) {
    ChipmunkBoard b(static_cast<int>(state.range(0)));
    for (int i = 0; i < WarmUpSteps; ++i) b.Step();
    long long liveSum = 0;
    for (auto _ : state) {
        b.Step();
        liveSum += b.live;
    }
    state.counters["live"] = static_cast<double>(liveSum) / static_cast<double>(state.iterations());
}

// ---------------------------------------------------------------- plain Box2D 2.4

#ifdef VARNEL_HAVE_BOX2D
struct Box2DBoard : b2ContactListener {
    Board board;
    Spawner spawner;
    b2World world{b2Vec2(0.0f, -9.81f)};
    struct Ball {
        b2Body* body = nullptr;
        std::uint32_t touched = 0;
        bool live = false;
    };
    std::vector<Ball> balls;
    std::vector<int> pool;
    std::vector<b2Body*> fences;
    struct Event {
        int ball;
        int fence;
        bool enter;
    };
    std::vector<Event> events;
    std::vector<std::pair<float, float>> pendingSpawns;
    int live = 0;
    double time = 0.0;
    static constexpr std::uintptr_t CupTag = 1000;
    static constexpr std::uintptr_t BallBase = 2000;

    explicit Box2DBoard(int n) : board(n) {
        world.SetContinuousPhysics(false);
        world.SetContactListener(this);
        b2BodyDef sd;
        b2Body* ground = world.CreateBody(&sd);
        for (const Segment& w : board.walls) {
            b2EdgeShape e;
            e.SetTwoSided(b2Vec2(w.x0, w.y0), b2Vec2(w.x1, w.y1));
            ground->CreateFixture(&e, 0.0f)->SetFriction(Friction);
        }
        for (auto [x, y] : board.pegs) {
            b2CircleShape c;
            c.m_radius = PegRadius;
            c.m_p.Set(x, y);
            ground->CreateFixture(&c, 0.0f)->SetFriction(Friction);
        }
        for (int i = 0; i < static_cast<int>(board.fences.size()); ++i) {
            const Fence& f = board.fences[i];
            b2BodyDef kd;
            kd.type = b2_kinematicBody;
            kd.position.Set(board.FenceX(i, 0.0), f.y);
            b2Body* body = world.CreateBody(&kd);
            b2PolygonShape box;
            box.SetAsBox(f.halfWidth, f.halfHeight);
            b2FixtureDef fd;
            fd.shape = &box;
            fd.isSensor = true;
            fd.userData.pointer = static_cast<std::uintptr_t>(i + 1);
            body->CreateFixture(&fd);
            fences.push_back(body);
        }
        b2PolygonShape cup;
        cup.SetAsBox(board.width * 0.5f, board.cupHalfHeight, b2Vec2(0.0f, board.cupY), 0.0f);
        b2FixtureDef cd;
        cd.shape = &cup;
        cd.isSensor = true;
        cd.userData.pointer = CupTag;
        ground->CreateFixture(&cd);
        balls.resize(n);
        for (int i = 0; i < n; ++i) pool.push_back(i);
        for (auto [x, y] : board.initialBalls) Spawn(x, y, 0.0f);
    }
    void Spawn(float x, float y, float vy) {
        if (pool.empty()) return;
        int i = pool.back();
        pool.pop_back();
        b2BodyDef bd;
        bd.type = b2_dynamicBody;
        bd.position.Set(x, y);
        bd.linearVelocity.Set(0.0f, vy);
        Ball& b = balls[i];
        b.body = world.CreateBody(&bd);
        b2CircleShape c;
        c.m_radius = BallRadius;
        b2FixtureDef fd;
        fd.shape = &c;
        fd.density = 1.0f;
        fd.friction = Friction;
        fd.userData.pointer = BallBase + static_cast<std::uintptr_t>(i);
        b.body->CreateFixture(&fd);
        b.touched = 0;
        b.live = true;
        ++live;
    }
    void Hide(int i) {
        Ball& b = balls[i];
        if (!b.live) return;
        world.DestroyBody(b.body);
        b.body = nullptr;
        b.live = false;
        pool.push_back(i);
        --live;
    }
    void Record(b2Contact* c, bool enter) {
        std::uintptr_t a = c->GetFixtureA()->GetUserData().pointer;
        std::uintptr_t b = c->GetFixtureB()->GetUserData().pointer;
        if (a >= BallBase) std::swap(a, b);
        if (b < BallBase || a == 0 || a >= BallBase) return;
        events.push_back({static_cast<int>(b - BallBase), a == CupTag ? -1 : static_cast<int>(a - 1), enter});
    }
    void BeginContact(b2Contact* c) override { Record(c, true); }
    void EndContact(b2Contact* c) override { Record(c, false); }
    void Step() {
        time += Dt;
        for (int i = 0; i < static_cast<int>(fences.size()); ++i) {
            fences[i]->SetTransform(b2Vec2(board.FenceX(i, time), board.fences[i].y), 0.0f);
        }
        world.Step(Dt, 8, 3);
        std::vector<int> hides;
        for (const Event& e : events) {
            Ball& b = balls[e.ball];
            if (!b.live) continue;
            if (e.fence < 0) {
                if (!e.enter) hides.push_back(e.ball);
                continue;
            }
            if (!e.enter) continue;
            std::uint32_t bit = 1u << e.fence;
            if (b.body->GetLinearVelocity().y > 0 || (b.touched & bit)) continue;
            b.touched |= bit;
            b2Vec2 p = b.body->GetPosition();
            for (int k = 1; k < Copies; ++k) pendingSpawns.push_back(spawner.Near(p.x, p.y));
        }
        events.clear();
        for (int i : hides) Hide(i);
        for (auto [x, y] : pendingSpawns) {
            if (live >= board.target) break;
            Spawn(x, y, -1.0f);
        }
        pendingSpawns.clear();
        for (int i = 0, k = spawner.PerStep(board); i < k && live < board.target; ++i) {
            auto [x, y] = spawner.Top(board);
            Spawn(x, y, 0.0f);
        }
    }
};

void BM_BallBoard_Box2D(benchmark::State& state) {
    Box2DBoard b(static_cast<int>(state.range(0)));
    for (int i = 0; i < WarmUpSteps; ++i) b.Step();
    long long liveSum = 0;
    for (auto _ : state) {
        b.Step();
        liveSum += b.live;
    }
    state.counters["live"] = static_cast<double>(liveSum) / static_cast<double>(state.iterations());
}
#endif

void Counts(benchmark::internal::Benchmark* b) {
    for (int n : {500, 2000, 5000, 10000}) b->Arg(n);
    b->Unit(benchmark::kMillisecond)->MinTime(1.0);
}

}  // namespace

BENCHMARK(BM_BallBoard_Engine)->Apply(Counts);
BENCHMARK(BM_BallBoard_Chipmunk)->Apply(Counts);
#ifdef VARNEL_HAVE_BOX2D
BENCHMARK(BM_BallBoard_Box2D)->Apply(Counts);
#endif
