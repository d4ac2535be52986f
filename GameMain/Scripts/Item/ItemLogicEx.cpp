/*
 * Runs the base hide first, then releases the owned helpers.
 */
#include "GameMain/Scripts/Item/ItemLogicEx.h"

namespace Varnel {

void ItemLogicEx::OnHide(bool isShutdown, void* userData) {
    ItemLogic::OnHide(isShutdown, userData);
    ReleaseOwned();
}

}  // namespace Varnel
