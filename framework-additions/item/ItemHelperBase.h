#pragma once

#include "framework-additions/item/IItemHelper.h"
#include "platform/engine/Component.h"

namespace Varnel {

// A component that makes, creates and frees item instances.
class ItemHelperBase : public plat::Component, public IItemHelper {
    PLAT_COMPONENT("ItemHelperBase")
};

// The component that stands for one item group in the scene.
class ItemGroupHelperBase : public plat::Component, public IItemGroupHelper {
    PLAT_COMPONENT("ItemGroupHelperBase")
};

}  // namespace Varnel
