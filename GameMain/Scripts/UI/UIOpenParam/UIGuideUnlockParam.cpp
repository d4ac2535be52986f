/*
 * Pairs an unlock type with the tab to point at; the raw pointer goes into a handle, so the record
 * does not own the tab.
 */
#include "GameMain/Scripts/UI/UIOpenParam/UIGuideUnlockParam.h"

namespace Varnel {

UIGuideUnlockParam* UIGuideUnlockParam::Create(::Varnel::Data::FunctionUnlockType currentFunctionUnlockType,
                                               plat::Transform* mainFormToggle) {
    auto* p = plat::ReferencePool::Acquire<UIGuideUnlockParam>();
    p->CurrentFunctionUnlockType = currentFunctionUnlockType;
    p->MainFormToggle = mainFormToggle;
    return p;
}

}  // namespace Varnel
