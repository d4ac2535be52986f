#pragma once

#include "GameMain/Scripts/UI/UGuiFormEx.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ui/PointerHandlers.h"

namespace plat {
class Image;
class Text;
}  // namespace plat

namespace Varnel {

// A player level-up: the old and the new level, and the experience bar filled one second (real time)
// after opening. A tap closes it.
class UILevelUpForm : public UGuiFormEx, public plat::IPointerClickHandler {
    PLAT_COMPONENT("Varnel.UILevelUpForm")
public:
    static constexpr float FillDelay = 1.0f;

    void OnInit(void* userData) override;
    void OnOpen(void* userData) override;
    void OnClose(bool isShutdown, void* userData) override;
    void OnPointerClick(plat::PointerEventData& e) override;

    int currentPlayerExp = 0;
    int currentLevelExp = 0;

private:
    plat::Handle<plat::Text> CurrentLevel, NextLevel;
    plat::Handle<plat::Image> Fill;
};

}  // namespace Varnel
