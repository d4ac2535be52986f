#pragma once

#include <functional>
#include <memory>
#include <string>

#include "GameMain/Scripts/Utility/AssetLoadCache.h"

namespace Varnel {

// A UI material: a name the renderer knows a look for (an image's `material`), read from
// {"name": "UIGray", "effect": "grayscale"}.
struct UIMaterial {
    std::string name;
    std::string effect;
};

// The UI-material cache ("UIGray" for locked and unaffordable things).
class MaterialLoadManage {
public:
    static void LoadMaterial(const std::string& materialName, std::function<void()> callback = nullptr);
    static std::shared_ptr<const UIMaterial> Material(const std::string& materialName);
    static void UnLoadMaterial(const std::string& materialName);
    static bool IsPreloadReady() { return Cache().IsPreloadReady(); }
    static void LoadDefaultMaterial();
    static AssetLoadCache<const UIMaterial>& Cache();
};

}  // namespace Varnel
