/*
 * Drives a component's hooks from two inputs, its own enabled flag and its object's active state.
 * Activate and Deactivate check these against m_awoken and m_live, so a repeated call runs no hook
 * twice, and they register the component with the World or unregister it on the way. SetEnabled
 * and the owning object both go through this pair, and DestroyNow deactivates before the final
 * hook. Coroutines are held by the current runner with this component as their owner.
 */
#include "platform/engine/Component.h"

#include <nlohmann/json.hpp>

#include "platform/core/CoroutineRunner.h"
#include "platform/core/Log.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/World.h"

namespace plat {

Component::~Component() {
    if (m_updateSlot >= 0) World::Instance().Unregister(this);
    StopAllCoroutines();
}

int Component::StartCoroutine(Coroutine routine) {
    CoroutineRunner* runner = CoroutineRunner::Current();
    if (!runner) {
        Log::Error("StartCoroutine on '{}': no coroutine runner is running.",
                   m_gameObject ? name() : std::string("?"));
        return 0;
    }
    // A disabled component may still start routines while its object is active; an inactive object
    // refuses.
    if (!isActiveAndEnabled() && !(m_gameObject && m_gameObject->activeInHierarchy())) {
        Log::Warning("Coroutine couldn't be started because the object '{}' is inactive.", name());
        return 0;
    }
    return runner->Start(this, std::move(routine));
}

void Component::StopCoroutine(int id) {
    if (CoroutineRunner* runner = CoroutineRunner::Current()) runner->Stop(id);
}

void Component::StopAllCoroutines() {
    if (CoroutineRunner* runner = CoroutineRunner::Current()) runner->StopAll(this);
}

Transform* Component::transform() const {
    return m_gameObject ? m_gameObject->transform() : nullptr;
}

RectTransform* Component::rectTransform() const {
    return m_gameObject ? m_gameObject->rectTransform() : nullptr;
}

const std::string& Component::name() const {
    return m_gameObject->name();
}

void Component::SetEnabled(bool enabled) {
    if (m_enabled == enabled) return;
    m_enabled = enabled;
    if (!m_gameObject || IsDestroyed()) return;
    // What the object asks of a layout may change with it (a layout element, a text).
    RectTransform::MarkLayoutDirty(m_gameObject, false);
    if (enabled) {
        Activate();
    } else {
        Deactivate();
    }
}

bool Component::isActiveAndEnabled() const {
    return m_enabled && m_gameObject && m_gameObject->activeInHierarchy() && !IsDestroyed();
}

void Component::Fields(FieldVisitor& v) {
    v.Custom("enabled", [this](const nlohmann::json& value, TemplateReader&) {
        if (!value.is_boolean()) return false;
        // Sets the flag alone: unlike SetEnabled, it runs no OnEnable or OnDisable.
        m_enabled = value.get<bool>();
        return true;
    });
}

bool Component::Invoke(std::string_view, const std::optional<std::string>&) {
    return false;
}

void Component::Activate() {
    if (!m_gameObject->activeInHierarchy() || IsDestroyed()) return;
    if (!m_awoken) {
        m_awoken = true;
        Awake();
        // Awake may have destroyed the component or deactivated its object, and then OnEnable must
        // not follow.
        if (IsDestroyed() || !m_gameObject->activeInHierarchy()) return;
    }
    if (m_enabled && !m_live) {
        // Set before the hook, so a disable from inside OnEnable finds m_live true and runs
        // OnDisable.
        m_live = true;
        World::Instance().Register(this);
        OnEnable();
    }
}

void Component::Deactivate() {
    // Routines belong to the object being active, not to the component being enabled.
    if (m_gameObject && !m_gameObject->activeInHierarchy()) StopAllCoroutines();
    if (!m_live) return;
    m_live = false;
    World::Instance().Unregister(this);
    OnDisable();
}

void Component::RunStart() {
    if (m_started) return;
    m_started = true;
    Start();
}

void Component::DestroyNow() {
    // GameObject::DestroyNow sets the same flag, so OnDestroy runs once whichever path comes
    // first.
    if (m_destroyedHooks) return;
    m_destroyedHooks = true;
    Deactivate();
    if (m_awoken) OnDestroy();
    StopAllCoroutines();
    MarkDead();
    RectTransform::MarkLayoutDirty(m_gameObject, false);
    // Must stay last, as no member may be touched after it.
    if (m_gameObject) m_gameObject->RemoveComponent(this);  // deletes this
}

}  // namespace plat
