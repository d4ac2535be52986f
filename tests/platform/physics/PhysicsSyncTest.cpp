// The step skips bodies nobody moved and contacts nobody hears; these cases are the writes that must
// still reach the simulation, and the listeners that must still hear.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/engine/physics/BoxCollider2D.h"
#include "platform/engine/physics/CircleCollider2D.h"
#include "platform/engine/physics/Collision2D.h"
#include "platform/engine/physics/CollisionReceiver2D.h"
#include "platform/engine/physics/Physics2D.h"
#include "platform/engine/physics/PhysicsWorld.h"
#include "platform/engine/physics/Rigidbody2D.h"

namespace {

using namespace plat;

class Hears : public Component, public CollisionReceiver2D {
    PLAT_COMPONENT("PhysicsSyncTestHears")
public:
    int collisions = 0;
    void OnCollisionEnter2D(const Collision2D&) override { ++collisions; }
};

// Acts only on solid contacts with objects tagged "Fence", as the board's ball does with its fences.
class HearsFences : public Component, public CollisionReceiver2D {
    PLAT_COMPONENT("PhysicsSyncTestHearsFences")
public:
    std::vector<std::string> heard;
    void OnCollisionEnter2D(const Collision2D& c) override { heard.push_back(c.gameObject->tag()); }
    const std::vector<std::string>* SolidContactTags() const override {
        static const std::vector<std::string> tags{"Fence"};
        return &tags;
    }
};

// Hears other balls only while they are flagged, as the board's ball does with held balls.
class HearsFlaggedBalls : public Component, public CollisionReceiver2D {
    PLAT_COMPONENT("PhysicsSyncTestHearsFlaggedBalls")
public:
    int heard = 0;
    void OnCollisionEnter2D(const Collision2D&) override { ++heard; }
    const std::vector<std::string>* SolidContactTags() const override {
        static const std::vector<std::string> tags{"Fence"};
        return &tags;
    }
    const std::vector<std::string>* FlaggedContactTags() const override {
        static const std::vector<std::string> tags{"Ball"};
        return &tags;
    }
};

// Counts the triggers its object passes through; `hearsTriggers` is what it declares.
class CountsTriggers : public Component, public CollisionReceiver2D {
    PLAT_COMPONENT("PhysicsSyncTestCountsTriggers")
public:
    bool hearsTriggers = true;
    int enters = 0, exits = 0;
    void OnTriggerEnter2D(Collider2D*) override { ++enters; }
    void OnTriggerExit2D(Collider2D*) override { ++exits; }
    bool HearsTriggers() const override { return hearsTriggers; }
};

class PhysicsSync : public ::testing::Test {
protected:
    void SetUp() override {
        World::Instance().Reset();
        Physics2D::Reset();
    }
    void TearDown() override {
        World::Instance().Reset();
        Physics2D::Reset();
    }
    static void Steps(int n) {
        for (int i = 0; i < n; ++i) Physics2D::StepOnce();
    }
    static GameObject* Ground(float y) {
        GameObject* g = GameObject::Create("Ground");
        g->transform()->SetPosition({0.0f, y, 0.0f});
        g->AddComponent<BoxCollider2D>()->SetSize({20.0f, 1.0f});
        return g;
    }
    static void ExpectBodyAtTransform(Rigidbody2D* rb) {
        Vector3 t = rb->transform()->position();
        Vector2 b = rb->position();
        EXPECT_NEAR(b.x, t.x, 1e-4f);
        EXPECT_NEAR(b.y, t.y, 1e-4f);
    }
};

// A kinematic body two levels down, left alone long enough to be skipped, then moved by one write.
TEST_F(PhysicsSync, EveryWriteToABodyOrItsAncestorsReachesTheBody) {
    struct Case {
        const char* name;
        std::function<void(GameObject* grand, GameObject* parent, GameObject* body, GameObject* other)> write;
        Vector2 expected;
    };
    const Case cases[] = {
        {"own position",
         [](auto*, auto*, GameObject* b, auto*) {
             b->transform()->SetLocalPosition({1, 0, 0});
         },
         {3.0f, 1.0f}},
        {"parent position",
         [](auto*, GameObject* p, auto*, auto*) {
             p->transform()->SetLocalPosition({0, 5, 0});
         },
         {2.0f, 5.0f}},
        {"grandparent position",
         [](GameObject* g, auto*, auto*, auto*) {
             g->transform()->SetPosition({-4, 0, 0});
         },
         {-4.0f, 1.0f}},
        {"grandparent rotation",
         [](GameObject* g, auto*, auto*, auto*) { g->transform()->SetLocalRotationZ(90.0f); },
         {1.0f, 0.0f}},
        {"grandparent scale",
         [](GameObject* g, auto*, auto*, auto*) {
             g->transform()->SetLocalScale({2, 2, 1});
         },
         {2.0f, 2.0f}},
        {"parent re-parented, local values kept",
         [](auto*, GameObject* p, auto*, GameObject* o) { p->transform()->SetParent(o->transform(), false); },
         {10.0f, 1.0f}},
        {"body re-parented, local values kept",
         [](auto*, auto*, GameObject* b, GameObject* o) { b->transform()->SetParent(o->transform(), false); },
         {10.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World::Instance().Reset();
        Physics2D::Reset();
        // grand at (2, 0), parent at (0, 1) in it, body at the parent's origin; `other` at (10, 0).
        GameObject* grand = GameObject::Create("Grand");
        grand->transform()->SetPosition({2.0f, 0.0f, 0.0f});
        GameObject* parent = GameObject::Create("Parent", grand->transform());
        parent->transform()->SetLocalPosition({0.0f, 1.0f, 0.0f});
        GameObject* body = GameObject::Create("Body", parent->transform());
        auto* rb = body->AddComponent<Rigidbody2D>();
        rb->SetBodyType(RigidbodyType2D::Kinematic);
        body->AddComponent<CircleCollider2D>()->SetRadius(0.1f);
        GameObject* other = GameObject::Create("Other");
        other->transform()->SetPosition({10.0f, 0.0f, 0.0f});
        Steps(5);
        ExpectBodyAtTransform(rb);
        c.write(grand, parent, body, other);
        Steps(1);
        EXPECT_NEAR(rb->position().x, c.expected.x, 1e-4f);
        EXPECT_NEAR(rb->position().y, c.expected.y, 1e-4f);
        ExpectBodyAtTransform(rb);
    }
}

TEST_F(PhysicsSync, ASleepingBodyMovedByItsTransformWakesWhereItWasPut) {
    Ground(-0.5f);
    GameObject* ball = GameObject::Create("Ball");
    ball->transform()->SetPosition({0.0f, 0.1f, 0.0f});
    auto* rb = ball->AddComponent<Rigidbody2D>();
    rb->SetFreezeRotation(true);
    ball->AddComponent<CircleCollider2D>()->SetRadius(0.1f);
    Steps(200);
    ASSERT_TRUE(rb->IsSleeping());
    ball->transform()->SetPosition({3.0f, 4.0f, 0.0f});
    Steps(1);
    EXPECT_FALSE(rb->IsSleeping());
    EXPECT_NEAR(rb->position().x, 3.0f, 1e-3f);
    EXPECT_GT(rb->position().y, 3.9f);
    Steps(100);  // falls back to the ground, the transform following
    EXPECT_NEAR(ball->transform()->position().y, 0.1f, 0.05f);
    ExpectBodyAtTransform(rb);
}

TEST_F(PhysicsSync, TheBodyFollowsTheRectTransformThatReplacedItsTransform) {
    GameObject* o = GameObject::Create("Body");
    auto* rb = o->AddComponent<Rigidbody2D>();
    rb->SetBodyType(RigidbodyType2D::Kinematic);
    o->AddComponent<CircleCollider2D>()->SetRadius(0.1f);
    Steps(3);
    o->AddComponent<RectTransform>();
    Steps(3);
    o->transform()->SetPosition({2.0f, -1.0f, 0.0f});
    Steps(1);
    EXPECT_NEAR(rb->position().x, 2.0f, 1e-4f);
    EXPECT_NEAR(rb->position().y, -1.0f, 1e-4f);
}

TEST_F(PhysicsSync, AReceiverAddedLaterHearsContactsOfCollidersBoundBeforeIt) {
    GameObject* ground = Ground(-0.5f);
    auto drop = [](float x) {
        GameObject* b = GameObject::Create("Ball");
        b->transform()->SetPosition({x, 1.0f, 0.0f});
        b->AddComponent<Rigidbody2D>();
        b->AddComponent<CircleCollider2D>()->SetRadius(0.1f);
        return b;
    };
    drop(-2.0f);
    Steps(60);  // nobody listens: no events are made, nothing to hear
    auto* hears = ground->AddComponent<Hears>();
    drop(2.0f);
    Steps(60);
    EXPECT_EQ(hears->collisions, 1);
}

// Two balls land, one on a plain floor and one on a fence. A ball whose receivers all name their tags makes
// an event only for the fence; a second receiver that names none hears both again; the fence's own
// receiver hears its ball whatever the ball wants.
TEST_F(PhysicsSync, AReceiverNamingItsTagsHearsOnlySolidContactsWithThoseTags) {
    struct Case {
        const char* name;
        bool plainReceiverToo;
        bool floorHeard;
    };
    const Case cases[] = {{"fences only", false, false}, {"plus a receiver of all", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World::Instance().Reset();
        Physics2D::Reset();
        GameObject* floor = Ground(-0.5f);
        floor->SetTag("Floor");
        floor->transform()->SetPosition({-5.0f, -0.5f, 0.0f});
        GameObject* fence = GameObject::Create("Fence");
        fence->SetTag("Fence");
        fence->transform()->SetPosition({5.0f, -0.5f, 0.0f});
        fence->AddComponent<BoxCollider2D>()->SetSize({4.0f, 1.0f});
        auto* fenceHears = fence->AddComponent<Hears>();
        std::vector<HearsFences*> balls;
        for (float x : {-5.0f, 5.0f}) {
            GameObject* b = GameObject::Create("Ball");
            b->transform()->SetPosition({x, 1.0f, 0.0f});
            b->AddComponent<Rigidbody2D>();
            b->AddComponent<CircleCollider2D>()->SetRadius(0.1f);
            balls.push_back(b->AddComponent<HearsFences>());
            if (c.plainReceiverToo) b->AddComponent<Hears>();
        }
        Steps(60);
        std::vector<std::string> heard;
        for (HearsFences* h : balls) heard.insert(heard.end(), h->heard.begin(), h->heard.end());
        const auto count = [&](const char* tag) { return std::count(heard.begin(), heard.end(), tag); };
        EXPECT_GE(count("Fence"), 1);
        EXPECT_EQ(count("Floor") > 0, c.floorHeard);
        EXPECT_GE(fenceHears->collisions, 1) << "the fence hears its ball whatever the ball wants";
    }
}

// A board set up and moved into its place (or mirrored) before the simulation first meets it keeps its
// colliders static: a ball landing on it comes to rest and sleeps. A collider that moves once the
// simulation runs is carried as a moving body, so what it carries lands on it where it went, awake.
TEST_F(PhysicsSync, AColliderPlacedBeforeItsFirstStepStaysStaticAndLetsBallsSleepOnIt) {
    struct Case {
        const char* name;
        int stepsBeforeMove;
        bool sleeps;
    };
    const Case cases[] = {{"placed before the first step", 0, true}, {"moved after a step", 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World::Instance().Reset();
        Physics2D::Reset();
        GameObject* board = GameObject::Create("Board");
        GameObject* floor = Ground(0.0f);
        floor->transform()->SetParent(board->transform(), false);
        GameObject* ball = GameObject::Create("Ball");
        ball->transform()->SetPosition({3.0f, 2.5f, 0.0f});
        auto* rb = ball->AddComponent<Rigidbody2D>();
        ball->AddComponent<CircleCollider2D>()->SetRadius(0.1f);
        Steps(c.stepsBeforeMove);
        board->transform()->SetPosition({3.0f, 1.0f, 0.0f});
        Steps(200);
        EXPECT_NEAR(rb->position().y, 1.6f, 0.02f) << "rests on the floor where the board went";
        EXPECT_EQ(rb->IsSleeping(), c.sleeps);
    }
}

// A ball that acts on other balls only while they are flagged lands on a resting "Ball": heard when that one
// is flagged (also after its collider was rebuilt, or after it was tagged "Ball" only once bound), never
// when it is not.
TEST_F(PhysicsSync, AReceiverOfFlaggedBallsHearsABallOnlyWhileItIsFlagged) {
    struct Case {
        const char* name;
        bool flagged;
        bool rebuilt;
        bool taggedLate;
    };
    const Case cases[] = {{"flagged", true, false, false},
                          {"not flagged", false, false, false},
                          {"flagged, then its collider rebuilt", true, true, false},
                          {"flagged, tagged after binding", true, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World::Instance().Reset();
        Physics2D::Reset();
        GameObject* resting = GameObject::Create("Resting");
        if (!c.taggedLate) resting->SetTag("Ball");
        resting->transform()->SetPosition({0.0f, 0.0f, 0.0f});
        auto* box = resting->AddComponent<BoxCollider2D>();
        box->SetSize({1.0f, 0.2f});
        box->SetContactFlag(c.flagged);
        if (c.rebuilt) box->Refresh();
        if (c.taggedLate) resting->SetTag("Ball");
        GameObject* ball = GameObject::Create("Falling");
        ball->transform()->SetPosition({0.0f, 1.0f, 0.0f});
        ball->AddComponent<Rigidbody2D>();
        ball->AddComponent<CircleCollider2D>()->SetRadius(0.1f);
        auto* hears = ball->AddComponent<HearsFlaggedBalls>();
        Steps(60);
        EXPECT_EQ(hears->heard, c.flagged ? 1 : 0);
    }
}

// A ball falls through a sensor. The sensor's receiver hears the ball come and go whatever the ball
// declares; the ball's side is silent only when every receiver on it declares it does not hear triggers.
TEST_F(PhysicsSync, ABallWhoseReceiversAllIgnoreTriggersMakesNoTriggerEventsOfItsOwn) {
    struct Case {
        const char* name;
        std::vector<bool> ballReceivers;  // what each receiver on the ball declares
        int ballEnters;                   // per receiver on the ball
    };
    const Case cases[] = {{"every receiver ignores triggers", {false}, 0},
                          {"one of two hears them", {false, true}, 1},
                          {"the default hears them", {true}, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World::Instance().Reset();
        Physics2D::Reset();
        GameObject* sensor = GameObject::Create("Sensor");
        auto* box = sensor->AddComponent<BoxCollider2D>();
        box->SetSize({4.0f, 0.5f});
        box->SetIsTrigger(true);
        auto* sensorHears = sensor->AddComponent<CountsTriggers>();
        GameObject* ball = GameObject::Create("Ball");
        ball->transform()->SetPosition({0.0f, 1.0f, 0.0f});
        // The receivers first: a collider reads what they declare when it joins.
        std::vector<CountsTriggers*> onBall;
        for (bool hears : c.ballReceivers) {
            onBall.push_back(ball->AddComponent<CountsTriggers>());
            onBall.back()->hearsTriggers = hears;
        }
        ball->AddComponent<Rigidbody2D>();
        ball->AddComponent<CircleCollider2D>()->SetRadius(0.1f);
        Steps(90);
        ASSERT_LT(ball->transform()->position().y, -1.0f) << "the ball fell through";
        EXPECT_EQ(sensorHears->enters, 1);
        EXPECT_EQ(sensorHears->exits, 1);
        for (CountsTriggers* r : onBall) {
            EXPECT_EQ(r->enters, c.ballEnters);
            EXPECT_EQ(r->exits, c.ballEnters);
        }
    }
}

// Bodies are written back in the order they joined. When a body that is the parent (or grandparent) of a
// later body moves in the same step as it, the later body's position is taken against its ancestor's new
// pose, not one cached before that ancestor moved.
TEST_F(PhysicsSync, ABodyWrittenBackAfterItsMovingAncestorLandsWhereItsBodyIs) {
    for (bool grandparent : {false, true}) {
        SCOPED_TRACE(grandparent ? "the moving body is the grandparent" : "the moving body is the parent");
        World::Instance().Reset();
        Physics2D::Reset();
        GameObject* mover = GameObject::Create("Mover");
        GameObject* middle = grandparent ? GameObject::Create("Middle", mover->transform()) : mover;
        // A body under the mover joins first, so that the mover's frame is cached before the mover moves.
        GameObject* first = GameObject::Create("First", middle->transform());
        first->transform()->SetLocalPosition({-1.0f, 0.0f, 0.0f});
        first->AddComponent<Rigidbody2D>()->SetGravityScale(0.0f);
        first->AddComponent<CircleCollider2D>()->SetRadius(0.1f);
        auto* moverBody = mover->AddComponent<Rigidbody2D>();
        moverBody->SetGravityScale(0.0f);
        mover->AddComponent<CircleCollider2D>()->SetRadius(0.1f);
        GameObject* last = GameObject::Create("Last", middle->transform());
        last->transform()->SetLocalPosition({1.0f, 0.0f, 0.0f});
        auto* lastBody = last->AddComponent<Rigidbody2D>();
        lastBody->SetGravityScale(0.0f);
        last->AddComponent<CircleCollider2D>()->SetRadius(0.1f);
        Steps(1);
        // Both move in the same step; the later body's new position is written against the mover's new pose.
        moverBody->SetVelocity({0.0f, 30.0f});
        lastBody->SetVelocity({30.0f, 0.0f});
        Steps(1);
        ASSERT_GT(mover->transform()->position().y, 0.1f) << "the mover moved";
        ExpectBodyAtTransform(lastBody);
    }
}

TEST(PhysicsWorldEvents, ContactsOfShapesNobodyListensToMakeNoEvents) {
    for (bool listening : {false, true}) {
        SCOPED_TRACE(listening ? "ball listens" : "nobody listens");
        PhysicsWorld world;
        PhysicsBodyId ground = world.CreateBody(BodyType::Static, {0.0f, -0.5f}, 0.0f, nullptr);
        PhysicsShapeId floor = world.AddBox(ground, {10.0f, 1.0f});
        PhysicsBodyId ball = world.CreateBody(BodyType::Dynamic, {0.0f, 0.5f}, 0.0f, nullptr);
        PhysicsShapeId circle = world.AddCircle(ball, 0.1f);
        world.SetListening(floor, false);
        world.SetListening(circle, listening);
        std::size_t events = 0;
        for (int i = 0; i < 60; ++i) {
            world.Step(0.02f);
            events += world.Events().size();
            world.ClearEvents();
        }
        EXPECT_EQ(events, listening ? 1u : 0u);
    }
}

}  // namespace
