/*
 * Puts a localized string on the text component beside it. Awake looks up both kinds of text, and
 * each enable runs Relabel, which reads the dictionary, fills in the optional argument and writes
 * the result with the matching font.
 */
#include "GameMain/Scripts/UI/Widgets/LocalizeText.h"

#include "GameMain/Scripts/Localization/LocalizationText.h"
#include "GameMain/Scripts/UI/UIText.h"
#include "platform/core/DotNetFormat.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TemplateReader.h"
#include "platform/engine/WorldText.h"
#include "platform/engine/ui/Text.h"
#include "platform/framework/ModuleRegistry.h"
#include "platform/framework/localization/LocalizationModule.h"

namespace Varnel {

PLAT_REGISTER_COMPONENT(LocalizeText);

void LocalizeText::Awake() {
    text = GetComponent<plat::Text>();
    worldText = GetComponent<plat::WorldText>();
}

void LocalizeText::OnEnable() {
    Relabel();
}

void LocalizeText::Relabel() {
    auto* registry = plat::ModuleRegistry::Current();
    // Without a module registry there is no dictionary to ask, so the label keeps its present
    // text.
    if (!registry) return;
    std::string label = registry->Get<plat::LocalizationModule>().GetString(dictionaryKey);
    // With an empty argument the string is used unformatted, and a "{0}" in it would stay visible.
    if (!formatArgument.empty()) label = plat::NetFormat(label, formatArgument);
    // Set through UIText so the label also takes the font of the current language.
    if (text)
        UIText::Set(text.get(), std::move(label));
    else if (plat::WorldText* world = worldText.get()) {
        world->SetText(std::move(label));
        LocalizationText::UpdateLocalTextUI(world);
    }
}

void LocalizeText::Fields(plat::FieldVisitor& v) {
    v.Field("dictionaryKey", dictionaryKey);
    v.Field("formatArgument", formatArgument);
    plat::Component::Fields(v);
}

}  // namespace Varnel
