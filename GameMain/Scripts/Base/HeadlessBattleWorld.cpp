/*
 * Builds a battle world that is stepped by hand on the loop it holds, and takes it apart again.
 * SetUp points the paths and assets at the given folders, hooks the modules, world, tweens and
 * physics to the loop, makes the scene, steps once so that the entry starts, and then loads the
 * data. The world, tweens and physics are shared by the whole process, so only one such world can
 * be up at a time. A held registry is the sign that there is something to tear down.
 */
#include "GameMain/Scripts/Base/HeadlessBattleWorld.h"

#include "GameMain/Scripts/Base/GameEntry.h"
#include "GameMain/Scripts/Data/AllDataModules.h"
#include "GameMain/Scripts/Definition/GameLayers.h"
#include "framework-additions/data/DataComponent.h"
#include "framework-additions/data/IDataManager.h"
#include "platform/core/CoroutineRunner.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/engine/AssetSource.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/engine/physics/Physics2D.h"
#include "platform/framework/ModuleRegistry.h"
#include "platform/framework/datatable/DataTableManager.h"
#include "platform/framework/event/EventPool.h"
#include "platform/framework/resource/ResourceModule.h"
#include "platform/tween/TweenManager.h"

namespace Varnel {

HeadlessBattleWorld::HeadlessBattleWorld() = default;

HeadlessBattleWorld::~HeadlessBattleWorld() {
    TearDown();
}

// TearDown comes before another SetUp, because the modules are shut down and the shared systems
// detached only there.
bool HeadlessBattleWorld::SetUp(const Options& options) {
    const std::string content = options.contentDir.string();
    plat::Paths::SetUserDataDir(options.userDir);
    plat::AssetSource::SetContentRoot(content);
    plat::World::Instance().Reset();
    plat::Screen::SetSize(750, 1560);
    m_registry = std::make_unique<plat::ModuleRegistry>();
    m_registry->Attach(m_loop);
    m_runner = std::make_unique<plat::CoroutineRunner>(m_loop);
    m_registry->Get<plat::ResourceModule>().SetReadOnlyPath(content);
    // The result is not needed: asking is what makes the module.
    m_registry->Get<plat::EventPool>();
    m_registry->Get<plat::DataTableManager>().SetContentRoot(content);
    plat::World::Instance().Attach(m_loop);
    plat::TweenManager::Instance().AttachTo(m_loop);
    plat::Physics2D::Reset();
    plat::Physics2D::Attach(m_loop);
    GameLayers::Register();
    plat::World::Instance().SetActiveScene(plat::World::Instance().CreateScene("Battle"));
    plat::GameObject* framework = plat::GameObject::Create("GameFramework");
    framework->AddComponent<GameEntry>();
    // Found although it is added after GameEntry, which looks for it only in Start, during the
    // step below.
    if (options.withDataComponent) framework->AddComponent<DataComponent>();
    if (options.withCamera) {
        plat::GameObject* cam = plat::GameObject::Create("GameCamera");
        cam->SetTag("MainCamera");
        cam->transform()->SetPosition(options.cameraPosition);
        m_camera = cam->AddComponent<plat::Camera>();
        m_camera->orthographicSize = options.cameraSize;
        if (options.cameraBackground) m_camera->backgroundColor = *options.cameraBackground;
    }
    m_loop.Step();  // the entry fills its accessors

    const bool loaded = Data::AllDataModules::Load(
        m_registry->Get<IDataManager>(), options.userDir / "userData.sav", [this] { m_loop.Step(); });
    if (!loaded) plat::Log::Error("The data modules did not load the tables of {}", content);
    return loaded;
}

void HeadlessBattleWorld::TearDown() {
    // Makes a second call do nothing, such as the destructor's after an explicit TearDown.
    if (!m_registry) return;
    // The modules shut down while the scene objects they may call still exist.
    m_registry->Shutdown();
    plat::World::Instance().SetRenderBackend(nullptr);
    plat::World::Instance().Reset();
    plat::World::Instance().Detach();
    plat::TweenManager::Instance().Detach();
    plat::Physics2D::Detach();
    m_runner.reset();
    // The loop is a member and outlives the registry, so the registry must be unhooked before it
    // is freed.
    m_registry->Detach();
    m_registry.reset();
    m_camera = nullptr;
}

}  // namespace Varnel
