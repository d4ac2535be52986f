#pragma once

#include "GameMain/Scripts/Extension/OwnedHelpersMixin.h"
#include "GameMain/Scripts/UI/UGuiForm.h"

namespace Varnel {

// The base of every form: handlers it subscribed, and the entities and items it showed, go away when
// it closes. Forms subscribe and show only through these operations.
class UGuiFormEx : public OwnedHelpersMixin<UGuiForm> {
public:
    void OnClose(bool isShutdown, void* userData) override;
    // Without a loader writes the console line "entityLoader is null!".
    void HideEntity(int serialId);
    using OwnedHelpersMixin::HideEntity;
};

}  // namespace Varnel
