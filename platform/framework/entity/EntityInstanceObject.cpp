/*
 * Ties one pooled instance to the asset it was made from, so that releasing the pool entry unloads
 * the asset and destroys the instance.
 */
#include "platform/framework/entity/EntityInstanceObject.h"

#include "platform/framework/resource/ResourceModule.h"

namespace plat {

EntityInstanceObject::EntityInstanceObject(const std::string& assetName, std::shared_ptr<Asset> asset,
                                           GameObject* instance, ResourceModule* resources)
    : m_asset(std::move(asset)), m_instance(instance), m_resources(resources) {
    Initialize(assetName, instance);
}

void EntityInstanceObject::Release(bool /*isShutdown*/) {
    if (m_resources && m_asset) m_resources->UnloadAsset(m_asset);
    m_asset.reset();
    // Read through the handle, so nothing is destroyed when it yields null.
    if (GameObject* go = m_instance.get()) Object::Destroy(go);
}

}  // namespace plat
