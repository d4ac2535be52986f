/*
 * Offers a revive against a countdown after a battle. OnOpen copies the settlement record and
 * starts the clock, and OnUpdate runs it down. The offer ends either in Revive, through a ticket
 * or a watched video, or in OpenSettlementForm, through a click on the form or the time running
 * out. Both endings test and clear m_isOpen first, so just one of them takes effect per opening.
 * m_adToken ties a video's answer to the opening that asked for it.
 */
#include "GameMain/Scripts/UI/UIReviveForm.h"

#include <cmath>

#include "GameMain/Scripts/Base/GameEntry.h"
#include "GameMain/Scripts/Data/DataBase.h"
#include "GameMain/Scripts/Data/Player/DataPlayer.h"
#include "GameMain/Scripts/Definition/EnumUIForm.h"
#include "GameMain/Scripts/Event/BattleStateChangedEventArgs.h"
#include "GameMain/Scripts/Event/SendTroopEventArgs.h"
#include "GameMain/Scripts/Extension/UIExtension.h"
#include "GameMain/Scripts/UI/FormLookup.h"
#include "GameMain/Scripts/UI/UIBattle/BattleScreenKit.h"
#include "GameMain/Scripts/UI/UIOpenParam/UISettlementParam.h"
#include "GameMain/Scripts/Utility/UIBehavior.h"
#include "platform/core/ReferencePool.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

namespace Varnel {

PLAT_REGISTER_COMPONENT(UIReviveForm);

int UIReviveForm::ShownSeconds(float secondsLeft) {
    return static_cast<int>(std::nearbyint(secondsLeft));
}

void UIReviveForm::OnInit(void* userData) {
    UGuiFormEx::OnInit(userData);
    // The names are lookup keys and must match those bound on the form.
    UIBehavior* b = FormLookup::Behavior(gameObject());
    CountDownText = b->FindTextMeshProUGUI("CountDownText");
    CountDownIcon = b->FindImage("CountDownIcon");
    ReviveBtn = b->FindButton("ReviveBtn");
    TipText = b->FindTextMeshProUGUI("TipText");
    TitleText = b->FindTextMeshProUGUI("TitleText");
    ReviveText = b->FindTextMeshProUGUI("ReviveText");
    ticketInfo = b->FindGameObject("ticketInfo");
}

void UIReviveForm::OnOpen(void* userData) {
    UGuiFormEx::OnOpen(userData);
    // Drops a video request left from an earlier opening, so its answer can't revive the player in
    // this one.
    m_adToken.Invalidate();
    // The cast is unchecked: a caller must pass a UISettlementParam or null.
    if (auto* param = static_cast<UISettlementParam*>(userData)) {
        m_isBattleSuccess = param->IsBattleSuccess;
        m_currentWave = param->CurrentWave;
        m_chapter = param->Chapter;
        m_isLeave = param->IsLeave;
        // The fields are copied out first, since the record must not be read once it is back in
        // the pool.
        plat::ReferencePool::Release(param);
    }
    m_isOpen = true;
    if (plat::Button* btn = ReviveBtn.get())
        btn->onClick.AddListener(this, &UIReviveForm::OnReviveButtonClick);
    m_timeCountDown = CountDownTime;
    BattleScreenKit::SetText(CountDownText.get(), std::to_string(ShownSeconds(m_timeCountDown)));
    if (plat::Image* icon = CountDownIcon.get()) icon->SetFillAmount(1.0f);
    BattleScreenKit::SetWord(TipText.get(), WordIDs::UIReviveForm_Adapt_TipText);
    BattleScreenKit::SetWord(TitleText.get(), WordIDs::UIReviveForm_Adapt_titleText);
    BattleScreenKit::SetWord(ReviveText.get(), WordIDs::UIReviveForm_Adapt_ReviveText);
    BattleScreenKit::RefreshAdTicket(ticketInfo.get());
}

void UIReviveForm::OnClose(bool isShutdown, void* userData) {
    m_isOpen = false;
    m_adToken.Invalidate();
    // Pairs with AddListener in OnOpen, so registrations don't pile up as the form is reopened.
    if (plat::Button* btn = ReviveBtn.get())
        btn->onClick.RemoveListener(this, &UIReviveForm::OnReviveButtonClick);
    UGuiFormEx::OnClose(isShutdown, userData);
}

void UIReviveForm::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    UGuiFormEx::OnUpdate(elapseSeconds, realElapseSeconds);
    // The video the player asked for holds the countdown: the offer can not run out while it plays.
    if (m_isOpen && !m_adToken.Pending()) UpdateTimeCountDown(elapseSeconds);
}

void UIReviveForm::UpdateTimeCountDown(float elapsed) {
    m_timeCountDown -= elapsed;
    BattleScreenKit::SetText(CountDownText.get(), std::to_string(ShownSeconds(m_timeCountDown)));
    // The share of time left: with a quarter of CountDownTime remaining the fill is 0.25.
    if (plat::Image* icon = CountDownIcon.get()) icon->SetFillAmount(m_timeCountDown / CountDownTime);
    Data::UserData* profile = BattleScreenKit::Profile();
    // A missing profile counts as one that has not revived yet.
    if (m_timeCountDown <= 0 && (!profile || !profile->isPlayerRevive)) OpenSettlementForm();
}

void UIReviveForm::OnPointerClick(plat::PointerEventData&) {
    if (m_isOpen) OpenSettlementForm();
}

void UIReviveForm::OpenSettlementForm() {
    if (!m_isOpen) return;
    // Cleared before anything else, so a second click or a further countdown tick can't open the
    // result twice.
    m_isOpen = false;
    // A fresh record: the one this screen was opened with has gone back to its pool. A result that is
    // already showing refuses it, and then it goes back too.
    if (plat::UIModule* ui = GameEntry::UI())
        UIExtension::OpenUIFormOrRelease(
            ui, EnumUIForm::UISettlementForm,
            UISettlementParam::Create(m_isBattleSuccess, m_currentWave, m_chapter, m_isLeave));
    Close();
    // Giving up the offer sets the same flag as taking it.
    if (Data::UserData* profile = BattleScreenKit::Profile()) profile->isPlayerRevive = true;
    // The battle is lost for good: the controller leaves Battling, so a quit stores nothing to continue.
    BattleScreenKit::Fire(
        this, BattleStateChangedEventArgs::Create(BattleState::Battling, BattleState::Settlement));
}

void UIReviveForm::Revive() {
    if (!m_isOpen) return;
    m_isOpen = false;
    Close();
    Data::UserData* profile = BattleScreenKit::Profile();
    // Set before the event is fired, so its handlers already find the revive marked as used.
    if (profile) profile->isPlayerRevive = true;
    // Without a profile the troop falls back to unit 1.
    BattleScreenKit::Fire(this,
                          SendTroopEventArgs::Create(profile ? profile->currentUnitId : 1, true, false));
}

void UIReviveForm::OnReviveButtonClick() {
    // A click while a video is pending is ignored, so one offer can't start two videos.
    if (!m_isOpen || m_adToken.Pending()) return;
    // A ticket is tried first and revives at once, without a video.
    if (BattleScreenKit::SpendSkipAdTicket()) {
        Revive();
        BattleScreenKit::RefreshAdTicket(ticketInfo.get());
        return;
    }
    BattleScreenKit::ShowVideoAd("ReviveAd", m_adToken.Request([this](bool watched) {
        // The offer may have ended while the video ran, for instance by a click on the form; the
        // answer then changes nothing.
        if (!m_isOpen) return;
        if (watched) {
            Revive();
            BattleScreenKit::ReportAd(IAnalyticsClient::AdAction::RewardReceived, "Revive");
        } else {
            // The form stays open here, so the player can still try again or give up.
            BattleScreenKit::ReportAdNotWatched("Revive");
        }
    }));
}

}  // namespace Varnel
