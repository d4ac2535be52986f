#pragma once

#include <cstdint>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/engine/Object.h"

namespace plat {

class Component;
class Transform;
class RectTransform;
class Scene;

// A named object in a scene: an active flag, a tag and a layer, a transform (a rect transform for UI
// objects), components and ordered children. It owns its children and components; its scene (or its
// parent) owns it.
class GameObject final : public Object {
public:
    // Made in the world's active scene, or under `parent`. UI objects (`rect`) get a rect transform.
    static GameObject* Create(std::string name, Transform* parent = nullptr, bool rect = false);
    // The first object active in the hierarchy of that name in any loaded scene, or null.
    static GameObject* Find(std::string_view name);
    // Every active object carrying that tag.
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);
    static GameObject* FindWithTag(std::string_view tag);

    ~GameObject() override;

    const std::string& name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    const std::string& tag() const { return m_tag; }
    void SetTag(std::string tag);
    bool CompareTag(std::string_view tag) const { return m_tag == tag; }
    int layer() const { return m_layer; }
    void SetLayer(int layer) { m_layer = layer; }
    void SetLayerRecursively(int layer);

    bool activeSelf() const { return m_activeSelf; }
    bool activeInHierarchy() const { return m_activeInHierarchy; }
    void SetActive(bool active);

    Transform* transform() const { return m_transform; }
    RectTransform* rectTransform() const;
    Scene* scene() const { return m_scene; }
    // The layout pass in which this object, or something under it, was last marked changed
    // (RectTransform::MarkLayoutDirty).
    unsigned layoutMarkedPass() const { return m_layoutSelf; }
    unsigned layoutMarkedBelowPass() const { return m_layoutBelow; }

    // Components. AddComponent<RectTransform>() turns the plain transform into a rect transform.
    template <class T>
    T* AddComponent();
    // By registered type name; null with an error logged when the name is unknown.
    Component* AddComponent(std::string_view typeName);
    template <class T>
    T* GetComponent() const;
    // By registered type name ("Image", or a game type's full or short name).
    Component* GetComponent(std::string_view typeName) const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    void GetComponentsInChildren(bool includeInactive, std::vector<T*>& out) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    const std::vector<std::unique_ptr<Component>>& components() const { return m_components; }

    // Calls `method` on every component that has it; false (with a warning) when none has.
    bool SendMessage(std::string_view method, const std::optional<std::string>& argument = std::nullopt);

    // Children as the hierarchy holds them (Transform gives the usual navigation).
    const std::vector<std::unique_ptr<GameObject>>& children() const { return m_children; }
    GameObject* parent() const { return m_parent; }

    // Moves whenever objects, components or scenes come, go or change places (not on activity), so that
    // lists kept in scene order know when to walk the scenes again.
    static std::uint64_t HierarchyVersion() { return s_hierarchyVersion; }
    static void HierarchyChanged() { ++s_hierarchyVersion; }

    // A deep copy made from the template this object was built from (if any), else from its structure:
    // name, active flag, tag, layer, transform values and children; components that are not template-made
    // are not copied.
    static GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr,
                                   bool worldPositionStays = false);

private:
    static inline std::uint64_t s_hierarchyVersion = 0;

    friend class Transform;
    friend class RectTransform;
    friend class Scene;
    friend class World;
    friend class Component;
    friend class TemplateReader;
    GameObject(std::string name, bool rect);

    void DestroyNow() override;
    Component* Attach(std::unique_ptr<Component> component);
    void RemoveComponent(Component* component);
    void MakeRectTransform();
    void RefreshActive(bool parentActive);
    void NotifyParentChanged();
    template <class T>
    static constexpr bool IsTransformType() {
        return std::is_base_of_v<T, Transform> || std::is_same_v<T, RectTransform>;
    }

    std::string m_name;
    std::string m_tag = "Untagged";
    int m_layer = 0;
    bool m_activeSelf = true;
    bool m_activeInHierarchy = false;
    unsigned m_layoutSelf = 0;
    unsigned m_layoutBelow = 0;
    Scene* m_scene = nullptr;
    GameObject* m_parent = nullptr;
    Transform* m_transform = nullptr;  // always m_components[0]
    std::vector<std::unique_ptr<Component>> m_components;
    std::vector<std::unique_ptr<GameObject>> m_children;

public:
    // The template node this object was made from (kept so that Instantiate can rebuild it).
    std::shared_ptr<const void> templateSource;
    const void* templateNode = nullptr;
};

}  // namespace plat

#include "platform/core/FastCast.h"
#include "platform/engine/Component.h"

namespace plat {

template <class T>
T* GameObject::AddComponent() {
    static_assert(std::is_base_of_v<Component, T>);
    if constexpr (std::is_same_v<T, RectTransform>) {
        MakeRectTransform();
        return rectTransform();
    } else if constexpr (std::is_same_v<T, Transform>) {
        return m_transform;
    } else {
        return static_cast<T*>(Attach(std::make_unique<T>()));
    }
}

template <class T>
T* GameObject::GetComponent() const {
    for (auto& c : m_components) {
        if (c->IsDestroyed()) continue;
        if (auto* t = FastCast<T>(c.get())) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (auto& c : m_components) {
        if (c->IsDestroyed()) continue;
        if (auto* t = FastCast<T>(c.get())) out.push_back(t);
    }
    return out;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !m_activeInHierarchy) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (auto& child : m_children) {
        if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
}

template <class T>
void GameObject::GetComponentsInChildren(bool includeInactive, std::vector<T*>& out) const {
    if (!includeInactive && !m_activeInHierarchy) return;
    for (auto& c : m_components) {
        if (c->IsDestroyed()) continue;
        if (auto* t = FastCast<T>(c.get())) out.push_back(t);
    }
    for (auto& child : m_children) child->GetComponentsInChildren<T>(includeInactive, out);
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    GetComponentsInChildren<T>(includeInactive, out);
    return out;
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    for (const GameObject* o = this; o; o = o->m_parent) {
        if (!includeInactive && !o->m_activeInHierarchy) continue;
        if (auto* t = o->GetComponent<T>()) return t;
    }
    return nullptr;
}

}  // namespace plat

// Objects are used through their transforms everywhere; give callers the complete types.
#include "platform/engine/Transform.h"
