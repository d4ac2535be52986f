#pragma once

#include "GameMain/Scripts/UI/UGuiFormEx.h"
#include "GameMain/Scripts/UI/UIGuide/GuideTargetLift.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Transform.h"

namespace Varnel {

namespace Data {
class DataPlayer;
}

// The arrow on the upgrade chain: it points left of the node to buy, then of the buy button, until the
// first purchase; it puts the targets it lifted back when it closes.
class UIGuideUnlockUpgradeForm : public UGuiFormEx {
    PLAT_COMPONENT("Varnel.UIGuideUnlockUpgradeForm")
public:
    void OnInit(void* userData) override;
    void OnOpen(void* userData) override;
    void OnClose(bool isShutdown, void* userData) override;

    void SetTargetUIPos(plat::Transform* target, bool isModifyPos);
    void SetTargetUI(plat::Transform* target);
    void PlayAnim();
    void PlayAnim2();
    void MoveBottomArrow() {}
    void OnChangeArrowPos(void* sender, plat::GameEventArgs& e);
    void RemoveTargetComponent(plat::Transform* target);

    plat::Transform* Arrow() const { return arrow.get(); }
    const GuideTargetLift& Lifted() const { return m_lift; }

private:
    plat::Handle<plat::Transform> arrow;
    plat::Handle<plat::Transform> secondCell;
    Data::DataPlayer* dataPlayer = nullptr;
    GuideTargetLift m_lift;
};

}  // namespace Varnel
