/*
 * Turns short skeleton names into asset paths and keeps the loaded data in one static cache keyed
 * by path. Loading, lookup and removal all build the key with AssetUtility::GetSkeletonDataAsset,
 * so they must go on sharing that mapping to reach the same entry.
 */
#include "GameMain/Scripts/Utility/SpineLoadManage.h"

#include "GameMain/Scripts/Utility/AssetUtility.h"
#include "platform/core/Log.h"
#include "platform/skeleton/SkeletonData.h"

namespace Varnel {

const char* const SpineLoadManage::DefaultSkeletons[5] = {
    "Unit/unit_woodie/Body/1_SkeletonData", "Unit/unit_cowboy/Body/2_SkeletonData",
    "Unit/unit_barbarian/Body/3_SkeletonData", "Unit/unit_rexx/Body/1_SkeletonData",
    "Unit/unit_sunna/Body/5_SkeletonData"};

AssetLoadCache<const plat::SkeletonData>& SpineLoadManage::Cache() {
    // Shares the skeleton runtime's own cache of parsed data.
    static AssetLoadCache<const plat::SkeletonData> cache(
        "skeleton data", [](const std::string& path, const plat::TextAsset&, std::string& error) {
            // The text asset handed in goes unused, because SkeletonData::Load works from the
            // path. A null result travels with an error text.
            auto data = plat::SkeletonData::Load(path);
            if (!data) error = "not skeleton data";
            return data;
        });
    return cache;
}

void SpineLoadManage::LoadSKDataAssets(
    const std::string& name, std::function<void(std::shared_ptr<const plat::SkeletonData>)> callback) {
    std::string path = AssetUtility::GetSkeletonDataAsset(name);
    plat::Console::Log("LoadSKDataAssets: {}", path);
    Cache().Load(path, std::move(callback));
}

std::shared_ptr<const plat::SkeletonData> SpineLoadManage::Spine(
    const std::string& name, std::function<void(std::shared_ptr<const plat::SkeletonData>)>) {
    return Cache().Get(AssetUtility::GetSkeletonDataAsset(name));
}

void SpineLoadManage::UnLoadSKDataAssets(const std::string& name) {
    Cache().Remove(AssetUtility::GetSkeletonDataAsset(name));
}

void SpineLoadManage::LoadDefaultSKData() {
    // No callback is passed, so code that waits for these five has to ask IsPreloadReady.
    for (const char* name : DefaultSkeletons) LoadSKDataAssets(name);
}

}  // namespace Varnel
