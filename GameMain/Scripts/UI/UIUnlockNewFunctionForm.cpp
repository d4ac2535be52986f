/*
 * Announces a newly unlocked function and leads on to its guide. Opening takes the function and
 * its main-form toggle from the parameter, then picks the icon and name for it and fills the
 * texts. A tap closes the announcement and, if the player has not yet done the guide step mapped
 * to that function, opens the guide form with the same function and toggle.
 */
#include "GameMain/Scripts/UI/UIUnlockNewFunctionForm.h"

#include "GameMain/Scripts/Base/GameEntry.h"
#include "GameMain/Scripts/Data/Player/DataPlayer.h"
#include "GameMain/Scripts/Extension/DataExtension.h"
#include "GameMain/Scripts/Extension/UIExtension.h"
#include "GameMain/Scripts/UI/FormLookup.h"
#include "GameMain/Scripts/UI/UIOpenParam/UIGuideUnlockParam.h"
#include "GameMain/Scripts/UI/UIOpenParam/UIUnlockNewFunctionParam.h"
#include "GameMain/Scripts/UI/UIText.h"
#include "GameMain/Scripts/Utility/SpriteLoadManage.h"
#include "GameMain/Scripts/Utility/UIBehavior.h"
#include "platform/core/DotNetFormat.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/framework/ui/UIModule.h"

namespace Varnel {

PLAT_REGISTER_COMPONENT(UIUnlockNewFunctionForm);

using Data::FunctionUnlockType;

// Returns an empty string, not null, for a function without an icon, because OnOpen reads the
// first character to tell the two cases apart.
const char* UIUnlockNewFunctionForm::IconOf(FunctionUnlockType type) {
    switch (type) {
        case FunctionUnlockType::Upgrade:
            return "icon_upgrades";
        case FunctionUnlockType::Shop:
            return "icon_shop";
        case FunctionUnlockType::Gear:
            return "icon_gear";
        case FunctionUnlockType::Hero:
            return "icon_heroes";
        default:
            return "";
    }
}

// The result is a word id as an int, with 0 meaning that the function has no name here; OnOpen
// then uses an empty name.
int UIUnlockNewFunctionForm::NameWordOf(FunctionUnlockType type) {
    switch (type) {
        case FunctionUnlockType::Upgrade:
            return static_cast<int>(WordIDs::UIMainForm_ToggleInfo_UpgradeText);
        case FunctionUnlockType::Shop:
            return static_cast<int>(WordIDs::UIMainForm_ToggleInfo_ShopText);
        case FunctionUnlockType::Gear:
            return static_cast<int>(WordIDs::UIMainForm_ToggleInfo_GrarText);
        case FunctionUnlockType::Hero:
            return static_cast<int>(WordIDs::UIMainForm_ToggleInfo_HeroText);
        default:
            return 0;
    }
}

void UIUnlockNewFunctionForm::OnInit(void* userData) {
    UGuiFormEx::OnInit(userData);
    UIBehavior* b = FormLookup::Behavior(gameObject());
    UnlockText = b->FindTextMeshProUGUI("UnlockText");
    TipText = b->FindTextMeshProUGUI("TipText");
    TitleText = b->FindTextMeshProUGUI("TitleText");
    UpgradeIcon = b->FindImage("UpgradeIcon");
}

void UIUnlockNewFunctionForm::OnOpen(void* userData) {
    UGuiFormEx::OnOpen(userData);
    // Without a parameter the previous opening's function stays.
    if (auto* param = FormLookup::Param<UIUnlockNewFunctionParam>(userData)) {
        m_function = param->FunctionUnlockType;
        m_toggle = param->MainFormToggle;
    }
    const char* icon = IconOf(m_function);
    // An empty icon name skips the sprite lookup and passes null instead.
    FormLookup::ShowSprite(UpgradeIcon.get(), *icon ? SpriteLoadManage::Sprite("MainForm", icon) : nullptr);
    int nameWord = NameWordOf(m_function);
    std::string name = nameWord ? UIText::Word(static_cast<WordIDs>(nameWord)) : std::string();
    // The localized sentence is a format pattern, and the function's name goes into its
    // placeholder. This lets each language put the name where its grammar needs it.
    UIText::Set(UnlockText.get(),
                plat::NetFormat(UIText::Word(WordIDs::UIUnlockNewFunction_Adapt_UnlockText), name));
    UIText::SetWord(TitleText.get(), WordIDs::UIUnlockNewFunction_Title_TitleText);
    UIText::SetWord(TipText.get(), WordIDs::UIUnlockNewFunction_Adapt_TipText);
}

void UIUnlockNewFunctionForm::OnPointerClick(plat::PointerEventData&) {
    OnTap();
}

void UIUnlockNewFunctionForm::OnTap() {
    // The form closes on every tap, whether or not a guide follows; the checks below only decide
    // about the guide.
    Close();
    auto* player = FindData<Data::DataPlayer>();
    if (!player) return;
    const Data::UserGuideType* step = player->TypeMapping.Find(m_function);
    // A function with no mapped guide step ends here, with nothing more to open.
    if (!step) return;
    const bool* done = player->userData->userGuideDic.Find(*step);
    // A missing entry counts as not done, just like a stored false: a step absent from
    // userGuideDic opens the guide, and only a stored true skips it.
    if (done && *done) return;
    if (plat::UIModule* ui = GameEntry::UI())
        UIExtension::OpenUIForm(*ui, EnumUIForm::UIGuideUnlockForm,
                                UIGuideUnlockParam::Create(m_function, m_toggle.get()));
}

}  // namespace Varnel
