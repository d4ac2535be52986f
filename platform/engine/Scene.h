#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

class GameObject;

// A loaded scene: it owns its root objects, in order.
class Scene {
public:
    explicit Scene(std::string name, std::string path = {});
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return m_name; }
    const std::string& path() const { return m_path; }
    std::vector<GameObject*> GetRootGameObjects() const;
    int rootCount() const { return static_cast<int>(m_roots.size()); }
    // The first root object of that name (inactive ones included), or null.
    GameObject* FindRoot(std::string_view name) const;

private:
    friend class GameObject;
    friend class Transform;
    friend class World;
    std::unique_ptr<GameObject> Take(GameObject* root);
    void Adopt(std::unique_ptr<GameObject> root, int index = -1);
    int IndexOf(const GameObject* root) const;

    std::string m_name;
    std::string m_path;
    std::vector<std::unique_ptr<GameObject>> m_roots;
};

}  // namespace plat
