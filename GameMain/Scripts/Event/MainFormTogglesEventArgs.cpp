/*
 * Stores which bottom tab was switched on in a pooled record and returns it; userData is ignored.
 */
#include "GameMain/Scripts/Event/MainFormTogglesEventArgs.h"

#include "platform/core/ReferencePool.h"

namespace Varnel {

MainFormTogglesEventArgs* MainFormTogglesEventArgs::Create(::Varnel::MainFormToggleType toggleType,
                                                           void* /*userData*/) {
    auto* e = plat::ReferencePool::Acquire<MainFormTogglesEventArgs>();
    e->ToggleType = toggleType;
    return e;
}

}  // namespace Varnel
