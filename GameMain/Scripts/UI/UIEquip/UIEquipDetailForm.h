#pragma once

#include <map>
#include <memory>
#include <string>

#include "GameMain/Scripts/Data/Player/PlayerEnums.h"
#include "GameMain/Scripts/UI/UGuiFormEx.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ui/PointerHandlers.h"
#include "platform/tween/Tween.h"

namespace plat {
class Button;
class GameEventArgs;
class Text;
class Transform;
}  // namespace plat

class UIBehavior;

namespace Varnel {

namespace Data {
class Equipment;
}

// One owned item: name, quality, level, base attribute with the next level's gain, quality steps, set,
// the next level's costs; equip or unequip, one level up, all affordable levels up, or on to the reset.
class UIEquipDetailForm : public UGuiFormEx, public plat::IPointerClickHandler {
    PLAT_COMPONENT("Varnel.UIEquipDetailForm")
public:
    static constexpr const char* SuitAttrText = "PART OF THE {0} SET ({1}/{2})";
    static constexpr const char* EquipText = "Equip";
    static constexpr const char* UnEquipText = "UnEquip";

    void OnInit(void* userData) override;
    void OnOpen(void* userData) override;
    void OnClose(bool isShutdown, void* userData) override;
    void OnPointerClick(plat::PointerEventData& e) override;

    // How many levels the coins and blueprints held pay for now, from the item's level up to its cap.
    static int CountAffordableLevels(const Data::Equipment& item);
    // The two cost texts: held/needed, the held part in red tags when short.
    static std::string CostText(const std::string& held, const std::string& needed, bool shortOf);

    int CanUpgradeNum() const { return canUpgradeNum; }
    const std::shared_ptr<Data::Equipment>& CurrentEquip() const { return currentEquip; }
    void OnLevelUpBtnClick();
    void OnMaxLevelBtnClick();
    void OnEquipBtnClick();
    void OnResetBtnClick();
    void OnCloseBtnClick();

private:
    void RefreshUI();
    void SetMaxLabel();
    void SetLevelUpButton();
    void SetEquipButton();
    void OnMainFormToggle(void* sender, plat::GameEventArgs& e);
    void FireFresh(bool isUpgrade);

    plat::Handle<UIBehavior> uIBehavior;
    std::shared_ptr<Data::Equipment> currentEquip;
    int equipId = 0;
    int suitId = 0;
    Data::BaseAttrType baseAttrType = Data::BaseAttrType::ATK;
    float baseAttrValue = 0.0f;
    Data::BluePrintType currentBluePrintType = Data::BluePrintType::None;
    int canUpgradeNum = 0;
    std::map<Data::BaseAttrType, std::string> baseAttrIconDic;
    plat::Handle<plat::Button> CloseBtn, EquipBtn, LevelUpBtn, MaxLevelBtn, ResetBtn;
    plat::TweenHandle m_guideCall;
};

}  // namespace Varnel
