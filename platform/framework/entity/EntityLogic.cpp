/*
 * Default steps of an entity's behaviour: OnInit remembers the object's layer and parent, OnShow
 * and OnHide switch the object on and off through SetVisible, and OnHide and OnDetachFrom put the
 * remembered layer and parent back.
 */
#include "platform/framework/entity/EntityLogic.h"

#include "platform/core/Log.h"
#include "platform/framework/entity/Entity.h"

namespace plat {

int EntityLogic::Id() const {
    return m_entity ? m_entity->Id() : 0;
}

void EntityLogic::SetVisible(bool visible) {
    if (!m_available) {
        Log::Warning("Entity '{}' is not available.", Name());
        return;
    }
    if (m_visible == visible) return;
    m_visible = visible;
    InternalSetVisible(visible);
}

void EntityLogic::OnInit(void* /*userData*/) {
    if (!m_cachedTransform) m_cachedTransform = transform();
    m_entity = GetComponent<Entity>();
    m_originalLayer = gameObject()->layer();
    m_originalTransform = m_cachedTransform->parent();
}

void EntityLogic::OnShow(void* /*userData*/) {
    // Set before SetVisible is called, because SetVisible refuses to act while the entity is
    // unavailable.
    m_available = true;
    SetVisible(true);
}

void EntityLogic::OnHide(bool /*isShutdown*/, void* /*userData*/) {
    gameObject()->SetLayerRecursively(m_originalLayer);
    // Must come before m_available is cleared, or SetVisible would only log a warning and leave
    // the object active.
    SetVisible(false);
    m_available = false;
}

void EntityLogic::OnAttached(EntityLogic*, Transform*, void*) {}
void EntityLogic::OnDetached(EntityLogic*, void*) {}

void EntityLogic::OnAttachTo(EntityLogic* /*parentEntity*/, Transform* parentTransform, void* /*userData*/) {
    m_cachedTransform->SetParent(parentTransform);
}

void EntityLogic::OnDetachFrom(EntityLogic* /*parentEntity*/, void* /*userData*/) {
    m_cachedTransform->SetParent(m_originalTransform.get());
}

void EntityLogic::OnUpdate(float, float) {}

void EntityLogic::InternalSetVisible(bool visible) {
    gameObject()->SetActive(visible);
}

}  // namespace plat
