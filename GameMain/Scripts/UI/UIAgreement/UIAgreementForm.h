#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ui/PointerHandlers.h"

namespace plat {
class Button;
class Text;
}  // namespace plat

namespace Varnel {

// The terms agreement window of the start-up, instantiated from the built-in template. Accept stores the
// setting "Agreement" (and saves the store, so the window is not asked again after a crash); cancel quits;
// links in the description and the two buttons open the terms and privacy pages (http(s) only, no shell).
class UIAgreementForm : public plat::Component, public plat::IPointerClickHandler {
    PLAT_COMPONENT("Varnel.UIAgreementForm")
public:
    plat::Handle<plat::Text> title;
    plat::Handle<plat::Text> des;
    plat::Handle<plat::Text> TermsServiceText;
    plat::Handle<plat::Text> PrivacyPolicyText;
    plat::Handle<plat::Text> AcceptText;
    plat::Handle<plat::Button> acceptButton;
    plat::Handle<plat::Button> cancelButton;
    plat::Handle<plat::Button> termsButton;
    plat::Handle<plat::Button> privacyButton;
    // Addresses of the pages, configuration of the build (template fields).
    std::string termsOfServiceUrl;
    std::string privacyPolicyUrl;

    void OnPointerClick(plat::PointerEventData& e) override;
    void OnClickAccept();
    void OnClickCancel();
    void OnClickTerms();
    void OnClickPrivacy();

    void Fields(plat::FieldVisitor& v) override;

protected:
    void Start() override;
};

}  // namespace Varnel
