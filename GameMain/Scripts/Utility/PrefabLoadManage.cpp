/*
 * Caches object templates as parsed JSON and builds game objects from them. A template is loaded
 * by name, fetched with Prefab, and turned into an object by Instantiate, which can be repeated on
 * the same cached template. The default preload covers the battle backgrounds.
 */
#include "GameMain/Scripts/Utility/PrefabLoadManage.h"

#include "GameMain/Scripts/Utility/AssetUtility.h"
#include "platform/core/DotNetFormat.h"
#include "platform/engine/AssetCache.h"
#include "platform/engine/TemplateReader.h"

namespace Varnel {

plat::GameObject* PrefabAsset::Instantiate(plat::Transform* parent) const {
    return plat::TemplateReader::InstantiateJson(root, path, parent);
}

AssetLoadCache<const PrefabAsset>& PrefabLoadManage::Cache() {
    static AssetLoadCache<const PrefabAsset> cache(
        "object template", [](const std::string& path, const plat::TextAsset&, std::string& error) {
            // The engine's asset cache supplies the parsed JSON for the path, so the text argument
            // goes unused.
            auto json = plat::AssetCache::GetJson(path);
            if (!json) {
                error = "not a JSON object template";
                return std::shared_ptr<const PrefabAsset>();
            }
            auto prefab = std::make_shared<PrefabAsset>();
            prefab->path = path;
            prefab->root = json;
            return std::shared_ptr<const PrefabAsset>(prefab);
        });
    return cache;
}

void PrefabLoadManage::LoadPrefab(const std::string& prefabName, std::function<void()> callback) {
    Cache().Load(AssetUtility::GetPrefabAsset(prefabName),
                 callback ? [callback](std::shared_ptr<const PrefabAsset>) { callback(); }
                          : std::function<void(std::shared_ptr<const PrefabAsset>)>());
}

std::shared_ptr<const PrefabAsset> PrefabLoadManage::Prefab(const std::string& prefabName) {
    return Cache().Get(AssetUtility::GetPrefabAsset(prefabName));
}

// Removes a template, not a material; shares already handed out by Prefab stay valid.
void PrefabLoadManage::UnLoadMaterial(const std::string& prefabName) {
    Cache().Remove(AssetUtility::GetPrefabAsset(prefabName));
}

void PrefabLoadManage::LoadDefaultPrefab() {
    LoadAllPrefabInDirectory("BattleBg");
}

void PrefabLoadManage::LoadAllPrefabInDirectory(const std::string& directory) {
    // "BattleBg" is the one directory with a list here; another name returns without loading or
    // reporting anything.
    if (directory != "BattleBg") return;
    for (int i = 1; i <= 14; ++i) {
        // The numbering has gaps at 5, 7 and 12, so 11 templates are requested, from
        // "BattleBg/Bg_001" to "BattleBg/Bg_014". A new background beyond 14 needs the loop's
        // bound raised.
        if (i == 5 || i == 7 || i == 12) continue;
        LoadPrefab(plat::NetFormat("BattleBg/Bg_{0:d3}", i));
    }
}

}  // namespace Varnel
