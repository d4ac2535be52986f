#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "platform/core/MainLoop.h"
#include "platform/engine/Color.h"
#include "platform/engine/Vector3.h"

namespace plat {
class Camera;
class CoroutineRunner;
class ModuleRegistry;
}  // namespace plat

namespace Varnel {

// A battle world without a window or the start-up chain (tests, benchmarks): the main loop on its virtual
// clock with the framework modules, the world, tweens and physics attached, the game's layers, a scene
// holding the game entry and (unless told not to) a main camera named "GameCamera", and every data module
// loaded from the staged content with the profile saving into `userDir`. The caller owns what it shows in it.
class HeadlessBattleWorld {
public:
    struct Options {
        std::filesystem::path contentDir;
        std::filesystem::path userDir;
        float cameraSize = 8.0f;
        plat::Vector3 cameraPosition;
        std::optional<plat::Color> cameraBackground;  // none: the camera's own
        bool withCamera = true;          // false: the caller brings its own (a scene's "GameCamera")
        bool withDataComponent = false;  // GameEntry::Data() answering with the modules loaded here
    };

    HeadlessBattleWorld();
    ~HeadlessBattleWorld();
    HeadlessBattleWorld(const HeadlessBattleWorld&) = delete;
    HeadlessBattleWorld& operator=(const HeadlessBattleWorld&) = delete;

    // False (logged) when the data modules did not get their tables; the world stands all the same.
    bool SetUp(const Options& options);
    // Undoes SetUp (also done by the destructor); the user folder is the caller's.
    void TearDown();

    plat::MainLoop& loop() { return m_loop; }
    plat::ModuleRegistry& registry() { return *m_registry; }
    plat::Camera* camera() const { return m_camera; }

private:
    plat::MainLoop m_loop;
    std::unique_ptr<plat::ModuleRegistry> m_registry;
    std::unique_ptr<plat::CoroutineRunner> m_runner;
    plat::Camera* m_camera = nullptr;
};

}  // namespace Varnel
