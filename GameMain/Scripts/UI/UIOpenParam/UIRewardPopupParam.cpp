/*
 * Builds the reward list either in one go through Create or entry by entry.
 */
#include "GameMain/Scripts/UI/UIOpenParam/UIRewardPopupParam.h"

namespace Varnel {

UIRewardPopupParam* UIRewardPopupParam::Create(std::vector<::Varnel::UIItemGoodsParam*> listGoodsItemData,
                                               std::function<void()> closeCallback) {
    auto* p = plat::ReferencePool::Acquire<UIRewardPopupParam>();
    p->ListGoodsItemData = std::move(listGoodsItemData);
    p->CloseCallback = std::move(closeCallback);
    return p;
}

// Clear leaves the optional without a value, and dereferencing it then would be undefined, so an
// empty list is put in first.
void UIRewardPopupParam::AddGoodsItemData(::Varnel::UIItemGoodsParam* itemGoods) {
    if (!ListGoodsItemData) ListGoodsItemData.emplace();
    ListGoodsItemData->push_back(itemGoods);
}

// Resetting the optional removes the list itself rather than emptying it.
void UIRewardPopupParam::Clear() {
    ListGoodsItemData.reset();
    CloseCallback = nullptr;
}

}  // namespace Varnel
