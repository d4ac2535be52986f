#pragma once

#include "platform/core/ReferencePool.h"

namespace Varnel {

// Shows a blueprint or goods icon with a count; a count of 0 or less shows the player's own count.
class UIItemBuleprintParam : public plat::IReference {
public:
    int GoodsId = 0;
    int Num = 0;

    static UIItemBuleprintParam* Create(int goodsId, int num) {
        auto* p = plat::ReferencePool::Acquire<UIItemBuleprintParam>();
        p->GoodsId = goodsId;
        p->Num = num;
        return p;
    }
    void Clear() override {}
};

}  // namespace Varnel
