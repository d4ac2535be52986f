#pragma once

#include <functional>
#include <memory>
#include <string>

#include "GameMain/Scripts/Utility/AssetLoadCache.h"

namespace plat {
class SkeletonData;
}

namespace Varnel {

// The skeletal-animation data cache: the five unit skeletons, loaded during the preload. Every callback
// given for a path runs when it arrives (a later request does not replace an earlier one).
class SpineLoadManage {
public:
    static const char* const DefaultSkeletons[5];

    static void LoadSKDataAssets(
        const std::string& name,
        std::function<void(std::shared_ptr<const plat::SkeletonData>)> callback = nullptr);
    // Null until the data has arrived; the callback is not used.
    static std::shared_ptr<const plat::SkeletonData> Spine(
        const std::string& name,
        std::function<void(std::shared_ptr<const plat::SkeletonData>)> callback = nullptr);
    static void UnLoadSKDataAssets(const std::string& name);
    static bool IsPreloadReady() { return Cache().IsPreloadReady(); }
    static void LoadDefaultSKData();
    // Does nothing: skeletons are named one by one.
    static void LoadAllSKDataInDirectory(const std::string& directory) { (void)directory; }
    static AssetLoadCache<const plat::SkeletonData>& Cache();
};

}  // namespace Varnel
