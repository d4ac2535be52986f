// The item module and its engine side: pooled instances, cancelled loads, updates that survive hides,
// shutdown, and logics kept or replaced across shows.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GameMain/Scripts/Item/ItemLogicEx.h"
#include "framework-additions/item/IItemGroup.h"
#include "framework-additions/item/ItemManager.h"
#include "framework-additions/item/ShowItemSuccessEventArgs.h"
#include "platform/core/FrameworkException.h"
#include "platform/core/Log.h"
#include "platform/framework/objectpool/ObjectPoolManager.h"
#include "tests/game/kit/KitTestSupport.h"

namespace {

using namespace Varnel;

constexpr const char* kGoodsAsset = "tests/data/kit/Items/Goods.json";

// Every callback appends one line such as "init 1" or "hide 1 shutdown" to a log shared by all
// fakes of one helper, so a test can compare both which calls were made and their order. The log
// is held by raw pointer and has to outlive the item.
struct FakeItem : IItem {
    int id = 0;
    std::string asset;
    IItemGroup* group = nullptr;
    std::vector<std::string>* log;
    bool lastNewInstance = false;
    std::function<void()> onUpdate;
    explicit FakeItem(std::vector<std::string>* l) : log(l) {}
    int Id() const override { return id; }
    const std::string& ItemAssetName() const override { return asset; }
    // The handle is the FakeItem address itself, the same pointer InstantiateItem returns and
    // CreateItem casts back. Returning the address of a base part instead would break that round
    // trip through void*.
    void* Handle() const override { return const_cast<FakeItem*>(this); }
    IItemGroup* ItemGroup() const override { return group; }
    void OnInit(int i, const std::string& a, IItemGroup* g, bool isNew, void*) override {
        id = i;
        asset = a;
        group = g;
        lastNewInstance = isNew;
        log->push_back("init " + std::to_string(i));
    }
    void OnRecycle() override { log->push_back("recycle " + std::to_string(id)); }
    void OnShow(void*) override { log->push_back("show " + std::to_string(id)); }
    void OnHide(bool s, void*) override {
        log->push_back("hide " + std::to_string(id) + (s ? " shutdown" : ""));
    }
    void OnUpdate(float, float) override {
        log->push_back("update " + std::to_string(id));
        // The hook runs after the item's own line is written, so anything it causes is logged
        // behind "update N".
        if (onUpdate) onUpdate();
    }
};

// One object plays both helper roles. It keeps each instance in `made` for the whole test, so
// ReleaseItem only counts and tests may still read an item the manager has let go of.
struct FakeHelper : IItemHelper, IItemGroupHelper {
    std::vector<std::unique_ptr<FakeItem>> made;
    std::vector<std::string> log;
    int released = 0, releasedWithoutInstance = 0;
    void* InstantiateItem(const std::shared_ptr<plat::Asset>&) override {
        made.push_back(std::make_unique<FakeItem>(&log));
        // The raw pointer stays valid when `made` grows, because the vector moves the unique_ptrs
        // and not the items they point to.
        return made.back().get();
    }
    IItem* CreateItem(void* instance, IItemGroup*, void*) override {
        return static_cast<FakeItem*>(instance);
    }
    void ReleaseItem(const std::shared_ptr<plat::Asset>&, void* instance) override {
        ++released;
        // A null instance means the asset is given back without an item having been built from it,
        // which is how the cancelled load is recognised.
        if (!instance) ++releasedWithoutInstance;
    }
};

class ItemManagerCases : public FrameworkTest {
protected:
    // The base fixture comes first because the modules are taken from its registry. The manager
    // gets its resource manager, pool and helper before a group is added. The 0 in the group call
    // is the instance priority that a later test reads back.
    void SetUp() override {
        FrameworkTest::SetUp();
        manager.SetResourceManager(&registry->Get<plat::ResourceModule>());
        manager.SetObjectPoolManager(&registry->Get<plat::ObjectPoolManager>());
        manager.SetItemHelper(&helper);
        manager.AddItemGroup("G", 60, 8, 60, 0, &helper);
        manager.AddShowItemSuccess([this](IItemManager&, const IItemManager::ShowItemSuccess& e) {
            successes.push_back({e.Item->Id(), e.Duration});
        });
    }
    // The manager still points at modules of the registry, so it is shut down before the base
    // fixture ends. The shutdown test has already called Shutdown by then, so a second call has to
    // be harmless.
    void TearDown() override {
        manager.Shutdown();
        FrameworkTest::TearDown();
    }
    // Members are destroyed in reverse order, so the helper goes before the manager. The manager
    // has to be finished with it by the Shutdown in TearDown.
    ItemManager manager;
    FakeHelper helper;
    std::vector<std::pair<int, float>> successes;
};

// Item 1 pays for the load and leaves its instance in the pool, and item 2 then takes that
// instance over.
TEST_F(ItemManagerCases, AFreePooledInstanceShowsInsideShowItemAsNotNew) {
    manager.ShowItem(1, kGoodsAsset, "G");
    Frames(2);
    ASSERT_EQ(successes.size(), 1u);
    manager.HideItem(1);
    manager.Update(0, 0);  // recycled into the pool
    manager.ShowItem(2, kGoodsAsset, "G");
    // No frame runs between the second ShowItem and this check, so the success event must have
    // been raised inside the call.
    ASSERT_EQ(successes.size(), 2u);
    // The duration is exactly 0 because a show from the pool waits for no load.
    EXPECT_EQ(successes[1], (std::pair<int, float>{2, 0.0f}));
    EXPECT_FALSE(helper.made[0]->lastNewInstance);
    EXPECT_EQ(helper.made.size(), 1u);
}

// Neither show finds a free instance, as the first is still loading when the second is asked for.
// Both ids are therefore loading at once, and each arrival builds its own instance.
TEST_F(ItemManagerCases, TwoShowsOfOneAssetLoadTwiceAndMakeTwoInstances) {
    manager.ShowItem(1, kGoodsAsset, "G");
    manager.ShowItem(2, kGoodsAsset, "G");
    EXPECT_TRUE(manager.IsLoadingItem(1));
    EXPECT_TRUE(manager.IsLoadingItem(2));
    Frames(2);
    EXPECT_EQ(helper.made.size(), 2u);
    EXPECT_EQ(manager.GetItemGroup("G")->ItemCount(), 2);
}

TEST_F(ItemManagerCases, HidingALoadingItemReleasesTheAssetOnArrivalAndShowsNothing) {
    manager.ShowItem(3, kGoodsAsset, "G");
    // Item 3 has no instance yet, so this only marks the load as unwanted. The load itself still
    // runs to its end.
    manager.HideItem(3);
    Frames(2);
    EXPECT_EQ(helper.releasedWithoutInstance, 1);
    EXPECT_TRUE(successes.empty());
    EXPECT_FALSE(manager.HasItem(3));
    // The cancelled id must not stay blocked: asking for 3 again starts a new load that is shown
    // normally.
    manager.ShowItem(3, kGoodsAsset, "G");
    Frames(2);
    EXPECT_TRUE(manager.HasItem(3));
}

TEST_F(ItemManagerCases, ACancelledLoadThatFailsGivesItsShowInfoBack) {
    // The reference pool is static and may hold records from elsewhere, so the test compares with
    // the count at its start and not with zero.
    const std::size_t inUse = plat::ReferencePool::UsingCount<ItemManager::ShowItemInfo>();
    manager.ShowItem(4, "tests/data/kit/Items/Missing.json", "G");
    // The cancel comes before the failure is reported, so the failure path has to release the show
    // info even though nobody wants the item any more.
    manager.HideItem(4);
    Frames(2);
    EXPECT_EQ(plat::ReferencePool::UsingCount<ItemManager::ShowItemInfo>(), inUse);
}

TEST_F(ItemManagerCases, BadRequestsThrowWithTheirMessages) {
    struct Case {
        const char* message;
        std::function<void()> call;
    };
    // Item 1 is left loading on purpose: the second case needs an id that is already in flight.
    manager.ShowItem(1, kGoodsAsset, "G");
    // Item 2 is never accepted, so its two cases can share the id. The cast in the last case picks
    // the IItem* overload of HideItem over the one taking an id.
    const std::vector<Case> cases = {
        {"Can not find item '9'.", [&] { manager.HideItem(9); }},
        {"Item '1' is already being loaded.", [&] { manager.ShowItem(1, kGoodsAsset, "G"); }},
        {"Item group 'X' is not exist.", [&] { manager.ShowItem(2, kGoodsAsset, "X"); }},
        {"Item asset name is invalid.", [&] { manager.ShowItem(2, "", "G"); }},
        {"Item is invalid.", [&] { manager.HideItem(static_cast<IItem*>(nullptr)); }},
    };
    for (const Case& c : cases) {
        try {
            c.call();
            // Reached only if the call returned normally. ADD_FAILURE does not end the test, so
            // the remaining cases still run.
            ADD_FAILURE() << "no throw for " << c.message;
        } catch (const plat::FrameworkException& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
    // A duplicate group name is answered with false and not with an exception. The priority 5
    // passed here must not replace the 0 from SetUp.
    EXPECT_FALSE(manager.AddItemGroup("G", 1, 1, 1, 5, &helper));
    EXPECT_EQ(manager.GetItemGroup("G")->InstancePriority(), 0) << "the first group's settings stay";
}

TEST_F(ItemManagerCases, AnItemHiddenByAnotherItemsUpdateIsNotUpdatedAfterwards) {
    manager.ShowItem(1, kGoodsAsset, "G");
    manager.ShowItem(2, kGoodsAsset, "G");
    Frames(2);
    // The HasItem check is needed because the hook runs on each update of item 1, and HideItem
    // throws for an id that is no longer there.
    helper.made[0]->onUpdate = [&] {
        if (manager.HasItem(2)) manager.HideItem(2);
    };
    // Drops the init and show lines so that the comparison covers one Update alone.
    helper.log.clear();
    manager.Update(0, 0);
    // The whole log is compared, so this also proves that neither "update 2" nor "recycle 2" is
    // written during the same Update.
    EXPECT_EQ(helper.log, (std::vector<std::string>{"update 1", "hide 2"}));
}

TEST_F(ItemManagerCases, ShutdownHidesEveryItemAsShutdownWithoutRecycling) {
    manager.ShowItem(1, kGoodsAsset, "G");
    Frames(2);
    helper.log.clear();
    manager.Shutdown();
    // An ordinary hide would log "hide 1" without the suffix. Exact equality also rules out a
    // "recycle 1" line.
    EXPECT_EQ(helper.log, std::vector<std::string>{"hide 1 shutdown"});
}

// Counts inits and shows separately: a kept logic has more shows than inits, while a replacement
// would start again from zero. Both overrides run the base class first.
class KitGoodsLogic : public ItemLogicEx {
    PLAT_COMPONENT("Varnel.KitGoodsLogic")
public:
    int inits = 0, shows = 0;
    void OnInit(void* ud) override {
        ItemLogicEx::OnInit(ud);
        ++inits;
    }
    void OnShow(void* ud) override {
        ItemLogicEx::OnShow(ud);
        ++shows;
    }
};
// ShowItem is given the logic as a string, so the class has to be registered under the name in its
// PLAT_COMPONENT line for the lookup to find it.
PLAT_REGISTER_COMPONENT(KitGoodsLogic);

// Adds no behaviour. It only has to be a different class, so that showing it on a used instance
// forces the old logic out.
class KitOtherLogic : public ItemLogicEx {
    PLAT_COMPONENT("Varnel.KitOtherLogic")
};
PLAT_REGISTER_COMPONENT(KitOtherLogic);

using ItemComponentCases = KitTest;

// Three shows run over one game object: the first creates the logic, the second finds the same
// class and keeps it, and the third asks for another class and swaps it.
TEST_F(ItemComponentCases, AReusedInstanceKeepsALogicOfTheSameClassAndReplacesAnother) {
    items->ShowItem(1, "Varnel.KitGoodsLogic", kGoodsAsset, "Goods");
    Frames(3);
    Item* item = items->GetItem(1);
    plat::GameObject* go = item->gameObject();
    plat::Transform* groupObject = go->transform()->parent();
    EXPECT_EQ(groupObject->gameObject()->name(), "Item Group - Goods");
    go->transform()->SetLocalPosition({5, 6, 0});  // the owner lays it out
    items->HideItem(1);
    // One frame lets the hidden item go back to its pool before its placement is read and the next
    // show asks for an instance.
    Frames(1);
    EXPECT_EQ(go->transform()->parent(), groupObject);
    EXPECT_EQ(go->transform()->localPosition().x, 0.0f) << "the placement it was shown with";

    items->ShowItem(2, "Varnel.KitGoodsLogic", kGoodsAsset, "Goods");
    auto* logic = dynamic_cast<KitGoodsLogic*>(items->GetItem(2)->Logic());
    ASSERT_NE(logic, nullptr);
    EXPECT_EQ(items->GetItem(2)->gameObject(), go);
    // OnInit ran for item 1 only, while OnShow ran for items 1 and 2. A logic added anew for item
    // 2 would give 1 and 1.
    EXPECT_EQ(logic->inits, 1);
    EXPECT_EQ(logic->shows, 2);
    EXPECT_EQ(go->GetComponents<KitGoodsLogic>().size(), 1u);
    items->HideItem(2);
    Frames(1);
    items->ShowItem(3, "Varnel.KitOtherLogic", kGoodsAsset, "Goods");
    // The old logic is looked for only after a frame has run, by which time it must be gone from
    // the object.
    Frames(1);
    EXPECT_NE(dynamic_cast<KitOtherLogic*>(items->GetItem(3)->Logic()), nullptr);
    EXPECT_TRUE(go->GetComponents<KitGoodsLogic>().empty());
}

TEST_F(ItemComponentCases, AddingAGroupTwiceMakesNoSecondGroupObject) {
    EXPECT_FALSE(items->AddItemGroup("Goods", 1, 1, 1, 0));
    // The fixture already configured "Goods", so exactly one child may carry that name. Each
    // comparison adds 0 or 1, and a second group object would make the sum 2.
    int groupObjects = 0;
    for (auto& child : items->gameObject()->transform()->Find("Item Instances")->gameObject()->children())
        groupObjects += child->name() == "Item Group - Goods";
    EXPECT_EQ(groupObjects, 1);
}

TEST_F(ItemComponentCases, SettingVisibleOnALogicThatIsNotShownIsAWarning) {
    items->ShowItem(1, "Varnel.KitGoodsLogic", kGoodsAsset, "Goods");
    Frames(3);
    // The logic is fetched while the item is shown, since GetItem is asked by id, and the pointer
    // is then used after the hide. The instance and its logic live on for reuse.
    ItemLogic* logic = items->GetItem(1)->Logic();
    items->HideItem(1);
    plat::LogCapture log;
    logic->SetVisible(true);
    EXPECT_TRUE(log.Contains(plat::LogLevel::Warning, "Item 'Goods' is not available."));
}

}  // namespace
