#pragma once

#include "GameMain/Scripts/Definition/FunctionUnlockType.h"
#include "platform/core/ReferencePool.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Transform.h"

namespace Varnel {

// Opens the unlock guide pointing at a main-screen tab (held weakly).
class UIGuideUnlockParam : public plat::IReference {
public:
    ::Varnel::Data::FunctionUnlockType CurrentFunctionUnlockType{};
    plat::Handle<plat::Transform> MainFormToggle;

    static UIGuideUnlockParam* Create(::Varnel::Data::FunctionUnlockType currentFunctionUnlockType,
                                      plat::Transform* mainFormToggle);
    void Clear() override {}
};

}  // namespace Varnel
