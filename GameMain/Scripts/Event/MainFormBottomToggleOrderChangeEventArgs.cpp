/*
 * Returns a pooled signal that the bottom tabs change their drawing order; it takes no arguments.
 */
#include "GameMain/Scripts/Event/MainFormBottomToggleOrderChangeEventArgs.h"

#include "platform/core/ReferencePool.h"

namespace Varnel {

MainFormBottomToggleOrderChangeEventArgs* MainFormBottomToggleOrderChangeEventArgs::Create() {
    return plat::ReferencePool::Acquire<MainFormBottomToggleOrderChangeEventArgs>();
}

}  // namespace Varnel
