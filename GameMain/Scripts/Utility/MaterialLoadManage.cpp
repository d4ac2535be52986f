/*
 * Caches UI materials read from small JSON files, each giving a name and an effect. Loading,
 * lookup and removal turn the material name into a path through the same AssetUtility call, so
 * they all address one entry.
 */
#include "GameMain/Scripts/Utility/MaterialLoadManage.h"

#include <nlohmann/json.hpp>

#include "GameMain/Scripts/Utility/AssetUtility.h"
#include "platform/core/JsonReader.h"

namespace Varnel {

AssetLoadCache<const UIMaterial>& MaterialLoadManage::Cache() {
    static AssetLoadCache<const UIMaterial> cache(
        "UI material", [](const std::string&, const plat::TextAsset& text, std::string& error) {
            nlohmann::json doc = plat::JsonReader::ParseOrDiscard(text.Text(), "a UI material");
            // Only "name" is required; anything that is not an object with a text name is refused
            // with an error and a null result.
            if (doc.is_discarded() || !doc.is_object() || !doc.contains("name") || !doc["name"].is_string()) {
                error = "not a material (a JSON object with a \"name\")";
                return std::shared_ptr<const UIMaterial>();
            }
            auto material = std::make_shared<UIMaterial>();
            material->name = doc["name"].get<std::string>();
            // A missing "effect" does not fail the load; the default given here is stored.
            material->effect = doc.value("effect", "");
            return std::shared_ptr<const UIMaterial>(material);
        });
    return cache;
}

void MaterialLoadManage::LoadMaterial(const std::string& materialName, std::function<void()> callback) {
    Cache().Load(AssetUtility::GetUIMaterialAsset(materialName),
                 callback ? [callback](std::shared_ptr<const UIMaterial>) { callback(); }
                          : std::function<void(std::shared_ptr<const UIMaterial>)>());
}

std::shared_ptr<const UIMaterial> MaterialLoadManage::Material(const std::string& materialName) {
    return Cache().Get(AssetUtility::GetUIMaterialAsset(materialName));
}

// Drops the cache's entry only; a caller still holding a share from Material keeps its object
// alive.
void MaterialLoadManage::UnLoadMaterial(const std::string& materialName) {
    Cache().Remove(AssetUtility::GetUIMaterialAsset(materialName));
}

void MaterialLoadManage::LoadDefaultMaterial() {
    LoadMaterial("UIGray");
}

}  // namespace Varnel
