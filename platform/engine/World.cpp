/*
 * Owns the scenes and runs their components through the steps of a frame: input, update, late
 * update, destroy, render. Enabled components sit in m_live, each remembering its slot; leaving
 * only nulls the slot, so the loops can run while hooks add or remove components. New components
 * wait in m_toStart for the next update, and doomed objects wait in m_destroyQueue for the destroy
 * step, both as handles that turn null when the target is gone.
 */
#include "platform/engine/World.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/engine/Application.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Scene.h"
#include "platform/engine/TemplateReader.h"
#include "platform/engine/draw/SceneRenderer.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/LayoutRebuilder.h"

namespace plat {

World& World::Instance() {
    static World world;
    return world;
}

World::World() {
    m_scenes.push_back(std::make_unique<Scene>("Main"));
    m_active = m_scenes.back().get();
}

World::~World() {
    m_loopHandles.clear();
    m_loop = nullptr;
    m_destroyQueue.clear();
    // Members are destroyed in reverse order of declaration, which would leave m_scenes until
    // after m_live. Clearing it here means a component that unregisters on its way out still finds
    // m_live intact.
    m_scenes.clear();
}

void World::Attach(MainLoop& loop) {
    // Attaching twice must not leave two sets of handlers running.
    Detach();
    m_loop = &loop;
    m_loopHandles.push_back(
        loop.AddPhaseHandler(FramePhase::Input, "world.input", [this](const FrameTime& t) { RunInput(t); }));
    m_loopHandles.push_back(loop.AddPhaseHandler(FramePhase::Update, "world.update",
                                                 [this](const FrameTime& t) { RunUpdate(t); }));
    m_loopHandles.push_back(loop.AddPhaseHandler(FramePhase::LateUpdate, "world.lateUpdate",
                                                 [this](const FrameTime& t) { RunLateUpdate(t); }));
    m_loopHandles.push_back(loop.AddPhaseHandler(FramePhase::Destroy, "world.destroy",
                                                 [this](const FrameTime&) { RunDestroy(); }));
    m_loopHandles.push_back(
        loop.AddPhaseHandler(FramePhase::Render, "world.render", [this](const FrameTime&) { RunRender(); }));
}

void World::Detach() {
    // The loop is touched only while it is still the current one; otherwise the stored pointer may
    // outlive it, and the handles are simply dropped.
    if (m_loop && MainLoop::Current() == m_loop) {
        for (int h : m_loopHandles) m_loop->RemovePhaseHandler(h);
    }
    m_loopHandles.clear();
    m_loop = nullptr;
}

// Unloading the last ordinary scene leaves no active one; the next caller then gets a fresh, empty
// "Main".
Scene* World::activeScene() {
    if (!m_active) {
        m_scenes.push_back(std::make_unique<Scene>("Main"));
        GameObject::HierarchyChanged();
        m_active = m_scenes.back().get();
    }
    return m_active;
}

void World::SetActiveScene(Scene* scene) {
    if (scene) m_active = scene;
}

Scene* World::CreateScene(std::string name, std::string path) {
    m_scenes.push_back(std::make_unique<Scene>(std::move(name), std::move(path)));
    GameObject::HierarchyChanged();
    return m_scenes.back().get();
}

Scene* World::LoadScene(std::string_view assetPath, bool additive) {
    if (!additive) {
        // Collected first, because UnloadScene() erases from m_scenes and would break a loop over
        // it.
        std::vector<Scene*> drop;
        for (auto& s : m_scenes) {
            if (s.get() != m_keptScene) drop.push_back(s.get());
        }
        for (Scene* s : drop) UnloadScene(s);
    }
    std::string name(assetPath);
    // Keeps the file name without folders and last extension: "maps/cave.v2.json" becomes
    // "cave.v2".
    if (auto slash = name.rfind('/'); slash != std::string::npos) name = name.substr(slash + 1);
    if (auto dot = name.rfind('.'); dot != std::string::npos) name = name.substr(0, dot);
    Scene* scene = CreateScene(name, std::string(assetPath));
    Scene* previous = m_active;
    // Active before loading, so that code asking for the active scene while objects are built gets
    // this one.
    m_active = scene;
    if (!TemplateReader::LoadSceneObjects(assetPath, scene)) {
        // With no earlier scene to return to, null lets UnloadScene() pick another. Scenes already
        // dropped by a non-additive load do not come back.
        m_active = previous && previous != scene ? previous : nullptr;
        UnloadScene(scene);
        return nullptr;
    }
    return scene;
}

void World::UnloadScene(Scene* scene) {
    for (size_t i = 0; i < m_scenes.size(); ++i) {
        if (m_scenes[i].get() != scene) continue;
        // Out of the list and of both pointers before it is destroyed by the reset below, so hooks
        // running during destruction can not reach it through the world.
        auto owned = std::move(m_scenes[i]);
        m_scenes.erase(m_scenes.begin() + static_cast<long>(i));
        GameObject::HierarchyChanged();
        if (m_active == scene) m_active = nullptr;
        if (m_keptScene == scene) m_keptScene = nullptr;
        // The first remaining scene takes over, but never the one of kept objects.
        for (auto& s : m_scenes) {
            if (!m_active && s.get() != m_keptScene) m_active = s.get();
        }
        owned.reset();
        return;
    }
}

void World::DontDestroyOnLoad(GameObject* root) {
    if (!root || root->IsDestroyed()) return;
    if (root->parent()) {
        Log::Warning("DontDestroyOnLoad only works for root objects ('{}').", root->name());
        return;
    }
    if (!m_keptScene) {
        m_scenes.push_back(std::make_unique<Scene>("DontDestroyOnLoad"));
        GameObject::HierarchyChanged();
        m_keptScene = m_scenes.back().get();
    }
    if (root->scene() == m_keptScene) return;
    auto owned = root->scene()->Take(root);
    if (!owned) return;
    m_keptScene->Adopt(std::move(owned));
    struct Walk {
        static void Set(GameObject* o, Scene* s) {
            o->m_scene = s;
            for (auto& c : o->m_children) Set(c.get(), s);
        }
    };
    Walk::Set(root, m_keptScene);
}

void World::Register(Component* c) {
    if (c->m_updateSlot >= 0) return;
    c->m_updateSlot = static_cast<int>(m_live.size());
    m_live.push_back(c);
    // A component that has started is not queued again when it is re-enabled.
    if (!c->m_started) m_toStart.emplace_back(c);
}

void World::Unregister(Component* c) {
    if (c->m_updateSlot < 0) return;
    if (c->m_updateSlot < static_cast<int>(m_live.size()) && m_live[c->m_updateSlot] == c) {
        // Left as a hole instead of erased: an erase would shift the slots of all later components
        // and disturb a running loop.
        m_live[c->m_updateSlot] = nullptr;
        ++m_liveHoles;
    }
    c->m_updateSlot = -1;
}

void World::QueueDestroy(Object* o) {
    m_destroyQueue.emplace_back(o);
}

void World::RunInput(const FrameTime& time) {
    m_time = time;
    Input::BeginFrame();
    if (auto paused = Application::TakePauseChange()) DeliverPause(*paused);
    EventSystem::Instance().Process();
}

void World::DeliverPause(bool paused) {
    // A hook may enable, disable or destroy components: walk a copy, by handle.
    std::vector<Handle<Component>> running;
    running.reserve(m_live.size());
    for (Component* c : m_live)
        if (c) running.emplace_back(c);
    for (auto& h : running) {
        Component* c = h.get();
        if (c && c->m_live) c->OnApplicationPause(paused);
    }
}

void World::RunUpdate(const FrameTime& time) {
    m_time = time;
    // Packs only when holes exceed 64 and half the list: of 200 slots, 90 holes stay, 101 are
    // removed. It happens before the loops below because it renumbers slots; the order is kept.
    if (m_liveHoles > 64 && m_liveHoles * 2 > static_cast<int>(m_live.size())) {
        std::vector<Component*> packed;
        packed.reserve(m_live.size() - m_liveHoles);
        for (Component* c : m_live) {
            if (!c) continue;
            c->m_updateSlot = static_cast<int>(packed.size());
            packed.push_back(c);
        }
        m_live.swap(packed);
        m_liveHoles = 0;
    }
    // Moved out so that components registered by a Start hook land in the emptied list and start
    // next frame.
    auto starting = std::move(m_toStart);
    m_toStart.clear();
    for (auto& h : starting) {
        Component* c = h.get();
        if (c && c->m_live && !c->m_started) c->RunStart();
    }
    // Components appended during the loop wait for the next frame. The second bound covers a list
    // that shrinks meanwhile, as Reset() would make it.
    const size_t n = m_live.size();
    for (size_t i = 0; i < n && i < m_live.size(); ++i) {
        Component* c = m_live[i];
        if (c && c->m_started && c->m_live) c->Update();
    }
}

void World::RunLateUpdate(const FrameTime& time) {
    m_time = time;
    const size_t n = m_live.size();
    for (size_t i = 0; i < n && i < m_live.size(); ++i) {
        Component* c = m_live[i];
        if (c && c->m_started && c->m_live) c->LateUpdate();
    }
}

void World::RunDestroy() {
    // Destruction can ask for more destruction (OnDestroy hooks); take it all in this phase.
    for (int round = 0; round < 64 && !m_destroyQueue.empty(); ++round) {
        // Requests made while this batch is destroyed go to the next round; what is left after 64
        // rounds stays queued for the next call. Handles skip objects already gone.
        auto queue = std::move(m_destroyQueue);
        m_destroyQueue.clear();
        for (auto& h : queue) {
            if (Object* o = h.get()) o->DestroyNow();
        }
    }
}

// Without a backend, layout and hooks still run and only the drawing is left out.
void World::RunRender() {
    LayoutRebuilder::RebuildDirty();
    for (size_t i = 0; i < m_preRender.size(); ++i) m_preRender[i].second();
    if (m_backend) SceneRenderer::Render(*m_backend);
}

void World::StepFrame(float elapsed) {
    m_time.elapsed = elapsed;
    m_time.realElapsed = elapsed;
    m_time.time += elapsed;
    m_time.realTime += elapsed;
    RunInput(m_time);
    RunUpdate(m_time);
    RunLateUpdate(m_time);
    RunDestroy();
    RunRender();
    // Raised last, so all five steps see the same frame number.
    ++m_time.frameCount;
}

// m_live is cleared after the scenes die, so unregistering components still find their slots. The
// loop handlers, render backend and pre-render hooks are kept.
void World::Reset() {
    m_destroyQueue.clear();
    auto scenes = std::move(m_scenes);
    m_scenes.clear();
    m_active = nullptr;
    m_keptScene = nullptr;
    scenes.clear();
    m_live.clear();
    m_liveHoles = 0;
    m_toStart.clear();
    EventSystem::Instance().Reset();
    m_scenes.push_back(std::make_unique<Scene>("Main"));
    GameObject::HierarchyChanged();
    m_active = m_scenes.back().get();
}

int World::AddPreRenderHook(std::function<void()> fn) {
    m_preRender.emplace_back(m_nextHookId, std::move(fn));
    // Ids count up from 1 and are not reused after a removal, so an old id can not remove a newer
    // hook.
    return m_nextHookId++;
}

void World::RemovePreRenderHook(int id) {
    std::erase_if(m_preRender, [id](auto& p) { return p.first == id; });
}

}  // namespace plat
