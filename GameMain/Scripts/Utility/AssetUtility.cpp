/*
 * Builds asset paths by inserting a short name into a fixed pattern per asset kind. Nothing is
 * looked up on disk, so a wrong name shows only when the path is loaded. GetDictionaryAsset alone
 * depends on outside state, the current language.
 */
#include "GameMain/Scripts/Utility/AssetUtility.h"

#include "GameMain/Scripts/Base/GameEntry.h"
#include "platform/core/DotNetFormat.h"
#include "platform/framework/localization/LocalizationModule.h"

namespace Varnel {

std::string AssetUtility::GetConfigAsset(const std::string& assetName, bool fromBytes) {
    // The name "Foo" gives "Assets/GameMain/Configs/Foo.bytes" with fromBytes, otherwise "Foo.txt"
    // in the same folder.
    return plat::NetFormat("Assets/GameMain/Configs/{0}.{1}", assetName, fromBytes ? "bytes" : "txt");
}

std::string AssetUtility::GetDataTableAsset(const std::string& assetName, bool fromBytes) {
    return plat::NetFormat("Assets/GameMain/DataTables/{0}.{1}", assetName, fromBytes ? "bytes" : "txt");
}

std::string AssetUtility::GetDictionaryAsset(const std::string& assetName, bool fromBytes) {
    // Read on every call, so the same name gives another path after a language change. Without the
    // localization module the English folder is used.
    std::string language = GameEntry::Localization() ? GameEntry::Localization()->LanguageName() : "English";
    // The text form is json here, not txt as for configs and data tables.
    return plat::NetFormat("Assets/GameMain/Localization/{0}/Dictionaries/{1}.{2}", language, assetName,
                           fromBytes ? "bytes" : "json");
}

std::string AssetUtility::GetFontAsset(const std::string& assetName) {
    return plat::NetFormat("Assets/GameMain/Res/Fonts/{0}.asset", assetName);
}

std::string AssetUtility::GetFontMaterialAsset(const std::string& assetName) {
    // Same folder and name as the font itself; only the extension differs.
    return plat::NetFormat("Assets/GameMain/Res/Fonts/{0}.mat", assetName);
}

std::string AssetUtility::GetSceneAsset(const std::string& assetName) {
    // The name is used twice, as folder and as file: "Battle" gives
    // "Assets/GameMain/Scenes/Battle/Battle.scene".
    return plat::NetFormat("Assets/GameMain/Scenes/{0}/{0}{1}", assetName, SceneExtension);
}

std::string AssetUtility::GetMusicAsset(const std::string& assetName) {
    return plat::NetFormat("Assets/GameMain/Music/{0}.mp3", assetName);
}

std::string AssetUtility::GetSoundAsset(const std::string& assetName) {
    return plat::NetFormat("Assets/GameMain/Sounds/{0}.wav", assetName);
}

std::string AssetUtility::GetEntityAsset(const std::string& assetName) {
    // TemplateExtension brings its own dot, so the pattern has none between the two placeholders.
    return plat::NetFormat("Assets/GameMain/Entities/{0}{1}", assetName, TemplateExtension);
}

std::string AssetUtility::GetUIFormAsset(const std::string& assetName) {
    return plat::NetFormat("Assets/GameMain/UI/UIForms/{0}{1}", assetName, TemplateExtension);
}

std::string AssetUtility::GetUISoundAsset(const std::string& assetName) {
    // A separate folder from GetSoundAsset, so one name can stand for two different sounds.
    return plat::NetFormat("Assets/GameMain/UI/UISounds/{0}.wav", assetName);
}

std::string AssetUtility::GetUIAtlasAsset(const std::string& assetName) {
    return plat::NetFormat("Assets/GameMain/Res/Atlas/{0}.spriteatlas", assetName);
}

std::string AssetUtility::GetSkeletonDataDirectory(const std::string& directory) {
    // Ends without a slash; a caller that appends a file name must add it.
    return plat::NetFormat("Assets/GameMain/Res/Spine/{0}", directory);
}

std::string AssetUtility::GetSkeletonDataAsset(const std::string& assetName) {
    // A name with a subfolder, such as "Hero/Hero", lands inside GetSkeletonDataDirectory("Hero").
    return plat::NetFormat("Assets/GameMain/Res/Spine/{0}.asset", assetName);
}

std::string AssetUtility::GetUIMaterialAsset(const std::string& assetName) {
    return plat::NetFormat("Assets/GameMain/Res/Materials/UI/{0}.mat", assetName);
}

std::string AssetUtility::GetPrefabDirectory(const std::string& directory) {
    return plat::NetFormat("Assets/GameMain/Res/Prefab/{0}", directory);
}

std::string AssetUtility::GetPrefabAsset(const std::string& assetName) {
    // "BattleBg/Bg_001" gives "Assets/GameMain/Res/Prefab/BattleBg/Bg_001.prefab", inside
    // GetPrefabDirectory("BattleBg").
    return plat::NetFormat("Assets/GameMain/Res/Prefab/{0}{1}", assetName, TemplateExtension);
}

}  // namespace Varnel
