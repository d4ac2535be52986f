// A fast mover asks a collider whether its path of one frame touched it: the segment query that shots use
// between two physics steps.
#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/engine/physics/BoxCollider2D.h"
#include "platform/engine/physics/CapsuleCollider2D.h"
#include "platform/engine/physics/Physics2D.h"
#include "platform/engine/physics/Rigidbody2D.h"

namespace {

using namespace plat;

class PhysicsSweep : public ::testing::Test {
protected:
    void SetUp() override {
        World::Instance().Reset();
        Physics2D::Reset();
    }
    void TearDown() override {
        World::Instance().Reset();
        Physics2D::Reset();
    }
};

// A unit's trigger (a kinematic body with a capsule 1 wide, 2 tall, its foot at the body) and a box
// without a body: crossed, grazed, missed, started inside, and met where their transforms stand although
// no step has moved them there yet.
TEST_F(PhysicsSweep, APathTouchesWhatItCrossesStartsInOrPassesWithinItsRadius) {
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
