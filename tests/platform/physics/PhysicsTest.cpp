#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/MainLoop.h"
#include "platform/core/Random.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/engine/physics/BoxCollider2D.h"
#include "platform/engine/physics/CapsuleCollider2D.h"
#include "platform/engine/physics/CircleCollider2D.h"
#include "platform/engine/physics/Collision2D.h"
#include "platform/engine/physics/CollisionReceiver2D.h"
#include "platform/engine/physics/EdgeCollider2D.h"
#include "platform/engine/physics/Physics2D.h"
#include "platform/engine/physics/Rigidbody2D.h"

namespace {

using namespace plat;

// Counts what one object hears.
class Listener : public Component, public CollisionReceiver2D {
    PLAT_COMPONENT("PhysicsTestListener")
public:
    int enters = 0;
    int exits = 0;
    int collisions = 0;
    std::vector<std::string> otherTags;
    std::function<void(Collider2D*)> onExit;
    void OnTriggerEnter2D(Collider2D* other) override {
        ++enters;
        otherTags.push_back(other->tag());
    }
    void OnTriggerExit2D(Collider2D* other) override {
        ++exits;
        if (onExit) onExit(other);
    }
    void OnCollisionEnter2D(const Collision2D& c) override {
        ++collisions;
        otherTags.push_back(c.gameObject->tag());
    }
};

class PhysicsScene : public ::testing::Test {
protected:
    void SetUp() override {
        World::Instance().Reset();
        Physics2D::Reset();
    }
    void TearDown() override {
        World::Instance().Reset();
        Physics2D::Reset();
    }
    static GameObject* Ball(Vector2 at, std::string tag = "Ball", float radius = 0.1f) {
        GameObject* o = GameObject::Create("Ball");
        o->SetTag(std::move(tag));
        o->transform()->SetPosition({at.x, at.y, 0.0f});
        o->AddComponent<Rigidbody2D>();
        o->AddComponent<CircleCollider2D>()->SetRadius(radius);
        o->AddComponent<Listener>();
        return o;
    }
    // A trigger box without a rigidbody (a static collider that follows its transform).
    static GameObject* Sensor(Vector2 at, Vector2 size, std::string tag = "Cup") {
        GameObject* o = GameObject::Create("Sensor");
        o->SetTag(std::move(tag));
        o->transform()->SetPosition({at.x, at.y, 0.0f});
        auto* box = o->AddComponent<BoxCollider2D>();
        box->SetSize(size);
        box->SetIsTrigger(true);
        o->AddComponent<Listener>();
        return o;
    }
    static Listener* L(GameObject* o) { return o->GetComponent<Listener>(); }
    static void Steps(int n) {
        for (int i = 0; i < n; ++i) Physics2D::StepOnce();
    }
};

TEST_F(PhysicsScene, FallingBallEntersAndExitsASensorExactlyOnce) {
    GameObject* ball = Ball({0.0f, 2.0f});
    GameObject* cup = Sensor({0.0f, 0.0f}, {2.0f, 0.5f});
    Steps(150);  // 3 s: falls through and well below
    EXPECT_LT(ball->transform()->position().y, -5.0f);
    EXPECT_EQ(L(cup)->enters, 1);
    EXPECT_EQ(L(cup)->exits, 1);
    // Both sides hear it, each with the other's collider.
    EXPECT_EQ(L(ball)->enters, 1);
    EXPECT_EQ(L(ball)->exits, 1);
    EXPECT_EQ(L(cup)->otherTags, (std::vector<std::string>{"Ball"}));
    EXPECT_EQ(L(ball)->otherTags, (std::vector<std::string>{"Cup"}));
}

TEST_F(PhysicsScene, FenceMovedByItsTransformTriggersOncePerPass) {
    struct Case {
        const char* name;
        bool kinematicBody;
    };
    for (Case c : {Case{"static collider", false}, Case{"kinematic body", true}}) {
        SCOPED_TRACE(c.name);
        World::Instance().Reset();
        Physics2D::Reset();
        GameObject* ball = Ball({0.0f, 0.0f});
        ball->GetComponent<Rigidbody2D>()->SetGravityScale(0.0f);
        GameObject* fence = Sensor({-3.0f, 0.0f}, {0.5f, 1.0f}, "Fence");
        if (c.kinematicBody) fence->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
        // Swept across the resting ball and on past it, one transform write per step.
        for (int i = 0; i <= 60; ++i) {
            fence->transform()->SetPosition({-3.0f + 0.1f * static_cast<float>(i), 0.0f, 0.0f});
            Steps(1);
        }
        EXPECT_EQ(L(fence)->enters, 1);
        EXPECT_EQ(L(fence)->exits, 1);
        EXPECT_EQ(L(ball)->enters, 1);
        // The sensor pushed nothing.
        EXPECT_NEAR(ball->transform()->position().x, 0.0f, 1e-5f);
    }
}

TEST_F(PhysicsScene, ColliderSwitchedOffAndOn) {
    struct Case {
        const char* name;
        int offAtStep;  // the ball crosses the sensor (y 0 +- 0.25) at about steps 30 to 37
        int onAtStep;
        int enters;
        int exits;
    };
    const Case cases[] = {
        {"off and on before reaching it", 5, 10, 1, 1},
        {"off while inside, on after leaving", 33, 60, 1, 0},
        {"off while inside, on while still inside", 32, 33, 2, 1},
        {"off above it, on below it", 20, 60, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        World::Instance().Reset();
        Physics2D::Reset();
        GameObject* ball = Ball({0.0f, 2.0f});
        GameObject* cup = Sensor({0.0f, 0.0f}, {2.0f, 0.5f});
        auto* collider = ball->GetComponent<CircleCollider2D>();
        for (int i = 0; i < 120; ++i) {
            if (i == c.offAtStep) collider->SetEnabled(false);
            if (i == c.onAtStep) collider->SetEnabled(true);
            Steps(1);
        }
        EXPECT_EQ(L(cup)->enters, c.enters);
        EXPECT_EQ(L(cup)->exits, c.exits);
        // The body kept falling while its collider was off.
        EXPECT_LT(ball->transform()->position().y, -5.0f);
    }
}

TEST_F(PhysicsScene, HidingOrDestroyingInsideATriggerGivesNoExit) {
    for (bool destroy : {false, true}) {
        SCOPED_TRACE(destroy ? "destroyed" : "deactivated");
        World::Instance().Reset();
        Physics2D::Reset();
        GameObject* ball = Ball({0.0f, 0.0f});
        ball->GetComponent<Rigidbody2D>()->SetGravityScale(0.0f);
        GameObject* cup = Sensor({0.0f, 0.0f}, {2.0f, 2.0f});
        Steps(2);
        ASSERT_EQ(L(cup)->enters, 1);
        if (destroy) {
            Object::Destroy(ball);
            World::Instance().RunDestroy();
        } else {
            ball->SetActive(false);
        }
        Steps(10);
        EXPECT_EQ(L(cup)->exits, 0);
    }
}

TEST_F(PhysicsScene, CallbacksMayChangeBodiesAndPooledBodiesComeBackAtRest) {
    // The cup hides every ball that falls out of it; a pooled ball shown again starts at rest.
    GameObject* ball = Ball({0.0f, 2.0f});
    GameObject* cup = Sensor({0.0f, 0.0f}, {2.0f, 0.5f});
    int hidden = 0;
    L(cup)->onExit = [&](Collider2D* other) {
        other->gameObject()->SetActive(false);
        ++hidden;
    };
    Steps(60);
    ASSERT_EQ(hidden, 1);
    EXPECT_FALSE(ball->activeSelf());
    ball->transform()->SetPosition({5.0f, 5.0f, 0.0f});
    ball->SetActive(true);
    auto* rb = ball->GetComponent<Rigidbody2D>();
    EXPECT_EQ(rb->velocity(), Vector2(0.0f, 0.0f));
    Steps(1);
    EXPECT_NEAR(rb->velocity().y, -9.81f * Physics2D::FixedStep, 1e-4f);
    EXPECT_NEAR(ball->transform()->position().x, 5.0f, 1e-5f);
    EXPECT_EQ(L(cup)->exits, 1);
}

TEST_F(PhysicsScene, SolidContactsReachBothSidesOnce) {
    GameObject* ball = Ball({0.0f, 1.0f});
    GameObject* floor = GameObject::Create("Floor");
    floor->SetTag("HoldUpFence");
    floor->AddComponent<EdgeCollider2D>()->SetPoints({{-2.0f, 0.0f}, {2.0f, 0.0f}});
    floor->AddComponent<Listener>();
    Steps(150);
    EXPECT_NEAR(ball->transform()->position().y, 0.1f, 0.02f);
    EXPECT_EQ(L(ball)->collisions, 1);
    EXPECT_EQ(L(floor)->collisions, 1);
    EXPECT_EQ(L(ball)->otherTags, (std::vector<std::string>{"HoldUpFence"}));
    // Resting bodies fall asleep.
    EXPECT_TRUE(ball->GetComponent<Rigidbody2D>()->IsSleeping());
}

// The library lets a body fall asleep while it still moves slower than gravity x step (0.196 a second
// here) and keeps that velocity: a ball asleep on a slope read as moving for ever, and would wake sliding.
TEST_F(PhysicsScene, ABodyThatFallsAsleepStopsAndReadsNoSpeed) {
    GameObject* ball = Ball({0.0f, 0.1f});
    GameObject* floor = GameObject::Create("Floor");
    floor->AddComponent<EdgeCollider2D>()->SetPoints({{-20.0f, 0.0f}, {20.0f, 0.0f}});
    PhysicsMaterial2D ice;
    ice.friction = 0.0f;
    ball->GetComponent<CircleCollider2D>()->SetSharedMaterial(ice);
    floor->GetComponent<EdgeCollider2D>()->SetSharedMaterial(ice);
    auto* rb = ball->GetComponent<Rigidbody2D>();
    rb->SetVelocity({0.15f, 0.0f});
    Steps(5);
    EXPECT_NEAR(rb->velocity().x, 0.15f, 0.01f) << "it slides without friction";
    Steps(100);
    ASSERT_TRUE(rb->IsSleeping());
    EXPECT_EQ(rb->velocity().x, 0.0f);
    EXPECT_EQ(rb->velocity().y, 0.0f);
    const float x = ball->transform()->position().x;
    Steps(20);
    EXPECT_EQ(ball->transform()->position().x, x) << "asleep, it stays put";
    // Woken, it starts from rest.
    rb->WakeUp();
    Steps(2);
    EXPECT_NEAR(rb->velocity().x, 0.0f, 1e-4f);
    EXPECT_NEAR(ball->transform()->position().x, x, 1e-4f);
}

// A pooled ball is moved by its transform when it is shown again, and its collider may be switched off
// and on before the next step teleports the body there: the collider must sit on its object, not where
// the body was, and the object must go where the body goes.
TEST_F(PhysicsScene, AColliderBoundAfterItsObjectMovedSitsOnItsObject) {
    GameObject* ball = Ball({0.0f, 5.0f});
    auto* rb = ball->GetComponent<Rigidbody2D>();
    auto* circle = ball->GetComponent<CircleCollider2D>();
    rb->SetGravityScale(0.0f);
    Steps(2);
    ball->transform()->SetPosition({3.0f, 5.0f, 0.0f});
    circle->SetEnabled(false);
    circle->SetEnabled(true);
    rb->SetVelocity({0.0f, -1.0f});
    Steps(10);
    const Vector3 p = ball->transform()->position();
    EXPECT_NEAR(p.x, 3.0f, 1e-4f);
    EXPECT_NEAR(p.y, 5.0f - 0.2f, 1e-3f);
    EXPECT_NEAR(rb->position().x, p.x, 1e-4f);
    EXPECT_NEAR(rb->position().y, p.y, 1e-4f);
    const Vector3 c = circle->bounds().center;
    EXPECT_NEAR(c.x, p.x, 1e-3f) << "the collider sits on the ball";
    EXPECT_NEAR(c.y, p.y, 1e-3f);

    // A collider set off its object moves the body's centre of gravity, not the object.
    GameObject* offCentre = Ball({-3.0f, 5.0f});
    offCentre->GetComponent<CircleCollider2D>()->SetOffset({1.0f, 0.0f});
    offCentre->GetComponent<Rigidbody2D>()->SetGravityScale(0.0f);
    Steps(5);
    EXPECT_NEAR(offCentre->transform()->position().x, -3.0f, 1e-4f);
    EXPECT_NEAR(offCentre->GetComponent<CircleCollider2D>()->bounds().center.x, -2.0f, 1e-3f);
}

// Pairs that part in one step are reported in an order that does not depend on where the shapes lie in
// memory (the library keys its pairs by address): the order of their colliders' creation here, whatever
// the heap looked like.
TEST_F(PhysicsScene, TriggerExitsOfOneStepComeInTheOrderOfTheirColliders) {
    for (int padding : {0, 1, 7, 64}) {
        World::Instance().Reset();
        Physics2D::Reset();
        std::vector<std::unique_ptr<char[]>> spacers;
        GameObject* cup = Sensor({0.0f, 0.0f}, {10.0f, 10.0f});
        std::vector<std::string> order;
        L(cup)->onExit = [&order](Collider2D* other) { order.push_back(other->gameObject()->name()); };
        std::vector<std::string> made;
        for (int i = 0; i < 24; ++i) {
            // Other allocations between the balls move the library's records apart differently each round.
            for (int k = 0; k < padding * (i % 3 + 1); ++k) spacers.push_back(std::make_unique<char[]>(48));
            GameObject* ball = Ball({-4.0f + 0.35f * static_cast<float>(i), 0.0f});
            ball->SetName("Ball " + std::to_string(i));
            ball->GetComponent<Rigidbody2D>()->SetGravityScale(0.0f);
            made.push_back(ball->name());
        }
        Steps(2);
        ASSERT_EQ(L(cup)->enters, 24);
        cup->transform()->SetPosition({100.0f, 0.0f, 0.0f});
        Steps(2);
        EXPECT_EQ(order, made) << "padding " << padding;
    }
}

TEST_F(PhysicsScene, LayerMatrixFiltersPairs) {
    GameObject* ball = Ball({0.0f, 2.0f});
    ball->SetLayer(8);
    ball->GetComponent<CircleCollider2D>()->Refresh();
    GameObject* cup = Sensor({0.0f, 0.0f}, {2.0f, 0.5f});
    cup->SetLayer(9);
    cup->GetComponent<BoxCollider2D>()->Refresh();
    Physics2D::IgnoreLayerCollision(8, 9);
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(9, 8));
    Steps(100);
    EXPECT_EQ(L(cup)->enters, 0);
}

TEST_F(PhysicsScene, FixedStepsFollowGameTime) {
    MainLoop loop(MainLoop::ClockMode::Virtual, 1.0f / 60.0f);
    World::Instance().Attach(loop);
    Physics2D::Attach(loop);
    GameObject* ball = Ball({0.0f, 0.0f});
    auto* rb = ball->GetComponent<Rigidbody2D>();
    for (int i = 0; i < 60; ++i) loop.Step();
    EXPECT_EQ(Physics2D::StepCount(), 50);
    Vector2 v = rb->velocity();
    float y = ball->transform()->position().y;
    loop.SetTimeScale(0.0f);
    for (int i = 0; i < 60; ++i) loop.Step();
    EXPECT_EQ(Physics2D::StepCount(), 50);
    EXPECT_EQ(rb->velocity(), v);
    EXPECT_EQ(ball->transform()->position().y, y);
    loop.SetTimeScale(2.0f);
    for (int i = 0; i < 30; ++i) loop.Step();
    EXPECT_EQ(Physics2D::StepCount(), 100);
    Physics2D::Detach();
    World::Instance().Detach();
}

TEST_F(PhysicsScene, BodySettings) {
    struct Case {
        const char* name;
        float gravityScale;
        float drag;
        float expectedVy;  // after 1 s from rest
        float tolerance;
    };
    const Case cases[] = {
        {"world gravity", 1.0f, 0.0f, -9.81f, 1e-3f},
        {"no gravity", 0.0f, 0.0f, 0.0f, 1e-6f},
        {"half gravity", 0.5f, 0.0f, -4.905f, 1e-3f},
        // Terminal speed g / drag = 4.9; after 1 s most of it is reached.
        {"drag slows the fall", 1.0f, 2.0f, -4.3f, 0.2f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        World::Instance().Reset();
        Physics2D::Reset();
        GameObject* ball = Ball({0.0f, 0.0f});
        auto* rb = ball->GetComponent<Rigidbody2D>();
        rb->SetGravityScale(c.gravityScale);
        rb->SetDrag(c.drag);
        Steps(50);
        EXPECT_NEAR(rb->velocity().y, c.expectedVy, c.tolerance);
    }
    // Impulses divide by mass.
    World::Instance().Reset();
    Physics2D::Reset();
    GameObject* ball = Ball({0.0f, 0.0f});
    auto* rb = ball->GetComponent<Rigidbody2D>();
    rb->SetGravityScale(0.0f);
    rb->SetMass(2.0f);
    rb->AddForce({4.0f, 0.0f}, ForceMode2D::Impulse);
    EXPECT_NEAR(rb->velocity().x, 2.0f, 1e-5f);
}

// A ball on a slope rolls down it; with its rotation frozen it slides without turning, whenever the freeze
// was set: before its collider attached (as a template sets it), after, or before a mass change and a
// collider switched off and on (each makes the library derive the moment from the shapes again).
TEST_F(PhysicsScene, AFrozenRotationStaysFrozenWhateverChangesTheMassAfterwards) {
    enum When { Unfrozen, BeforeCollider, AfterCollider, BeforeMassAndToggle };
    const std::pair<const char*, When> cases[] = {
        {"not frozen", Unfrozen},
        {"frozen before the collider", BeforeCollider},
        {"frozen after the collider", AfterCollider},
        {"frozen, then mass and collider toggled", BeforeMassAndToggle}};
    for (const auto& [name, when] : cases) {
        SCOPED_TRACE(name);
        World::Instance().Reset();
        Physics2D::Reset();
        GameObject* slope = GameObject::Create("Slope");
        slope->transform()->SetLocalEulerAngles({0, 0, -30});
        slope->AddComponent<BoxCollider2D>()->SetSize({20.0f, 0.5f});
        GameObject* ball = GameObject::Create("Ball");
        ball->transform()->SetPosition({0.0f, 1.0f, 0.0f});
        auto* rb = ball->AddComponent<Rigidbody2D>();
        if (when == BeforeCollider || when == BeforeMassAndToggle) rb->SetFreezeRotation(true);
        auto* circle = ball->AddComponent<CircleCollider2D>();
        circle->SetRadius(0.2f);
        if (when == AfterCollider) rb->SetFreezeRotation(true);
        if (when == BeforeMassAndToggle) {
            rb->SetMass(3.0f);
            circle->SetEnabled(false);
            Steps(1);
            circle->SetEnabled(true);
        }
        Steps(100);
        EXPECT_GT(std::fabs(ball->transform()->position().x), 0.5f) << "it went down the slope";
        if (when == Unfrozen) {
            EXPECT_GT(std::fabs(rb->rotation()), 30.0f) << "a free ball rolls";
        } else {
            EXPECT_NEAR(rb->rotation(), 0.0f, 1e-3f);
            EXPECT_NEAR(rb->angularVelocity(), 0.0f, 1e-3f);
            EXPECT_NEAR(ball->transform()->localEulerAngles().z, 0.0f, 1e-3f);
        }
    }
}

TEST_F(PhysicsScene, OverlapCircleFillsTheBuffer) {
    for (int i = 0; i < 5; ++i) {
        GameObject* b = Ball({static_cast<float>(i) * 0.5f, 0.0f});
        b->GetComponent<Rigidbody2D>()->SetGravityScale(0.0f);
    }
    std::vector<Collider2D*> found(3, nullptr);
    EXPECT_EQ(Physics2D::OverlapCircle({0.0f, 0.0f}, 0.5f, found), 2);
    EXPECT_EQ(Physics2D::OverlapCircle({1.0f, 0.0f}, 5.0f, found), 3);
    EXPECT_EQ(Physics2D::OverlapCircle({0.0f, 50.0f}, 1.0f), nullptr);
    EXPECT_NE(Physics2D::OverlapCircle({0.0f, 0.0f}, 0.05f), nullptr);
}

// A small board: balls dropped at seeded positions onto pegs; the state after N steps hashes the same
// every run for one seed.
class PhysicsDeterminism : public PhysicsScene {
protected:
    static std::uint64_t BoardHash(std::uint32_t seed);
};

std::uint64_t PhysicsDeterminism::BoardHash(std::uint32_t seed) {
    World::Instance().Reset();
    Physics2D::Reset();
    plat::Random random(seed);
    GameObject* walls = GameObject::Create("Walls");
    walls->AddComponent<EdgeCollider2D>()->SetPoints(
        {{-3.0f, 6.0f}, {-3.0f, 0.0f}, {3.0f, 0.0f}, {3.0f, 6.0f}});
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 6; ++col) {
            GameObject* peg = GameObject::Create("Peg");
            float x = -2.5f + static_cast<float>(col) + (row % 2 ? 0.5f : 0.0f);
            peg->transform()->SetPosition({x, 1.0f + static_cast<float>(row), 0.0f});
            peg->AddComponent<CircleCollider2D>()->SetRadius(0.08f);
        }
    }
    std::vector<Rigidbody2D*> balls;
    for (int i = 0; i < 60; ++i) {
        float x = static_cast<float>(random.NextDouble()) * 5.0f - 2.5f;
        float y = 5.0f + static_cast<float>(i) * 0.05f;
        balls.push_back(Ball({x, y})->GetComponent<Rigidbody2D>());
    }
    for (int i = 0; i < 200; ++i) Physics2D::StepOnce();
    std::uint64_t h = 1469598103934665603ull;
    for (Rigidbody2D* rb : balls) {
        Vector3 p = rb->transform()->position();
        for (float f : {p.x, p.y}) {
            std::uint32_t bits;
            std::memcpy(&bits, &f, sizeof bits);
            h = (h ^ bits) * 1099511628211ull;
        }
    }
    return h;
}

TEST_F(PhysicsDeterminism, SameSeedSameState) {
    std::uint64_t a = BoardHash(7);
    std::uint64_t b = BoardHash(7);
    std::uint64_t c = BoardHash(8);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
}

// A fast mover asks a collider whether its path of one frame touched it (the segment query that shots use
// between two physics steps): a unit's trigger (a kinematic body with a capsule 1 wide, 2 tall, its foot at
// the body) and a box without a body, crossed, grazed, missed, started inside, and met where their
// transforms stand although no step has moved them there yet.
TEST_F(PhysicsScene, APathTouchesWhatItCrossesStartsInOrPassesWithinItsRadius) {
    GameObject* unit = GameObject::Create("Unit");
    unit->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
    auto* capsule = unit->AddComponent<CapsuleCollider2D>();
    capsule->SetSize({1.0f, 2.0f});
    capsule->SetOffset({0.0f, 1.0f});
    capsule->SetIsTrigger(true);
    GameObject* wall = GameObject::Create("Wall");
    auto* box = wall->AddComponent<BoxCollider2D>();
    box->SetSize({0.5f, 4.0f});
    wall->transform()->SetPosition({5.0f, 0.0f, 0.0f});
    Physics2D::StepOnce();

    struct Case {
        const char* what;
        Collider2D* collider;
        Vector2 from, to;
        float radius;
        std::optional<float> touch;
    };
    const Case cases[] = {
        {"crossed in one long step", capsule, {-4, 1}, {4, 1}, 0.0f, 3.5f / 8},
        {"started inside", capsule, {0.2f, 1.5f}, {3, 1.5f}, 0.1f, 0.0f},
        {"passed above", capsule, {-4, 2.5f}, {4, 2.5f}, 0.1f, std::nullopt},
        {"grazed within its radius", capsule, {-4, 2.2f}, {4, 2.2f}, 0.3f, (4 - 0.387f) / 8},
        {"stopped short", capsule, {-4, 1}, {-1, 1}, 0.0f, std::nullopt},
        {"a box without a body", box, {0, 0}, {10, 0}, 0.0f, 4.75f / 10},
    };
    for (const Case& c : cases) {
        const std::optional<float> touch = c.collider->Sweep(c.from, c.to, c.radius);
        ASSERT_EQ(touch.has_value(), c.touch.has_value()) << c.what;
        if (touch) EXPECT_NEAR(*touch, *c.touch, 0.02f) << c.what;
    }
    // The capsule's top is a half circle: 1.9 high is above its straight sides (they end at 1.5) but within
    // the cap, and the path meets the cap later than the sides.
    EXPECT_NEAR(capsule->Sweep({-4, 1.9f}, {4, 1.9f}, 0.0f).value_or(-1), (4 - 0.3f) / 8, 0.02f);

    // Moved through their transforms, not yet by a step: met where they stand now.
    unit->transform()->SetPosition({10.0f, 0.0f, 0.0f});
    wall->transform()->SetPosition({-5.0f, 0.0f, 0.0f});
    EXPECT_FALSE(capsule->Sweep({-4, 1}, {4, 1}, 0.0f).has_value());
    EXPECT_NEAR(capsule->Sweep({6, 1}, {14, 1}, 0.0f).value_or(-1), 3.5f / 8, 0.02f);
    EXPECT_NEAR(box->Sweep({-10, 0}, {0, 0}, 0.0f).value_or(-1), 4.75f / 10, 0.02f);

    // Out of the simulation it touches nothing.
    capsule->SetEnabled(false);
    EXPECT_FALSE(capsule->Sweep({6, 1}, {14, 1}, 0.0f).has_value());
}

}  // namespace
