/*
 * Carries the unlocked function's type and its tab to the notice.
 */
#pragma once

#include "GameMain/Scripts/Definition/FunctionUnlockType.h"
#include "platform/core/ReferencePool.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Transform.h"

namespace Varnel {

// Opens the new-function notice for a tab (held weakly).
class UIUnlockNewFunctionParam : public plat::IReference {
public:
    ::Varnel::Data::FunctionUnlockType FunctionUnlockType{};
    // A handle rather than a raw pointer, so the record does not own the tab.
    plat::Handle<plat::Transform> MainFormToggle;

    // Takes a raw pointer and wraps it in the handle on assignment.
    static UIUnlockNewFunctionParam* Create(::Varnel::Data::FunctionUnlockType functionUnlockType,
                                            plat::Transform* mainFormToggle);
    void Clear() override {}
};

}  // namespace Varnel
