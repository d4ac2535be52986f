/*
 * Passes the life of a pooled entity instance on to its logic component. OnInit picks or reuses
 * the logic, OnShow and OnHide bracket one showing, and OnRecycle disables the logic until a later
 * OnInit. The hooks do nothing for the logic when there is none, and the calls that do reach it go
 * through Guarded, which logs standard exceptions instead of letting them out to the caller.
 * OnHide also strips whatever the showing left running, because the same instance can be shown
 * again under another id.
 */
#include "platform/framework/entity/Entity.h"

#include <exception>

#include "platform/core/CoroutineRunner.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenOwnerScope.h"

namespace plat {

PLAT_REGISTER_COMPONENT(Entity);

namespace {
// Every hook runs in its logic's tween scope: delayed calls and tweens it starts belong to it.
template <class F>
void Guarded(const Entity& e, const char* hook, F&& f) {
    // The scope is opened outside the try block, so it still covers the hook while an exception
    // unwinds and closes only after the error is logged.
    TweenOwnerScope scope(e.Logic());
    try {
        f();
    } catch (const std::exception& ex) {
        Log::Error("Entity '[{}]{}' {} with exception '{}'.", e.Id(), e.EntityAssetName(), hook, ex.what());
    }
}
}  // namespace

// A reused instance whose logic has the requested type keeps that logic: it is enabled again, and
// the logic's own OnInit is not called a second time. Setup needed at every show therefore belongs
// in OnShow. Another type name replaces the logic, and the new one does get OnInit.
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
        // The handle is emptied here because the paths below can return without setting a new
        // logic.
        m_entityLogic.Reset();
    }
    if (logicTypeName.empty()) return;
    // A component of that type already on the object is used before a new one is added.
    Component* made = gameObject()->GetComponent(logicTypeName);
    if (!made) made = gameObject()->AddComponent(logicTypeName);
    logic = dynamic_cast<EntityLogic*>(made);
    if (!logic) {
        Log::Error("Entity '{}' can not add entity logic.", entityAssetName);
        return;
    }
    // Stored before the hook runs, since Guarded reads Logic() to choose the tween scope.
    m_entityLogic = logic;
    Guarded(*this, "OnInit", [&] { logic->OnInit(userData); });
}

void Entity::OnRecycle() {
    if (EntityLogic* logic = m_entityLogic.get()) {
        Guarded(*this, "OnRecycle", [&] { logic->OnRecycle(); });
        logic->SetEnabled(false);
    }
    // Reset after the hook, so the logic and any logged error still see the id.
    m_id = 0;
}

void Entity::OnShow(void* userData) {
    EntityLogic* logic = m_entityLogic.get();
    // Skeleton notifications of this show run in the logic's tween scope too.
    std::vector<SkeletonAnimation*> skeletons;
    gameObject()->GetComponentsInChildren<SkeletonAnimation>(true, skeletons);
    // Set again at every show because ReleaseShowResources clears it; it becomes null when there
    // is no logic.
    for (SkeletonAnimation* s : skeletons) s->callbackOwner = logic;
    if (logic) Guarded(*this, "OnShow", [&] { logic->OnShow(userData); });
}

void Entity::OnHide(bool isShutdown, void* userData) {
    if (EntityLogic* logic = m_entityLogic.get())
        Guarded(*this, "OnHide", [&] { logic->OnHide(isShutdown, userData); });
    // Runs after the logic's OnHide, so tweens and routines started by that hook are stopped as
    // well.
    ReleaseShowResources();
}

void Entity::ReleaseShowResources() {
    // What a show started must not reach the next show of this pooled instance: its tweens and delayed
    // calls, its routines, and the handlers and tracks of its skeletons.
    EntityLogic* logic = m_entityLogic.get();
    if (logic) Tween::KillOwner(logic);
    if (logic && CoroutineRunner::Current()) CoroutineRunner::Current()->StopAll(logic);
    std::vector<Component*> components;
    gameObject()->GetComponentsInChildren<Component>(true, components);
    std::vector<const GameObject*> objects;
    for (Component* c : components) {
        // Tweens can target a component or its game object, so both are killed. The cast to Object
        // gives one base address as the key, whatever the component's class.
        Tween::KillTarget(static_cast<const Object*>(c));
        const GameObject* go = c->gameObject();
        // Skips an object equal to the one just handled, so neighbouring components of one object
        // cause a single kill for it.
        if (objects.empty() || objects.back() != go) {
            objects.push_back(go);
            Tween::KillTarget(static_cast<const Object*>(go));
        }
        if (auto* skeleton = dynamic_cast<SkeletonAnimation*>(c)) {
            AnimationState& state = skeleton->state();
            state.Start.Clear();
            state.Interrupt.Clear();
            state.End.Clear();
            state.Complete.Clear();
            state.Event.Clear();
            // The handlers are already gone, so nothing raised by clearing the tracks can reach
            // them.
            state.ClearTracks();
            skeleton->tint = Color::white();
            skeleton->callbackOwner = nullptr;
        }
    }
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
