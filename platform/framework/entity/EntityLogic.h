#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace plat {

class Entity;

// Base of an entity's behaviour. The entity module creates it once per instance (OnInit runs once);
// the logic object and its fields survive hide and show of the same instance.
class EntityLogic : public Component {
    PLAT_COMPONENT("EntityLogic")
public:
    Entity* entity() const { return m_entity; }
    int Id() const;
    const std::string& Name() const { return name(); }
    bool Available() const { return m_available; }
    bool Visible() const { return m_available && m_visible; }
    // Logs a warning when the entity is not shown.
    void SetVisible(bool visible);
    Transform* CachedTransform() const { return m_cachedTransform; }

    virtual void OnInit(void* userData);
    virtual void OnRecycle() {}
    virtual void OnShow(void* userData);
    virtual void OnHide(bool isShutdown, void* userData);
    virtual void OnAttached(EntityLogic* childEntity, Transform* parentTransform, void* userData);
    virtual void OnDetached(EntityLogic* childEntity, void* userData);
    virtual void OnAttachTo(EntityLogic* parentEntity, Transform* parentTransform, void* userData);
    virtual void OnDetachFrom(EntityLogic* parentEntity, void* userData);
    virtual void OnUpdate(float elapseSeconds, float realElapseSeconds);
    virtual void InternalSetVisible(bool visible);

private:
    Entity* m_entity = nullptr;
    Transform* m_cachedTransform = nullptr;
    Handle<Transform> m_originalTransform;
    int m_originalLayer = 0;
    bool m_available = false;
    bool m_visible = false;
};

}  // namespace plat
