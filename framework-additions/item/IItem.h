#pragma once

#include <string>

namespace Varnel {

class IItemGroup;

// A shown item as the item module sees it.
class IItem {
public:
    virtual ~IItem() = default;
    virtual int Id() const = 0;
    virtual const std::string& ItemAssetName() const = 0;
    // The instance the item lives on.
    virtual void* Handle() const = 0;
    virtual IItemGroup* ItemGroup() const = 0;
    virtual void OnInit(int itemId, const std::string& itemAssetName, IItemGroup* itemGroup,
                        bool isNewInstance, void* userData) = 0;
    virtual void OnRecycle() = 0;
    virtual void OnShow(void* userData) = 0;
    virtual void OnHide(bool isShutdown, void* userData) = 0;
    virtual void OnUpdate(float elapseSeconds, float realElapseSeconds) = 0;
};

}  // namespace Varnel
