/*
 * Runs the base class's hide first, then releases the owned helpers.
 */
#include "GameMain/Scripts/Extension/EntityLogicEx.h"

namespace Varnel {

void EntityLogicEx::OnHide(bool isShutdown, void* userData) {
    EntityLogicWithData::OnHide(isShutdown, userData);
    ReleaseOwned();
}

}  // namespace Varnel
