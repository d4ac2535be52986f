#pragma once

#include <memory>
#include <string>
#include <vector>

#include "GameMain/Scripts/Base/LaunchOptions.h"
#include "platform/core/AppIdentity.h"
#include "platform/core/FolderLock.h"

namespace plat {
class CoroutineRunner;
class GameObject;
class MainLoop;
class ModuleRegistry;
}  // namespace plat

namespace Varnel {

// Brings the game up and runs it: paths, log level and seed from the options; the main loop (virtual
// clock when headless), the module registry and the coroutine runner; the world; the launcher scene with
// the entry object (GameEntry, the built-in data, item and data components); the procedures, entered at
// the end of the first frame. Run answers the process exit code.
// Subclasses add what the window needs (OnLoopReady) or change the launcher scene (BuildLauncherScene).
class GameLauncher {
public:
    explicit GameLauncher(LaunchOptions options);
    virtual ~GameLauncher();
    GameLauncher(const GameLauncher&) = delete;
    GameLauncher& operator=(const GameLauncher&) = delete;

    int Run();

    // The game's window title, user data folder and save-file magic.
    static plat::AppIdentity::Names Identity();

    const LaunchOptions& Options() const { return m_options; }
    plat::MainLoop* Loop() const { return m_loop.get(); }
    plat::ModuleRegistry* Modules() const { return m_modules.get(); }
    plat::GameObject* EntryObject() const { return m_entry; }

    // The procedures of the launcher scene, by full type name, and the entrance among them.
    static const std::vector<std::string>& ProcedureTypeNames();
    static constexpr const char* EntranceProcedure = "Varnel.ProcedureLaunch";

protected:
    // After the loop, the modules and the world exist and before the scene is built.
    virtual void OnLoopReady(plat::MainLoop& loop) { (void)loop; }
    // Makes the entry object with its components; answers it.
    virtual plat::GameObject* BuildLauncherScene();
    // Before the modules shut down.
    virtual void OnStopping() {}
    // Creates the procedures and schedules the entrance.
    virtual void StartProcedures();

private:
    void SetUp();
    void CheckFolders();
    void TearDown();

    LaunchOptions m_options;
    std::unique_ptr<plat::MainLoop> m_loop;
    std::unique_ptr<plat::ModuleRegistry> m_modules;
    std::unique_ptr<plat::CoroutineRunner> m_coroutines;
    plat::GameObject* m_entry = nullptr;
    plat::FolderLock m_userDirLock;
};

}  // namespace Varnel
