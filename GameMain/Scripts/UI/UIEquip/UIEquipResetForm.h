/*
 * Declares the reset screen, whose refund is fixed on opening and paid unchanged on the reset
 * click.
 */
#pragma once

#include <memory>

#include "GameMain/Scripts/Data/Player/PlayerEnums.h"
#include "GameMain/Scripts/UI/UGuiFormEx.h"
#include "platform/engine/Handle.h"

namespace plat {
class Button;
}

class UIBehavior;

namespace Varnel {

namespace Data {
class Equipment;
}
class UIEquipDetailParam;

// Takes one item back to level 1 and returns the coins and blueprints its level-ups paid.
class UIEquipResetForm : public UGuiFormEx {
    PLAT_COMPONENT("Varnel.UIEquipResetForm")
public:
    void OnInit(void* userData) override;
    void OnOpen(void* userData) override;
    void OnClose(bool isShutdown, void* userData) override;

    void OnCloseBtnClick();
    void OnResetBtnClick();
    // Still gives the refund after it was paid, since the reset does not clear it.
    float CoinNum() const { return coinNum; }
    float BluePrintNum() const { return bluePrintNum; }

private:
    void UpdateReturnEquipInfo();
    void SetResetButton();

    plat::Handle<UIBehavior> uIBehavior;
    // A flag, not the parameter: true when the last opening brought an item.
    bool uiEquipDetailParam = false;
    // Shared with the parameter, not copied, so lowering its level changes the item for its other
    // holders too.
    std::shared_ptr<Data::Equipment> currentEquipment;
    int currentEquipmentLevel = 0;
    float coinNum = 0.0f;
    float bluePrintNum = 0.0f;
    Data::BluePrintType currentEquipBluePrintType = Data::BluePrintType::None;
    plat::Handle<plat::Button> close_btn, reset_btn;
};

}  // namespace Varnel
