/*
 * Abstract view of one named item group: lookup of its items by id or asset name, settings for its
 * pooled instances, and a lock and priority for single instances. Lookups answer IItem pointers,
 * while the per-instance calls take the raw instance.
 */
#pragma once

#include <string>
#include <vector>

namespace Varnel {

class IItem;
class IItemGroupHelper;

class IItemGroup {
public:
    virtual ~IItemGroup() = default;
    virtual const std::string& Name() const = 0;
    virtual int ItemCount() const = 0;
    virtual float InstanceAutoReleaseInterval() const = 0;
    virtual void SetInstanceAutoReleaseInterval(float v) = 0;
    virtual int InstanceCapacity() const = 0;
    virtual void SetInstanceCapacity(int v) = 0;
    virtual float InstanceExpireTime() const = 0;
    virtual void SetInstanceExpireTime(float v) = 0;
    virtual int InstancePriority() const = 0;
    virtual void SetInstancePriority(int v) = 0;
    // DefaultItemHelper::CreateItem parents new items under this helper, but only when it is also
    // a Component.
    virtual IItemGroupHelper* Helper() const = 0;
    virtual bool HasItem(int itemId) const = 0;
    virtual bool HasItem(const std::string& itemAssetName) const = 0;
    virtual IItem* GetItem(int itemId) const = 0;
    virtual IItem* GetItem(const std::string& itemAssetName) const = 0;
    virtual std::vector<IItem*> GetItems(const std::string& itemAssetName) const = 0;
    virtual std::vector<IItem*> GetAllItems() const = 0;
    // The instance is the value of IItem::Handle(), not the IItem pointer itself.
    virtual void SetItemInstanceLocked(void* itemInstance, bool locked) = 0;
    virtual void SetItemInstancePriority(void* itemInstance, int priority) = 0;
};

}  // namespace Varnel
