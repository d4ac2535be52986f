#pragma once

#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "GameMain/Scripts/Utility/AssetLoadCache.h"

namespace plat {
class GameObject;
class Transform;
}  // namespace plat

namespace Varnel {

// An object template held by the template cache; Instantiate builds its tree under a parent.
struct PrefabAsset {
    std::string path;
    std::shared_ptr<const nlohmann::json> root;
    plat::GameObject* Instantiate(plat::Transform* parent = nullptr) const;
};

// The object-template cache (the battle backgrounds, loaded during the preload).
class PrefabLoadManage {
public:
    static void LoadPrefab(const std::string& prefabName, std::function<void()> callback = nullptr);
    // Null until the template has arrived.
    static std::shared_ptr<const PrefabAsset> Prefab(const std::string& prefabName);
    // The template cache's unload operation carries this name in the game.
    static void UnLoadMaterial(const std::string& prefabName);
    static bool IsPreloadReady() { return Cache().IsPreloadReady(); }
    static void LoadDefaultPrefab();
    // Acts only on "BattleBg": backgrounds 1 to 14 but 5, 7 and 12.
    static void LoadAllPrefabInDirectory(const std::string& directory);
    static AssetLoadCache<const PrefabAsset>& Cache();
};

}  // namespace Varnel
