/*
 * Turns an item asset into a game object carrying an Item component, and gives both back.
 * InstantiateItem yields the instance as a void pointer, CreateItem casts it back and attaches the
 * Item, and ReleaseItem unloads the asset and destroys the object. The pointer passed between them
 * must therefore be a GameObject.
 */
#include "framework-additions/item/DefaultItemHelper.h"

#include "framework-additions/item/IItemGroup.h"
#include "framework-additions/item/Item.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/framework/Helper.h"
#include "platform/framework/ModuleRegistry.h"
#include "platform/framework/resource/ResourceModule.h"

namespace Varnel {

PLAT_REGISTER_COMPONENT(DefaultItemHelper);
PLAT_REGISTER_COMPONENT(DefaultItemGroupHelper);

void DefaultItemHelper::Start() {
    auto* registry = plat::ModuleRegistry::Current();
    if (!registry || !registry->Find<plat::ResourceModule>())
        plat::Log::Fatal("Resource component is invalid.");
}

void* DefaultItemHelper::InstantiateItem(const std::shared_ptr<plat::Asset>& itemAsset) {
    if (!itemAsset) return nullptr;
    return plat::Helper::InstantiateTemplate(itemAsset, itemAsset->Path(), nullptr);
}

IItem* DefaultItemHelper::CreateItem(void* itemInstance, IItemGroup* itemGroup, void* /*userData*/) {
    auto* go = static_cast<plat::GameObject*>(itemInstance);
    if (!go || go->IsDestroyed()) {
        plat::Log::Error("Item instance is invalid.");
        return nullptr;
    }
    // A group helper that is missing or is not a Component leaves the object under its present
    // parent, and the item is still created.
    if (auto* groupHelper = dynamic_cast<plat::Component*>(itemGroup ? itemGroup->Helper() : nullptr))
        go->transform()->SetParent(groupHelper->transform(), true);
    // An instance that already carries an Item keeps it, so repeated calls do not stack
    // components.
    Item* item = go->GetComponent<Item>();
    if (!item) item = go->AddComponent<Item>();
    return item;
}

void DefaultItemHelper::ReleaseItem(const std::shared_ptr<plat::Asset>& itemAsset, void* itemInstance) {
    if (auto* registry = plat::ModuleRegistry::Current()) {
        if (auto* resources = registry->Find<plat::ResourceModule>(); resources && itemAsset)
            resources->UnloadAsset(itemAsset);
    }
    // Independent of the unload above: with no registry or no asset the instance is still
    // destroyed.
    if (auto* go = static_cast<plat::GameObject*>(itemInstance); go && !go->IsDestroyed())
        plat::Object::Destroy(go);
}

}  // namespace Varnel
