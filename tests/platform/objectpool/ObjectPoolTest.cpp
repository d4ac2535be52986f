// Single-spawn pools: lending, giving back, and which unused objects a release lets go.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/FrameworkException.h"
#include "platform/framework/objectpool/ObjectPool.h"
#include "platform/framework/objectpool/ObjectPoolManager.h"

namespace {

// Records its name when the pool lets it go, with "!" added at shutdown. The list is borrowed, so
// the tests declare it before the pool and it outlives the pool's last release.
struct Probe : plat::ObjectPoolObject {
    Probe(std::string name, std::vector<std::string>* released, int priority = 0) : released(released) {
        // The probe is its own target, which is why a test can hand the probe's pointer to
        // Unspawn.
        Initialize(std::move(name), this, false, priority);
    }
    void Release(bool isShutdown) override { released->push_back(Name() + (isShutdown ? "!" : "")); }
    std::vector<std::string>* released;
};

TEST(ObjectPool, LendsEachObjectToOneUserAtATime) {
    std::vector<std::string> released;
    plat::ObjectPool pool("p", 60, 8, 60, 0);
    auto a = std::make_unique<Probe>("a", &released);
    Probe* raw = a.get();
    // The pool takes ownership, so raw is kept for later calls. True registers the object as
    // already lent out.
    pool.Register(std::move(a), true);
    EXPECT_EQ(pool.Spawn("a"), nullptr) << "lent out already";
    pool.Unspawn(raw);
    EXPECT_EQ(pool.Spawn("a"), raw);
    EXPECT_EQ(pool.Spawn("b"), nullptr);
    // The pool holds no object for this pointer, and that is an error rather than ignored.
    EXPECT_THROW(pool.Unspawn(&released), plat::FrameworkException);
}

TEST(ObjectPool, ReleaseKeepsCapacityFreeingLowestPriorityAndLongestIdleFirst) {
    struct Case {
        const char* name;
        int capacity;
        std::vector<int> priorities;  // objects a, b, c ... registered unused one second apart
        bool lockFirst;
        std::vector<std::string> released;
    };
    // With priorities 5, 0, 3 and capacity 1, two must go: b (0), then c (3), while a (5) stays.
    // With equal priorities a has been idle for 3 s, b for 2 and c for 1, so a and b go.
    const std::vector<Case> cases = {
        {"within capacity", 3, {0, 0, 0}, false, {}},
        {"oldest first", 1, {0, 0, 0}, false, {"a", "b"}},
        {"lowest priority first", 1, {5, 0, 3}, false, {"b", "c"}},
        {"locked stays", 1, {0, 0, 0}, true, {"b", "c"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> released;
        // The times and the capacity are large enough that the updates below release nothing by
        // themselves.
        plat::ObjectPool pool("p", 1000, 100, 1000, 0);
        std::vector<Probe*> probes;
        for (std::size_t i = 0; i < c.priorities.size(); ++i) {
            auto p = std::make_unique<Probe>(std::string(1, char('a' + i)), &released, c.priorities[i]);
            probes.push_back(p.get());
            pool.Register(std::move(p), false);
            pool.Update(1.0f, 1.0f);
        }
        if (c.lockFirst) pool.SetLocked(probes[0], true);
        // Lowering the capacity releases at once; no update runs before the check.
        pool.SetCapacity(c.capacity);
        EXPECT_EQ(released, c.released);
    }
}

TEST(ObjectPool, AutoReleaseLetsExpiredUnusedObjectsGoButNeverLentOnes) {
    std::vector<std::string> released;
    plat::ObjectPool pool("p", 2.0f, 10, 3.0f, 0);
    auto idle = std::make_unique<Probe>("idle", &released);
    auto lent = std::make_unique<Probe>("lent", &released);
    pool.Register(std::move(idle), false);
    pool.Register(std::move(lent), true);
    pool.Update(1.9f, 1.9f);
    EXPECT_TRUE(released.empty());
    pool.Update(0.2f, 0.2f);  // interval passed, nothing expired yet
    EXPECT_TRUE(released.empty());
    // Idle for 4.1 s in all, which is past the expiry time of 3 s. The lent object is as old but
    // stays.
    pool.Update(2.0f, 2.0f);
    EXPECT_EQ(released, std::vector<std::string>{"idle"});
    EXPECT_EQ(pool.Count(), 1);
    pool.Shutdown();
    // Shutdown releases lent objects too.
    EXPECT_EQ(released, (std::vector<std::string>{"idle", "lent!"}));
}

TEST(ObjectPoolManager, NamesArePoolsOfTheirOwn) {
    plat::ObjectPoolManager manager;
    manager.CreateSingleSpawnObjectPool("A", 1, 1, 1, 0);
    EXPECT_TRUE(manager.HasObjectPool("A"));
    EXPECT_THROW(manager.CreateSingleSpawnObjectPool("A", 1, 1, 1, 0), plat::FrameworkException);
    EXPECT_TRUE(manager.DestroyObjectPool("A"));
    // Destroying an unknown pool answers false, while creating a duplicate throws.
    EXPECT_FALSE(manager.DestroyObjectPool("A"));
}

}  // namespace
