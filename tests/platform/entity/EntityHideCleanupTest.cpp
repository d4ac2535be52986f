// What a show starts ends with its hide: the engine kills the entity's tweens and delayed calls, stops its
// routines and drops its skeletons' handlers and tracks, so a pooled instance shown again starts fresh.
#include <gtest/gtest.h>

#include "platform/core/Coroutine.h"
#include "platform/engine/GameObject.h"
#include "platform/framework/entity/Entity.h"
#include "platform/framework/entity/EntityModule.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/uiform/FrameworkTestSupport.h"

namespace {

constexpr const char* kSkeletonProbe = "tests/data/kit/Entities/SkeletonProbe.json";

int g_late = 0;  // anything of a past show that still runs

plat::Coroutine Tick() {
    for (;;) {
        co_await plat::WaitForSeconds{0.1f};
        ++g_late;
    }
}

class KitBusyLogic : public plat::EntityLogic {
    PLAT_COMPONENT("KitBusyLogic")
public:
    plat::SkeletonAnimation* body = nullptr;
    void OnInit(void* ud) override {
        plat::EntityLogic::OnInit(ud);
        body = transform()->Find("Body")->gameObject()->GetComponent<plat::SkeletonAnimation>();
    }
    void OnShow(void* ud) override {
        plat::EntityLogic::OnShow(ud);
        plat::Tween::DelayedCall(0.5f, [] { ++g_late; });
        plat::DOMoveX(transform(), 10.0f, 1.0f)->OnComplete([] { ++g_late; });
        plat::CoroutineRunner::Current()->Start(this, Tick());
        body->state().Complete.Bind(this, [](plat::TrackEntry&) { ++g_late; });
        // Started from a skeleton notification: owned by this logic too.
        body->state().Event.Bind(this, [](plat::TrackEntry&, const plat::SkeletonEvent&) {
            plat::Tween::DelayedCall(0.5f, [] { ++g_late; });
        });
        body->state().SetAnimation(0, "attack", false);
    }
};
PLAT_REGISTER_COMPONENT(KitBusyLogic);

class EntityHideCleanup : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        plat::TweenManager::Instance().AttachTo(*loop);
        entities = &registry->Get<plat::EntityModule>();
        entities->AddEntityGroup("Busy", 60, 8, 60, 0);
        g_late = 0;
    }
    void TearDown() override {
        plat::Tween::KillAll();
        plat::TweenManager::Instance().Detach();
        FrameworkTest::TearDown();
    }
    plat::EntityModule* entities = nullptr;
};

TEST_F(EntityHideCleanup, NothingAShowStartedRunsAfterItsHide) {
    entities->ShowEntity(1, "KitBusyLogic", kSkeletonProbe, "Busy");
    Frames(40);  // past the skeleton's "attack" event at 0.5 s
    auto* logic = static_cast<KitBusyLogic*>(entities->GetEntity(1)->Logic());
    const int before = g_late;
    EXPECT_GT(before, 0) << "the routine ticks while shown";
    entities->HideEntity(1);
    Frames(180);
    EXPECT_EQ(g_late, before);
    EXPECT_EQ(plat::CoroutineRunner::Current()->Count(logic), 0);
    EXPECT_TRUE(logic->body->CurrentAnimationName().empty());

    // The pooled instance shown again has only what its new show started.
    entities->ShowEntity(2, "KitBusyLogic", kSkeletonProbe, "Busy");
    ASSERT_EQ(entities->GetEntity(2)->Logic(), logic);
    Frames(2);
    EXPECT_EQ(plat::CoroutineRunner::Current()->Count(logic), 1);
    entities->HideEntity(2);
}

}  // namespace
