/*
 * Shows a notice that closes itself through a chain of tweens. OnOpen chooses the text and starts
 * the panel's drop, the drop's completion starts the stay, and the end of the stay puts the panel
 * back and closes the form. Both tweens call back into the form, so OnClose kills them before the
 * base close and restores the panel for the next opening.
 */
#include "GameMain/Scripts/UI/UIAdNotReadyForm.h"

#include "GameMain/Scripts/Data/DataText.h"
#include "GameMain/Scripts/Definition/WordIDs.h"
#include "GameMain/Scripts/Localization/LocalizationText.h"
#include "GameMain/Scripts/UI/UIOpenParam/UIAdNotReadyParam.h"
#include "platform/core/DotNetFormat.h"
#include "platform/core/Log.h"
#include "platform/core/ReferencePool.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/TweenShortcuts.h"

namespace Varnel {

PLAT_REGISTER_COMPONENT(UIAdNotReadyForm);

namespace {

// The text is looked up by the id's number written as a string.
std::string Word(WordIDs id) {
    return Data::DataText::Localized(std::to_string(static_cast<int>(id)));
}

}  // namespace

void UIAdNotReadyForm::OnInit(void* userData) {
    UGuiFormEx::OnInit(userData);
    plat::Transform* self = gameObject()->transform();
    adNotReady = self->Find("AdNotReady");
    endPos = self->Find("EndPos");
    if (plat::Transform* text = self->Find("AdNotReady/NotReadyText"))
        notReadyText = text->gameObject()->GetComponent<plat::Text>();
    // Only logged here: OnOpen skips a missing text and closes the form when the panel or its
    // target is missing.
    if (!adNotReady || !endPos || !notReadyText)
        plat::Log::Error(
            "UIAdNotReadyForm: \"AdNotReady\", \"EndPos\" or \"AdNotReady/NotReadyText\" is missing");
}

void UIAdNotReadyForm::OnOpen(void* userData) {
    UGuiFormEx::OnOpen(userData);
    // Each opening decides its mode afresh, also on a reused instance.
    isHeroesSkillsLocked = false;
    skillUnlockLevel = 0;
    // The cast is unchecked, so a caller passes null or a UIAdNotReadyParam and nothing else. The
    // fields are copied before the release, after which the record must not be read.
    if (auto* param = static_cast<UIAdNotReadyParam*>(userData)) {
        isHeroesSkillsLocked = param->IsHeroesSkillsLocked;
        skillUnlockLevel = param->Level;
        plat::ReferencePool::Release(param);
    }
    if (isHeroesSkillsLocked) {
        std::string text = Word(WordIDs::UIAdNotReadyForm_AdNotReady_NotReadyText1);
        const auto at = text.find("{0}");
        // Replaces the three characters of the first "{0}": with level 5, "level {0}" reads "level
        // 5". A text without the placeholder is shown as it is.
        if (at != std::string::npos) text.replace(at, 3, std::to_string(skillUnlockLevel));
        displayMessage = text;
    } else {
        displayMessage = Word(WordIDs::UIAdNotReadyForm_AdNotReady_NotReadyText);
    }
    if (plat::Text* text = notReadyText.get()) {
        text->SetText(displayMessage);
        LocalizationText::UpdateLocalTextUI(text);
    }
    plat::Transform* panel = adNotReady.get();
    plat::Transform* target = endPos.get();
    // Without a drop there is no completion to close the form later, so it closes now.
    if (!panel || !target) {
        Close();
        return;
    }
    // A callback left from an earlier opening would otherwise close this one too soon.
    if (m_drop) m_drop->Kill();
    if (m_stay) m_stay->Kill();
    m_drop = plat::DOMoveY(panel, target->position().y, DropSeconds);
    m_drop->SetEase(plat::Ease::OutBounce)->SetUpdate(true)->OnComplete([this] { OnDropComplete(); });
}

void UIAdNotReadyForm::OnDropComplete() {
    m_stay = plat::Tween::DelayedCall(
        StaySeconds,
        [this] {
            // Back to the local origin, where the next drop starts.
            if (plat::Transform* panel = adNotReady.get()) panel->SetLocalPosition({0, 0, 0});
            Close();
        },
        true);
}

void UIAdNotReadyForm::OnClose(bool isShutdown, void* userData) {
    if (m_drop) m_drop->Kill();
    if (m_stay) m_stay->Kill();
    m_drop.reset();
    m_stay.reset();
    // Repeated here because a close from outside can interrupt the drop halfway.
    if (plat::Transform* panel = adNotReady.get()) panel->SetLocalPosition({0, 0, 0});
    UGuiFormEx::OnClose(isShutdown, userData);
}

}  // namespace Varnel
