#pragma once

#include <string>
#include <vector>

#include "framework-additions/item/IItemManager.h"
#include "framework-additions/item/Item.h"
#include "framework-additions/item/ItemHelperBase.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace Varnel {

// The engine side of the item module (reached as GameEntry.Item): wires the module to the resource
// loader, the object pools and an item helper, makes the group objects, and relays the module's events
// as game events through the event pool.
class ItemComponent : public plat::Component {
    PLAT_COMPONENT("Varnel.ItemComponent")
public:
    static constexpr int DefaultPriority = 0;

    struct ItemGroup {
        std::string Name;
        float InstanceAutoReleaseInterval = 60.0f;
        int InstanceCapacity = 16;
        float InstanceExpireTime = 60.0f;
        int InstancePriority = 0;
    };

    // Scene settings (before the component starts).
    bool m_EnableShowItemUpdateEvent = false;
    bool m_EnableShowItemDependencyAssetEvent = false;
    plat::Handle<plat::Transform> m_InstanceRoot;
    std::string m_ItemHelperTypeName = "Varnel.DefaultItemHelper";
    ItemHelperBase* m_CustomItemHelper = nullptr;
    std::string m_ItemGroupHelperTypeName = "Varnel.DefaultItemGroupHelper";
    ItemGroupHelperBase* m_CustomItemGroupHelper = nullptr;
    std::vector<ItemGroup> m_ItemGroups;

    int ItemCount() const;
    int ItemGroupCount() const;
    bool HasItemGroup(const std::string& itemGroupName) const;
    IItemGroup* GetItemGroup(const std::string& itemGroupName) const;
    std::vector<IItemGroup*> GetAllItemGroups() const;
    bool AddItemGroup(const std::string& itemGroupName, float instanceAutoReleaseInterval,
                      int instanceCapacity, float instanceExpireTime, int instancePriority);

    bool HasItem(int itemId) const;
    bool HasItem(const std::string& itemAssetName) const;
    Item* GetItem(int itemId) const;
    Item* GetItem(const std::string& itemAssetName) const;
    std::vector<Item*> GetItems(const std::string& itemAssetName) const;
    std::vector<Item*> GetAllLoadedItems() const;
    std::vector<int> GetAllLoadingItemIds() const;
    bool IsLoadingItem(int itemId) const;
    bool IsValidItem(const Item* item) const;

    // An empty logic type gives an item without a logic.
    void ShowItem(int itemId, const std::string& itemLogicType, const std::string& itemAssetName,
                  const std::string& itemGroupName, int priority = DefaultPriority, void* userData = nullptr);
    template <class T>
    void ShowItem(int itemId, const std::string& itemAssetName, const std::string& itemGroupName,
                  int priority = DefaultPriority, void* userData = nullptr) {
        ShowItem(itemId, T::StaticTypeName(), itemAssetName, itemGroupName, priority, userData);
    }
    void HideItem(int itemId, void* userData = nullptr);
    void HideItem(Item* item, void* userData = nullptr);
    void HideAllLoadedItems(void* userData = nullptr);
    void HideAllLoadingItems();
    void SetItemInstanceLocked(Item* item, bool locked);
    void SetInstancePriority(Item* item, int priority);

    IItemManager* Manager() const { return m_ItemManager; }
    // The one in the scene, once awake (what GameEntry.Item answers).
    static ItemComponent* Instance() { return s_instance.get(); }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    IItemManager* m_ItemManager = nullptr;
    std::vector<int> m_handlerIds;
    static inline plat::Handle<ItemComponent> s_instance;
};

}  // namespace Varnel
