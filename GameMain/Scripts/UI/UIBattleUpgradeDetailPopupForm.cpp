/*
 * Fills a popup with the title, description, level and maximum level of one workshop entry, found
 * by the id its opener points to. OnInit looks up the widgets and the two data sources, which
 * OnOpen then relies on. OnOpen connects the close button and OnClose disconnects it, so the two
 * have to stay paired.
 */
#include "GameMain/Scripts/UI/UIBattleUpgradeDetailPopupForm.h"

#include "GameMain/Scripts/Base/GameEntry.h"
#include "GameMain/Scripts/Data/Player/DataPlayer.h"
#include "GameMain/Scripts/Data/Workshop/DataWorkshop.h"
#include "GameMain/Scripts/UI/UIUpgrade/UpgradeScreenKit.h"
#include "GameMain/Scripts/Utility/UIBehavior.h"
#include "framework-additions/data/DataComponent.h"
#include "platform/core/Log.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"

namespace Varnel {

PLAT_REGISTER_COMPONENT(UIBattleUpgradeDetailPopupForm);

using Kit = UpgradeScreenKit;

void UIBattleUpgradeDetailPopupForm::OnInit(void* userData) {
    UGuiFormEx::OnInit(userData);
    uiBehavior = UpgradeScreenKit::Finder(gameObject());
    UIBehavior* b = uiBehavior.get();
    titleText = b->FindTextMeshProUGUI("titleText");
    attributeDesc = b->FindTextMeshProUGUI("attributeDesc");
    currentLevelNum = b->FindTextMeshProUGUI("currentLevelNum");
    maxLevelNum = b->FindTextMeshProUGUI("maxLevelNum");
    closeBtn = b->FindButton("closeBtn");
    // Without a data component both pointers stay null, which OnOpen tests before using them.
    if (::DataComponent* data = GameEntry::Data()) {
        dataPlayer = data->GetData<Data::DataPlayer>();
        dataWorkshop = data->GetData<Data::DataWorkshop>();
    }
}

void UIBattleUpgradeDetailPopupForm::OnOpen(void* userData) {
    UGuiFormEx::OnOpen(userData);
    const int* id = static_cast<const int*>(userData);
    auto workshop = id && dataWorkshop ? dataWorkshop->GetWorkshopData(*id) : nullptr;
    // One test covers a null id, a missing workshop source and an id whose lookup gives nothing,
    // since each leaves workshop null.
    if (!workshop || !dataPlayer) {
        plat::Log::Error("UIBattleUpgradeDetailPopupForm opened param is null");
        return;
    }
    Kit::SetText(titleText.get(), workshop->Title());
    Kit::SetText(attributeDesc.get(), workshop->Description());
    // A missing entry means no level is stored yet, and it is shown as 0.
    const int* level = dataPlayer->userData->workshopAttributeLevel.Find(workshop->Id());
    if (plat::Text* t = currentLevelNum.get()) t->SetText(std::to_string(level ? *level : 0));
    if (plat::Text* t = maxLevelNum.get()) t->SetText(std::to_string(workshop->ValueMaxLevel()));
    if (plat::Button* b = closeBtn.get())
        b->onClick.AddListener(this, &UIBattleUpgradeDetailPopupForm::OnCloseBtnClick);
    // These two labels have no handles; each is looked up by name and its present text is passed
    // through Kit::SetText again.
    for (const char* name : {"currentLevelText", "maxLevelText"}) {
        if (plat::Text* t = uiBehavior->FindTextMeshProUGUI(name)) Kit::SetText(t, t->text());
    }
}

void UIBattleUpgradeDetailPopupForm::OnClose(bool isShutdown, void* userData) {
    // At shutdown the sound tables are gone already.
    if (!isShutdown) Kit::PlaySound(EnumSound::Sound_UI_Tap);
    // OnOpen adds the listener on each opening, so one left behind would make a later click run
    // OnCloseBtnClick twice.
    if (plat::Button* b = closeBtn.get()) b->onClick.RemoveAllListeners();
    UGuiFormEx::OnClose(isShutdown, userData);
}

void UIBattleUpgradeDetailPopupForm::OnCloseBtnClick() {
    Close();
}

}  // namespace Varnel
