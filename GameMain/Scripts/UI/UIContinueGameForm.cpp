/*
 * Drives the dialog that offers to resume an interrupted battle. OnInit finds the widgets by name;
 * OnOpen hooks the two buttons and writes the texts from the chapter and wave kept in the profile,
 * and OnClose unhooks the buttons again. Continue starts a battle from those same two profile
 * values, while cancel clears the battle flag and the kept hero health. The profile is looked up
 * again at each use instead of being stored in the form, so every handler copes with its absence
 * by itself.
 */
#include "GameMain/Scripts/UI/UIContinueGameForm.h"

#include "GameMain/Scripts/Base/GameEntry.h"
#include "GameMain/Scripts/Data/Player/DataPlayer.h"
#include "GameMain/Scripts/Data/Wave/DataWave.h"
#include "GameMain/Scripts/Definition/EnumUIForm.h"
#include "GameMain/Scripts/Definition/WordIDs.h"
#include "GameMain/Scripts/Extension/DataExtension.h"
#include "GameMain/Scripts/Extension/UIExtension.h"
#include "GameMain/Scripts/UI/BattleEntry.h"
#include "GameMain/Scripts/UI/FormLookup.h"
#include "GameMain/Scripts/UI/ShortScreenFit.h"
#include "GameMain/Scripts/UI/UIText.h"
#include "GameMain/Scripts/Utility/SpriteLoadManage.h"
#include "GameMain/Scripts/Utility/UIBehavior.h"
#include "platform/core/DotNetFormat.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/framework/ui/UIModule.h"

namespace Varnel {

PLAT_REGISTER_COMPONENT(UIContinueGameForm);

namespace {

// Null when the player module is not found or holds no profile, so callers test one pointer for
// both cases.
Data::UserData* Profile() {
    auto* player = FindData<Data::DataPlayer>();
    return player ? player->userData.get() : nullptr;
}

}  // namespace

void UIContinueGameForm::OnInit(void* userData) {
    UGuiFormEx::OnInit(userData);
    UIBehavior* b = FormLookup::Behavior(gameObject());
    ContinueBtn = b->FindButton("ContinueBtn");
    CancelBtn = b->FindButton("CancelBtn");
    Adapt = b->FindTransForm("Adapt");
    ChapterNumText = b->FindTextMeshProUGUI("ChapterNumText");
    ChapterNameText = b->FindTextMeshProUGUI("ChapterNameText");
    ChapterDifficultyText = b->FindTextMeshProUGUI("ChapterDifficultyText");
    ChapterBg = b->FindImage("ChapterBg");
    WaveText = b->FindTextMeshProUGUI("WaveText");
    ProgressText = b->FindTextMeshProUGUI("ProgressText");
    TipText = b->FindTextMeshProUGUI("TipText");
    CancelText = b->FindTextMeshProUGUI("CancelText");
    ContinueText = b->FindTextMeshProUGUI("ContinueText");
    ContinueBtnText = b->FindTextMeshProUGUI("ContinueBtnText");
}

// The listeners are added on opening and removed in OnClose, so the two calls must stay paired: a
// listener left behind would make one tap run its handler twice after the form is opened again.
void UIContinueGameForm::OnOpen(void* userData) {
    UGuiFormEx::OnOpen(userData);
    if (plat::Button* b = ContinueBtn.get())
        b->onClick.AddListener(this, &UIContinueGameForm::OnContinueBtnClick);
    if (plat::Button* b = CancelBtn.get())
        b->onClick.AddListener(this, &UIContinueGameForm::OnCancelBtnClick);
    ShortScreenFit::Fit(Adapt.get(), true);
    Data::UserData* profile = Profile();
    auto* waves = FindData<Data::DataWave>();
    // Without a profile the form falls back to chapter 1, wave 1, the same defaults
    // OnContinueBtnClick passes on, so what is shown matches what would start.
    const int chapter = profile ? profile->currentChapter : 1;
    const int wave = profile ? profile->quitBattleWave : 1;
    // The word takes the wave first and the chapter's wave count second: wave 7 of a 20-wave
    // chapter passes 7 and 20. Without the wave table the count is 0.
    UIText::Set(WaveText.get(), plat::NetFormat(UIText::Word(WordIDs::UIContinueGameForm_Adapt_WaveText),
                                                wave, waves ? waves->GetEachChapterWaveCount(chapter) : 0));
    UIText::Set(
        ChapterNumText.get(),
        plat::NetFormat(UIText::Word(WordIDs::UIContinueGameForm_episode_info_ChapterNumText), chapter));
    // A chapter without a row leaves difficulty, name and picture as they were and logs an error;
    // the remaining texts are still set.
    if (auto data = waves ? waves->GetChapterData(chapter) : nullptr) {
        UIText::Set(ChapterDifficultyText.get(), data->Difficulty());
        UIText::Set(ChapterNameText.get(), data->Name());
        FormLookup::ShowSprite(ChapterBg.get(),
                               SpriteLoadManage::Sprite("MainForm", "ui_chapter_" + data->MapId()));
    } else {
        plat::Log::Error("UIContinueGameForm: chapter {} has no row.", chapter);
    }
    UIText::SetWord(ProgressText.get(), WordIDs::UIContinueGameForm_Adapt_ProgressText);
    UIText::SetWord(TipText.get(), WordIDs::UIContinueGameForm_Adapt_TipText);
    UIText::SetWord(CancelText.get(), WordIDs::UIContinueGameForm_CancelBtn_CancelText);
    UIText::SetWord(ContinueText.get(), WordIDs::UIContinueGameForm_Adapt_ContinueText);
    UIText::SetWord(ContinueBtnText.get(), WordIDs::UIContinueGameForm_ContinueBtn_ContinueText);
}

void UIContinueGameForm::OnClose(bool isShutdown, void* userData) {
    if (plat::Button* b = ContinueBtn.get())
        b->onClick.RemoveListener(this, &UIContinueGameForm::OnContinueBtnClick);
    if (plat::Button* b = CancelBtn.get())
        b->onClick.RemoveListener(this, &UIContinueGameForm::OnCancelBtnClick);
    UGuiFormEx::OnClose(isShutdown, userData);
}

// The battle prepare form is closed first if it is open, then this form, and only then does the
// battle start. Chapter and wave are read from the profile at this moment, not remembered from
// OnOpen.
void UIContinueGameForm::OnContinueBtnClick() {
    if (plat::UIModule* ui = GameEntry::UI())
        if (UGuiForm* tab = UIExtension::GetUIForm(*ui, EnumUIForm::UIBattlePrepareForm))
            UIExtension::CloseUIForm(tab);
    Close();
    Data::UserData* profile = Profile();
    // The resumed battle carries the interrupted one's balls, cards and health: nothing is reset.
    BattleEntry::Start(profile ? profile->currentChapter : 1, profile ? profile->quitBattleWave : 1, false);
}

// Giving up clears the battle flag and the saved hero health but leaves currentChapter and
// quitBattleWave untouched. Without a profile the form merely closes.
void UIContinueGameForm::OnCancelBtnClick() {
    if (Data::UserData* profile = Profile()) {
        profile->isInBattle = false;
        profile->heroContinueGameHealth.Clear();
    }
    Close();
}

}  // namespace Varnel
