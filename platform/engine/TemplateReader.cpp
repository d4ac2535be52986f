/*
 * Turns JSON templates into live object trees in two passes. Build creates the objects depth first
 * and feeds each component's keys through its Fields list into the Read overloads, while
 * references to other objects are only queued. Finish then resolves the queue against the complete
 * tree and activates it, or destroys it if an error was recorded. A reader serves one tree, and
 * its m_failed flag is not reset. A table per thread, keyed by JSON node, lets later components
 * made from the same node copy plain values instead of reading them again.
 */
#include "platform/engine/TemplateReader.h"

#include <algorithm>
#include <typeinfo>
#include <unordered_map>

#include "platform/core/Log.h"
#include "platform/engine/AssetCache.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/World.h"
#include "platform/engine/physics/PhysicsLayers.h"

namespace plat {

using nlohmann::json;

namespace {

// What reading one component node of a template gave, kept so that the next component made from the same
// node takes the values without reading them again: pools make thousands of objects from one template
// (the board's balls). Only nodes that name plain values are copied; assets are read again, as the asset
// cache may have replaced them.
struct ReadValues {
    std::shared_ptr<const void> document;  // held, so the node's address stays its own
    // False when some field needs its own reading; components made from the node are then read in
    // full.
    bool copyable = false;
    std::size_t slots = 0;
    struct Value {
        std::size_t slot;
        std::ptrdiff_t offset;
        const std::type_info* type;
        void (*assign)(void* to, const void* from);
        std::shared_ptr<void> value;
    };
    std::vector<Value> values;
    // Asset fields as key and JSON node. Both point into the JSON that document keeps alive.
    std::vector<std::pair<std::string_view, const json*>> reread;
};

// Per thread, as objects are made on the thread that runs their world.
std::unordered_map<const json*, ReadValues>& Remembered() {
    thread_local std::unordered_map<const json*, ReadValues> known;
    return known;
}

// Runs Fields with a collecting visitor. The vector is shared by all calls on the thread, so the
// result holds only until the next call.
std::vector<FieldVisitor::Slot>& Slots(Component& c) {
    thread_local std::vector<FieldVisitor::Slot> slots;
    slots.clear();
    FieldVisitor list(slots);
    c.Fields(list);
    return slots;
}

std::ptrdiff_t OffsetIn(const Component& c, const void* member) {
    return static_cast<const char*>(member) - reinterpret_cast<const char*>(&c);
}

// Copies the remembered values into a component just made; false (nothing changed) when its field list
// does not lie as it did.
bool CopyInto(const ReadValues& known, Component& c) {
    const auto& slots = Slots(c);
    if (slots.size() != known.slots) return false;
    // All values are checked before the first is assigned, so a mismatch cannot leave a
    // half-filled component.
    for (const auto& v : known.values) {
        const FieldVisitor::Slot& s = slots[v.slot];
        if (s.type != v.type || OffsetIn(c, s.member) != v.offset) return false;
    }
    for (const auto& v : known.values) v.assign(slots[v.slot].member, v.value.get());
    return true;
}

// Takes the values from the component's members after its fields were read, so they are already
// converted from JSON. The field list is walked again here to find each key's slot, offset and
// copy functions.
ReadValues Remember(const std::shared_ptr<const void>& document, Component& c,
                    const std::vector<std::pair<std::string_view, const json*>>& fields) {
    ReadValues r;
    r.document = document;
    std::vector<FieldVisitor::Slot> slots;
    FieldVisitor list(slots);
    c.Fields(list);
    r.slots = slots.size();
    r.copyable = !list.reacts();
    for (const auto& field : fields) {
        const std::string_view key = field.first;
        const json* value = field.second;
        auto s =
            std::find_if(slots.begin(), slots.end(), [key](const auto& slot) { return key == slot.name; });
        // One key that matches no slot, or whose slot is of kind Own, rules out copying for the
        // whole node. The lists may be incomplete then, which is why Build tests copyable first.
        if (s == slots.end() || s->kind == FieldVisitor::Slot::Kind::Own) {
            r.copyable = false;
            break;
        }
        if (s->kind == FieldVisitor::Slot::Kind::Asset) {
            r.reread.emplace_back(key, value);
        } else {
            r.values.push_back({static_cast<std::size_t>(s - slots.begin()), OffsetIn(c, s->member), s->type,
                                s->assign, s->keep(s->member)});
        }
    }
    return r;
}

}  // namespace

bool TemplateReader::Fail(const std::string& what) {
    return FailAt(m_where, what);
}

// Logs the first error alone. The flag stays set for the rest of the reader's life, and the false
// result lets callers return it directly.
bool TemplateReader::FailAt(const std::string& where, const std::string& what) {
    if (!m_failed) Log::Error("Template '{}': {}: {}.", m_file, where, what);
    m_failed = true;
    return false;
}

// Integers pass too, as is_number covers them: 3 gives 3.0f. On a wrong type the old value stays.
bool TemplateReader::Read(const json& v, float& out) {
    if (!v.is_number()) return Fail("expected a number");
    out = v.get<float>();
    return true;
}
// A value written as 3.0 is refused, because the parser stores it as a floating-point number.
bool TemplateReader::Read(const json& v, int& out) {
    if (!v.is_number_integer()) return Fail("expected an integer");
    out = v.get<int>();
    return true;
}
bool TemplateReader::Read(const json& v, bool& out) {
    if (!v.is_boolean()) return Fail("expected true or false");
    out = v.get<bool>();
    return true;
}
bool TemplateReader::Read(const json& v, std::string& out) {
    if (!v.is_string()) return Fail("expected a string");
    out = v.get<std::string>();
    return true;
}
bool TemplateReader::Read(const json& v, Vector2& out) {
    if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number())
        return Fail("expected [x, y]");
    out = {v[0].get<float>(), v[1].get<float>()};
    return true;
}
bool TemplateReader::Read(const json& v, Vector3& out) {
    if (!v.is_array() || (v.size() != 2 && v.size() != 3)) return Fail("expected [x, y, z]");
    for (auto& e : v) {
        if (!e.is_number()) return Fail("expected [x, y, z]");
    }
    out = {v[0].get<float>(), v[1].get<float>(), v.size() == 3 ? v[2].get<float>() : 0.0f};
    return true;
}
// A string goes through Color::Parse. A list is taken as it stands, without a range check, and
// three numbers get an alpha of 1.
bool TemplateReader::Read(const json& v, Color& out) {
    if (v.is_string()) {
        if (auto c = Color::Parse(v.get<std::string>())) {
            out = *c;
            return true;
        }
        return Fail("not a colour");
    }
    if (v.is_array() && (v.size() == 3 || v.size() == 4)) {
        for (auto& e : v) {
            if (!e.is_number()) return Fail("not a colour");
        }
        out = {v[0].get<float>(), v[1].get<float>(), v[2].get<float>(),
               v.size() == 4 ? v[3].get<float>() : 1.0f};
        return true;
    }
    return Fail("not a colour");
}
bool TemplateReader::Read(const json& v, Rect& out) {
    if (!v.is_array() || v.size() != 4) return Fail("expected [x, y, width, height]");
    for (auto& e : v) {
        if (!e.is_number()) return Fail("expected [x, y, width, height]");
    }
    out = {v[0].get<float>(), v[1].get<float>(), v[2].get<float>(), v[3].get<float>()};
    return true;
}
// Elements are added as they are checked, so after a bad one the list holds those before it; the
// read has failed by then.
bool TemplateReader::Read(const json& v, std::vector<std::string>& out) {
    if (!v.is_array()) return Fail("expected a list of strings");
    out.clear();
    for (auto& e : v) {
        if (!e.is_string()) return Fail("expected a list of strings");
        out.push_back(e.get<std::string>());
    }
    return true;
}
bool TemplateReader::Read(const json& v, std::vector<float>& out) {
    if (!v.is_array()) return Fail("expected a list of numbers");
    out.clear();
    for (auto& e : v) {
        if (!e.is_number()) return Fail("expected a list of numbers");
        out.push_back(e.get<float>());
    }
    return true;
}

bool TemplateReader::ReadSprite(const json& v, const Sprite*& out) {
    if (v.is_null()) {
        out = nullptr;
        return true;
    }
    if (!v.is_string()) return Fail("expected \"atlasPath#spriteName\"");
    out = AssetCache::GetSprite(v.get<std::string>());
    if (!out) return Fail(fmt::format("sprite {} not found", v.dump()));
    return true;
}

bool TemplateReader::ReadFont(const json& v, const FontAsset*& out) {
    if (v.is_null()) {
        out = nullptr;
        return true;
    }
    if (!v.is_string()) return Fail("expected a font asset path");
    out = AssetCache::GetFont(v.get<std::string>());
    if (!out) return Fail(fmt::format("font {} not found", v.dump()));
    return true;
}

// Makes the object for node under parent, then its components, then its children by recursion;
// path is the parent's path, empty for the root. Null means no object was made for this node.
// After a later error the partly built object is returned with m_failed set, so that Finish can
// destroy the whole tree.
GameObject* TemplateReader::Build(const json& node, Transform* parent, const std::string& path) {
    if (!node.is_object()) {
        FailAt(path.empty() ? "root" : path, "an object must be a JSON object");
        return nullptr;
    }
    // The root enters with a depth of 0, so 64 levels pass and the 65th fails.
    if (m_depth >= MaxDepth) {
        FailAt(path, fmt::format("objects are nested deeper than {} levels", MaxDepth));
        return nullptr;
    }
    // Takes the level off again on each of the many return paths below.
    struct DepthScope {
        int& depth;
        explicit DepthScope(int& d) : depth(++d) {}
        ~DepthScope() { --depth; }
    } scope(m_depth);
    std::shared_ptr<const json> nestedSource;
    const json* body = &node;
    if (node.contains("template")) {
        if (!node["template"].is_string()) {
            FailAt(path, "\"template\" must be an asset path");
            return nullptr;
        }
        nestedSource = AssetCache::GetJson(node["template"].get<std::string>());
        if (!nestedSource) {
            FailAt(path, fmt::format("nested template {} could not be read", node["template"].dump()));
            return nullptr;
        }
        body = nestedSource.get();
    }
    std::string name = node.contains("name") && node["name"].is_string()
                           ? node["name"].get<std::string>()
                           : body->value("name", std::string("GameObject"));
    // For messages: path "Panel" and name "Button" give "Panel/Button".
    const std::string here = path.empty() ? name : path + "/" + name;
    const bool rect = body->value("rect", false) || node.value("rect", false);
    GameObject* obj = GameObject::Create(name, parent, rect);
    if (m_root == nullptr) {
        // The root is kept inactive while it is built, so no hook runs on a half-read tree.
        obj->m_activeSelf = false;
        obj->RefreshActive(false);
    }
    // Clone rebuilds from this pair. templateNode is a bare pointer into the JSON that
    // templateSource keeps alive, so both must belong to the same document: the nested one if
    // there is one, else the reader's own.
    obj->templateSource = nestedSource ? std::static_pointer_cast<const void>(nestedSource)
                                       : std::static_pointer_cast<const void>(m_source);
    obj->templateNode = body;
    // Set after the test above, so only the first object counts as the root; children built later
    // find it taken.
    if (!m_root) m_root = obj;

    // A nested template's own values first, then what the including node overrides.
    for (const json* src : {body, &node}) {
        if (src->contains("tag") && (*src)["tag"].is_string()) obj->SetTag((*src)["tag"].get<std::string>());
        if (src->contains("layer") && (*src)["layer"].is_number_integer())
            obj->SetLayer((*src)["layer"].get<int>());
        if (src->contains("layer") && (*src)["layer"].is_string()) {
            // A layer by its registered name; an unknown name is an error of the template.
            const std::string layerName = (*src)["layer"].get<std::string>();
            const int layer = PhysicsLayers::NameToLayer(layerName);
            if (layer < 0)
                FailAt(here, "unknown layer '" + layerName + "'");
            else
                obj->SetLayer(layer);
        }
    }

    if (body->contains("components")) {
        const json& comps = (*body)["components"];
        if (!comps.is_array()) {
            FailAt(here, "\"components\" must be a list");
            return obj;
        }
        for (auto& cj : comps) {
            if (!cj.is_object() || !cj.contains("type") || !cj["type"].is_string()) {
                FailAt(here, "a component needs a \"type\"");
                return obj;
            }
            const std::string type = cj["type"].get<std::string>();
            Component* comp = nullptr;
            // These entries set fields on the transform the object already has instead of
            // attaching another. It is fetched after MakeRectTransform, so that comp is the
            // object's current one.
            if (type == "RectTransform" || type == "Transform") {
                if (type == "RectTransform") obj->MakeRectTransform();
                comp = obj->transform();
            } else {
                auto made = TypeRegistry::TryCreate<Component>(type);
                if (!made) {
                    FailAt(here, fmt::format("unknown component type \"{}\"", type));
                    return obj;
                }
                comp = obj->Attach(std::move(made));
            }
            // Built in place (its capacity kept): thousands of pooled objects read their fields here.
            auto readField = [&](std::string_view key, const json& value) {
                // Gives, for example, "Panel/Button Image.color".
                m_where.assign(here).append(1, ' ').append(type).append(1, '.').append(key);
                const bool hadError = m_failed;
                FieldVisitor visit(key, value, *this);
                comp->Fields(visit);
                if (!visit.found() || !visit.ok()) {
                    // A reader that met a bad value has already reported it and set m_failed. This
                    // message is for a key that failed without any report.
                    if (!hadError && !m_failed) FailAt(m_where, "unknown field");
                    return false;
                }
                return !m_failed;
            };
            auto& known = Remembered();
            // The address alone is not enough: the entry must also come from the same document,
            // allow copying and still match the field layout. Otherwise the node is read in full
            // below.
            const auto seen = known.find(&cj);
            if (seen != known.end() && seen->second.document == obj->templateSource &&
                seen->second.copyable && CopyInto(seen->second, *comp)) {
                for (const auto& [key, value] : seen->second.reread) {
                    if (!readField(key, *value)) return obj;
                }
                continue;
            }
            // Keys come sorted; shorthands that set several fields go first so explicit fields win.
            std::vector<std::pair<std::string_view, const json*>> fields;
            for (auto it = cj.begin(); it != cj.end(); ++it) {
                if (it.key() == "type") continue;
                fields.emplace_back(it.key(), &it.value());
            }
            // The partition is stable, so the rest keep their order: "color", "stretch", "text"
            // becomes "stretch", "color", "text".
            std::stable_partition(fields.begin(), fields.end(), [](auto& f) { return f.first == "stretch"; });
            for (auto& [key, value] : fields) {
                if (!readField(key, *value)) return obj;
            }
            // Reached only when every field was read without error. A node that is known but could
            // not be copied keeps its entry and is not stored again.
            if (seen == known.end()) {
                // Bounded: templates read once each are many; a full table starts again.
                if (known.size() >= 4096) known.clear();
                known.emplace(&cj, Remember(obj->templateSource, *comp, fields));
            }
        }
    }
    // Objects and their children: the outer node may add children to a nested template's.
    std::vector<const json*> sources{body};
    // Without this test a node that includes no template would build its children twice.
    if (body != &node) sources.push_back(&node);
    for (const json* src : sources) {
        if (!src->contains("children")) continue;
        const json& kids = (*src)["children"];
        if (!kids.is_array()) {
            FailAt(here, "\"children\" must be a list");
            return obj;
        }
        for (auto& k : kids) {
            // The result can be ignored: wherever Build returns null it has recorded an error,
            // which the next line catches.
            Build(k, obj->transform(), here);
            if (m_failed) return obj;
        }
    }
    const bool active = node.contains("active") ? node.value("active", true) : body->value("active", true);
    // The root stays inactive until Finish, which gets its flag from the caller.
    if (obj != m_root) obj->m_activeSelf = active;
    obj->m_activeInHierarchy = false;
    return obj;
}

// Resolves the queued references, then wakes the tree. Returns null, with the tree destroyed, when
// Build or a reference failed. m_refs and m_refPaths run in parallel, as ReadRef adds to both.
GameObject* TemplateReader::Finish(GameObject* root, bool active) {
    if (!m_failed) {
        for (size_t i = 0; i < m_refs.size(); ++i) {
            const std::string& p = m_refPaths[i];
            // An empty path or "." is the root itself; others, such as "Buttons/Ok", are looked up
            // from the root's transform.
            GameObject* target = p.empty() || p == "." ? root : nullptr;
            if (!target) {
                Transform* t = root->transform()->Find(p);
                target = t ? t->gameObject() : nullptr;
            }
            // A null target is passed on too, as the callback turns it into an error naming the
            // field. It writes through a pointer to the component's Handle, so that Handle must
            // not move between Build and here.
            if (!m_refs[i](target)) break;
        }
    }
    if (m_failed) {
        Object::DestroyImmediate(root);
        return nullptr;
    }
    // Children kept their own flags; now wake the tree from the root down.
    root->m_activeSelf = active;
    // A root without a parent counts as standing under an active one. Below an inactive parent the
    // tree stays inactive in the hierarchy, whatever its own flag says.
    GameObject* p = root->parent();
    root->RefreshActive(p ? p->activeInHierarchy() : true);
    RectTransform::MarkLayoutDirty(root);
    return root;
}

GameObject* TemplateReader::InstantiateJson(const std::shared_ptr<const json>& doc, std::string file,
                                            Transform* parent) {
    if (!doc) return nullptr;
    TemplateReader r;
    r.m_file = std::move(file);
    r.m_source = doc;
    GameObject* root = r.Build(*doc, parent, "");
    if (!root) return nullptr;
    // Build gave an object, so doc is a JSON object, which value() requires.
    bool active = doc->value("active", true);
    return r.Finish(root, active);
}

GameObject* TemplateReader::Instantiate(std::string_view assetPath, Transform* parent) {
    auto doc = AssetCache::GetJson(assetPath);
    if (!doc) {
        Log::Error("Template '{}' could not be read.", assetPath);
        return nullptr;
    }
    return InstantiateJson(doc, std::string(assetPath), parent);
}

bool TemplateReader::LoadSceneObjects(std::string_view assetPath, Scene* scene) {
    auto doc = AssetCache::GetJson(assetPath);
    if (!doc || !doc->is_object() || !doc->contains("objects") || !(*doc)["objects"].is_array()) {
        Log::Error("Scene '{}' could not be read (needs an \"objects\" list).", assetPath);
        return false;
    }
    (void)scene;
    // A fresh reader for each root, so paths resolve from that root and no failure state carries
    // over. The first failure ends the loading; roots finished before it stay.
    for (auto& node : (*doc)["objects"]) {
        TemplateReader r;
        r.m_file = std::string(assetPath);
        r.m_source = doc;
        GameObject* root = r.Build(node, nullptr, "");
        if (!root) return false;
        if (!r.Finish(root, node.is_object() ? node.value("active", true) : true)) return false;
    }
    return true;
}

// An original made from a template is built again from its JSON, then given the original's present
// name, active flag, scale, rotation and placement; other changes made since are not carried over.
// Without a template, only the tree with its names, tags, layers, positions, scales and active
// flags is copied.
GameObject* TemplateReader::Clone(const GameObject& original, Transform* parent) {
    if (original.templateNode) {
        TemplateReader r;
        r.m_file = "(copy of " + original.name() + ")";
        r.m_source = std::static_pointer_cast<const json>(original.templateSource);
        GameObject* root = r.Build(*static_cast<const json*>(original.templateNode), parent, "");
        if (!root) return nullptr;
        // Comes before Finish, so hooks that run on activation see the copied name.
        root->SetName(original.name());
        // A copy mirrors the original's current flag, as copies of live objects do.
        GameObject* made = r.Finish(root, original.activeSelf());
        if (made) {
            Transform* src = original.transform();
            Transform* dst = made->transform();
            dst->SetLocalScale(src->localScale());
            dst->SetLocalRotationZ(src->localRotationZ());
            // A rect transform is placed by its anchors, pivot, size and anchored position, so
            // these are copied in place of the local position.
            if (auto* a = original.rectTransform()) {
                if (auto* b = made->rectTransform()) {
                    b->SetAnchorMin(a->anchorMin());
                    b->SetAnchorMax(a->anchorMax());
                    b->SetPivot(a->pivot());
                    b->SetSizeDelta(a->sizeDelta());
                    b->SetAnchoredPosition(a->anchoredPosition());
                }
            } else {
                dst->SetLocalPosition(src->localPosition());
            }
        }
        return made;
    }
    GameObject* copy = GameObject::Create(original.name(), parent, original.rectTransform() != nullptr);
    copy->SetTag(original.tag());
    copy->SetLayer(original.layer());
    copy->transform()->SetLocalPosition(original.transform()->localPosition());
    copy->transform()->SetLocalScale(original.transform()->localScale());
    // Children go through Clone themselves, so one that was made from a template still gets its
    // components.
    for (auto& c : original.children()) Clone(*c, copy->transform());
    copy->SetActive(original.activeSelf());
    if (original.components().size() > 1) {
        Log::Warning("Instantiate: '{}' was not made from a template; its components are not copied.",
                     original.name());
    }
    return copy;
}

}  // namespace plat
