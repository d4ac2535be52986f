/*
 * Queues scene load and unload requests and carries them out in Update, reporting each result
 * through EventPool. The public calls only append to m_requests, so a caller gets no answer until
 * a later event. Update takes the whole queue, orders it by priority and works through it
 * synchronously, keeping m_loaded in step with what it loaded and unloaded.
 */
#include "platform/framework/scene/SceneModule.h"

#include <algorithm>
#include <chrono>

#include "platform/core/Log.h"
#include "platform/engine/Scene.h"
#include "platform/engine/World.h"
#include "platform/framework/ModuleRegistry.h"
#include "platform/framework/event/EventPool.h"
#include "platform/framework/scene/SceneEvents.h"

namespace plat {

void SceneModule::LoadScene(const std::string& sceneAssetName, int priority, void* userData) {
    // A scene already loaded is refused at the next update, like any other failure.
    m_requests.push_back({sceneAssetName, priority, userData, false});
}

void SceneModule::UnloadScene(const std::string& sceneAssetName, void* userData) {
    // An unload has priority 0, so loads queued with a higher priority run before it in the same
    // update.
    m_requests.push_back({sceneAssetName, 0, userData, true});
}

bool SceneModule::SceneIsLoaded(const std::string& sceneAssetName) const {
    return std::find(m_loaded.begin(), m_loaded.end(), sceneAssetName) != m_loaded.end();
}

bool SceneModule::SceneIsLoading(const std::string& sceneAssetName) const {
    // Only waiting requests count: once Update has taken the queue, the answer is false even if
    // the load has not run yet.
    return std::any_of(m_requests.begin(), m_requests.end(),
                       [&](const Request& r) { return !r.unload && r.name == sceneAssetName; });
}

// Searches the World rather than m_loaded, so it also finds a scene that was not loaded through
// this module.
Scene* SceneModule::GetScene(const std::string& sceneAssetName) const {
    for (const auto& scene : World::Instance().scenes())
        if (scene->path() == sceneAssetName) return scene.get();
    return nullptr;
}

void SceneModule::Update(float, float) {
    if (m_requests.empty()) return;
    std::deque<Request> requests;
    // Swapping first means that a request added while this batch runs goes into the emptied queue
    // and waits for the next update.
    requests.swap(m_requests);
    // Stable, so equal priorities keep their request order: unload A, load B at 5 and load C at 0
    // run as B, A, C.
    std::stable_sort(requests.begin(), requests.end(),
                     [](const Request& a, const Request& b) { return a.priority > b.priority; });
    EventPool& events = ModuleRegistry::Require().Get<EventPool>();
    for (Request& r : requests) {
        if (r.unload) {
            Scene* scene = GetScene(r.name);
            if (scene) World::Instance().UnloadScene(scene);
            // The name is dropped and success is reported even when no such scene was found.
            m_loaded.erase(std::remove(m_loaded.begin(), m_loaded.end(), r.name), m_loaded.end());
            events.Fire(this, UnloadSceneSuccessEventArgs::Create(r.name, r.userData));
            continue;
        }
        if (SceneIsLoaded(r.name)) {
            events.Fire(this, LoadSceneFailureEventArgs::Create(
                                  r.name, "Scene asset '" + r.name + "' is already loaded.", r.userData));
            continue;
        }
        auto started = std::chrono::steady_clock::now();
        Scene* scene = World::Instance().LoadScene(r.name, true);
        if (!scene) {
            events.Fire(this, LoadSceneFailureEventArgs::Create(
                                  r.name, "Can not load scene '" + r.name + "'.", r.userData));
            continue;
        }
        m_loaded.push_back(r.name);
        float duration = std::chrono::duration<float>(std::chrono::steady_clock::now() - started).count();
        events.Fire(this, LoadSceneUpdateEventArgs::Create(r.name, 1.0f, r.userData));
        events.Fire(this, LoadSceneSuccessEventArgs::Create(r.name, duration, r.userData));
    }
}

// Requests still waiting are dropped without an event, and scenes stay in the World, since only
// the bookkeeping is cleared.
void SceneModule::Shutdown() {
    m_requests.clear();
    m_loaded.clear();
}

}  // namespace plat
