/*
 * Prints, as plain text, the component types the registry knows, the fields they list, and the
 * objects a template produces. Listing types only reads the registry, while the other two build
 * real objects in the shared World. ListFields and a successful Instantiate end by resetting that
 * World, so call them where no running scene depends on it.
 */
#include "app/ComponentReport.h"

#include "platform/core/TypeRegistry.h"
#include "platform/engine/AssetSource.h"
#include "platform/engine/Component.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TemplateReader.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"

namespace {

// Walks depth first, so a parent's line precedes its children's: a root "Panel" with child "Title"
// prints "Panel", then "Panel/Title".
void PrintTree(const plat::GameObject& object, const std::string& path, std::ostream& out) {
    out << path;
    for (const plat::Component* component : object.GetComponents<plat::Component>()) {
        out << ' ' << component->TypeName();
    }
    out << '\n';
    plat::Transform* transform = object.transform();
    for (int i = 0; i < transform->childCount(); ++i) {
        const plat::GameObject& child = *transform->GetChild(i)->gameObject();
        PrintTree(child, path + "/" + child.name(), out);
    }
}

}  // namespace

void ComponentReport::ListTypes(std::ostream& out) {
    for (const std::string& name : plat::TypeRegistry::Names<plat::Component>()) out << name << '\n';
}

void ComponentReport::ListFields(std::ostream& out) {
    // Each type on an inactive object of its own, as a template makes it: no hook runs.
    for (const std::string& name : plat::TypeRegistry::Names<plat::Component>()) {
        plat::GameObject* holder = plat::GameObject::Create("FieldList");
        holder->SetActive(false);
        std::vector<std::string> fields;
        plat::FieldVisitor listing(fields);
        // A type that yields no component still gets its line, holding just the name.
        if (plat::Component* made = holder->AddComponent(name)) made->Fields(listing);
        plat::Object::DestroyImmediate(holder);
        out << name;
        for (const std::string& field : fields) out << ' ' << field;
        out << '\n';
    }
    plat::World::Instance().Reset();
}

int ComponentReport::Instantiate(const std::string& contentRoot, const std::string& assetPath,
                                 std::ostream& out) {
    // Has to precede Instantiate, whose asset path is relative to this root.
    plat::AssetSource::SetContentRoot(contentRoot);
    plat::GameObject* root = plat::TemplateReader::Instantiate(assetPath);
    if (!root) return 1;
    PrintTree(*root, root->name(), out);
    plat::World::Instance().Reset();
    return 0;
}
