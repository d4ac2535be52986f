/*
 * Shows items by id, either at once from a group's pool or after an asset load, and hides them
 * again. A loaded instance is registered in the pool and then takes the same path as a pooled one,
 * through InternalShowItem, which enters the item in the id table and in its group. Hiding takes
 * it out of both, but the instance goes back to the pool only in a later Update. The pool manager
 * has to be set before a group is added, the resource manager and helper before an item is shown.
 */
#include "framework-additions/item/ItemManager.h"

#include <exception>

#include <fmt/format.h>

#include "platform/core/FrameworkException.h"
#include "platform/framework/ModuleRegistry.h"
#include "platform/framework/objectpool/ObjectPool.h"
#include "platform/framework/objectpool/ObjectPoolManager.h"
#include "platform/framework/resource/ResourceModule.h"

namespace Varnel {

namespace {

using plat::FrameworkException;

// An item instance as its group's pool keeps it; released, the helper frees it.
class ItemInstanceObject : public plat::ObjectPoolObject {
public:
    // The asset name becomes the object's name, which is what ShowItem asks the pool for, and the
    // instance becomes its target. The checks read the members because the asset parameter has
    // been moved from by then.
    ItemInstanceObject(const std::string& name, std::shared_ptr<plat::Asset> asset, void* instance,
                       IItemHelper* helper)
        : m_ItemAsset(std::move(asset)), m_ItemHelper(helper) {
        if (!m_ItemAsset) throw FrameworkException("Item asset is invalid.");
        if (!m_ItemHelper) throw FrameworkException("Item helper is invalid.");
        Initialize(name, instance);
    }
    // Passes the asset along with the instance, so that the helper can free both in one call.
    void Release(bool /*isShutdown*/) override { m_ItemHelper->ReleaseItem(m_ItemAsset, Target()); }

private:
    // Shared ownership keeps the asset object alive for as long as its instance is in the pool.
    std::shared_ptr<plat::Asset> m_ItemAsset;
    // Not owned; the helper has to outlive the pooled objects, as Release calls it.
    IItemHelper* m_ItemHelper;
};

// Registered so that the item component finds the module by its interface.
const plat::ModuleFactoryRegistration<IItemManager, ItemManager> s_registerItemManager;

}  // namespace

// Constructor and destructor are defined here, where ItemGroup is a complete type, because the
// group map holds unique pointers to it and the class body only declares it.
ItemManager::ItemManager() = default;
ItemManager::~ItemManager() = default;

// Handler ids come from one counter shared by the five lists, so an id is in at most one of them
// and the other erases do nothing. An unknown id is ignored.
void ItemManager::RemoveHandler(int handlerId) {
    m_showSuccess.erase(handlerId);
    m_showFailure.erase(handlerId);
    m_showUpdate.erase(handlerId);
    m_showDependency.erase(handlerId);
    m_hideComplete.erase(handlerId);
}

// The three setters reject null and keep a plain pointer, so the caller's object must stay alive
// while the manager uses it.
void ItemManager::SetObjectPoolManager(plat::ObjectPoolManager* objectPoolManager) {
    if (!objectPoolManager) throw FrameworkException("Object pool manager is invalid.");
    m_ObjectPoolManager = objectPoolManager;
}

void ItemManager::SetResourceManager(plat::ResourceModule* resourceManager) {
    if (!resourceManager) throw FrameworkException("Resource manager is invalid.");
    m_ResourceManager = resourceManager;
}

void ItemManager::SetItemHelper(IItemHelper* itemHelper) {
    if (!itemHelper) throw FrameworkException("Item helper is invalid.");
    m_ItemHelper = itemHelper;
}

bool ItemManager::HasItemGroup(const std::string& itemGroupName) const {
    if (itemGroupName.empty()) throw FrameworkException("Item group name is invalid.");
    return m_ItemGroups.count(itemGroupName) != 0;
}

// An unknown name gives null, while an empty one is treated as a caller's error and throws.
IItemGroup* ItemManager::GetItemGroup(const std::string& itemGroupName) const {
    if (itemGroupName.empty()) throw FrameworkException("Item group name is invalid.");
    auto it = m_ItemGroups.find(itemGroupName);
    return it == m_ItemGroups.end() ? nullptr : it->second.get();
}

std::vector<IItemGroup*> ItemManager::GetAllItemGroups() const {
    std::vector<IItemGroup*> out;
    for (auto& [n, g] : m_ItemGroups) out.push_back(g.get());
    return out;
}

// Gives the new group a pool of its own. The helper and pool are kept as plain pointers, so both
// must outlive the group.
bool ItemManager::AddItemGroup(const std::string& itemGroupName, float instanceAutoReleaseInterval,
                               int instanceCapacity, float instanceExpireTime, int instancePriority,
                               IItemGroupHelper* itemGroupHelper) {
    if (itemGroupName.empty()) throw FrameworkException("Item group name is invalid.");
    if (!itemGroupHelper) throw FrameworkException("Item group helper is invalid.");
    if (!m_ObjectPoolManager) throw FrameworkException("You must set object pool manager first.");
    // Tested before the pool is made, so a duplicate name leaves the existing group and its
    // settings as they were and creates no second pool.
    if (HasItemGroup(itemGroupName)) return false;
    // A group named "Props" gets a pool named "Item Instance Pool (Props)".
    plat::ObjectPool& pool = m_ObjectPoolManager->CreateSingleSpawnObjectPool(
        fmt::format("Item Instance Pool ({})", itemGroupName), instanceAutoReleaseInterval, instanceCapacity,
        instanceExpireTime, instancePriority);
    m_ItemGroups.emplace(itemGroupName, std::make_unique<ItemGroup>(itemGroupName, itemGroupHelper, &pool));
    return true;
}

IItem* ItemManager::GetItem(int itemId) const {
    auto it = m_ItemInfos.find(itemId);
    return it == m_ItemInfos.end() ? nullptr : it->second.m_Item;
}

// The table is ordered by id, so when several items share the asset the one with the lowest id is
// returned: with ids 9 and 4 it is 4.
IItem* ItemManager::GetItem(const std::string& itemAssetName) const {
    if (itemAssetName.empty()) throw FrameworkException("Item asset name is invalid.");
    for (auto& [id, info] : m_ItemInfos) {
        if (info.m_Item->ItemAssetName() == itemAssetName) return info.m_Item;
    }
    return nullptr;
}

std::vector<IItem*> ItemManager::GetItems(const std::string& itemAssetName) const {
    if (itemAssetName.empty()) throw FrameworkException("Item asset name is invalid.");
    std::vector<IItem*> out;
    for (auto& [id, info] : m_ItemInfos) {
        if (info.m_Item->ItemAssetName() == itemAssetName) out.push_back(info.m_Item);
    }
    return out;
}

std::vector<IItem*> ItemManager::GetAllLoadedItems() const {
    std::vector<IItem*> out;
    for (auto& [id, info] : m_ItemInfos) out.push_back(info.m_Item);
    return out;
}

// A cancelled load is not listed, even though its asset may still be on the way.
std::vector<int> ItemManager::GetAllLoadingItemIds() const {
    std::vector<int> out;
    for (auto& [id, serial] : m_ItemsBeingLoaded) out.push_back(id);
    return out;
}

// All checks come before the first change of state, so a rejected call leaves nothing behind. An
// id may be neither shown nor loading. The priority matters only when an asset has to be loaded.
void ItemManager::ShowItem(int itemId, const std::string& itemAssetName, const std::string& itemGroupName,
                           int priority, void* userData) {
    if (!m_ResourceManager) throw FrameworkException("You must set resource manager first.");
    if (!m_ItemHelper) throw FrameworkException("You must set item helper first.");
    if (itemAssetName.empty()) throw FrameworkException("Item asset name is invalid.");
    if (itemGroupName.empty()) throw FrameworkException("Item group name is invalid.");
    if (HasItem(itemId)) throw FrameworkException(fmt::format("Item id '{}' is already exist.", itemId));
    if (IsLoadingItem(itemId))
        throw FrameworkException(fmt::format("Item '{}' is already being loaded.", itemId));
    auto groupIt = m_ItemGroups.find(itemGroupName);
    if (groupIt == m_ItemGroups.end())
        throw FrameworkException(fmt::format("Item group '{}' is not exist.", itemGroupName));
    ItemGroup* group = groupIt->second.get();

    // A free instance is shown before this call returns, with a duration of 0 and marked as not
    // new. No load is started and no serial number is used.
    if (plat::ObjectPoolObject* pooled = group->Pool().Spawn(itemAssetName)) {
        InternalShowItem(itemId, itemAssetName, group, pooled->Target(), false, 0.0f, userData);
        return;
    }
    // The serial number tells apart two loads for one id. If id 7 is shown as serial 1, hidden and
    // shown again as serial 2, the first result is dropped because 1 is in the release set, and
    // the second is shown.
    const int serialId = ++m_Serial;
    // Recorded before LoadAsset is called, so the callbacks find the entry however soon they run.
    m_ItemsBeingLoaded[itemId] = serialId;
    // This record comes back as the callbacks' user data. The success or failure callback returns
    // it to the reference pool; the progress callbacks only read it.
    auto* info = plat::ReferencePool::Acquire<ShowItemInfo>();
    info->m_SerialId = serialId;
    info->m_ItemId = itemId;
    info->m_ItemGroup = group;
    info->m_UserData = userData;
    plat::LoadAssetCallbacks callbacks;
    callbacks.success = [this](const std::string& name, std::shared_ptr<plat::Asset> asset, float duration,
                               void* ud) { LoadAssetSuccess(name, std::move(asset), duration, ud); };
    callbacks.failure = [this](const std::string& name, plat::LoadResourceStatus status,
                               const std::string& error,
                               void* ud) { LoadAssetFailure(name, status, error, ud); };
    callbacks.update = [this](const std::string& name, float progress, void* ud) {
        auto* si = static_cast<ShowItemInfo*>(ud);
        if (!si) throw FrameworkException("Show Item info is invalid.");
        // The event is built only when someone listens, which spares the string copies on each
        // progress report.
        if (!m_showUpdate.empty())
            Raise(m_showUpdate,
                  ShowItemUpdate{si->m_ItemId, name, si->m_ItemGroup->Name(), progress, si->m_UserData});
    };
    callbacks.dependency = [this](const std::string& name, const std::string& dependency, int loaded,
                                  int total, void* ud) {
        auto* si = static_cast<ShowItemInfo*>(ud);
        if (!si) throw FrameworkException("Show Item info is invalid.");
        if (!m_showDependency.empty())
            Raise(m_showDependency, ShowItemDependencyAsset{si->m_ItemId, name, si->m_ItemGroup->Name(),
                                                            dependency, loaded, total, si->m_UserData});
    };
    m_ResourceManager->LoadAsset(itemAssetName, std::move(callbacks), info, priority);
}

// Turns a loaded asset into a registered instance and shows it, unless HideItem or
// HideAllLoadingItems cancelled the load in the meantime.
void ItemManager::LoadAssetSuccess(const std::string& itemAssetName, std::shared_ptr<plat::Asset> itemAsset,
                                   float duration, void* userData) {
    auto* info = static_cast<ShowItemInfo*>(userData);
    if (!info) throw FrameworkException("Show Item info is invalid.");
    // Erase returns 1 only for a cancelled serial, so this both tests and forgets it. The id's
    // entry in m_ItemsBeingLoaded is left alone, since by now it may belong to a newer load.
    if (m_ItemsToReleaseOnLoad.erase(info->m_SerialId)) {
        plat::ReferencePool::Release(info);
        // No instance has been made yet, so only the asset is handed back.
        m_ItemHelper->ReleaseItem(itemAsset, nullptr);
        return;
    }
    m_ItemsBeingLoaded.erase(info->m_ItemId);
    void* instance = m_ItemHelper->InstantiateItem(itemAsset);
    // The pool takes the instance before it is shown, because Update later returns it there by its
    // handle, just as it does with a reused one.
    info->m_ItemGroup->Pool().Register(
        std::make_unique<ItemInstanceObject>(itemAssetName, itemAsset, instance, m_ItemHelper), true);
    // The fields are copied out before the record is released: it may be cleared or reused from
    // then on, for example by a ShowItem called from the item's own callbacks.
    const int itemId = info->m_ItemId;
    ItemGroup* group = info->m_ItemGroup;
    void* ud = info->m_UserData;
    plat::ReferencePool::Release(info);
    InternalShowItem(itemId, itemAssetName, group, instance, true, duration, ud);
}

// Reports a failed load through the failure event, or as an exception when nobody listens. A
// cancelled load fails silently.
void ItemManager::LoadAssetFailure(const std::string& itemAssetName, plat::LoadResourceStatus status,
                                   const std::string& errorMessage, void* userData) {
    auto* info = static_cast<ShowItemInfo*>(userData);
    if (!info) throw FrameworkException("Show Item info is invalid.");
    if (m_ItemsToReleaseOnLoad.erase(info->m_SerialId)) {
        // A cancelled load gives its show info back like any other.
        plat::ReferencePool::Release(info);
        return;
    }
    m_ItemsBeingLoaded.erase(info->m_ItemId);
    const std::string message =
        fmt::format("Load Item failure, asset name '{}', status '{}', error message '{}'.", itemAssetName,
                    plat::LoadResourceStatusName(status), errorMessage);
    // Filled in before the release below, since it reads the id, group and user data from the
    // record.
    ShowItemFailure failure{info->m_ItemId, itemAssetName, info->m_ItemGroup->Name(), message,
                            info->m_UserData};
    plat::ReferencePool::Release(info);
    if (m_showFailure.empty()) throw FrameworkException(message);
    Raise(m_showFailure, failure);
}

// Common end of both paths: the helper makes the item around the instance, then the item is
// initialised, added to its group and shown, with its status moved on at each step.
void ItemManager::InternalShowItem(int itemId, const std::string& itemAssetName, ItemGroup* itemGroup,
                                   void* itemInstance, bool isNewInstance, float duration, void* userData) {
    try {
        IItem* item = m_ItemHelper->CreateItem(itemInstance, itemGroup, userData);
        if (!item) throw FrameworkException("Can not create item in helper.");
        // The item is in the table before OnInit runs, so a lookup by id from inside OnInit or
        // OnShow already finds it.
        ItemInfo& info = m_ItemInfos[itemId];
        info = ItemInfo{item, ItemStatus::WillInit};
        item->OnInit(itemId, itemAssetName, itemGroup, isNewInstance, userData);
        info.m_Status = ItemStatus::Inited;
        itemGroup->AddItem(item);
        info.m_Status = ItemStatus::WillShow;
        item->OnShow(userData);
        info.m_Status = ItemStatus::Showed;
        // Raised inside the try block, so an exception from a success handler is also reported as
        // a failure to show.
        if (!m_showSuccess.empty()) Raise(m_showSuccess, ShowItemSuccess{item, duration, userData});
    } catch (const std::exception& ex) {
        // With no failure handler the original exception goes on to the caller of ShowItem or of
        // the load callback.
        if (m_showFailure.empty()) throw;
        Raise(m_showFailure, ShowItemFailure{itemId, itemAssetName, itemGroup->Name(), ex.what(), userData});
    }
}

// For an item still loading this only cancels: the serial is marked for release and the id is free
// again at once, with no OnHide and no hide event. An id neither loading nor shown throws.
void ItemManager::HideItem(int itemId, void* userData) {
    auto loading = m_ItemsBeingLoaded.find(itemId);
    if (loading != m_ItemsBeingLoaded.end()) {
        m_ItemsToReleaseOnLoad.insert(loading->second);
        m_ItemsBeingLoaded.erase(loading);
        return;
    }
    auto it = m_ItemInfos.find(itemId);
    if (it == m_ItemInfos.end()) throw FrameworkException(fmt::format("Can not find item '{}'.", itemId));
    InternalHideItem(itemId, it->second, userData);
}

void ItemManager::HideItem(IItem* item, void* userData) {
    if (!item) throw FrameworkException("Item is invalid.");
    HideItem(item->Id(), userData);
}

// Takes the item out of its group and the id table and queues its instance for the pool. The item
// pointer is copied first because info lives in the table and is gone after the erase.
void ItemManager::InternalHideItem(int itemId, ItemInfo& info, void* userData) {
    if (info.m_Status == ItemStatus::Hidden) return;
    IItem* item = info.m_Item;
    info.m_Status = ItemStatus::WillHide;
    item->OnHide(m_IsShutdown, userData);
    info.m_Status = ItemStatus::Hidden;
    auto* group = static_cast<ItemGroup*>(item->ItemGroup());
    if (!group) throw FrameworkException("Item group is invalid.");
    group->RemoveItem(item);
    if (!m_ItemInfos.erase(itemId)) throw FrameworkException("Item info is unmanaged.");
    // Handlers run after the erase, so they no longer find the item and may show a new one under
    // the same id.
    if (!m_hideComplete.empty())
        Raise(m_hideComplete, HideItemComplete{itemId, item->ItemAssetName(), group, userData});
    // The instance is not given back here, so a ShowItem for the same asset made before the next
    // Update cannot pick it up.
    m_RecycleQueue.emplace_back(item, group);
}

void ItemManager::HideAllLoadedItems(void* userData) {
    // Starts from the first entry each time, because hiding erases entries and handlers may change
    // the table, which would break a running iterator. Items that a handler shows meanwhile are
    // hidden too.
    while (!m_ItemInfos.empty()) {
        auto it = m_ItemInfos.begin();
        InternalHideItem(it->first, it->second, userData);
    }
}

void ItemManager::HideAllLoadingItems() {
    for (auto& [id, serial] : m_ItemsBeingLoaded) m_ItemsToReleaseOnLoad.insert(serial);
    m_ItemsBeingLoaded.clear();
}

// Recycles hidden items first, then updates the groups. An item hidden during the group updates
// therefore waits in the queue until the next call.
void ItemManager::Update(float elapseSeconds, float realElapseSeconds) {
    while (!m_RecycleQueue.empty()) {
        auto [item, group] = m_RecycleQueue.front();
        // Popped before OnRecycle, so an exception there does not leave the same entry to be
        // recycled twice.
        m_RecycleQueue.pop_front();
        if (!group) throw FrameworkException("Item group is invalid.");
        item->OnRecycle();
        group->Pool().Unspawn(item->Handle());
    }
    for (auto& [name, group] : m_ItemGroups) group->Update(elapseSeconds, realElapseSeconds);
}

void ItemManager::Shutdown() {
    // Set first, because InternalHideItem passes it to OnHide to tell a shutdown from an ordinary
    // hide.
    m_IsShutdown = true;
    // Needs the groups alive, since each item is removed from its group. The queue it fills is
    // dropped below without OnRecycle or Unspawn.
    HideAllLoadedItems(nullptr);
    m_ItemGroups.clear();
    m_ItemsBeingLoaded.clear();
    m_ItemsToReleaseOnLoad.clear();
    m_RecycleQueue.clear();
}

ItemManager::ItemGroup::ItemGroup(std::string name, IItemGroupHelper* helper, plat::ObjectPool* pool)
    : m_Name(std::move(name)), m_ItemGroupHelper(helper), m_InstancePool(pool) {}

// The pool settings are read and written straight through to the pool; the group keeps no copy
// that could differ.
float ItemManager::ItemGroup::InstanceAutoReleaseInterval() const {
    return m_InstancePool->AutoReleaseInterval();
}
void ItemManager::ItemGroup::SetInstanceAutoReleaseInterval(float v) {
    m_InstancePool->SetAutoReleaseInterval(v);
}
int ItemManager::ItemGroup::InstanceCapacity() const {
    return m_InstancePool->Capacity();
}
void ItemManager::ItemGroup::SetInstanceCapacity(int v) {
    m_InstancePool->SetCapacity(v);
}
float ItemManager::ItemGroup::InstanceExpireTime() const {
    return m_InstancePool->ExpireTime();
}
void ItemManager::ItemGroup::SetInstanceExpireTime(float v) {
    m_InstancePool->SetExpireTime(v);
}
int ItemManager::ItemGroup::InstancePriority() const {
    return m_InstancePool->Priority();
}
void ItemManager::ItemGroup::SetInstancePriority(int v) {
    m_InstancePool->SetPriority(v);
}

// Walks the list, so the cost grows with the group's size; the manager's own lookup by id uses its
// map.
IItem* ItemManager::ItemGroup::GetItem(int itemId) const {
    for (IItem* i : m_Items) {
        if (i->Id() == itemId) return i;
    }
    return nullptr;
}

IItem* ItemManager::ItemGroup::GetItem(const std::string& itemAssetName) const {
    if (itemAssetName.empty()) throw FrameworkException("Item asset name is invalid.");
    for (IItem* i : m_Items) {
        if (i->ItemAssetName() == itemAssetName) return i;
    }
    return nullptr;
}

std::vector<IItem*> ItemManager::ItemGroup::GetItems(const std::string& itemAssetName) const {
    if (itemAssetName.empty()) throw FrameworkException("Item asset name is invalid.");
    std::vector<IItem*> out;
    for (IItem* i : m_Items) {
        if (i->ItemAssetName() == itemAssetName) out.push_back(i);
    }
    return out;
}

void ItemManager::ItemGroup::SetItemInstanceLocked(void* itemInstance, bool locked) {
    if (!itemInstance) throw FrameworkException("Item instance is invalid.");
    m_InstancePool->SetLocked(itemInstance, locked);
}

// Sets the priority of one instance within the pool, whereas SetInstancePriority above sets that
// of the pool as a whole.
void ItemManager::ItemGroup::SetItemInstancePriority(void* itemInstance, int priority) {
    if (!itemInstance) throw FrameworkException("Item instance is invalid.");
    m_InstancePool->SetPriority(itemInstance, priority);
}

void ItemManager::ItemGroup::RemoveItem(IItem* item) {
    auto it = std::find(m_Items.begin(), m_Items.end(), item);
    if (it == m_Items.end()) {
        throw FrameworkException(fmt::format("Item group '{}' not exists specified Item '[{}]{}'.", m_Name,
                                             item->Id(), item->ItemAssetName()));
    }
    // If the item about to go is the one Update visits next, the saved position moves past it
    // before the erase makes it invalid. With A, B and C in the list and A hiding B, it moves from
    // B to C.
    if (m_updating && m_CachedNode == it) ++m_CachedNode;
    m_Items.erase(it);
}

// Lets an item hide itself or others from its OnUpdate.
void ItemManager::ItemGroup::Update(float elapseSeconds, float realElapseSeconds) {
    m_updating = true;
    for (auto it = m_Items.begin(); it != m_Items.end(); it = m_CachedNode) {
        // The successor is saved before the call, as the current node may be erased during it. An
        // item added meanwhile goes to the end: it is reached in this pass unless the last item is
        // already being updated.
        m_CachedNode = std::next(it);
        (*it)->OnUpdate(elapseSeconds, realElapseSeconds);
    }
    m_updating = false;
    m_CachedNode = m_Items.end();
}

}  // namespace Varnel
