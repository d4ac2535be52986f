/*
 * Feeds one language's entries from the JSON text into the localization module. Malformed text, a
 * root that is not an array or a refused key answers false, while records of the wrong shape are
 * passed over.
 */
#include "GameMain/Scripts/Localization/JsonLocallizationHelper.h"

#include "platform/core/JsonOrderedReader.h"
#include "platform/core/Log.h"

namespace Varnel {

bool JsonLocallizationHelper::ParseData(plat::LocalizationModule& localizationManager,
                                        const std::string& dictionaryString, void*) {
    const std::string language = localizationManager.LanguageName();
    plat::JsonOrderedReader reader;
    if (!reader.Parse(dictionaryString, "dictionary")) {
        plat::Log::Warning("Can not parse dictionary data with exception '{}'.", reader.Error());
        return false;
    }
    const auto& root = reader.Root();
    if (!root.is_array()) {
        plat::Log::Warning("Can not parse dictionary data with exception '{}'.",
                           "the dictionary is not an array");
        return false;
    }
    for (const auto& record : root) {
        if (!record.is_object()) continue;
        auto name = record.find("language");
        // The match is exact, including case. The loop goes on after a match, so several records
        // of one language are added together.
        if (name == record.end() || !name->is_string() || name->get<std::string>() != language) continue;
        auto dic = record.find("dic");
        if (dic == record.end() || !dic->is_object()) continue;
        // items() walks repeated keys too, so the second occurrence is refused where it stands.
        for (const auto& entry : dic->items()) {
            // A value that is not a string is kept as its JSON text: the number 5 becomes "5".
            std::string text =
                entry.value().is_string() ? entry.value().get<std::string>() : entry.value().dump();
            if (!localizationManager.AddRawString(entry.key(), text)) {
                plat::Log::Warning("Can not add raw string with key '{}' which may be invalid or duplicate.",
                                   entry.key());
                // Entries added before the refused key stay in the module.
                return false;
            }
        }
    }
    // Also reached when no record has the language; nothing is added then.
    return true;
}

}  // namespace Varnel
