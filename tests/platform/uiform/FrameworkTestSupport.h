/*
 * Builds a fresh main loop, module registry and coroutine runner for a test and ties them to the
 * shared world, which is reset both before and after. SetUp attaches the world to the loop ahead
 * of the registry, and TearDown takes them off in the opposite order. Tests advance time through
 * Frames, so a load started by a call completes only once enough steps have run.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "platform/core/CoroutineRunner.h"
#include "platform/core/MainLoop.h"
#include "platform/engine/AssetSource.h"
#include "platform/engine/Input.h"
#include "platform/engine/Screen.h"
#include "platform/engine/World.h"
#include "platform/framework/ModuleRegistry.h"
#include "platform/framework/event/EventPool.h"
#include "platform/framework/resource/ResourceModule.h"

// The real loop on the virtual clock: world, framework modules and routines, with assets read from the
// source tree (templates under tests/data/kit).
class FrameworkTest : public ::testing::Test {
protected:
    void SetUp() override {
        plat::AssetSource::SetContentRoot(VARNEL_SOURCE_DIR);
        plat::World::Instance().Reset();
        plat::Input::Reset();
        plat::Screen::SetSize(750, 1560);
        loop = std::make_unique<plat::MainLoop>();
        registry = std::make_unique<plat::ModuleRegistry>();
        runner = std::make_unique<plat::CoroutineRunner>(*loop);
        plat::World::Instance().Attach(*loop);
        registry->Attach(*loop);
        registry->Get<plat::ResourceModule>().SetReadOnlyPath(VARNEL_SOURCE_DIR);
    }
    void TearDown() override {
        // Modules shut down while the loop and the world are still alive and attached.
        registry->Shutdown();
        registry->Detach();
        plat::World::Instance().Detach();
        plat::World::Instance().Reset();
        // The runner was built on the loop, so it is destroyed first.
        runner.reset();
        registry.reset();
        loop.reset();
        plat::Input::Reset();
    }
    void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) loop->Step();
    }
    plat::EventPool& Events() { return registry->Get<plat::EventPool>(); }

    std::unique_ptr<plat::MainLoop> loop;
    std::unique_ptr<plat::ModuleRegistry> registry;
    std::unique_ptr<plat::CoroutineRunner> runner;
};
