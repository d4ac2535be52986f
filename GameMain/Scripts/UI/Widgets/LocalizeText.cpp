#include "GameMain/Scripts/UI/Widgets/LocalizeText.h"

#include "GameMain/Scripts/UI/UIText.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TemplateReader.h"
#include "platform/engine/ui/Text.h"
#include "platform/framework/ModuleRegistry.h"
#include "platform/framework/localization/LocalizationModule.h"

namespace Varnel {

PLAT_REGISTER_COMPONENT(LocalizeText);

void LocalizeText::Awake() {
    text = GetComponent<plat::Text>();
}

void LocalizeText::OnEnable() {
    Relabel();
}

void LocalizeText::Relabel() {
    auto* registry = plat::ModuleRegistry::Current();
    if (!text || !registry) return;
    // Set through UIText so the label also takes the font of the current language.
    UIText::Set(text.get(), registry->Get<plat::LocalizationModule>().GetString(dictionaryKey));
}

void LocalizeText::Fields(plat::FieldVisitor& v) {
    v.Field("dictionaryKey", dictionaryKey);
    plat::Component::Fields(v);
}

}  // namespace Varnel
