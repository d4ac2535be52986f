#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/framework/FrameworkModule.h"

namespace plat {

class Scene;

// The framework's scene module: additive scene loading from scene files, reported by events
// (LoadSceneSuccess / Failure / Update at a later update, never inside the request).
class SceneModule : public FrameworkModule {
public:
    int Priority() const override { return ModulePriority::Scene; }
    void Update(float elapsed, float realElapsed) override;
    void Shutdown() override;

    void LoadScene(const std::string& sceneAssetName, int priority = 0, void* userData = nullptr);
    void UnloadScene(const std::string& sceneAssetName, void* userData = nullptr);

    bool SceneIsLoaded(const std::string& sceneAssetName) const;
    bool SceneIsLoading(const std::string& sceneAssetName) const;
    std::vector<std::string> GetLoadedSceneAssetNames() const { return m_loaded; }
    Scene* GetScene(const std::string& sceneAssetName) const;

private:
    struct Request {
        std::string name;
        int priority;
        void* userData;
        bool unload;
    };
    std::deque<Request> m_requests;
    std::vector<std::string> m_loaded;
};

}  // namespace plat
