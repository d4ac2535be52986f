/*
 * Runs the base close first and then releases what the form owned; hiding an entity goes through
 * the same helpers.
 */
#include "GameMain/Scripts/UI/UGuiFormEx.h"

#include "platform/core/Log.h"

namespace Varnel {

void UGuiFormEx::OnClose(bool isShutdown, void* userData) {
    UGuiForm::OnClose(isShutdown, userData);
    ReleaseOwned();
}

void UGuiFormEx::HideEntity(int serialId) {
    if (!ownedHelpers().HideEntity(serialId)) plat::Console::Log("entityLoader is null!");
}

}  // namespace Varnel
