/*
 * Keeps the ordered list of root objects and hands their ownership in and out through Take and
 * Adopt, both of which report a hierarchy change once the list is updated.
 */
#include "platform/engine/Scene.h"

#include <algorithm>

#include "platform/engine/GameObject.h"

namespace plat {

Scene::Scene(std::string name, std::string path) : m_name(std::move(name)), m_path(std::move(path)) {}

Scene::~Scene() {
    // The loop ends because destroying a root must also take it out of m_roots. The list is read
    // afresh each time, so destruction may alter it.
    while (!m_roots.empty()) {
        GameObject* last = m_roots.back().get();
        Object::DestroyImmediate(last);
    }
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    out.reserve(m_roots.size());
    for (auto& r : m_roots) out.push_back(r.get());
    return out;
}

GameObject* Scene::FindRoot(std::string_view name) const {
    for (auto& r : m_roots) {
        if (r->name() == name) return r.get();
    }
    return nullptr;
}

std::unique_ptr<GameObject> Scene::Take(GameObject* root) {
    const int i = IndexOf(root);
    if (i < 0) return nullptr;
    // Ownership moves out first, so erasing the emptied slot does not destroy the object.
    auto owned = std::move(m_roots[i]);
    m_roots.erase(m_roots.begin() + i);
    GameObject::HierarchyChanged();
    return owned;
}

void Scene::Adopt(std::unique_ptr<GameObject> root, int index) {
    // A negative index, or one past the end, appends.
    if (index < 0 || index > static_cast<int>(m_roots.size())) index = static_cast<int>(m_roots.size());
    m_roots.insert(m_roots.begin() + index, std::move(root));
    GameObject::HierarchyChanged();
}

int Scene::IndexOf(const GameObject* root) const {
    for (size_t i = 0; i < m_roots.size(); ++i) {
        if (m_roots[i].get() == root) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace plat
