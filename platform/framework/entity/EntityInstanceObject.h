#pragma once

#include <memory>

#include "platform/core/Asset.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/framework/objectpool/ObjectPoolObject.h"

namespace plat {

class ResourceModule;

// One instance of an entity (or form) template as its pool keeps it: released, it destroys the object
// and gives the template asset back.
class EntityInstanceObject : public ObjectPoolObject {
public:
    EntityInstanceObject(const std::string& assetName, std::shared_ptr<Asset> asset, GameObject* instance,
                         ResourceModule* resources);
    GameObject* Instance() const { return m_instance.get(); }
    void Release(bool isShutdown) override;

private:
    std::shared_ptr<Asset> m_asset;
    Handle<GameObject> m_instance;
    ResourceModule* m_resources;
};

}  // namespace plat
