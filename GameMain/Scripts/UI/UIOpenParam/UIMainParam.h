#pragma once

#include "platform/core/ReferencePool.h"

namespace Varnel {

class LevelControl;

// Opens the main screen with the running battle controller, which the record only refers to.
class UIMainParam : public plat::IReference {
public:
    ::Varnel::LevelControl* LevelControl = nullptr;

    static UIMainParam* Create(::Varnel::LevelControl* levelControl);
    void Clear() override {}
};

}  // namespace Varnel
