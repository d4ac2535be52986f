/*
 * Fills the agreement window's texts and routes its clicks to the settings store, to a quit
 * request or to a web page. Start relies on the references that Fields binds from the template,
 * and skips a text or button that is absent. Accepting records the answer and lets the store write
 * again; declining leaves the writes held. Neither handler closes the window itself.
 */
#include "GameMain/Scripts/UI/UIAgreement/UIAgreementForm.h"

#include "GameMain/Scripts/Base/GameEntry.h"
#include "GameMain/Scripts/Definition/WordIDs.h"
#include "GameMain/Scripts/Localization/LocalizationText.h"
#include "platform/core/Log.h"
#include "platform/core/MainLoop.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/TemplateReader.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/PointerEventData.h"
#include "platform/engine/ui/Text.h"
#include "platform/framework/localization/LocalizationPackage.h"
#include "platform/framework/setting/SettingManager.h"
#include "platform/framework/web/UrlOpener.h"

namespace Varnel {

PLAT_REGISTER_COMPONENT(UIAgreementForm);

namespace {
void SetLocalized(plat::Text* text, WordIDs id) {
    if (!text) return;
    // The enum's number is the key of the localized text. The text is set before UpdateLocalTextUI
    // runs on it; a missing text object is skipped.
    text->SetText(plat::LocalizationPackage::Instance().GetText(static_cast<int>(id)));
    LocalizationText::UpdateLocalTextUI(text);
}
}  // namespace

void UIAgreementForm::Start() {
    SetLocalized(title.get(), WordIDs::UIAgreementForm_titleBg_title);
    SetLocalized(des.get(), WordIDs::UIAgreementForm_popup_bg_des);
    SetLocalized(TermsServiceText.get(), WordIDs::UIAgreementForm_TermsService_TermsServiceText);
    SetLocalized(PrivacyPolicyText.get(), WordIDs::UIAgreementForm_PrivacyPolicy_PrivacyPolicyText);
    SetLocalized(AcceptText.get(), WordIDs::UIAgreementForm_Accept_AcceptText);
    // The handlers are bound to this instance, one per button.
    if (plat::Button* b = acceptButton.get()) b->onClick.AddListener(this, &UIAgreementForm::OnClickAccept);
    if (plat::Button* b = cancelButton.get()) b->onClick.AddListener(this, &UIAgreementForm::OnClickCancel);
    if (plat::Button* b = termsButton.get()) b->onClick.AddListener(this, &UIAgreementForm::OnClickTerms);
    if (plat::Button* b = privacyButton.get()) b->onClick.AddListener(this, &UIAgreementForm::OnClickPrivacy);
}

void UIAgreementForm::OnPointerClick(plat::PointerEventData& e) {
    plat::Text* description = des.get();
    if (!description) return;
    // An empty result means the click hit no link, and the click is then ignored.
    std::string link = description->FindLinkAt(e.position, nullptr);
    if (!link.empty()) plat::UrlOpener::Open(link);
}

void UIAgreementForm::OnClickAccept() {
    plat::SettingManager* setting = GameEntry::Setting();
    // Without a settings manager the answer cannot be recorded, so the click has no effect.
    if (!setting) return;
    // Set before the hold is lifted, so the answer is among the values that the save below writes.
    setting->SetBool("Agreement", true);
    // What the start held back is stored from now on; saved now, so an exit before the next save does not
    // ask again.
    setting->Store().HoldWrites(false);
    setting->Save();
    plat::Log::Info("Agreement accepted.");
}

void UIAgreementForm::OnClickCancel() {
    // The settings' writes are still held (GameLauncher): quitting stores nothing.
    plat::Log::Info("Agreement declined; quitting.");
    // This is a request to the running loop; without one the click only logs.
    if (plat::MainLoop* loop = plat::MainLoop::Current()) loop->RequestQuit(0);
}

void UIAgreementForm::OnClickTerms() {
    // The address comes from a template field, so another page needs no code change.
    plat::UrlOpener::Open(termsOfServiceUrl);
}

void UIAgreementForm::OnClickPrivacy() {
    plat::UrlOpener::Open(privacyPolicyUrl);
}

// The quoted names are the keys that tie template data to members. Renaming one here without
// changing the template would leave that member unbound. Ref binds another object, Field a plain
// value, and the base call adds the component's own fields.
void UIAgreementForm::Fields(plat::FieldVisitor& v) {
    v.Ref("title", title);
    v.Ref("des", des);
    v.Ref("TermsServiceText", TermsServiceText);
    v.Ref("PrivacyPolicyText", PrivacyPolicyText);
    v.Ref("AcceptText", AcceptText);
    v.Ref("acceptButton", acceptButton);
    v.Ref("cancelButton", cancelButton);
    v.Ref("termsButton", termsButton);
    v.Ref("privacyButton", privacyButton);
    v.Field("termsOfServiceUrl", termsOfServiceUrl);
    v.Field("privacyPolicyUrl", privacyPolicyUrl);
    Component::Fields(v);
}

}  // namespace Varnel
