#include "platform/framework/entity/Entity.h"

#include <exception>

#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"

namespace plat {

PLAT_REGISTER_COMPONENT(Entity);

namespace {
template <class F>
void Guarded(const Entity& e, const char* hook, F&& f) {
    try {
        f();
    } catch (const std::exception& ex) {
        Log::Error("Entity '[{}]{}' {} with exception '{}'.", e.Id(), e.EntityAssetName(), hook, ex.what());
    }
}
}  // namespace

void Entity::OnInit(int entityId, const std::string& entityAssetName, EntityGroup* entityGroup,
                    bool isNewInstance, const std::string& logicTypeName, void* userData) {
    m_id = entityId;
    m_entityAssetName = entityAssetName;
    if (isNewInstance) {
        m_entityGroup = entityGroup;
    } else if (m_entityGroup != entityGroup) {
        Log::Error("Entity group is inconsistent for non-new-instance entity.");
        return;
    }
    EntityLogic* logic = m_entityLogic.get();
    if (logic && logicTypeName == logic->TypeName()) {
        logic->SetEnabled(true);
        return;
    }
    if (logic) {
        Object::DestroyImmediate(logic);
        m_entityLogic.Reset();
    }
    if (logicTypeName.empty()) return;
    Component* made = gameObject()->GetComponent(logicTypeName);
    if (!made) made = gameObject()->AddComponent(logicTypeName);
    logic = dynamic_cast<EntityLogic*>(made);
    if (!logic) {
        Log::Error("Entity '{}' can not add entity logic.", entityAssetName);
        return;
    }
    m_entityLogic = logic;
    Guarded(*this, "OnInit", [&] { logic->OnInit(userData); });
}

void Entity::OnRecycle() {
    if (EntityLogic* logic = m_entityLogic.get()) {
        Guarded(*this, "OnRecycle", [&] { logic->OnRecycle(); });
        logic->SetEnabled(false);
    }
    m_id = 0;
}

void Entity::OnShow(void* userData) {
    if (EntityLogic* logic = m_entityLogic.get()) Guarded(*this, "OnShow", [&] { logic->OnShow(userData); });
}

void Entity::OnHide(bool isShutdown, void* userData) {
    if (EntityLogic* logic = m_entityLogic.get())
        Guarded(*this, "OnHide", [&] { logic->OnHide(isShutdown, userData); });
}

void Entity::OnAttached(Entity* child, Transform* parentTransform, void* userData) {
    if (EntityLogic* logic = m_entityLogic.get())
        Guarded(*this, "OnAttached", [&] { logic->OnAttached(child->Logic(), parentTransform, userData); });
}

void Entity::OnDetached(Entity* child, void* userData) {
    if (EntityLogic* logic = m_entityLogic.get())
        Guarded(*this, "OnDetached", [&] { logic->OnDetached(child->Logic(), userData); });
}

void Entity::OnAttachTo(Entity* parent, Transform* parentTransform, void* userData) {
    if (EntityLogic* logic = m_entityLogic.get())
        Guarded(*this, "OnAttachTo", [&] { logic->OnAttachTo(parent->Logic(), parentTransform, userData); });
}

void Entity::OnDetachFrom(Entity* parent, void* userData) {
    if (EntityLogic* logic = m_entityLogic.get())
        Guarded(*this, "OnDetachFrom", [&] { logic->OnDetachFrom(parent->Logic(), userData); });
}

void Entity::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    if (EntityLogic* logic = m_entityLogic.get())
        Guarded(*this, "OnUpdate", [&] { logic->OnUpdate(elapseSeconds, realElapseSeconds); });
}

}  // namespace plat
