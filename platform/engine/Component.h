#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Coroutine.h"
#include "platform/core/TypeRegistry.h"
#include "platform/engine/Object.h"

#include <nlohmann/json_fwd.hpp>

namespace plat {

class GameObject;
class Transform;
class RectTransform;
class TemplateReader;
class FieldVisitor;

// Declares the name a component is known by in templates and in lookups by type name.
#define PLAT_COMPONENT(TypeName_)                   \
public:                                             \
    static constexpr const char* StaticTypeName() { \
        return TypeName_;                           \
    }                                               \
    const char* TypeName() const override {         \
        return TypeName_;                           \
    }

// Registers a component type for templates and AddComponent(name); put it in the type's .cpp file.
#define PLAT_REGISTER_COMPONENT(Type) \
    static const ::plat::TypeRegistration<Type, ::plat::Component> s_register_##Type(Type::StaticTypeName())

// A behaviour attached to an object. Hooks run on the main thread:
//   Awake        once, when the component first exists on an active object
//   OnEnable     each time it becomes enabled and active in the hierarchy
//   Start        once, before its first Update
//   Update, LateUpdate   every frame while enabled and active
//   OnDisable    when it stops being enabled and active (also before OnDestroy)
//   OnDestroy    once, if Awake ran
class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    virtual const char* TypeName() const { return "Component"; }

    GameObject* gameObject() const { return m_gameObject; }
    Transform* transform() const;
    RectTransform* rectTransform() const;  // null when the object has a plain transform
    const std::string& name() const;

    bool enabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    // Enabled and on an object active in the hierarchy.
    bool isActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInParent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;

    // Routines run by the process's coroutine runner with this component as owner; they stop when the
    // object is deactivated or destroyed. StartCoroutine answers 0 (logged) when no runner exists.
    int StartCoroutine(Coroutine routine);
    void StopCoroutine(int id);
    void StopAllCoroutines();

    // Template fields, each listed once (v.Field("name", member), ...), then the base class's Fields
    // (Component's own is "enabled"). The template reader and any field listing read the same list.
    virtual void Fields(FieldVisitor& v);

    // A method called by name (messages from the host, "call a public method by name"). Answer false
    // when this component has no such method.
    virtual bool Invoke(std::string_view method, const std::optional<std::string>& argument);

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // The object's parent, or an ancestor's, changed.
    virtual void OnTransformParentChanged() {}
    // The application went to the background (true) or came back (false); see Application.
    virtual void OnApplicationPause(bool /*paused*/) {}

private:
    friend class GameObject;
    friend class World;
    void DestroyNow() override;
    // Called by the object as activation changes.
    void Activate();
    void Deactivate();
    void RunStart();

    GameObject* m_gameObject = nullptr;
    bool m_enabled = true;
    bool m_awoken = false;
    bool m_started = false;
    bool m_live = false;  // OnEnable ran without a matching OnDisable
    bool m_destroyedHooks = false;
    int m_updateSlot = -1;
};

}  // namespace plat

#include "platform/engine/GameObject.h"

namespace plat {

template <class T>
T* Component::GetComponent() const {
    return m_gameObject->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInParent() const {
    return m_gameObject->GetComponentInParent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return m_gameObject->GetComponentInChildren<T>(includeInactive);
}

}  // namespace plat
