#pragma once

#include <memory>
#include <string>

#include "platform/core/Asset.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"

namespace plat {

// Helpers of the framework's modules (group helpers, item helpers) are components made from a type
// name read from the settings, each on an object of its own.
class Helper {
public:
    // The custom helper when one is given; otherwise a new object carrying a component registered under
    // `helperTypeName`. Null, with an error logged, when the name is unknown or names another kind.
    template <class T>
    static T* CreateHelper(const std::string& helperTypeName, T* customHelper = nullptr, int index = 0) {
        if (customHelper) return customHelper;
        GameObject* go =
            GameObject::Create(index > 0 ? helperTypeName + " " + std::to_string(index) : helperTypeName);
        Component* made = go->AddComponent(helperTypeName);
        T* helper = dynamic_cast<T*>(made);
        if (!helper) {
            Log::Error("Can not create helper '{}'.", helperTypeName);
            Object::DestroyImmediate(go);
            return nullptr;
        }
        return helper;
    }

    // A new object tree from a loaded template asset (JSON text, as the resource module reads it), or null
    // with an error naming the asset.
    static GameObject* InstantiateTemplate(const std::shared_ptr<Asset>& asset, const std::string& assetName,
                                           Transform* parent);
};

}  // namespace plat
