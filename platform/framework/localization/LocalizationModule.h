#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/core/DotNetFormat.h"
#include "platform/framework/FrameworkModule.h"
#include "platform/framework/localization/Language.h"

namespace plat {

class LocalizationModule;

// Parses a dictionary text into the module (AddRawString per entry). The game installs its own.
class ILocalizationHelper {
public:
    virtual ~ILocalizationHelper() = default;
    virtual bool ParseData(LocalizationModule& localization, const std::string& dictionaryString,
                           void* userData) = 0;
};

// The framework's localization dictionary: texts by string key for the current language, read from
// dictionary assets through the resource module (ReadData answers by LoadDictionarySuccess/Failure events
// at a later update).
class LocalizationModule : public FrameworkModule {
public:
    int Priority() const override { return ModulePriority::Localization; }
    void Shutdown() override;

    Language GetLanguage() const { return m_language; }
    void SetLanguage(Language language) { m_language = language; }
    Language SystemLanguage() const;
    const char* LanguageName() const { return plat::LanguageName(m_language); }

    void SetHelper(std::shared_ptr<ILocalizationHelper> helper) { m_helper = std::move(helper); }

    void ReadData(const std::string& dictionaryAssetName, void* userData = nullptr, int priority = 0);
    // Parses at once (the default dictionary of the build). False when the helper refuses it.
    bool ParseData(const std::string& dictionaryString, void* userData = nullptr);

    // Refuses an empty key or one already present, keeping the first text.
    bool AddRawString(const std::string& key, const std::string& value);
    bool HasRawString(const std::string& key) const { return m_dictionary.count(key) > 0; }
    bool RemoveRawString(const std::string& key) { return m_dictionary.erase(key) > 0; }
    void RemoveAllRawStrings() { m_dictionary.clear(); }
    std::string GetRawString(const std::string& key) const;
    int DictionaryCount() const { return static_cast<int>(m_dictionary.size()); }

    // The text for the key, with "{0}"-style arguments filled; "<NoKey>key" when it is missing.
    std::string GetString(const std::string& key) const;
    template <class... A>
    std::string GetString(const std::string& key, const A&... args) const {
        if (!HasRawString(key)) return GetString(key);
        return NetFormat(GetRawString(key), args...);
    }

private:
    Language m_language = Language::English;
    std::shared_ptr<ILocalizationHelper> m_helper;
    std::map<std::string, std::string> m_dictionary;
};

}  // namespace plat
