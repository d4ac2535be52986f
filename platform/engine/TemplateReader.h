#pragma once

#include <fmt/format.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Rect.h"
#include "platform/engine/Vector3.h"

namespace plat {

class GameObject;
class Transform;
class Scene;
class Sprite;
class FontAsset;

// Builds object trees from JSON templates:
//   {"name": "Panel", "active": true, "tag": "T", "layer": 5, "rect": true,
//    "components": [{"type": "Image", "color": "#ff0000"}, ...],
//    "children": [ ... ], "template": "Assets/GameMain/.../Other.json" (a nested template, optional)}
// Component fields are read through each component's field list (Fields); object references are paths
// relative to the template's root ("" is the root itself), resolved once the whole tree exists. The tree is
// built inactive and activated at the end, so Awake sees every field set.
class TemplateReader {
public:
    // Objects nested deeper than this (children, or templates that include templates, a cycle among them
    // too) fail the read instead of recursing without end.
    static constexpr int MaxDepth = 64;

    // Null, with an error naming the file (and the object and field), when anything is wrong.
    static GameObject* Instantiate(std::string_view assetPath, Transform* parent = nullptr);
    static GameObject* InstantiateJson(const std::shared_ptr<const nlohmann::json>& root, std::string file,
                                       Transform* parent = nullptr);
    // The roots of a scene file {"name": ..., "objects": [ ... ]} into `scene`; false on error.
    static bool LoadSceneObjects(std::string_view assetPath, Scene* scene);
    static GameObject* Clone(const GameObject& original, Transform* parent);

    // Field readers for the field lists: true when the value had the right shape (else an error is recorded).
    bool Read(const nlohmann::json& v, float& out);
    bool Read(const nlohmann::json& v, int& out);
    bool Read(const nlohmann::json& v, bool& out);
    bool Read(const nlohmann::json& v, std::string& out);
    bool Read(const nlohmann::json& v, Vector2& out);
    bool Read(const nlohmann::json& v, Vector3& out);
    bool Read(const nlohmann::json& v, Color& out);
    bool Read(const nlohmann::json& v, Rect& out);
    bool Read(const nlohmann::json& v, std::vector<std::string>& out);
    bool Read(const nlohmann::json& v, std::vector<float>& out);
    // "atlasPath#spriteName" (or null for none).
    bool ReadSprite(const nlohmann::json& v, const Sprite*& out);
    bool ReadFont(const nlohmann::json& v, const FontAsset*& out);
    template <class E>
    bool ReadEnum(const nlohmann::json& v, E& out, std::initializer_list<std::pair<const char*, E>> names) {
        if (v.is_string()) {
            for (auto& [n, e] : names) {
                if (v.get<std::string>() == n) {
                    out = e;
                    return true;
                }
            }
        }
        return Fail(fmt::format("unknown value {}", v.dump()));
    }
    // A path to an object in this template; T is a component type (or GameObject).
    template <class T>
    bool ReadRef(const nlohmann::json& v, Handle<T>& out) {
        if (v.is_null()) {
            out.Reset();
            return true;
        }
        if (!v.is_string()) return Fail("expected an object path");
        Handle<T>* slot = &out;
        const std::string path = v.get<std::string>();
        const std::string where = m_where;
        m_refs.push_back([this, slot, path, where](GameObject* target) {
            if (!target) return FailAt(where, fmt::format("no object at path \"{}\"", path));
            T* found = Pick<T>(target);
            if (!found) return FailAt(where, fmt::format("object \"{}\" has no {}", path, TypeLabel<T>()));
            slot->Reset(found);
            return true;
        });
        m_refPaths.push_back(path);
        return true;
    }
    // A list of references.
    template <class T>
    bool ReadRefs(const nlohmann::json& v, std::vector<Handle<T>>& out) {
        if (!v.is_array()) return Fail("expected a list of object paths");
        out.clear();
        out.resize(v.size());
        for (size_t i = 0; i < v.size(); ++i) {
            if (!ReadRef(v[i], out[i])) return false;
        }
        return true;
    }
    bool Fail(const std::string& what);
    const std::string& file() const { return m_file; }

private:
    TemplateReader() = default;
    GameObject* Build(const nlohmann::json& node, Transform* parent, const std::string& path);
    bool FailAt(const std::string& where, const std::string& what);
    GameObject* Finish(GameObject* root, bool active);
    template <class T>
    static T* Pick(GameObject* o);
    template <class T>
    static const char* TypeLabel();

    std::string m_file;
    std::string m_where;  // object path and field, for messages
    bool m_failed = false;
    int m_depth = 0;
    std::shared_ptr<const nlohmann::json> m_source;
    GameObject* m_root = nullptr;
    std::vector<std::function<bool(GameObject*)>> m_refs;
    std::vector<std::string> m_refPaths;
};

}  // namespace plat

#include "platform/engine/GameObject.h"

namespace plat {

template <class T>
T* TemplateReader::Pick(GameObject* o) {
    if constexpr (std::is_same_v<T, GameObject>) {
        return o;
    } else {
        return o->GetComponent<T>();
    }
}

template <class T>
const char* TemplateReader::TypeLabel() {
    if constexpr (std::is_same_v<T, GameObject>) {
        return "object";
    } else {
        return T::StaticTypeName();
    }
}

}  // namespace plat
