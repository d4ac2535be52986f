#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/framework/entity/EntityLogic.h"

namespace plat {

class EntityGroup;

// The component on every entity instance: its id (the serial id it is shown under), asset and group,
// and its logic, chosen by registered type name at each show.
class Entity : public Component {
    PLAT_COMPONENT("Entity")
public:
    int Id() const { return m_id; }
    const std::string& EntityAssetName() const { return m_entityAssetName; }
    EntityGroup* Group() const { return m_entityGroup; }
    EntityLogic* Logic() const { return m_entityLogic.get(); }
    GameObject* Handle() const { return gameObject(); }

    // Called by the entity module. An empty logic type gives an entity without a logic.
    void OnInit(int entityId, const std::string& entityAssetName, EntityGroup* entityGroup,
                bool isNewInstance, const std::string& logicTypeName, void* userData);
    void OnRecycle();
    void OnShow(void* userData);
    void OnHide(bool isShutdown, void* userData);
    void OnAttached(Entity* childEntity, Transform* parentTransform, void* userData);
    void OnDetached(Entity* childEntity, void* userData);
    void OnAttachTo(Entity* parentEntity, Transform* parentTransform, void* userData);
    void OnDetachFrom(Entity* parentEntity, void* userData);
    void OnUpdate(float elapseSeconds, float realElapseSeconds);

private:
    void ReleaseShowResources();

    int m_id = 0;
    std::string m_entityAssetName;
    EntityGroup* m_entityGroup = nullptr;
    plat::Handle<EntityLogic> m_entityLogic;
};

}  // namespace plat
