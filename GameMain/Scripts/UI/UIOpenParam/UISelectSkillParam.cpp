/*
 * Fills a card pick record from the pool, moving the id list in.
 */
#include "GameMain/Scripts/UI/UIOpenParam/UISelectSkillParam.h"

namespace Varnel {

// The two flags stand side by side, so swapping them compiles; "open again" comes before "start
// select".
UISelectSkillParam* UISelectSkillParam::Create(std::vector<int> unitIdList, int selectCardCount,
                                               bool isCanOpenAgain, bool isStartSelect) {
    auto* p = plat::ReferencePool::Acquire<UISelectSkillParam>();
    p->UnitIdList = std::move(unitIdList);
    p->SelectCardCount = selectCardCount;
    p->IsCanOpenAgain = isCanOpenAgain;
    p->isStartSelect = isStartSelect;
    return p;
}

}  // namespace Varnel
