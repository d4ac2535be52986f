/*
 * Checks plat::ModuleRegistry with small probe modules that append a tag plus "u" or "s" to one
 * shared call log on update and shutdown, so a test can compare a whole call order as a single
 * list. The fixture empties the log before a test, and tests that need a fresh log halfway clear
 * it themselves. Registries are locals of the tests: a live one is also reachable process-wide
 * through Current and Require, so its scope is part of what is tested.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/FrameworkException.h"
#include "platform/core/MainLoop.h"
#include "platform/framework/ModuleRegistry.h"

namespace {

std::vector<std::string> g_calls;

// Different P or Tag values make different types, so one template can fill a registry, which holds
// one module per type. Probe<0, 'a'> and Probe<0, 'c'> share a priority and still are two modules.
template <int P, char Tag>
struct Probe : plat::FrameworkModule {
    int Priority() const override { return P; }
    void Update(float elapsed, float real) override {
        g_calls.push_back(std::string(1, Tag) + "u");
        lastElapsed = elapsed;
        lastReal = real;
    }
    void Shutdown() override { g_calls.push_back(std::string(1, Tag) + "s"); }
    // The -1 tells "not updated yet" from a real zero, which a paused loop passes as elapsed time.
    float lastElapsed = -1, lastReal = -1;
};

// An interface served by a factory, as the game's added modules are.
struct IGreeter : plat::FrameworkModule {
    virtual std::string Greet() const = 0;
};
struct Greeter : IGreeter {
    std::string Greet() const override { return "hello"; }
};
struct OtherGreeter : IGreeter {
    std::string Greet() const override { return "other"; }
};
struct IUnserved : plat::FrameworkModule {
    virtual void Nothing() = 0;
};
// A namespace-scope object, so the process-wide factory for IGreeter is in place before the tests
// run. IUnserved gets none and is abstract, so asking for it has to fail.
const plat::ModuleFactoryRegistration<IGreeter, Greeter> s_greeter;

class ModuleRegistryTest : public ::testing::Test {
protected:
    // Registries also log "s" entries when they are destroyed at the end of a test, and those must
    // not leak into the next one.
    void SetUp() override { g_calls.clear(); }
};

TEST_F(ModuleRegistryTest, GetMakesAModuleOnceAndFindNeverMakesOne) {
    using A = Probe<0, 'a'>;
    plat::ModuleRegistry registry;
    EXPECT_EQ(registry.Find<A>(), nullptr);
    auto& first = registry.Get<A>();
    EXPECT_EQ(&registry.Get<A>(), &first);
    EXPECT_EQ(registry.Find<A>(), &first);
    EXPECT_EQ(registry.ModuleCount(), 1u);
}

TEST_F(ModuleRegistryTest, UpdatesByPriorityThenCreationAndShutsDownInReverse) {
    plat::ModuleRegistry registry;
    registry.Get<Probe<0, 'a'>>();
    registry.Get<Probe<10, 'b'>>();
    registry.Get<Probe<0, 'c'>>();
    registry.Get<Probe<-5, 'd'>>();
    registry.Get<Probe<10, 'e'>>();
    registry.Update(0.5f, 1.0f);
    // Higher priority goes first, and equal priorities keep creation order: b and e (10), a and c
    // (0), then d (-5).
    EXPECT_EQ(g_calls, (std::vector<std::string>{"bu", "eu", "au", "cu", "du"}));
    g_calls.clear();
    registry.Shutdown();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"ds", "cs", "as", "es", "bs"}));
    g_calls.clear();
    registry.Shutdown();
    registry.Update(0.5f, 1.0f);
    EXPECT_TRUE(g_calls.empty()) << "a second shutdown, or an update after it, does nothing";
    // Shut-down modules stay reachable until cleared (objects going away after them may call them).
    EXPECT_EQ(registry.ModuleCount(), 5u);
    using A = Probe<0, 'a'>;
    using Z = Probe<3, 'z'>;
    EXPECT_NE(registry.Find<A>(), nullptr);
    // Z was not created before the shutdown, so this Get would have to make a module.
    EXPECT_THROW(registry.Get<Z>(), plat::FrameworkException) << "nothing new after shutdown";
    registry.Clear();
    EXPECT_EQ(registry.ModuleCount(), 0u);
    // Clear drops the modules without shutting them down a second time.
    EXPECT_TRUE(g_calls.empty());
    registry.Get<A>();  // usable afresh
    EXPECT_EQ(registry.ModuleCount(), 1u);
}

TEST_F(ModuleRegistryTest, InterfacesComeFromFactoriesAndAnUnservedOneIsAnError) {
    plat::ModuleRegistry registry;
    EXPECT_EQ(registry.Get<IGreeter>().Greet(), "hello");
    EXPECT_THROW(registry.Get<IUnserved>(), plat::FrameworkException);

    // A fresh registry with its own stand-in: the instance factory wins over the process-wide one.
    plat::ModuleRegistry other;
    other.SetFactory<IGreeter>([] { return std::make_unique<OtherGreeter>(); });
    EXPECT_EQ(other.Get<IGreeter>().Greet(), "other");
    EXPECT_EQ(registry.Get<IGreeter>().Greet(), "hello");
}

TEST_F(ModuleRegistryTest, InstallTakesAReadyModuleOnce) {
    plat::ModuleRegistry registry;
    auto& installed = registry.Install<IGreeter>(std::make_unique<OtherGreeter>());
    EXPECT_EQ(&registry.Get<IGreeter>(), &installed);
    // The slot belongs to the interface, so a different implementing class is refused as well.
    EXPECT_THROW(registry.Install<IGreeter>(std::make_unique<Greeter>()), plat::FrameworkException);
}

TEST_F(ModuleRegistryTest, CurrentIsTheNewestLiveRegistry) {
    EXPECT_EQ(plat::ModuleRegistry::Current(), nullptr);
    EXPECT_THROW(plat::ModuleRegistry::Require(), plat::FrameworkException);
    {
        plat::ModuleRegistry outer;
        EXPECT_EQ(plat::ModuleRegistry::Current(), &outer);
        {
            plat::ModuleRegistry inner;
            EXPECT_EQ(&plat::ModuleRegistry::Require(), &inner);
        }
        EXPECT_EQ(plat::ModuleRegistry::Current(), &outer);
    }
    EXPECT_EQ(plat::ModuleRegistry::Current(), nullptr);
}

// A module that asks for another one while the modules update.
struct Spawner : plat::FrameworkModule {
    int Priority() const override { return 100; }
    void Update(float, float) override {
        g_calls.push_back("spawner");
        // The first update creates the module, and later ones get the same one back. Its priority
        // of 200 places it ahead of the spawner's 100.
        plat::ModuleRegistry::Require().Get<Probe<200, 'x'>>();
    }
};

TEST_F(ModuleRegistryTest, AttachedToTheLoopModulesGetScaledAndRealSecondsAndNewOnesStartNextFrame) {
    plat::MainLoop loop(plat::MainLoop::ClockMode::Virtual, 0.1f);
    plat::ModuleRegistry registry;
    registry.Attach(loop);
    auto& probe = registry.Get<Probe<0, 'a'>>();
    registry.Get<Spawner>();
    loop.SetTimeScale(0.5f);
    loop.Step();
    // One step of 0.1 s at time scale 0.5 gives 0.05 scaled seconds, while the real time stays
    // 0.1.
    EXPECT_FLOAT_EQ(probe.lastElapsed, 0.05f);
    EXPECT_FLOAT_EQ(probe.lastReal, 0.1f);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"spawner", "au"}));
    g_calls.clear();
    loop.SetTimeScale(0.0f);
    loop.Step();
    EXPECT_FLOAT_EQ(probe.lastElapsed, 0.0f);
    // Scale zero still updates the modules, only with no elapsed time. The module made during the
    // previous step now takes part, and goes first.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"xu", "spawner", "au"}));
    registry.Detach();
    g_calls.clear();
    loop.Step();
    EXPECT_TRUE(g_calls.empty());
}

TEST_F(ModuleRegistryTest, DestroyingTheRegistryShutsItsModulesDown) {
    {
        plat::ModuleRegistry registry;
        registry.Get<Probe<1, 'a'>>();
        registry.Get<Probe<2, 'b'>>();
    }
    // The module with priority 2 would update first, so it shuts down last.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"as", "bs"}));
}

}  // namespace
