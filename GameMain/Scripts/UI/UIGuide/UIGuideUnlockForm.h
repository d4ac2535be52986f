#pragma once

#include "GameMain/Scripts/Definition/FunctionUnlockType.h"
#include "GameMain/Scripts/UI/UGuiFormEx.h"
#include "GameMain/Scripts/UI/UIGuide/GuideTargetLift.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Transform.h"

namespace Varnel {

namespace Data {
class DataPlayer;
}

// The bouncing arrow that leads from a newly unlocked tab to the control to use inside it. It lifts its
// target above the other screens and puts it back when it closes.
class UIGuideUnlockForm : public UGuiFormEx {
    PLAT_COMPONENT("Varnel.UIGuideUnlockForm")
public:
    void OnInit(void* userData) override;
    void OnOpen(void* userData) override;
    void OnClose(bool isShutdown, void* userData) override;

    void SetTargetUI(plat::Transform* target);
    void MoveBottomArrow();
    void PlayAnim();
    void OnChangeArrowPos(void* sender, plat::GameEventArgs& e);
    void OnClosePage(void* sender, plat::GameEventArgs& e);
    void OnMainFormToggles(void* sender, plat::GameEventArgs& e);
    void RemoveTargetComponent(plat::Transform* target);

    Data::FunctionUnlockType CurrentFunction() const { return currentFunctionUnlockType; }
    plat::Transform* Arrow() const { return bottomArrow.get(); }
    const GuideTargetLift& Lifted() const { return m_lift; }

private:
    plat::Handle<plat::Transform> bottomArrow, upgradePos, heroesPos, gearPos, shopPos;
    plat::Handle<plat::Transform> mainFormToggleInfo;
    Data::FunctionUnlockType currentFunctionUnlockType = Data::FunctionUnlockType::Upgrade;
    Data::DataPlayer* dataPlayer = nullptr;
    GuideTargetLift m_lift;
};

}  // namespace Varnel
