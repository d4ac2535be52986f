/*
 * Starts a small running game for a test: a main loop, the framework modules, a scene and the
 * entry object, all over a temporary content folder. The constructor attaches the modules and the
 * world to the loop before it creates the entry, then steps once. After that a test adds files
 * with Write and moves time on with Frames.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "GameMain/Scripts/Base/GameEntry.h"
#include "platform/core/MainLoop.h"
#include "platform/core/Paths.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/framework/ModuleRegistry.h"
#include "platform/framework/resource/ResourceModule.h"

// A real loop, a fresh module registry and an entry object, over a content folder of the test's own.
class StartupFixture {
public:
    explicit StartupFixture(const std::string& name) {
        // The process id in the name keeps test processes that run side by side out of each
        // other's folder.
        root = std::filesystem::temp_directory_path() /
               ("varnel-startup-" + name + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root);
        plat::Paths::SetUserDataDir(root / "user");
        registry.Attach(loop);
        registry.Get<plat::ResourceModule>().SetReadOnlyPath(root);
        plat::World::Instance().Attach(loop);
        plat::World::Instance().SetActiveScene(plat::World::Instance().CreateScene("Launcher"));
        entry = plat::GameObject::Create("GameFramework");
        entry->AddComponent<Varnel::GameEntry>();
        loop.Step();  // the entry component starts and fills its accessors
    }
    ~StartupFixture() {
        // Modules and world are taken down here, while the loop they are attached to still exists;
        // members are destroyed after this body.
        registry.Shutdown();
        plat::World::Instance().Reset();
        plat::World::Instance().Detach();
    }
    void Write(const std::string& assetPath, const std::string& text) {
        std::filesystem::path path = root / assetPath;
        std::filesystem::create_directories(path.parent_path());
        // The temporary stream closes at the end of the statement, so the file is complete when
        // Write returns.
        std::ofstream(path, std::ios::binary) << text;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) loop.Step();
    }

    std::filesystem::path root;
    // Declared before the registry so that it is destroyed after it.
    plat::MainLoop loop;
    plat::ModuleRegistry registry;
    plat::GameObject* entry = nullptr;
};
