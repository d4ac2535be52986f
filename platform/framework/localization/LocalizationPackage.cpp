/*
 * Reads text catalogues through a caller-supplied reader and looks texts up by integer id or by
 * name. Configure sets the language list that Load walks, so it has to come first; SetTextNames
 * fills the separate table that turns a name into an id. A lookup by name ends in the lookup by
 * id, which tries the current language and then the fallback. The const lookups still write to the
 * sets of warnings already given, and nothing here locks, so threads sharing the instance need
 * their own synchronisation.
 */
#include "platform/framework/localization/LocalizationPackage.h"

#include <nlohmann/json.hpp>

#include "platform/core/JsonReader.h"
#include "platform/core/Log.h"

namespace plat {

LocalizationPackage& LocalizationPackage::Instance() {
    static LocalizationPackage package;
    return package;
}

void LocalizationPackage::Configure(std::vector<std::pair<int, std::string>> languages,
                                    int fallbackLanguage) {
    m_languages = std::move(languages);
    m_fallback = fallbackLanguage;
    // The current language starts at 0, which need not be in the list, and a new list may drop the
    // earlier choice; in both cases the fallback takes over. The fallback itself is not checked
    // against the list.
    if (!IsSupported(m_current)) m_current = fallbackLanguage;
}

// Replaces the whole table. When a name occurs twice, the later id wins.
void LocalizationPackage::SetTextNames(std::vector<std::pair<int, std::string>> names) {
    m_idsByName.clear();
    for (auto& [id, name] : names) m_idsByName[name] = id;
}

int LocalizationPackage::Load(const Reader& reader, const std::string& folder) {
    int read = 0;
    for (const auto& [language, name] : m_languages) {
        std::string path = folder + "/" + name + ".json";
        auto text = reader(path);
        if (!text) {
            Log::Warning("Text catalogue '{}' is missing; its texts fall back.", path);
            continue;
        }
        nlohmann::json doc = JsonReader::ParseOrDiscard(*text, path);
        if (doc.is_discarded() || !doc.is_object()) {
            Log::Error("Text catalogue '{}' is not a JSON object; its texts fall back.", path);
            continue;
        }
        // Entries are merged into what is already held: a second load overwrites the ids the file
        // contains and keeps the others, including those from SetText.
        auto& texts = m_texts[language];
        for (auto it = doc.begin(); it != doc.end(); ++it) {
            char* end = nullptr;
            long id = std::strtol(it.key().c_str(), &end, 10);
            // The whole key has to be a number. For "30" strtol leaves end at the terminator, for
            // "30a" at the 'a', and that entry is skipped. An empty key needs its own test,
            // because there end is at the terminator too.
            if (it.key().empty() || *end != '\0' || !it.value().is_string()) {
                Log::Warning("Text catalogue '{}': entry '{}' is not an id with a text; skipped.", path,
                             it.key());
                continue;
            }
            texts[static_cast<int>(id)] = it.value().get<std::string>();
        }
        ++read;
    }
    return read;
}

void LocalizationPackage::SetText(int language, int textId, std::string text) {
    m_texts[language][textId] = std::move(text);
}

void LocalizationPackage::SetCurrentLanguage(int language) {
    m_current = IsSupported(language) ? language : m_fallback;
}

bool LocalizationPackage::IsSupported(int language) const {
    for (const auto& [id, name] : m_languages)
        if (id == language) return true;
    return false;
}

int LocalizationPackage::NextLanguage() const {
    if (m_languages.empty()) return m_current;
    for (std::size_t i = 0; i < m_languages.size(); ++i)
        if (m_languages[i].first == m_current) return m_languages[(i + 1) % m_languages.size()].first;
    return m_languages.front().first;
}

int LocalizationPackage::PreviousLanguage() const {
    if (m_languages.empty()) return m_current;
    // Adding the size before subtracting keeps the unsigned index from wrapping below zero: at i =
    // 0 of 3 languages, (0 + 3 - 1) % 3 gives 2, the last one.
    for (std::size_t i = 0; i < m_languages.size(); ++i)
        if (m_languages[i].first == m_current)
            return m_languages[(i + m_languages.size() - 1) % m_languages.size()].first;
    return m_languages.front().first;
}

bool LocalizationPackage::HasText(int language, int textId) const {
    auto lang = m_texts.find(language);
    return lang != m_texts.end() && lang->second.count(textId) > 0;
}

std::string LocalizationPackage::LanguageFileName(int language) const {
    for (const auto& [id, name] : m_languages)
        if (id == language) return name;
    return std::to_string(language);
}

std::string LocalizationPackage::GetText(int textId) const {
    auto lang = m_texts.find(m_current);
    if (lang != m_texts.end()) {
        auto text = lang->second.find(textId);
        if (text != lang->second.end()) return text->second;
    }
    if (m_current != m_fallback) {
        // The insert succeeds once per language, so later misses stay quiet until Reset. The
        // warning comes before the fallback is searched, so it also appears when the fallback
        // lacks the text.
        if (m_warnedFallback.insert(m_current).second)
            Log::Warning("Texts missing in {} fall back to {} (first: text id {}).",
                         LanguageFileName(m_current), LanguageFileName(m_fallback), textId);
        auto fallback = m_texts.find(m_fallback);
        if (fallback != m_texts.end()) {
            auto text = fallback->second.find(textId);
            if (text != fallback->second.end()) return text->second;
        }
    }
    return std::string();
}

std::string LocalizationPackage::GetText(std::string_view textName) const {
    auto it = m_idsByName.find(std::string(textName));
    if (it == m_idsByName.end()) {
        if (m_warnedNames.insert(std::string(textName)).second)
            Log::Warning("No text id is named '{}'.", textName);
        return std::string(textName);
    }
    return GetText(it->second);
}

bool LocalizationPackage::HasTextName(std::string_view textName) const {
    return m_idsByName.count(std::string(textName)) > 0;
}

void LocalizationPackage::Reset() {
    m_languages.clear();
    m_texts.clear();
    m_idsByName.clear();
    m_warnedFallback.clear();
    m_warnedNames.clear();
    m_current = m_fallback = 0;
}

}  // namespace plat
