/*
 * Carries the unit ids, the card count and two flags to the card pick.
 */
#pragma once

#include <vector>

#include "platform/core/ReferencePool.h"

namespace Varnel {

// Opens the card pick.
class UISelectSkillParam : public plat::IReference {
public:
    std::vector<int> UnitIdList;
    bool IsCanOpenAgain = false;
    bool isStartSelect = false;
    int SelectCardCount = 0;

    // The parameter order differs from the field order: the count comes before the flags.
    static UISelectSkillParam* Create(std::vector<int> unitIdList, int selectCardCount, bool isCanOpenAgain,
                                      bool isStartSelect);
    void Clear() override {}
};

}  // namespace Varnel
