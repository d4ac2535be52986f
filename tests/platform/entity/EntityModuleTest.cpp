// The entity module on the real loop: shows answer only at a later dispatch, hides cancel loads,
// instances come back from their group's pool with their logic as it was.
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/FrameworkException.h"
#include "platform/framework/entity/Entity.h"
#include "platform/framework/entity/EntityModule.h"
#include "platform/framework/entity/ShowEntitySuccessEventArgs.h"
#include "platform/framework/sound/SoundModule.h"
#include "platform/uiform/FrameworkTestSupport.h"

namespace {

constexpr const char* kProbe = "tests/data/kit/Entities/Probe.json";

// Counts its lifecycle calls so that a test can tell a new instance from a reused one: a new
// object starts at zero, while a pooled one still holds the counts of its earlier show. Tests ask
// for it by the string given to PLAT_COMPONENT, so the two must change together.
class KitProbeLogic : public plat::EntityLogic {
    PLAT_COMPONENT("KitProbeLogic")
public:
    int inits = 0, shows = 0, hides = 0, updates = 0;
    int note = 0;  // a field the game would keep between shows
    void OnInit(void* ud) override {
        plat::EntityLogic::OnInit(ud);
        ++inits;
    }
    void OnShow(void* ud) override {
        plat::EntityLogic::OnShow(ud);
        ++shows;
    }
    void OnHide(bool s, void* ud) override {
        plat::EntityLogic::OnHide(s, ud);
        ++hides;
    }
    void OnUpdate(float, float) override { ++updates; }
};
PLAT_REGISTER_COMPONENT(KitProbeLogic);

class EntityModuleTest : public FrameworkTest {
protected:
    void SetUp() override {
        // The base fixture goes first because the next line already uses its registry.
        FrameworkTest::SetUp();
        entities = &registry->Get<plat::EntityModule>();
        // The group has to exist before a show names it; an unknown group makes ShowEntity throw,
        // as BadRequestsAreErrors checks.
        entities->AddEntityGroup("Probes", 60, 8, 60, 0);
        Events().Subscribe(plat::ShowEntitySuccessEventArgs::EventId,
                           plat::EventHandler::Bind(this, "success", [this](void*, plat::GameEventArgs& e) {
                               auto& s = static_cast<plat::ShowEntitySuccessEventArgs&>(e);
                               auto* logic = static_cast<KitProbeLogic*>(s.Entity->Logic());
                               shownIds.push_back(s.Entity->Id());
                               // Taken inside the handler, so it holds the update count at the
                               // moment of dispatch. The -1 marks an entity without logic and
                               // cannot be mistaken for a count of zero.
                               updatesAtSuccess.push_back(logic ? logic->updates : -1);
                           }));
    }
    // Works only for an id that is shown now and was shown with KitProbeLogic: the entity is
    // dereferenced without a null check and the cast is unchecked.
    KitProbeLogic* Logic(int id) { return static_cast<KitProbeLogic*>(entities->GetEntity(id)->Logic()); }

    plat::EntityModule* entities = nullptr;
    std::vector<int> shownIds;
    std::vector<int> updatesAtSuccess;
};

TEST_F(EntityModuleTest, SuccessArrivesAtALaterDispatchAndBeforeTheFirstUpdate) {
    entities->ShowEntity(1, "KitProbeLogic", kProbe, "Probes");
    EXPECT_TRUE(entities->IsLoadingEntity(1));
    EXPECT_TRUE(shownIds.empty());
    Frames(4);
    ASSERT_EQ(shownIds, std::vector<int>{1});
    // Zero here and more than zero on the next line together prove the order: the event came first
    // and updates followed within the same four frames.
    EXPECT_EQ(updatesAtSuccess, std::vector<int>{0});
    EXPECT_GT(Logic(1)->updates, 0);
    EXPECT_EQ(entities->GetEntity(1)->gameObject()->transform()->parent()->gameObject()->name(),
              "Entity Group - Probes");
}

TEST_F(EntityModuleTest, APooledInstanceIsReusedWithItsLogicAndStillAnswersLater) {
    entities->ShowEntity(1, "KitProbeLogic", kProbe, "Probes");
    Frames(3);
    // Kept only to compare addresses after the second show; it is not dereferenced.
    plat::GameObject* first = entities->GetEntity(1)->gameObject();
    Logic(1)->note = 42;
    entities->HideEntity(1);
    Frames(1);  // recycled into the pool
    // Drops id 1 from the first show, so that the later list can be exactly {2}.
    shownIds.clear();
    entities->ShowEntity(2, "KitProbeLogic", kProbe, "Probes");
    EXPECT_TRUE(entities->HasEntity(2)) << "a pooled instance shows at once";
    EXPECT_TRUE(shownIds.empty()) << "but the success still waits for the dispatch";
    Frames(1);
    EXPECT_EQ(shownIds, std::vector<int>{2});
    EXPECT_EQ(entities->GetEntity(2)->gameObject(), first);
    // OnInit ran for the first show only, while OnShow ran for both, hence 1 and 2. The note of 42
    // also survives, so per-show state has to be reset by the logic itself.
    EXPECT_EQ(Logic(2)->inits, 1);
    EXPECT_EQ(Logic(2)->shows, 2);
    EXPECT_EQ(Logic(2)->note, 42);
}

TEST_F(EntityModuleTest, HidingWhileLoadingCancelsTheShow) {
    entities->ShowEntity(5, "KitProbeLogic", kProbe, "Probes");
    // Hiding an id that is still loading is a valid request; an id that is neither loading nor
    // shown throws.
    entities->HideEntity(5);
    Frames(4);
    EXPECT_FALSE(entities->HasEntity(5));
    EXPECT_TRUE(shownIds.empty());
    // The id is free again.
    entities->ShowEntity(5, "KitProbeLogic", kProbe, "Probes");
    Frames(3);
    EXPECT_EQ(shownIds, std::vector<int>{5});
}

TEST_F(EntityModuleTest, BadRequestsAreErrors) {
    EXPECT_THROW(entities->HideEntity(99), plat::FrameworkException);
    EXPECT_THROW(entities->ShowEntity(1, "", kProbe, "Nope"), plat::FrameworkException);
    // The refused request above did not take id 1. No frame runs after this line, so the id is
    // still in use when it is asked for again.
    entities->ShowEntity(1, "", kProbe, "Probes");
    EXPECT_THROW(entities->ShowEntity(1, "", kProbe, "Probes"), plat::FrameworkException);
    // A repeated group name is answered with false, not with an exception.
    EXPECT_FALSE(entities->AddEntityGroup("Probes", 1, 1, 1, 0));
}

TEST_F(EntityModuleTest, ChildrenFollowTheirParentAndGoWithIt) {
    entities->ShowEntity(1, "KitProbeLogic", kProbe, "Probes");
    entities->ShowEntity(2, "KitProbeLogic", kProbe, "Probes");
    Frames(3);
    entities->AttachEntity(2, 1);
    EXPECT_EQ(entities->GetParentEntity(2), entities->GetEntity(1));
    EXPECT_EQ(entities->GetEntity(2)->transform()->parent(), entities->GetEntity(1)->transform());
    // Fetched before the hide, because Logic(2) needs an entity that is still shown. No frame runs
    // before the counter is read.
    KitProbeLogic* child = Logic(2);
    entities->HideEntity(1);
    EXPECT_FALSE(entities->HasEntity(2));
    EXPECT_EQ(child->hides, 1);
}

}  // namespace

// A sound bound to an entity follows it while it moves and stops in the frame it hides; a sound bound to
// the same pooled instance is not carried over to its next show.
TEST_F(EntityModuleTest, ASoundBoundToAnEntityFollowsItAndStopsWhenItHides) {
    auto& sound = registry->Get<plat::SoundModule>();
    auto backend = std::make_shared<plat::NullAudioBackend>();
    sound.SetBackend(backend);
    sound.AddSoundGroup("SFX", false, false, 1, 4);
    // Any file the resource module can resolve plays on the null back end.
    const char* asset = "tests/data/kit/Entities/Probe.json";
    auto play = [&](plat::Entity* binding) {
        plat::PlaySoundParams* p = plat::PlaySoundParams::Create();
        // Looping keeps the sound from running out, so a later stop must come from the entity and
        // not from the end of the clip.
        p->Loop = true;
        return sound.PlaySound(asset, "SFX", 20, p, binding, nullptr);
    };
    entities->ShowEntity(1, "KitProbeLogic", kProbe, "Probes");
    Frames(3);
    plat::Entity* entity = entities->GetEntity(1);
    int bound = play(entity);
    // The control: the same sound without a binding, which must have no position and must outlive
    // the hide.
    int free = play(nullptr);
    entity->gameObject()->transform()->SetPosition({3, 4, 0});
    Frames(1);
    // Asserted because the next lines dereference the optional.
    ASSERT_TRUE(sound.BoundPosition(bound).has_value());
    EXPECT_FLOAT_EQ(sound.BoundPosition(bound)->x, 3);
    EXPECT_FLOAT_EQ(sound.BoundPosition(bound)->y, 4);
    EXPECT_FALSE(sound.BoundPosition(free).has_value());
    EXPECT_TRUE(sound.IsPlaying(bound));

    entities->HideEntity(1);
    Frames(1);
    EXPECT_FALSE(sound.IsPlaying(bound)) << "the sound stops with its entity";
    EXPECT_TRUE(sound.IsPlaying(free)) << "an unbound sound plays on";

    int again = play(entity);  // bound to a hidden instance: nothing to follow
    entities->ShowEntity(2, "KitProbeLogic", kProbe, "Probes");
    Frames(2);
    // Asserted because the last check means something only if show 2 got the very instance that
    // the sound was bound to while hidden.
    ASSERT_EQ(entities->GetEntity(2), entity) << "the pooled instance came back";
    EXPECT_FALSE(sound.IsPlaying(again)) << "a binding ends with the show it was made for";
}
