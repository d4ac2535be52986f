/*
 * Looks words up in the localization package by their numeric id and writes texts to the screen,
 * where a null text is ignored.
 */
#include "GameMain/Scripts/UI/UIText.h"

#include "GameMain/Scripts/Localization/LocalizationText.h"
#include "platform/engine/ui/Text.h"
#include "platform/framework/localization/LocalizationPackage.h"

namespace Varnel {

std::string UIText::Word(WordIDs word) {
    return plat::LocalizationPackage::Instance().GetText(static_cast<int>(word));
}

void UIText::SetWord(plat::Text* text, WordIDs word) {
    Set(text, Word(word));
}

// The font refresh comes after the new string is set.
void UIText::Set(plat::Text* text, std::string value) {
    if (!text) return;
    text->SetText(std::move(value));
    LocalizationText::UpdateLocalTextUI(text);
}

}  // namespace Varnel
