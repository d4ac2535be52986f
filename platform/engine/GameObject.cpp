/*
 * Keeps the object tree: a parent owns its children, a scene owns the roots, and an object owns
 * its components, with the transform put in slot 0. Create links an object into the tree before
 * activating it, so hooks already see its parent and scene. Activation flows down through
 * RefreshActive, which works out an object's state from its parent's and calls Activate or
 * Deactivate on the components. Hooks may change the lists during a walk, so the loops that run
 * them use indexes and read the size again on each pass. DestroyNow takes a whole subtree through
 * its hooks before freeing it.
 */
#include "platform/engine/GameObject.h"

#include <algorithm>

#include "platform/core/FastCast.h"
#include "platform/core/Log.h"
#include "platform/engine/Scene.h"
#include "platform/engine/TemplateReader.h"
#include "platform/engine/World.h"
#include "platform/engine/physics/CollisionReceiver2D.h"
#include "platform/engine/physics/Physics2D.h"

namespace plat {

namespace {

// "game.ui.Panel" matches its full name or "Panel", the part after the last dot, but not
// "ui.Panel".
bool NameMatches(std::string_view registered, std::string_view wanted) {
    if (registered == wanted) return true;
    const auto dot = registered.rfind('.');
    return dot != std::string_view::npos && registered.substr(dot + 1) == wanted;
}

}  // namespace

GameObject::GameObject(std::string name, bool rect) : m_name(std::move(name)) {
    std::unique_ptr<Transform> t = rect ? std::make_unique<RectTransform>() : std::make_unique<Transform>();
    t->m_gameObject = this;
    m_transform = t.get();
    m_components.push_back(std::move(t));
}

// Components are popped from the back, so the transform in slot 0 is freed last.
GameObject::~GameObject() {
    HierarchyChanged();
    // Children first, then components, so nothing points at a freed parent while it goes.
    m_children.clear();
    while (!m_components.empty()) m_components.pop_back();
}

GameObject* GameObject::Create(std::string name, Transform* parent, bool rect) {
    // A destroyed parent counts as none, so the object becomes a root of the active scene.
    if (parent && parent->IsDestroyed()) parent = nullptr;
    // A child of a rect parent gets a RectTransform even when rect is false.
    const bool makeRect = rect || (parent && parent->rectTransform() != nullptr);
    std::unique_ptr<GameObject> owned(new GameObject(std::move(name), makeRect));
    GameObject* raw = owned.get();
    if (parent) {
        GameObject* p = parent->gameObject();
        raw->m_parent = p;
        raw->m_scene = p->m_scene;
        p->m_children.push_back(std::move(owned));
        raw->RefreshActive(p->m_activeInHierarchy);
    } else {
        Scene* s = World::Instance().activeScene();
        raw->m_scene = s;
        s->Adopt(std::move(owned));
        raw->RefreshActive(true);
    }
    RectTransform::MarkLayoutDirty(raw);
    HierarchyChanged();
    return raw;
}

namespace {
// Searches depth first, an object before its children; an inactive object hides its whole subtree.
GameObject* FindActive(GameObject* o, std::string_view name) {
    if (!o->activeInHierarchy()) return nullptr;
    if (o->name() == name) return o;
    for (auto& c : o->children()) {
        if (auto* f = FindActive(c.get(), name)) return f;
    }
    return nullptr;
}
// Appends a parent before its children, so FindWithTag answers the first match in scene and tree
// order.
void CollectTagged(GameObject* o, std::string_view tag, std::vector<GameObject*>& out) {
    if (!o->activeInHierarchy()) return;
    if (o->CompareTag(tag)) out.push_back(o);
    for (auto& c : o->children()) CollectTagged(c.get(), tag, out);
}
}  // namespace

GameObject* GameObject::Find(std::string_view name) {
    // A path ("A/B") names a root and then children, as the engine's global lookup allows.
    const auto slash = name.find('/');
    for (auto& scene : World::Instance().scenes()) {
        for (GameObject* root : scene->GetRootGameObjects()) {
            if (slash != std::string_view::npos) {
                // For "A/B/C" the root must be named "A" and its transform looks up "B/C". A
                // failed lookup moves on, as another root may share the name.
                if (root->name() != name.substr(0, slash) || !root->activeInHierarchy()) continue;
                Transform* t = root->transform()->Find(name.substr(slash + 1));
                if (t && t->gameObject()->activeInHierarchy()) return t->gameObject();
                continue;
            }
            if (auto* f = FindActive(root, name)) return f;
        }
    }
    return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    for (auto& scene : World::Instance().scenes()) {
        for (GameObject* root : scene->GetRootGameObjects()) CollectTagged(root, tag, out);
    }
    return out;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    auto all = FindGameObjectsWithTag(tag);
    return all.empty() ? nullptr : all.front();
}

void GameObject::SetTag(std::string tag) {
    if (tag == m_tag) return;
    m_tag = std::move(tag);
    // Contact filters read the tag from the colliders' shapes.
    Physics2D::TagChanged(this);
}

void GameObject::SetLayerRecursively(int layer) {
    m_layer = layer;
    for (auto& c : m_children) c->SetLayerRecursively(layer);
}

void GameObject::SetActive(bool active) {
    if (IsDestroyed() || m_activeSelf == active) return;
    m_activeSelf = active;
    // A root can be active only while it has a scene; a child follows its parent's state in the
    // hierarchy.
    RefreshActive(m_parent ? m_parent->m_activeInHierarchy : m_scene != nullptr);
    RectTransform::MarkLayoutDirty(this);
}

void GameObject::RefreshActive(bool parentActive) {
    const bool now = parentActive && m_activeSelf;
    // Children depend on this value alone, so when it is unchanged the subtree needs no visit.
    if (now == m_activeInHierarchy) return;
    m_activeInHierarchy = now;
    if (now) {
        for (size_t i = 0; i < m_components.size(); ++i) {
            Component* c = m_components[i].get();
            c->Activate();
            // A hook may have switched this object off again; the nested call has then dealt with
            // the subtree, so this pass stops.
            if (IsDestroyed() || !m_activeInHierarchy) return;
        }
        // The state is read afresh for each child because an earlier child's hook may deactivate
        // this object midway.
        for (size_t i = 0; i < m_children.size(); ++i) m_children[i]->RefreshActive(m_activeInHierarchy);
    } else {
        for (size_t i = 0; i < m_components.size(); ++i) m_components[i]->Deactivate();
        for (size_t i = 0; i < m_children.size(); ++i) m_children[i]->RefreshActive(false);
    }
}

RectTransform* GameObject::rectTransform() const {
    return FastCast<RectTransform>(m_transform);
}

// The component joins the list before Activate, so its Awake can already be found and can use its
// siblings. Ownership has moved by then, hence the raw pointer.
Component* GameObject::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->m_gameObject = this;
    m_components.push_back(std::move(component));
    HierarchyChanged();
    RectTransform::MarkLayoutDirty(this, false);
    if (FastCast<CollisionReceiver2D>(raw)) Physics2D::ReceiverAdded(this);
    raw->Activate();
    return raw;
}

Component* GameObject::AddComponent(std::string_view typeName) {
    const std::string key(typeName);
    // An object has one transform, so this name converts it in place and "Transform" returns the
    // existing one.
    if (key == "RectTransform") {
        MakeRectTransform();
        return m_transform;
    }
    if (key == "Transform") return m_transform;
    auto made = TypeRegistry::TryCreate<Component>(key);
    if (!made) {
        Log::Error("Can not add component '{}' to '{}': no such component type.", key, m_name);
        return nullptr;
    }
    return Attach(std::move(made));
}

Component* GameObject::GetComponent(std::string_view typeName) const {
    for (auto& c : m_components) {
        if (!c->IsDestroyed() && NameMatches(c->TypeName(), typeName)) return c.get();
    }
    return nullptr;
}

void GameObject::RemoveComponent(Component* component) {
    for (size_t i = 0; i < m_components.size(); ++i) {
        if (m_components[i].get() == component) {
            // Held in a local so that the list no longer contains the component when its
            // destructor runs.
            auto owned = std::move(m_components[i]);
            m_components.erase(m_components.begin() + static_cast<long>(i));
            HierarchyChanged();
            return;
        }
    }
}

// Swaps a plain transform for a RectTransform in the same slot, carrying over position, scale and
// z rotation. The old one is freed at return, so pointers to it must be fetched again.
void GameObject::MakeRectTransform() {
    if (rectTransform()) return;
    Transform* old = m_transform;
    const Vector3 pos = old->localPosition();
    auto rt = std::make_unique<RectTransform>();
    rt->m_gameObject = this;
    rt->m_localScale = old->m_localScale;
    rt->m_localEulerZ = old->m_localEulerZ;
    RectTransform* raw = rt.get();
    std::unique_ptr<Component> previous = std::move(m_components[0]);
    m_components[0] = std::move(rt);
    m_transform = raw;
    Physics2D::TransformReplaced(this);
    // Written only after m_transform and the physics side have switched to the new transform.
    raw->SetLocalPosition(pos);
    previous->Deactivate();
    previous->MarkDead();
    if (m_activeInHierarchy) raw->Activate();
}

void GameObject::NotifyParentChanged() {
    for (size_t i = 0; i < m_components.size(); ++i) {
        if (m_components[i]->isActiveAndEnabled()) m_components[i]->OnTransformParentChanged();
    }
    for (size_t i = 0; i < m_children.size(); ++i) m_children[i]->NotifyParentChanged();
}

bool GameObject::SendMessage(std::string_view method, const std::optional<std::string>& argument) {
    bool handled = false;
    for (size_t i = 0; i < m_components.size(); ++i) {
        Component* c = m_components[i].get();
        // Checks the component's own flag, so an enabled component on an inactive object still
        // gets the message.
        if (c->IsDestroyed() || !c->enabled()) continue;
        if (c->Invoke(method, argument)) handled = true;
    }
    if (!handled) Log::Warning("SendMessage {} has no receiver on '{}'.", method, m_name);
    return handled;
}

void GameObject::DestroyNow() {
    if (IsDestroyed()) return;
    // Hooks: OnDisable everywhere first, then OnDestroy, as the subtree goes in one piece.
    struct Walk {
        static void Disable(GameObject* o) {
            // Cleared first, because Component::Deactivate stops routines only when the object is
            // already inactive.
            o->m_activeInHierarchy = false;
            for (size_t i = 0; i < o->m_components.size(); ++i) o->m_components[i]->Deactivate();
            for (size_t i = 0; i < o->m_children.size(); ++i) Disable(o->m_children[i].get());
        }
        static void Finish(GameObject* o) {
            for (size_t i = 0; i < o->m_children.size(); ++i) Finish(o->m_children[i].get());
            for (size_t i = 0; i < o->m_components.size(); ++i) {
                Component* c = o->m_components[i].get();
                if (!c->m_destroyedHooks) {
                    c->m_destroyedHooks = true;
                    if (c->m_awoken) c->OnDestroy();
                }
            }
            // Marking dead waits for a second loop, so the OnDestroy hooks above can still find
            // sibling components.
            for (auto& c : o->m_components) {
                c->StopAllCoroutines();
                c->MarkDead();
            }
            o->MarkDead();
        }
    };
    Walk::Disable(this);
    Walk::Finish(this);
    // Keeps this object alive until the function ends, since m_parent is still read after the
    // owner lets go.
    std::unique_ptr<GameObject> owned;
    if (m_parent) {
        auto& siblings = m_parent->m_children;
        for (size_t i = 0; i < siblings.size(); ++i) {
            if (siblings[i].get() == this) {
                owned = std::move(siblings[i]);
                siblings.erase(siblings.begin() + static_cast<long>(i));
                break;
            }
        }
    } else if (m_scene) {
        owned = m_scene->Take(this);
    }
    RectTransform::MarkLayoutDirty(m_parent);
    // `owned` frees the subtree here.
}

GameObject* GameObject::Instantiate(const GameObject* original, Transform* parent, bool worldPositionStays) {
    if (!original || original->IsDestroyed()) {
        Log::Error("Instantiate: the original object is null or destroyed.");
        return nullptr;
    }
    GameObject* copy = TemplateReader::Clone(*original, parent);
    // Sets just the world position to the original's; rotation and scale stay as Clone left them.
    if (copy && worldPositionStays) copy->transform()->SetPosition(original->transform()->position());
    return copy;
}

}  // namespace plat
