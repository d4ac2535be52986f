#pragma once

#include "platform/engine/Component.h"

namespace plat {

// The object a UI group lives on; told the group's depth whenever it changes.
class UIGroupHelperBase : public Component {
    PLAT_COMPONENT("UIGroupHelperBase")
public:
    virtual void SetDepth(int depth) = 0;
};

}  // namespace plat
