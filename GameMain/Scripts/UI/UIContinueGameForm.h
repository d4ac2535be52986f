#pragma once

#include "GameMain/Scripts/UI/UGuiFormEx.h"
#include "platform/engine/Handle.h"

namespace plat {
class Button;
class Image;
class Text;
class Transform;
}  // namespace plat

namespace Varnel {

// Offers to resume the battle left unfinished at its wave, or to give it up.
class UIContinueGameForm : public UGuiFormEx {
    PLAT_COMPONENT("Varnel.UIContinueGameForm")
public:
    void OnInit(void* userData) override;
    void OnOpen(void* userData) override;
    void OnClose(bool isShutdown, void* userData) override;

    void OnContinueBtnClick();
    void OnCancelBtnClick();

private:
    plat::Handle<plat::Button> ContinueBtn, CancelBtn;
    plat::Handle<plat::Transform> Adapt;
    plat::Handle<plat::Text> ChapterNumText, ChapterNameText, ChapterDifficultyText, WaveText, ProgressText,
        TipText, CancelText, ContinueText, ContinueBtnText;
    plat::Handle<plat::Image> ChapterBg;
};

}  // namespace Varnel
