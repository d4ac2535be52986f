#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/MainLoop.h"
#include "platform/engine/Handle.h"

namespace plat {

class Component;
class GameObject;
class RenderBackend;
class Scene;
class Object;

// The loaded scenes and everything that runs their objects each frame: Start and Update, LateUpdate,
// deferred destruction, pointer routing and rendering. One per process; Attach() hooks it into a loop.
class World {
public:
    static World& Instance();

    // Registers Input, Update, LateUpdate, Destroy and Render handlers in the loop.
    void Attach(MainLoop& loop);
    void Detach();
    bool IsAttached() const { return m_loop != nullptr; }

    Scene* activeScene();
    void SetActiveScene(Scene* scene);
    Scene* CreateScene(std::string name, std::string path = {});
    // A scene from its JSON file (a list of root objects); additive keeps the others, otherwise every
    // scene but the one of objects kept across loads is unloaded first. Null (logged) when it fails.
    Scene* LoadScene(std::string_view assetPath, bool additive = false);
    void UnloadScene(Scene* scene);
    const std::vector<std::unique_ptr<Scene>>& scenes() const { return m_scenes; }
    // Moves a root object to the scene kept across scene loads.
    void DontDestroyOnLoad(GameObject* root);

    // The frame's steps, also callable directly by tests that drive the world without a loop.
    void RunInput(const FrameTime& time);
    void RunUpdate(const FrameTime& time);
    void RunLateUpdate(const FrameTime& time);
    void RunDestroy();
    void RunRender();
    // One whole frame without a main loop (tests): input, update, late update, destroy, render.
    void StepFrame(float elapsed = 1.0f / 60.0f);
    // The time of the frame being run (or of the last one).
    const FrameTime& time() const { return m_time; }

    void SetRenderBackend(RenderBackend* backend) { m_backend = backend; }
    RenderBackend* renderBackend() const { return m_backend; }

    // Destroys every scene object at once (tests, shutdown).
    void Reset();

    // Runs `fn` after the UI layout and before drawing, every frame (cameras, canvas scaling).
    int AddPreRenderHook(std::function<void()> fn);
    void RemovePreRenderHook(int id);

private:
    friend class Component;
    friend class GameObject;
    friend class Object;
    World();
    ~World();
    void Register(Component* c);
    void Unregister(Component* c);
    void QueueDestroy(Object* o);
    void DeliverPause(bool paused);

    std::vector<std::unique_ptr<Scene>> m_scenes;
    Scene* m_active = nullptr;
    Scene* m_keptScene = nullptr;
    std::vector<Component*> m_live;  // enabled components on active objects; holes are null
    std::vector<Handle<Component>> m_toStart;
    std::vector<Handle<Object>> m_destroyQueue;
    std::vector<std::pair<int, std::function<void()>>> m_preRender;
    int m_nextHookId = 1;
    MainLoop* m_loop = nullptr;
    std::vector<int> m_loopHandles;
    RenderBackend* m_backend = nullptr;
    FrameTime m_time;
    int m_liveHoles = 0;
};

}  // namespace plat
