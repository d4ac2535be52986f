/*
 * Declares the contract between the item component and the module that loads, shows and hides
 * items. A caller supplies the resource module, object pool manager and item helper, adds groups,
 * then shows items by id, asset name and group name. Results come back through handlers, one event
 * struct for each kind of notification, and an opaque user data pointer links a request to its
 * events.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework-additions/item/IItem.h"
#include "framework-additions/item/IItemGroup.h"
#include "framework-additions/item/IItemHelper.h"
#include "platform/framework/FrameworkModule.h"

namespace plat {
class ObjectPoolManager;
class ResourceModule;
}  // namespace plat

namespace Varnel {

// The item module as the item component reaches it through the module registry.
class IItemManager : public plat::FrameworkModule {
public:
    struct ShowItemSuccess {
        IItem* Item;
        float Duration;
        // ItemComponent casts this back to Item::ShowItemInfo, so it has to be the very pointer
        // given to ShowItem. The same holds for the failure, update and dependency events.
        void* UserData;
    };
    // There is no IItem to point to after a failed show, so the request is identified by id and
    // names.
    struct ShowItemFailure {
        int ItemId;
        std::string ItemAssetName;
        std::string ItemGroupName;
        std::string ErrorMessage;
        void* UserData;
    };
    struct ShowItemUpdate {
        int ItemId;
        std::string ItemAssetName;
        std::string ItemGroupName;
        float Progress;
        void* UserData;
    };
    struct ShowItemDependencyAsset {
        int ItemId;
        std::string ItemAssetName;
        std::string ItemGroupName;
        std::string DependencyAssetName;
        int LoadedCount;
        int TotalCount;
        void* UserData;
    };
    // ItemComponent forwards this UserData untouched, unlike that of the show events, which it
    // unwraps.
    struct HideItemComplete {
        int ItemId;
        std::string ItemAssetName;
        IItemGroup* ItemGroup;
        void* UserData;
    };
    template <class Args>
    using Handler = std::function<void(IItemManager& sender, const Args& e)>;

    virtual int ItemCount() const = 0;
    virtual int ItemGroupCount() const = 0;
    // Handlers are raised inside the manager's own calls; the ids answered remove them again.
    virtual int AddShowItemSuccess(Handler<ShowItemSuccess> h) = 0;
    virtual int AddShowItemFailure(Handler<ShowItemFailure> h) = 0;
    virtual int AddShowItemUpdate(Handler<ShowItemUpdate> h) = 0;
    virtual int AddShowItemDependencyAsset(Handler<ShowItemDependencyAsset> h) = 0;
    virtual int AddHideItemComplete(Handler<HideItemComplete> h) = 0;
    virtual void RemoveHandler(int handlerId) = 0;

    // ItemComponent::Start makes these three calls before it adds its configured groups; keep them
    // ahead of the first AddItemGroup or ShowItem.
    virtual void SetObjectPoolManager(plat::ObjectPoolManager* objectPoolManager) = 0;
    virtual void SetResourceManager(plat::ResourceModule* resourceManager) = 0;
    virtual void SetItemHelper(IItemHelper* itemHelper) = 0;

    virtual bool HasItemGroup(const std::string& itemGroupName) const = 0;
    virtual IItemGroup* GetItemGroup(const std::string& itemGroupName) const = 0;
    virtual std::vector<IItemGroup*> GetAllItemGroups() const = 0;
    // A false result means the group was not added; ItemComponent::Start logs it as a warning and
    // goes on with the next group.
    virtual bool AddItemGroup(const std::string& itemGroupName, float instanceAutoReleaseInterval,
                              int instanceCapacity, float instanceExpireTime, int instancePriority,
                              IItemGroupHelper* itemGroupHelper) = 0;

    virtual bool HasItem(int itemId) const = 0;
    virtual bool HasItem(const std::string& itemAssetName) const = 0;
    virtual IItem* GetItem(int itemId) const = 0;
    virtual IItem* GetItem(const std::string& itemAssetName) const = 0;
    virtual std::vector<IItem*> GetItems(const std::string& itemAssetName) const = 0;
    virtual std::vector<IItem*> GetAllLoadedItems() const = 0;
    virtual std::vector<int> GetAllLoadingItemIds() const = 0;
    virtual bool IsLoadingItem(int itemId) const = 0;
    virtual bool IsValidItem(const IItem* item) const = 0;

    // Default arguments follow the static type of the call, so these apply only to calls made
    // through IItemManager.
    virtual void ShowItem(int itemId, const std::string& itemAssetName, const std::string& itemGroupName,
                          int priority = 0, void* userData = nullptr) = 0;
    virtual void HideItem(int itemId, void* userData = nullptr) = 0;
    virtual void HideItem(IItem* item, void* userData = nullptr) = 0;
    virtual void HideAllLoadedItems(void* userData = nullptr) = 0;
    virtual void HideAllLoadingItems() = 0;
};

}  // namespace Varnel
