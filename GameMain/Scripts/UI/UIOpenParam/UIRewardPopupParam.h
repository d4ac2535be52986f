#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/core/ReferencePool.h"

namespace Varnel {

class UIItemGoodsParam;

// Opens the reward pop-up with its goods entries.
class UIRewardPopupParam : public plat::IReference {
public:
    std::optional<std::vector<::Varnel::UIItemGoodsParam*>> ListGoodsItemData =
        std::vector<::Varnel::UIItemGoodsParam*>{};
    std::function<void()> CloseCallback;

    static UIRewardPopupParam* Create(std::vector<::Varnel::UIItemGoodsParam*> listGoodsItemData,
                                      std::function<void()> closeCallback);
    // Appends one goods entry (to a fresh list after a Clear).
    void AddGoodsItemData(::Varnel::UIItemGoodsParam* itemGoods);
    void Clear() override;
};

}  // namespace Varnel
