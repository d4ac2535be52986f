#pragma once

#include "GameMain/Scripts/UI/UGuiFormEx.h"
#include "platform/engine/Handle.h"

namespace plat {
class Button;
class Text;
}  // namespace plat

class UIBehavior;

namespace Varnel {

namespace Data {
class DataPlayer;
class DataWorkshop;
}  // namespace Data

// What one workshop attribute does, with its level and maximum; opened with the workshop id as user data
// (a pointer to an int).
class UIBattleUpgradeDetailPopupForm : public UGuiFormEx {
    PLAT_COMPONENT("Varnel.UIBattleUpgradeDetailPopupForm")
public:
    void OnInit(void* userData) override;
    void OnOpen(void* userData) override;
    void OnClose(bool isShutdown, void* userData) override;
    void OnCloseBtnClick();

private:
    plat::Handle<UIBehavior> uiBehavior;
    plat::Handle<plat::Text> titleText, attributeDesc, currentLevelNum, maxLevelNum;
    plat::Handle<plat::Button> closeBtn;
    Data::DataPlayer* dataPlayer = nullptr;
    Data::DataWorkshop* dataWorkshop = nullptr;
};

}  // namespace Varnel
