/*
 * Declares the manager that shows and hides items by id, and the group class that lists the shown
 * items and wraps their instance pool. An id moves from the loading table to the item table once
 * its asset arrives, or goes straight there on a pool hit; hiding moves the item to a queue that
 * Update empties into the pool. The manager owns its groups, while pools, helpers and items are
 * held as plain pointers. Events go to handlers kept by number, which callers use to remove them.
 */
#pragma once

#include <deque>
#include <list>
#include <map>
#include <memory>
#include <set>

#include "framework-additions/item/IItemManager.h"
#include "framework-additions/item/ItemStatus.h"
#include "platform/core/ReferencePool.h"
#include "platform/framework/objectpool/ObjectPoolObject.h"
#include "platform/framework/resource/ResourceTypes.h"

namespace plat {
class ObjectPool;
}

namespace Varnel {

// The item module: pooled visual widgets shown by id into named groups, each group with one pool of
// instances per asset name. Knows nothing of the engine: the item component supplies the resource
// loader, the pool manager and the helper that makes the runtime items.
class ItemManager : public IItemManager {
public:
    // Only declared here; the full definition follows the manager, since it is a nested class
    // written outside it.
    class ItemGroup;

    ItemManager();
    ~ItemManager() override;

    int Priority() const override { return plat::ModulePriority::Item; }
    void Update(float elapseSeconds, float realElapseSeconds) override;
    void Shutdown() override;

    // Counts items in the table only; those still loading are not included.
    int ItemCount() const override { return static_cast<int>(m_ItemInfos.size()); }
    int ItemGroupCount() const override { return static_cast<int>(m_ItemGroups.size()); }
    int AddShowItemSuccess(Handler<ShowItemSuccess> h) override { return Add(m_showSuccess, std::move(h)); }
    int AddShowItemFailure(Handler<ShowItemFailure> h) override { return Add(m_showFailure, std::move(h)); }
    int AddShowItemUpdate(Handler<ShowItemUpdate> h) override { return Add(m_showUpdate, std::move(h)); }
    int AddShowItemDependencyAsset(Handler<ShowItemDependencyAsset> h) override {
        return Add(m_showDependency, std::move(h));
    }
    int AddHideItemComplete(Handler<HideItemComplete> h) override {
        return Add(m_hideComplete, std::move(h));
    }
    void RemoveHandler(int handlerId) override;

    void SetObjectPoolManager(plat::ObjectPoolManager* objectPoolManager) override;
    void SetResourceManager(plat::ResourceModule* resourceManager) override;
    void SetItemHelper(IItemHelper* itemHelper) override;

    bool HasItemGroup(const std::string& itemGroupName) const override;
    IItemGroup* GetItemGroup(const std::string& itemGroupName) const override;
    std::vector<IItemGroup*> GetAllItemGroups() const override;
    bool AddItemGroup(const std::string& itemGroupName, float instanceAutoReleaseInterval,
                      int instanceCapacity, float instanceExpireTime, int instancePriority,
                      IItemGroupHelper* itemGroupHelper) override;

    // False while the item is still loading, so ShowItem tests IsLoadingItem as well.
    bool HasItem(int itemId) const override { return m_ItemInfos.count(itemId) != 0; }
    bool HasItem(const std::string& itemAssetName) const override {
        return GetItem(itemAssetName) != nullptr;
    }
    IItem* GetItem(int itemId) const override;
    IItem* GetItem(const std::string& itemAssetName) const override;
    std::vector<IItem*> GetItems(const std::string& itemAssetName) const override;
    std::vector<IItem*> GetAllLoadedItems() const override;
    std::vector<int> GetAllLoadingItemIds() const override;
    bool IsLoadingItem(int itemId) const override { return m_ItemsBeingLoaded.count(itemId) != 0; }
    // Null gives false. Any other pointer is read for its id and must therefore point to a live
    // item; the answer depends on that id alone.
    bool IsValidItem(const IItem* item) const override { return item && HasItem(item->Id()); }

    void ShowItem(int itemId, const std::string& itemAssetName, const std::string& itemGroupName,
                  int priority = 0, void* userData = nullptr) override;
    void HideItem(int itemId, void* userData = nullptr) override;
    void HideItem(IItem* item, void* userData = nullptr) override;
    void HideAllLoadedItems(void* userData = nullptr) override;
    void HideAllLoadingItems() override;

    // Travels with an asset load as its user data.
    class ShowItemInfo : public plat::IReference {
    public:
        // Matches this load against m_ItemsToReleaseOnLoad when it ends.
        int m_SerialId = 0;
        int m_ItemId = 0;
        ItemGroup* m_ItemGroup = nullptr;
        // The caller's pointer, passed on unchanged to the item and the events; the manager never
        // reads or frees it.
        void* m_UserData = nullptr;
        // Resets the fields to their defaults, so a reused record carries nothing over from an
        // earlier load.
        void Clear() override { *this = ShowItemInfo(); }
    };

private:
    // What the manager knows of one item. The status follows the steps of showing and hiding;
    // Hidden is the one value the manager tests, to skip a second hide.
    struct ItemInfo {
        IItem* m_Item = nullptr;
        ItemStatus m_Status = ItemStatus::WillInit;
    };
    // The counter is raised before use, so the first handler gets 1 and 0 is free to mean no
    // handler.
    template <class H>
    int Add(std::map<int, H>& list, H h) {
        const int id = ++m_handlerSerial;
        list.emplace(id, std::move(h));
        return id;
    }
    // Calls handlers in the order they were added, as ids rise and the map is sorted. Because of
    // the copy, one removed during the round is still called in it, and one added waits for the
    // next event.
    template <class Args, class H>
    void Raise(const std::map<int, H>& list, const Args& args) {
        auto copy = list;  // a handler may add or remove handlers
        for (auto& [id, h] : copy) h(*this, args);
    }
    void InternalShowItem(int itemId, const std::string& itemAssetName, ItemGroup* itemGroup,
                          void* itemInstance, bool isNewInstance, float duration, void* userData);
    void InternalHideItem(int itemId, ItemInfo& info, void* userData);
    void LoadAssetSuccess(const std::string& itemAssetName, std::shared_ptr<plat::Asset> itemAsset,
                          float duration, void* userData);
    void LoadAssetFailure(const std::string& itemAssetName, plat::LoadResourceStatus status,
                          const std::string& errorMessage, void* userData);

    // Items by id, from their creation by the helper until they are hidden.
    std::map<int, ItemInfo> m_ItemInfos;
    std::map<std::string, std::unique_ptr<ItemGroup>> m_ItemGroups;
    // Item id to the serial number of its current load; cancelling removes the entry at once.
    std::map<int, int> m_ItemsBeingLoaded;
    // Serial numbers, not item ids, of cancelled loads whose result has yet to arrive.
    std::set<int> m_ItemsToReleaseOnLoad;
    // Hidden items waiting for OnRecycle and for their instance to go back to the group's pool.
    std::deque<std::pair<IItem*, ItemGroup*>> m_RecycleQueue;
    plat::ObjectPoolManager* m_ObjectPoolManager = nullptr;
    plat::ResourceModule* m_ResourceManager = nullptr;
    IItemHelper* m_ItemHelper = nullptr;
    // Last load number given out; it goes up by one for each load and is unrelated to item ids.
    int m_Serial = 0;
    bool m_IsShutdown = false;
    // Shared by all five handler lists, which lets RemoveHandler work from the id alone.
    int m_handlerSerial = 0;
    std::map<int, Handler<ShowItemSuccess>> m_showSuccess;
    // When this list is empty, failures are thrown as exceptions instead.
    std::map<int, Handler<ShowItemFailure>> m_showFailure;
    std::map<int, Handler<ShowItemUpdate>> m_showUpdate;
    std::map<int, Handler<ShowItemDependencyAsset>> m_showDependency;
    std::map<int, Handler<HideItemComplete>> m_hideComplete;
};

// One group: its pool of instances and its shown items, oldest first.
class ItemManager::ItemGroup : public IItemGroup {
public:
    ItemGroup(std::string name, IItemGroupHelper* helper, plat::ObjectPool* pool);
    const std::string& Name() const override { return m_Name; }
    int ItemCount() const override { return static_cast<int>(m_Items.size()); }
    float InstanceAutoReleaseInterval() const override;
    void SetInstanceAutoReleaseInterval(float v) override;
    int InstanceCapacity() const override;
    void SetInstanceCapacity(int v) override;
    float InstanceExpireTime() const override;
    void SetInstanceExpireTime(float v) override;
    int InstancePriority() const override;
    void SetInstancePriority(int v) override;
    IItemGroupHelper* Helper() const override { return m_ItemGroupHelper; }
    bool HasItem(int itemId) const override { return GetItem(itemId) != nullptr; }
    bool HasItem(const std::string& itemAssetName) const override {
        return GetItem(itemAssetName) != nullptr;
    }
    IItem* GetItem(int itemId) const override;
    IItem* GetItem(const std::string& itemAssetName) const override;
    std::vector<IItem*> GetItems(const std::string& itemAssetName) const override;
    std::vector<IItem*> GetAllItems() const override { return {m_Items.begin(), m_Items.end()}; }
    void SetItemInstanceLocked(void* itemInstance, bool locked) override;
    void SetItemInstancePriority(void* itemInstance, int priority) override;

    // Dereferences without a check, so the group must be built with a real pool.
    plat::ObjectPool& Pool() const { return *m_InstancePool; }
    // Appends without looking for duplicates; InternalShowItem adds each item once, after its
    // OnInit.
    void AddItem(IItem* item) { m_Items.push_back(item); }
    void RemoveItem(IItem* item);
    void Update(float elapseSeconds, float realElapseSeconds);

private:
    std::string m_Name;
    IItemGroupHelper* m_ItemGroupHelper;
    plat::ObjectPool* m_InstancePool;
    // A linked list, so that adding or erasing one item leaves iterators to the others valid
    // during Update.
    std::list<IItem*> m_Items;
    // The item Update visits next, or the end when no update runs. It must stay declared after
    // m_Items, which has to exist before its end can be taken.
    std::list<IItem*>::iterator m_CachedNode = m_Items.end();
    // True while Update walks the list; RemoveItem adjusts m_CachedNode only then.
    bool m_updating = false;
};

}  // namespace Varnel
