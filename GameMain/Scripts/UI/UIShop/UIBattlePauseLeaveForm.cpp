/*
 * Runs the dialog that asks whether to leave a battle. OnInit looks up the widgets and the level
 * manager, OnOpen takes over wave and chapter and hooks up the buttons, and OnClose unhooks them.
 * No and the close button merely close the dialog. Yes records the battle in the profile, replaces
 * the open battle forms with the settlement form, fires the events that clear the battle, and
 * closes last.
 */
#include "GameMain/Scripts/UI/UIShop/UIBattlePauseLeaveForm.h"

#include "GameMain/Scripts/Base/GameEntry.h"
#include "GameMain/Scripts/Data/Player/DataPlayer.h"
#include "GameMain/Scripts/Definition/EnumSound.h"
#include "GameMain/Scripts/Definition/EnumUIForm.h"
#include "GameMain/Scripts/Definition/WordIDs.h"
#include "GameMain/Scripts/Event/BallLevelBeginEventArgs.h"
#include "GameMain/Scripts/Event/ClearBattleResourcesEventArgs.h"
#include "GameMain/Scripts/Event/PlayerLeaveGameEventArgs.h"
#include "GameMain/Scripts/Extension/DataExtension.h"
#include "GameMain/Scripts/Extension/UIExtension.h"
#include "GameMain/Scripts/Level/LevelManager.h"
#include "GameMain/Scripts/UI/FormLookup.h"
#include "GameMain/Scripts/UI/UIOpenParam/UIBattlePauseLeaveParam.h"
#include "GameMain/Scripts/UI/UIOpenParam/UISettlementParam.h"
#include "GameMain/Scripts/UI/UIText.h"
#include "GameMain/Scripts/Utility/UIBehavior.h"
#include "platform/core/Log.h"
#include "platform/core/MainLoop.h"
#include "platform/core/ReferencePool.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "platform/framework/event/EventPool.h"
#include "platform/framework/ui/UIModule.h"

namespace Varnel {

PLAT_REGISTER_COMPONENT(UIBattlePauseLeaveForm);

void UIBattlePauseLeaveForm::OnInit(void* userData) {
    UGuiFormEx::OnInit(userData);
    // The level manager is found by its object's name; when there is none, SetData stores 0 as the
    // battle position.
    if (plat::GameObject* go = plat::GameObject::Find("LevelManager"))
        levelManager = go->GetComponent<LevelManager>();
    UIBehavior* b = FormLookup::Behavior(gameObject());
    close_btn = b->FindButton("close_btn");
    YesBtn = b->FindButton("YesBtn");
    NoBtn = b->FindButton("NoBtn");
    end_text = b->FindTextMeshProUGUI("end_text");
    TipText = b->FindTextMeshProUGUI("TipText");
    YesText = b->FindTextMeshProUGUI("YesText");
    NoText = b->FindTextMeshProUGUI("NoText");
}

void UIBattlePauseLeaveForm::OnOpen(void* userData) {
    UGuiFormEx::OnOpen(userData);
    // Wave and chapter are copied out before the parameter goes back to the pool, after which it
    // must not be read again. Opening without a parameter keeps the values of the previous
    // opening, or 1 and 1 at first.
    if (auto* param = static_cast<UIBattlePauseLeaveParam*>(userData)) {
        currentWave = param->CurrentWave;
        currentChapter = param->CurrentChapter;
        plat::ReferencePool::Release(param);
    }
    if (plat::Button* b = YesBtn.get()) b->onClick.AddListener(this, &UIBattlePauseLeaveForm::OnYesBtnClick);
    if (plat::Button* b = NoBtn.get()) b->onClick.AddListener(this, &UIBattlePauseLeaveForm::OnNoBtnClick);
    if (plat::Button* b = close_btn.get())
        b->onClick.AddListener(this, &UIBattlePauseLeaveForm::OnCloseBtnClick);
    UIText::SetWord(end_text.get(), WordIDs::UIBattlePauseLeaveForm_TopBg_end_text);
    UIText::SetWord(TipText.get(), WordIDs::UIBattlePauseLeaveForm_popup_bg_TipText);
    UIText::SetWord(YesText.get(), WordIDs::UIBattlePauseLeaveForm_YesBtn_YesText);
    UIText::SetWord(NoText.get(), WordIDs::UIBattlePauseLeaveForm_NoBtn_NoText);
}

void UIBattlePauseLeaveForm::OnClose(bool isShutdown, void* userData) {
    // Each listener is removed with the same object and method it was added with in OnOpen; if one
    // stayed, the next opening would add a second and a tap would run its handler twice.
    if (plat::Button* b = YesBtn.get())
        b->onClick.RemoveListener(this, &UIBattlePauseLeaveForm::OnYesBtnClick);
    if (plat::Button* b = NoBtn.get()) b->onClick.RemoveListener(this, &UIBattlePauseLeaveForm::OnNoBtnClick);
    if (plat::Button* b = close_btn.get())
        b->onClick.RemoveListener(this, &UIBattlePauseLeaveForm::OnCloseBtnClick);
    UGuiFormEx::OnClose(isShutdown, userData);
}

void UIBattlePauseLeaveForm::SetData() {
    auto* player = FindData<Data::DataPlayer>();
    if (player && player->userData) {
        Data::UserData& profile = *player->userData;
        // The flag is set to true although the player is leaving: together with the position and
        // the wave it describes the battle for a later resumption.
        profile.isInBattle = true;
        profile.lastBattlePosX = levelManager.get() ? levelManager->GetCurrentLevelManagerPosition().x : 0.0f;
        profile.quitBattleWave = currentWave;
    }
    // Fired after the profile fields are written, so that a handler reading them finds the new
    // values; it is fired without a profile too.
    if (plat::EventPool* events = GameEntry::Event()) events->Fire(this, PlayerLeaveGameEventArgs::Create());
}

void UIBattlePauseLeaveForm::OnYesBtnClick() {
    // Puts time back to normal speed first, so that a scale lowered for a pause does not carry
    // over to the settlement form and whatever runs after it.
    if (plat::MainLoop* loop = plat::MainLoop::Current()) loop->SetTimeScale(1);
    SetData();
    PlayUISound(static_cast<int>(EnumSound::Sound_UI_Tap));
    plat::UIModule* ui = GameEntry::UI();
    if (ui) {
        // Either form may or may not be open at this point; the lookup's null skips the one that
        // is not.
        for (EnumUIForm form : {EnumUIForm::UIBattlePauseForm, EnumUIForm::UISelectSkillForm})
            if (UGuiForm* open = UIExtension::GetUIForm(*ui, form)) UIExtension::CloseUIForm(open);
        // The result gets the wave and chapter this dialog was opened with. A failure to open it
        // is logged and does not stop the leave: the events below still fire and the dialog still
        // closes.
        if (!UIExtension::OpenUIFormOrRelease(
                ui, EnumUIForm::UISettlementForm,
                UISettlementParam::Create(false, currentWave, currentChapter, true)))
            plat::Log::Error("The battle result could not be opened after a leave.");
    }
    if (plat::EventPool* events = GameEntry::Event()) {
        events->Fire(this, ClearBattleResourcesEventArgs::Create());
        events->Fire(this, BallLevelBeginEventArgs::Create(false));
    }
    Close();
}

// Staying in the battle touches neither the profile nor the time scale and fires no event from
// here.
void UIBattlePauseLeaveForm::OnNoBtnClick() {
    PlayUISound(static_cast<int>(EnumSound::Sound_UI_Tap));
    Close();
}

void UIBattlePauseLeaveForm::OnCloseBtnClick() {
    PlayUISound(static_cast<int>(EnumSound::Sound_UI_Tap));
    Close();
}

}  // namespace Varnel
