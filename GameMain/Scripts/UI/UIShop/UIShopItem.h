#pragma once

#include <memory>

#include "platform/engine/Component.h"

namespace Varnel {

namespace Data {
class ShopItemInfoBase;
}

// The base of every shop cell: the section gives it its claim record once and refreshes it later.
class UIShopItem : public plat::Component {
public:
    virtual void SetData(std::shared_ptr<Data::ShopItemInfoBase> info) { shopItemInfo = std::move(info); }
    virtual void RefreshUI() {}
    const std::shared_ptr<Data::ShopItemInfoBase>& Info() const { return shopItemInfo; }

protected:
    std::shared_ptr<Data::ShopItemInfoBase> shopItemInfo;
};

}  // namespace Varnel
