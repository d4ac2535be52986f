#include "GameMain/Scripts/UI/UGuiFormEx.h"

#include "platform/core/Log.h"

namespace Varnel {

void UGuiFormEx::OnClose(bool isShutdown, void* userData) {
    UGuiForm::OnClose(isShutdown, userData);
    m_helpers.ReleaseAll();
}

void UGuiFormEx::HideEntity(int serialId) {
    if (!m_helpers.HideEntity(serialId)) plat::Console::Log("entityLoader is null!");
}

}  // namespace Varnel
