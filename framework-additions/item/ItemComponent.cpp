/*
 * Gives game code access to the item module and relays the module's notifications as pooled
 * events. Awake finds the manager and registers handlers, Start supplies its dependencies, the
 * helper and the configured groups, and OnDestroy removes the handlers. ShowItem wraps the logic
 * type and the caller's user data in a ShowItemInfo; the handlers unwrap it again, and the success
 * and failure handlers return it to the reference pool. Most other methods forward to the manager
 * and convert IItem pointers to Item.
 */
#include "framework-additions/item/ItemComponent.h"

#include "framework-additions/item/HideItemCompleteEventArgs.h"
#include "framework-additions/item/ShowItemDependencyAssetEventArgs.h"
#include "framework-additions/item/ShowItemFailureEventArgs.h"
#include "framework-additions/item/ShowItemSuccessEventArgs.h"
#include "framework-additions/item/ShowItemUpdateEventArgs.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/framework/Helper.h"
#include "platform/framework/ModuleRegistry.h"
#include "platform/framework/event/EventPool.h"
#include "platform/framework/objectpool/ObjectPoolManager.h"
#include "platform/framework/resource/ResourceModule.h"

namespace Varnel {

PLAT_REGISTER_COMPONENT(ItemComponent);

namespace {
// Null when no module registry is current, in which case the handlers fire nothing.
plat::EventPool* Events() {
    auto* registry = plat::ModuleRegistry::Current();
    return registry ? &registry->Get<plat::EventPool>() : nullptr;
}
// Valid only for pointers that ShowItem stored as ShowItemInfo; the cast is unchecked. Null stays
// null, which is why the handlers test the result.
Item::ShowItemInfo* InfoOf(void* userData) {
    return static_cast<Item::ShowItemInfo*>(userData);
}
}  // namespace

void ItemComponent::Awake() {
    auto* registry = plat::ModuleRegistry::Current();
    m_ItemManager = registry ? &registry->Get<IItemManager>() : nullptr;
    if (!m_ItemManager) {
        plat::Log::Fatal("Item manager is invalid.");
        return;
    }
    // Set only once a manager is found. The handlers capture nothing and name their sender through
    // Instance().
    s_instance = this;
    m_handlerIds.push_back(
        m_ItemManager->AddShowItemSuccess([](IItemManager&, const IItemManager::ShowItemSuccess& e) {
            Item::ShowItemInfo* info = InfoOf(e.UserData);
            // The record is built before the release, because ShowItemInfo::Clear wipes the logic
            // type and user data that it copies.
            auto* record = ShowItemSuccessEventArgs::Create(info ? info->m_ItemLogicType : std::string(),
                                                            dynamic_cast<Item*>(e.Item), e.Duration,
                                                            info ? info->m_UserData : nullptr);
            // Success ends the request, so its wrapper goes back to the pool here; the failure
            // handler does the same for the other outcome.
            if (info) plat::ReferencePool::Release(info);
            if (auto* events = Events()) events->Fire(Instance(), record);
        }));
    m_handlerIds.push_back(
        m_ItemManager->AddShowItemFailure([](IItemManager&, const IItemManager::ShowItemFailure& e) {
            plat::Log::Warning(
                "Show item failure, item id '{}', asset name '{}', item group name '{}', error message '{}'.",
                e.ItemId, e.ItemAssetName, e.ItemGroupName, e.ErrorMessage);
            Item::ShowItemInfo* info = InfoOf(e.UserData);
            auto* record = ShowItemFailureEventArgs::Create(
                e.ItemId, info ? info->m_ItemLogicType : std::string(), e.ItemAssetName, e.ItemGroupName,
                e.ErrorMessage, info ? info->m_UserData : nullptr);
            if (info) plat::ReferencePool::Release(info);
            if (auto* events = Events()) events->Fire(Instance(), record);
        }));
    // Read once, here: changing the flag after Awake neither adds nor removes the handler. The
    // dependency flag below works the same way.
    if (m_EnableShowItemUpdateEvent) {
        m_handlerIds.push_back(
            m_ItemManager->AddShowItemUpdate([](IItemManager&, const IItemManager::ShowItemUpdate& e) {
                // Only read, not released: the load is still under way and the success or failure
                // handler needs the wrapper later.
                Item::ShowItemInfo* info = InfoOf(e.UserData);
                if (auto* events = Events())
                    events->Fire(Instance(),
                                 ShowItemUpdateEventArgs::Create(
                                     e.ItemId, info ? info->m_ItemLogicType : std::string(), e.ItemAssetName,
                                     e.ItemGroupName, e.Progress, info ? info->m_UserData : nullptr));
            }));
    }
    if (m_EnableShowItemDependencyAssetEvent) {
        m_handlerIds.push_back(m_ItemManager->AddShowItemDependencyAsset(
            [](IItemManager&, const IItemManager::ShowItemDependencyAsset& e) {
                Item::ShowItemInfo* info = InfoOf(e.UserData);
                if (auto* events = Events())
                    events->Fire(Instance(),
                                 ShowItemDependencyAssetEventArgs::Create(
                                     e.ItemId, info ? info->m_ItemLogicType : std::string(), e.ItemAssetName,
                                     e.ItemGroupName, e.DependencyAssetName, e.LoadedCount, e.TotalCount,
                                     info ? info->m_UserData : nullptr));
            }));
    }
    m_handlerIds.push_back(
        m_ItemManager->AddHideItemComplete([](IItemManager&, const IItemManager::HideItemComplete& e) {
            // Hide calls pass the caller's pointer unwrapped, so there is no ShowItemInfo to read
            // or release.
            if (auto* events = Events())
                events->Fire(Instance(), HideItemCompleteEventArgs::Create(e.ItemId, e.ItemAssetName,
                                                                           e.ItemGroup, e.UserData));
        }));
}

void ItemComponent::Start() {
    // Awake has already logged the missing manager.
    if (!m_ItemManager) return;
    auto* registry = plat::ModuleRegistry::Current();
    if (!registry) {
        plat::Log::Fatal("Base component is invalid.");
        return;
    }
    m_ItemManager->SetResourceManager(&registry->Get<plat::ResourceModule>());
    m_ItemManager->SetObjectPoolManager(&registry->Get<plat::ObjectPoolManager>());
    ItemHelperBase* helper =
        plat::Helper::CreateHelper<ItemHelperBase>(m_ItemHelperTypeName, m_CustomItemHelper);
    // Without a helper the configured groups are not added either, since the method ends here.
    if (!helper) {
        plat::Log::Error("Can not create item helper.");
        return;
    }
    helper->gameObject()->SetName("Item Helper");
    helper->transform()->SetParent(transform(), false);
    helper->transform()->SetLocalScale(plat::Vector3::one());
    m_ItemManager->SetItemHelper(helper);
    // A root that is already set is used as it is. It has to exist before the loop below, because
    // AddItemGroup parents each group helper under it.
    if (!m_InstanceRoot) {
        plat::GameObject* root = plat::GameObject::Create("Item Instances", transform());
        root->transform()->SetLocalScale(plat::Vector3::one());
        m_InstanceRoot = root->transform();
    }
    for (const ItemGroup& g : m_ItemGroups) {
        // A name listed twice, say "Coins", succeeds the first time; the second call returns false
        // and only logs the warning.
        if (!AddItemGroup(g.Name, g.InstanceAutoReleaseInterval, g.InstanceCapacity, g.InstanceExpireTime,
                          g.InstancePriority))
            plat::Log::Warning("Add item group '{}' failure.", g.Name);
    }
}

void ItemComponent::OnDestroy() {
    // Another component may have become the instance since, and its registration must survive the
    // destruction of this one.
    if (s_instance.get() == this) s_instance.Reset();
    // The manager was obtained from the registry, so it is not touched once no registry is
    // current.
    if (!m_ItemManager || !plat::ModuleRegistry::Current()) return;
    // The handlers live in the manager and would go on firing after this component is gone if they
    // stayed registered.
    for (int id : m_handlerIds) m_ItemManager->RemoveHandler(id);
    m_handlerIds.clear();
}

// This and the forwarding methods below use the manager without a check, so they may be called
// only after Awake has found one.
int ItemComponent::ItemCount() const {
    return m_ItemManager->ItemCount();
}
int ItemComponent::ItemGroupCount() const {
    return m_ItemManager->ItemGroupCount();
}
bool ItemComponent::HasItemGroup(const std::string& n) const {
    return m_ItemManager->HasItemGroup(n);
}
IItemGroup* ItemComponent::GetItemGroup(const std::string& n) const {
    return m_ItemManager->GetItemGroup(n);
}
std::vector<IItemGroup*> ItemComponent::GetAllItemGroups() const {
    return m_ItemManager->GetAllItemGroups();
}

bool ItemComponent::AddItemGroup(const std::string& itemGroupName, float instanceAutoReleaseInterval,
                                 int instanceCapacity, float instanceExpireTime, int instancePriority) {
    // Tested before the helper is made, so that a duplicate name does not leave an unused helper
    // object in the scene.
    if (m_ItemManager->HasItemGroup(itemGroupName)) return false;
    // The count is taken before the new group is added: with two groups present, the third helper
    // is created with 2.
    auto* helper = plat::Helper::CreateHelper<ItemGroupHelperBase>(
        m_ItemGroupHelperTypeName, m_CustomItemGroupHelper, m_ItemManager->ItemGroupCount());
    if (!helper) {
        plat::Log::Error("Can not create item group helper.");
        return false;
    }
    helper->gameObject()->SetName("Item Group - " + itemGroupName);
    helper->transform()->SetParent(m_InstanceRoot.get(), false);
    helper->transform()->SetLocalScale(plat::Vector3::one());
    // The manager can still refuse the group, and its answer becomes the result.
    return m_ItemManager->AddItemGroup(itemGroupName, instanceAutoReleaseInterval, instanceCapacity,
                                       instanceExpireTime, instancePriority, helper);
}

bool ItemComponent::HasItem(int itemId) const {
    return m_ItemManager->HasItem(itemId);
}
bool ItemComponent::HasItem(const std::string& n) const {
    return m_ItemManager->HasItem(n);
}
Item* ItemComponent::GetItem(int itemId) const {
    // Null both when the manager has no such item and when the item it has is not an Item
    // component.
    return dynamic_cast<Item*>(m_ItemManager->GetItem(itemId));
}
Item* ItemComponent::GetItem(const std::string& n) const {
    return dynamic_cast<Item*>(m_ItemManager->GetItem(n));
}

std::vector<Item*> ItemComponent::GetItems(const std::string& itemAssetName) const {
    std::vector<Item*> out;
    // The result keeps the manager's order and length; an entry that is not an Item becomes a null
    // element instead of being skipped.
    for (IItem* i : m_ItemManager->GetItems(itemAssetName)) out.push_back(dynamic_cast<Item*>(i));
    return out;
}

std::vector<Item*> ItemComponent::GetAllLoadedItems() const {
    std::vector<Item*> out;
    for (IItem* i : m_ItemManager->GetAllLoadedItems()) out.push_back(dynamic_cast<Item*>(i));
    return out;
}

std::vector<int> ItemComponent::GetAllLoadingItemIds() const {
    return m_ItemManager->GetAllLoadingItemIds();
}
bool ItemComponent::IsLoadingItem(int itemId) const {
    return m_ItemManager->IsLoadingItem(itemId);
}
bool ItemComponent::IsValidItem(const Item* item) const {
    // Item inherits from both Component and IItem, so the pointer is converted to its IItem part
    // here; null stays null.
    return m_ItemManager->IsValidItem(item);
}

void ItemComponent::ShowItem(int itemId, const std::string& itemLogicType, const std::string& itemAssetName,
                             const std::string& itemGroupName, int priority, void* userData) {
    // Each request takes its own wrapper from the pool. It must stay untouched until the success
    // or failure handler releases it, since Item::OnInit and Item::OnShow read it as well.
    m_ItemManager->ShowItem(itemId, itemAssetName, itemGroupName, priority,
                            Item::ShowItemInfo::Create(itemLogicType, userData));
}

void ItemComponent::HideItem(int itemId, void* userData) {
    m_ItemManager->HideItem(itemId, userData);
}
void ItemComponent::HideItem(Item* item, void* userData) {
    // Here the user data goes through as given, and Item::OnHide hands it to the logic in the same
    // form.
    m_ItemManager->HideItem(item, userData);
}
void ItemComponent::HideAllLoadedItems(void* userData) {
    m_ItemManager->HideAllLoadedItems(userData);
}
void ItemComponent::HideAllLoadingItems() {
    m_ItemManager->HideAllLoadingItems();
}

void ItemComponent::SetItemInstanceLocked(Item* item, bool locked) {
    if (!item) {
        plat::Log::Warning("Item is invalid.");
        return;
    }
    IItemGroup* group = item->ItemGroup();
    // An Item has no group until its first OnInit as a new instance, so a component that was
    // merely added to an object ends here.
    if (!group) {
        plat::Log::Warning("Item group is invalid.");
        return;
    }
    // The group identifies instances by game object, which is what Handle() returns, and not by
    // the Item component.
    group->SetItemInstanceLocked(item->Handle(), locked);
}

// Follows the same checks as SetItemInstanceLocked: a null item or one without a group is logged
// and ignored.
void ItemComponent::SetInstancePriority(Item* item, int priority) {
    if (!item) {
        plat::Log::Warning("Item is invalid.");
        return;
    }
    IItemGroup* group = item->ItemGroup();
    if (!group) {
        plat::Log::Warning("Item group is invalid.");
        return;
    }
    group->SetItemInstancePriority(item->Handle(), priority);
}

}  // namespace Varnel
