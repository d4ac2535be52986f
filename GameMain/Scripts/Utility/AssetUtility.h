#pragma once

#include <string>

namespace Varnel {

// Full asset paths from short names: one folder under "Assets/GameMain/" and one extension per kind.
// Templates (entities, forms, prefabs) are ".prefab" files and scenes ".scene" files, both JSON object trees.
class AssetUtility {
public:
    static std::string GetConfigAsset(const std::string& assetName, bool fromBytes);
    static std::string GetDataTableAsset(const std::string& assetName, bool fromBytes);
    // Inside the folder of the framework localization module's current language.
    static std::string GetDictionaryAsset(const std::string& assetName, bool fromBytes);
    static std::string GetFontAsset(const std::string& assetName);
    static std::string GetFontMaterialAsset(const std::string& assetName);
    static std::string GetSceneAsset(const std::string& assetName);
    static std::string GetMusicAsset(const std::string& assetName);
    static std::string GetSoundAsset(const std::string& assetName);
    static std::string GetEntityAsset(const std::string& assetName);
    static std::string GetUIFormAsset(const std::string& assetName);
    static std::string GetUISoundAsset(const std::string& assetName);
    static std::string GetUIAtlasAsset(const std::string& assetName);
    static std::string GetSkeletonDataDirectory(const std::string& directory);
    static std::string GetSkeletonDataAsset(const std::string& assetName);
    static std::string GetUIMaterialAsset(const std::string& assetName);
    static std::string GetPrefabDirectory(const std::string& directory);
    // The name may hold a subfolder ("BattleBg/Bg_001").
    static std::string GetPrefabAsset(const std::string& assetName);

    static constexpr const char* TemplateExtension = ".prefab";
    static constexpr const char* SceneExtension = ".scene";
};

}  // namespace Varnel
