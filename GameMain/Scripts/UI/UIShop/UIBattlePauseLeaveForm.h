#pragma once

#include "GameMain/Scripts/UI/UGuiFormEx.h"
#include "platform/engine/Handle.h"

namespace plat {
class Button;
class Text;
}  // namespace plat

namespace Varnel {

class LevelManager;

// Asks whether to leave the running battle; yes keeps what a later resumption needs and shows the result.
class UIBattlePauseLeaveForm : public UGuiFormEx {
    PLAT_COMPONENT("Varnel.UIBattlePauseLeaveForm")
public:
    int currentWave = 1;
    int currentChapter = 1;

    void OnInit(void* userData) override;
    void OnOpen(void* userData) override;
    void OnClose(bool isShutdown, void* userData) override;

    void OnYesBtnClick();
    void OnNoBtnClick();
    void OnCloseBtnClick();

private:
    void SetData();

    plat::Handle<LevelManager> levelManager;
    plat::Handle<plat::Button> close_btn, YesBtn, NoBtn;
    plat::Handle<plat::Text> end_text, TipText, YesText, NoText;
};

}  // namespace Varnel
