/*
 * Fills the new-function notice record; Clear is empty, so both fields are set on every Create.
 */
#include "GameMain/Scripts/UI/UIOpenParam/UIUnlockNewFunctionParam.h"

namespace Varnel {

UIUnlockNewFunctionParam* UIUnlockNewFunctionParam::Create(
    ::Varnel::Data::FunctionUnlockType functionUnlockType, plat::Transform* mainFormToggle) {
    auto* p = plat::ReferencePool::Acquire<UIUnlockNewFunctionParam>();
    p->FunctionUnlockType = functionUnlockType;
    p->MainFormToggle = mainFormToggle;
    return p;
}

}  // namespace Varnel
