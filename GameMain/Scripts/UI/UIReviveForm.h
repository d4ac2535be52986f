#pragma once

#include "GameMain/Scripts/UI/UGuiFormEx.h"
#include "GameMain/Scripts/UI/UIBattle/AdRequestToken.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ui/PointerHandlers.h"

namespace plat {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace plat

namespace Varnel {

// Five seconds to revive the fallen hero for a skip-ad ticket or a rewarded ad; a tap outside the button
// or the end of the time opens the result screen. Every way out uses up the battle's one revive.
class UIReviveForm : public UGuiFormEx, public plat::IPointerClickHandler {
    PLAT_COMPONENT("Varnel.UIReviveForm")

public:
    static constexpr float CountDownTime = 5.0f;

    void OnInit(void* userData) override;
    void OnOpen(void* userData) override;
    void OnClose(bool isShutdown, void* userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void OnPointerClick(plat::PointerEventData& e) override;

    void OnReviveButtonClick();
    // Declines: the result screen opens with the battle's result.
    void OpenSettlementForm();
    float timeCountDown() const { return m_timeCountDown; }
    // What the countdown shows for `secondsLeft`: rounded, halves to even.
    static int ShownSeconds(float secondsLeft);

private:
    void UpdateTimeCountDown(float elapsed);
    void Revive();

    plat::Handle<plat::Text> CountDownText, TipText, TitleText, ReviveText;
    plat::Handle<plat::Image> CountDownIcon;
    plat::Handle<plat::Button> ReviveBtn;
    plat::Handle<plat::GameObject> ticketInfo;

    // A copy of the open parameter: the pooled record itself goes back to its pool at open.
    bool m_isBattleSuccess = false;
    int m_currentWave = 0;
    int m_chapter = 0;
    bool m_isLeave = false;
    float m_timeCountDown = CountDownTime;
    bool m_isOpen = false;
    AdRequestToken m_adToken;
};

}  // namespace Varnel
