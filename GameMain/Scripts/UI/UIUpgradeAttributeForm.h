#pragma once

#include <vector>

#include "GameMain/Scripts/UI/UGuiFormEx.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ui/IRecyclableScrollRectDataSource.h"
#include "platform/tween/Tween.h"

namespace plat {
class Button;
class GameEventArgs;
class GameObject;
class RecyclableScrollRect;
class Transform;
}  // namespace plat

class UIBehavior;

namespace Varnel {

namespace Data {
class DataPlayer;
class DataUpgrade;
}  // namespace Data
class UIUpgradeAttrCell;
class UIUpgradeTipItem;

// The chain of attribute upgrades that the Upgrade tab opens: one recycled cell per node, bought one after
// the other, with a tooltip that carries the buy button.
class UIUpgradeAttributeForm : public UGuiFormEx, public plat::IRecyclableScrollRectDataSource {
    PLAT_COMPONENT("Varnel.UIUpgradeAttributeForm")
public:
    void OnInit(void* userData) override;
    void OnOpen(void* userData) override;
    void OnClose(bool isShutdown, void* userData) override;

    int GetItemCount() override { return static_cast<int>(upgradeIds.size()); }
    void SetCell(plat::RectTransform* cell, int index) override;
    void ShowAttrTips(bool show, UIUpgradeAttrCell* cell);
    void OnCostCoinSuccess();
    void OpenUserGuideForm();
    void SetUserGuideTargetUICanvas();
    void OnClickBtnBg();
    // The workshop and the diver track open over the chain.
    void OnWorkshopBtnClick();
    void OnDiverBtnClick();
    void OnBeginDrag();
    void OnMainFormToggleValueChanged(void* sender, plat::GameEventArgs& e);

    const std::vector<int>& UpgradeIds() const { return upgradeIds; }
    plat::RecyclableScrollRect* List() const { return recyclableScrollView.get(); }
    UIUpgradeTipItem* Tip() const { return uiUpgradeTipItem.get(); }
    UIUpgradeAttrCell* SelectCell() const { return selectCell.get(); }
    plat::GameObject* Marker() const { return line.get(); }
    // The index showing that node; -1 when none does.
    int IndexOfId(int id) const;
    // The object the upgrade tutorial points at first.
    plat::Transform* GuideTarget() const;

private:
    plat::Handle<UIBehavior> uiBehavior;
    plat::Handle<plat::RecyclableScrollRect> recyclableScrollView;
    plat::Handle<UIUpgradeAttrCell> selectCell;
    plat::Handle<UIUpgradeTipItem> uiUpgradeTipItem;
    plat::Handle<plat::GameObject> line;
    plat::Handle<plat::Button> btnBg, workshopBtn, diverBtn;
    std::vector<int> upgradeIds;
    Data::DataPlayer* dataPlayer = nullptr;
    Data::DataUpgrade* dataUpgrade = nullptr;
    plat::TweenHandle m_guideCall;
};

}  // namespace Varnel
