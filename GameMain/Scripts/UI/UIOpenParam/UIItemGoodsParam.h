#pragma once

#include "platform/core/ReferencePool.h"

namespace Varnel {

// Shows one goods row in the item widget: its id, count, quality (1 to 6) and level.
class UIItemGoodsParam : public plat::IReference {
public:
    int GoodsId = 0;
    int Num = 0;
    int Quality = 0;
    int Level = 0;

    static UIItemGoodsParam* Create(int goodsId, int num, int quality, int level) {
        auto* p = plat::ReferencePool::Acquire<UIItemGoodsParam>();
        p->GoodsId = goodsId;
        p->Num = num;
        p->Quality = quality;
        p->Level = level;
        return p;
    }
    void Clear() override {}
};

}  // namespace Varnel
