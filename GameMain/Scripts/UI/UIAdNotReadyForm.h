#pragma once

#include <string>

#include "GameMain/Scripts/UI/UGuiFormEx.h"
#include "platform/engine/Handle.h"
#include "platform/tween/Tween.h"

namespace plat {
class Text;
class Transform;
}  // namespace plat

namespace Varnel {

// A short toast: no ad could be shown (plain mode), or something opens at a level (lock mode). The panel
// drops into place, stays a second and the notice closes itself; it takes no input. Both the drop and the
// stay run on real time, so a paused game (time scale 0) still closes it and later notices can open.
class UIAdNotReadyForm : public UGuiFormEx {
    PLAT_COMPONENT("Varnel.UIAdNotReadyForm")

public:
    static constexpr const char* AdNotReadyMessage = "AD IS NOT READY";
    static constexpr const char* HeroesSkillsLockedMessage = "Available to purchase after reaching level {0}";
    static constexpr float DropSeconds = 1.0f;
    static constexpr float StaySeconds = 1.0f;

    void OnInit(void* userData) override;
    // userData: null for plain mode, else a UIAdNotReadyParam (released here).
    void OnOpen(void* userData) override;
    void OnClose(bool isShutdown, void* userData) override;

    // The text of the current opening and its mode.
    std::string displayMessage;
    bool isHeroesSkillsLocked = false;
    int skillUnlockLevel = 0;

private:
    void OnDropComplete();

    plat::Handle<plat::Transform> adNotReady;
    plat::Handle<plat::Transform> endPos;
    plat::Handle<plat::Text> notReadyText;
    plat::TweenHandle m_drop;
    plat::TweenHandle m_stay;
};

}  // namespace Varnel
