// Per-owner helpers: what a subscriber, an entity loader and an item loader own goes away with them,
// and a loader never hides what another one showed.
#include <gtest/gtest.h>

#include <vector>

#include "GameMain/Scripts/Event/HideBallEventArgs.h"
#include "GameMain/Scripts/Event/LoadLevelEventArgs.h"
#include "GameMain/Scripts/Event/UserBuyShopItemEventArgs.h"
#include "GameMain/Scripts/Extension/EntityLoader.h"
#include "GameMain/Scripts/Extension/EntityLogicEx.h"
#include "GameMain/Scripts/Extension/EventSubscriber.h"
#include "GameMain/Scripts/Extension/ItemLoader.h"
#include "framework-additions/item/Item.h"
#include "framework-additions/item/ShowItemSuccessEventArgs.h"
#include "platform/core/FrameworkException.h"
#include "platform/core/Log.h"
#include "platform/framework/entity/Entity.h"
#include "platform/framework/entity/ShowEntitySuccessEventArgs.h"
#include "tests/game/kit/KitTestSupport.h"

namespace {

using namespace Varnel;

// Two members with the same signature give handlers that share an owner and differ only in the
// member, which is what the matching has to tell apart.
struct Owner {
    int calls = 0;
    void OnEvent(void*, plat::GameEventArgs&) { ++calls; }
    void OnOther(void*, plat::GameEventArgs&) { ++calls; }
};

// Stands for an entity that owns things: its Subscribe, ShowEntity and ShowItem come from
// EntityLogicEx, and `heard` shows whether an event still reached it.
class KitUnitLogic : public EntityLogicEx {
    PLAT_COMPONENT("Varnel.KitUnitLogic")
public:
    int heard = 0;
    void OnHeard(void*, plat::GameEventArgs&) { ++heard; }
};
PLAT_REGISTER_COMPONENT(KitUnitLogic);

using OwnerHelpers = KitTest;

TEST_F(OwnerHelpers, SubscriberMatchesHandlersByOwnerAndMember) {
    Owner owner;
    EventSubscriber* s = EventSubscriber::Create(&owner);
    s->Subscribe(HideBallEventArgs::EventId, plat::EventHandler::Of(&owner, &Owner::OnEvent));
    s->Subscribe(HideBallEventArgs::EventId, plat::EventHandler::Of(&owner, &Owner::OnOther));
    s->Subscribe(LoadLevelEventArgs::EventId, plat::EventHandler::Of(&owner, &Owner::OnEvent));
    // A freshly made handler of the same member and owner is the same handler.
    s->UnSubscribe(LoadLevelEventArgs::EventId, plat::EventHandler::Of(&owner, &Owner::OnEvent));
    EXPECT_EQ(Events().Count(LoadLevelEventArgs::EventId), 0);
    try {
        // The first removal already took the handler away, so the second one must throw, and the
        // message has to carry the event id.
        s->UnSubscribe(LoadLevelEventArgs::EventId, plat::EventHandler::Of(&owner, &Owner::OnEvent));
        ADD_FAILURE() << "no throw";
    } catch (const plat::FrameworkException& e) {
        EXPECT_EQ(std::string(e.what()), "Event '" + std::to_string(LoadLevelEventArgs::EventId) +
                                             "' not exists specified handler.");
    }
    // An empty handler is refused with an exception and not stored.
    EXPECT_THROW(s->Subscribe(1, plat::EventHandler()), plat::FrameworkException);
    s->UnSubscribeAll();
    EXPECT_EQ(Events().Count(HideBallEventArgs::EventId), 0) << "both handlers of the id are gone";
    plat::ReferencePool::Release(s);
    // Release resets the record, so a pooled subscriber no longer refers to the owner it served.
    EXPECT_EQ(s->Owner(), nullptr);
}

TEST_F(OwnerHelpers, EntityLoaderHandsOutConsecutiveSerialsAndCallsBackWithThatEntity) {
    EntityLoader* loader = EntityLoader::Create(this);
    std::vector<std::pair<int, int>> seen;  // (serial given, entity id received)
    // The serial is returned at once and is also the entity's id. The 0 and 1 stored beside the
    // received ids show that each callback got its own entity and not the other one's.
    const int a = loader->ShowEntity(kUnit, "", [&](plat::Entity* e) { seen.push_back({0, e->Id()}); });
    const int b = loader->ShowEntity(kUnit, "", [&](plat::Entity* e) { seen.push_back({1, e->Id()}); });
    EXPECT_EQ(b, a + 1);
    EXPECT_TRUE(seen.empty()) << "never inside the show call";
    // Three frames cover the load and the report that follows it.
    Frames(3);
    EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{0, a}, {1, b}}));
    EXPECT_TRUE(loader->HasEntity(a));
    // The loader is emptied before it is released, so that no entity it showed is left without an
    // owner.
    loader->HideAllEntity();
    plat::ReferencePool::Release(loader);
}

TEST_F(OwnerHelpers, AnEntityCancelledBeforeItArrivesIsHiddenAndItsCallbackNeverRuns) {
    EntityLoader* loader = EntityLoader::Create(this);
    // A pooled instance shows at once, so the cancel meets an entity whose report is still queued.
    const int warm = loader->ShowEntity(kUnit, "");
    Frames(3);
    // Hiding the entity and running a frame leaves one kUnit instance free in the pool.
    loader->HideEntity(warm);
    Frames(1);
    int calls = 0;
    // The two shows meet the cancel in different states: kUnit has a free instance and is already
    // shown, while kOther has none and is still loading. Both must end hidden with their callbacks
    // unused.
    const int fromPool = loader->ShowEntity(kUnit, "", [&](plat::Entity*) { ++calls; });
    const int fromLoad = loader->ShowEntity(kOther, "", [&](plat::Entity*) { ++calls; });
    EXPECT_TRUE(entities->HasEntity(fromPool));
    loader->HideEntity(fromPool);
    loader->HideEntity(fromLoad);
    Frames(3);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(entities->HasEntity(fromPool));
    EXPECT_FALSE(entities->HasEntity(fromLoad));
    plat::ReferencePool::Release(loader);
}

TEST_F(OwnerHelpers, ASecondLoaderLeavesTheFirstLoadersEntitiesShown) {
    EntityLoader* first = EntityLoader::Create(this);
    // Owners are just distinct addresses here: the fixture for one loader and the local variable
    // `first` for the other.
    EntityLoader* second = EntityLoader::Create(&first);
    const int mine = first->ShowEntity(kUnit, "");
    const int theirs = second->ShowEntity(kUnit, "");
    Frames(3);
    EXPECT_TRUE(entities->HasEntity(mine));
    EXPECT_TRUE(entities->HasEntity(theirs));
    // A loader's HasEntity answers only for what that loader showed, while the module's HasEntity
    // sees the entities of both.
    EXPECT_TRUE(first->HasEntity(mine));
    EXPECT_FALSE(first->HasEntity(theirs));
    first->HideAllEntity();
    EXPECT_TRUE(entities->HasEntity(theirs));
    second->HideAllEntity();
    plat::ReferencePool::Release(first);
    plat::ReferencePool::Release(second);
}

TEST_F(OwnerHelpers, HideAllHidesHeldEntitiesAndGivesUpPendingOnes) {
    EntityLoader* loader = EntityLoader::Create(this);
    std::vector<int> held;
    for (int i = 0; i < 3; ++i) held.push_back(loader->ShowEntity(kUnit, ""));
    Frames(3);
    int late = 0;
    // The held entities were kUnit, so the pool has nothing for kOther and these two are still
    // loading when HideAllEntity is called.
    const int p1 = loader->ShowEntity(kOther, "", [&](plat::Entity*) { ++late; });
    const int p2 = loader->ShowEntity(kOther, "", [&](plat::Entity*) { ++late; });
    loader->HideAllEntity();
    // The list is empty straight after the call. The frames that follow give the two late loads
    // time to arrive and be turned away.
    EXPECT_TRUE(loader->GetAllEntities().empty());
    Frames(3);
    EXPECT_EQ(late, 0);
    for (int id : held) EXPECT_FALSE(entities->HasEntity(id));
    EXPECT_FALSE(entities->HasEntity(p1));
    EXPECT_FALSE(entities->HasEntity(p2));
    plat::ReferencePool::Release(loader);
}

TEST_F(OwnerHelpers, AMissingEntityRowLogsAndShowsNothing) {
    plat::LogCapture log;
    EntityLoader* loader = EntityLoader::Create(this);
    // The fixture's row source has no row for 4242, so the show stops at the lookup. The failure
    // is logged and does not throw.
    loader->ShowEntity(4242, "");
    Frames(2);
    EXPECT_TRUE(log.Contains(plat::LogLevel::Error, "Can not load entity id '4242' from data table."));
    EXPECT_EQ(entities->EntityCount(), 0);
    plat::ReferencePool::Release(loader);
}

TEST_F(OwnerHelpers, ItemLoaderForgetsUnknownSerialsWithAnErrorLine) {
    plat::LogCapture log;
    ItemLoader* loader = ItemLoader::Create(this);
    // Serial 7 was never handed out by this loader. The loader answers with a log line, whereas
    // the item manager throws for an unknown id.
    loader->HideItem(7);
    EXPECT_TRUE(log.Contains(plat::LogLevel::Error, "Can find item('serial id:7') "));
    // An item id without a row is logged and shows nothing instead of failing on a missing row.
    loader->ShowItem(9999);
    Frames(2);
    EXPECT_TRUE(log.Contains(plat::LogLevel::Error, "Can not load item id '9999' from data table."));
    EXPECT_EQ(items->ItemCount(), 0);
    plat::ReferencePool::Release(loader);
}

TEST_F(OwnerHelpers, ACancelledItemShowDoesNotStayShownAndOwnedByNobody) {
    ItemLoader* loader = ItemLoader::Create(this);
    const int warm = loader->ShowItem(kGoods);
    Frames(3);
    loader->HideItem(warm);
    Frames(1);
    int calls = 0;
    // The instance left by `warm` makes this show complete at once, while its callback is still to
    // come. Hiding it now has to reach the shown item as well as drop the callback.
    const int pooled = loader->ShowItem(kGoods, [&](Item*) { ++calls; });
    EXPECT_TRUE(items->HasItem(pooled)) << "shown from the pool at once";
    loader->HideItem(pooled);
    Frames(2);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(items->HasItem(pooled));
    EXPECT_EQ(items->ItemCount(), 0);
    plat::ReferencePool::Release(loader);
}

// The loaders draw from one running number: if the first show gets n, the other loader gets n + 1
// and the first loader then n + 2. Two loaders can thus never use the same item id at once.
TEST_F(OwnerHelpers, ItemSerialsRunAcrossEveryLoader) {
    ItemLoader* a = ItemLoader::Create(this);
    ItemLoader* b = ItemLoader::Create(&a);
    const int first = a->ShowItem(kGoods);
    const int second = b->ShowItem(kCoin);
    const int third = a->ShowItem(kCoin);
    EXPECT_EQ(second, first + 1);
    EXPECT_EQ(third, second + 1);
    // Lets the shows arrive, so that HideAllItem works on shown items and not on pending ones.
    Frames(3);
    a->HideAllItem();
    b->HideAllItem();
    plat::ReferencePool::Release(a);
    plat::ReferencePool::Release(b);
}

// The logic takes one thing of each kind: an event handler, a child entity and an item. Hiding its
// entity must give back all three without the logic being asked.
TEST_F(OwnerHelpers, AHiddenEntityLogicLetsGoOfHandlersEntitiesAndItems) {
    EntityLoader* loader = EntityLoader::Create(this);
    const int id = loader->ShowEntity(kUnit, "Varnel.KitUnitLogic", nullptr, EntityData::Create());
    Frames(3);
    auto* logic = static_cast<KitUnitLogic*>(entities->GetEntity(id)->Logic());
    ASSERT_NE(logic, nullptr);
    logic->Subscribe(UserBuyShopItemEventArgs::EventId,
                     plat::EventHandler::Of(logic, &KitUnitLogic::OnHeard));
    const int child = logic->ShowEntity(kOther, "");
    const int item = logic->ShowItem(kGoods);
    // Both children have to be shown before the hide, otherwise the later checks would pass for
    // things that never appeared.
    Frames(3);
    ASSERT_TRUE(entities->HasEntity(child));
    ASSERT_TRUE(items->HasItem(item));
    loader->HideEntity(id);
    // Fired after the hide, so a handler left behind would raise `heard` within the next two
    // frames.
    Events().Fire(nullptr, UserBuyShopItemEventArgs::Create());
    Frames(2);
    EXPECT_EQ(logic->heard, 0);
    EXPECT_FALSE(entities->HasEntity(child));
    EXPECT_FALSE(items->HasItem(item));
    // The helpers are handed back on hide and their pointers reset, so a pooled logic does not go
    // on using a loader that may already serve another owner.
    EXPECT_EQ(logic->helpers().eventSubscriber(), nullptr);
    EXPECT_EQ(logic->helpers().entityLoader(), nullptr);
    EXPECT_EQ(logic->helpers().itemLoader(), nullptr);
    plat::ReferencePool::Release(loader);
}

// An owner that closes in the frame it showed something from the pool gives its loader back before the
// show is reported: what arrives is hidden, and the released loader then stops listening.
TEST_F(OwnerHelpers, AnItemShownThenItsOwnerClosedInTheSameFrameDoesNotStayShown) {
    // A separate loader does the warming up, so the one under test starts with no history of its
    // own.
    ItemLoader* warmup = ItemLoader::Create(this);
    const int warm = warmup->ShowItem(kGoods);
    Frames(3);
    warmup->HideItem(warm);  // an instance waits in the pool
    Frames(1);
    plat::ReferencePool::Release(warmup);
    // Counted once the warm-up loader has been released, so the number holds neither loader. The
    // last check can then demand exactly this number again.
    const int listeners = Events().Count(ShowItemSuccessEventArgs::EventId);
    ASSERT_EQ(items->ItemCount(), 0);

    ItemLoader* loader = ItemLoader::Create(this);
    int calls = 0;
    const int pooled = loader->ShowItem(kGoods, [&](Item*) { ++calls; });
    // kCoin has no pooled instance, so the owner closes with one item already shown and one still
    // loading.
    const int loading = loader->ShowItem(kCoin, [&](Item*) { ++calls; });
    ASSERT_TRUE(items->HasItem(pooled)) << "shown from the pool at once";
    loader->HideAllItem();  // the owner closes
    // The loader is released while both reports are outstanding. It has to keep listening until
    // they arrive, or nobody would hide the items.
    plat::ReferencePool::Release(loader);
    Frames(3);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(items->HasItem(pooled));
    EXPECT_FALSE(items->HasItem(loading));
    EXPECT_EQ(items->ItemCount(), 0) << "nothing is left on screen owned by nobody";
    EXPECT_EQ(Events().Count(ShowItemSuccessEventArgs::EventId), listeners);
}

TEST_F(OwnerHelpers, AnEntityWhoseOwnerHidesBeforeItsShowIsReportedIsHidden) {
    EntityLoader* loader = EntityLoader::Create(this);
    const int ownerId = loader->ShowEntity(kUnit, "Varnel.KitUnitLogic", nullptr, EntityData::Create());
    const int warm = loader->ShowEntity(kOther, "");
    Frames(3);
    loader->HideEntity(warm);  // an instance of kOther waits in the pool
    Frames(1);
    // Taken before the owner shows its first child. The count includes the outer loader, which
    // lives to the end of the test, but not the listening that the owner's own loader starts with
    // that show.
    const int listeners = Events().Count(plat::ShowEntitySuccessEventArgs::EventId);
    auto* owner = static_cast<KitUnitLogic*>(entities->GetEntity(ownerId)->Logic());
    ASSERT_NE(owner, nullptr);
    const int child = owner->ShowEntity(kOther, "");
    ASSERT_TRUE(entities->HasEntity(child)) << "shown from the pool at once";
    // The owner's loader is given back while the report for the child is still queued, so the
    // child can only be hidden when that report arrives.
    loader->HideEntity(ownerId);  // the owner hides in the same frame and gives its loader back
    Frames(3);
    EXPECT_FALSE(entities->HasEntity(child));
    EXPECT_EQ(Events().Count(plat::ShowEntitySuccessEventArgs::EventId), listeners)
        << "the owner's released loader stopped listening";
    plat::ReferencePool::Release(loader);
}

}  // namespace
