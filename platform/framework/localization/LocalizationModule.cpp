/*
 * Loads dictionary assets, has the helper parse them and looks strings up by key in m_dictionary.
 * ReadData starts the load and returns nothing; its callbacks run ParseData on the text and report
 * the outcome by firing an event. The helper receives the module itself, so it can store pairs
 * through AddRawString.
 */
#include "platform/framework/localization/LocalizationModule.h"

#include "platform/core/Log.h"
#include "platform/framework/ModuleRegistry.h"
#include "platform/framework/event/EventPool.h"
#include "platform/framework/localization/LocalizationEvents.h"
#include "platform/framework/resource/ResourceModule.h"

namespace plat {

void LocalizationModule::Shutdown() {
    m_dictionary.clear();
}

Language LocalizationModule::SystemLanguage() const {
    return plat::SystemLanguage();
}

void LocalizationModule::ReadData(const std::string& dictionaryAssetName, void* userData, int priority) {
    ModuleRegistry& registry = ModuleRegistry::Require();
    LoadAssetCallbacks callbacks;
    callbacks.success = [this](const std::string& name, std::shared_ptr<Asset> asset, float duration,
                               void* user) {
        // The cast gives null for an absent asset as well as for one of another type, so both end
        // in the same failure event.
        auto text = std::dynamic_pointer_cast<TextAsset>(asset);
        EventPool& events = ModuleRegistry::Require().Get<EventPool>();
        if (!text) {
            events.Fire(this,
                        LoadDictionaryFailureEventArgs::Create(name, "Dictionary asset is not text.", user));
            return;
        }
        if (!ParseData(text->Text(), user)) {
            events.Fire(this, LoadDictionaryFailureEventArgs::Create(
                                  name, "Can not parse dictionary data '" + name + "'.", user));
            return;
        }
        // Fire queues the record, so subscribers run in a later dispatch, after the parse has
        // finished.
        events.Fire(this, LoadDictionarySuccessEventArgs::Create(name, duration, user));
    };
    callbacks.failure = [this](const std::string& name, LoadResourceStatus status, const std::string& error,
                               void* user) {
        std::string message = std::string("Load dictionary failure, status '") +
                              LoadResourceStatusName(status) + "', error message '" + error + "'.";
        ModuleRegistry::Require().Get<EventPool>().Fire(
            this, LoadDictionaryFailureEventArgs::Create(name, message, user));
    };
    registry.Get<ResourceModule>().LoadAsset(dictionaryAssetName, std::move(callbacks), userData, priority);
}

bool LocalizationModule::ParseData(const std::string& dictionaryString, void* userData) {
    if (!m_helper) {
        Log::Error("Localization helper is invalid.");
        return false;
    }
    return m_helper->ParseData(*this, dictionaryString, userData);
}

bool LocalizationModule::AddRawString(const std::string& key, const std::string& value) {
    if (key.empty()) return false;
    // emplace leaves an existing entry alone, so the first value of a key stays and a duplicate
    // gives false: adding "OK" as "Yes" and then as "Fine" keeps "Yes".
    return m_dictionary.emplace(key, value).second;
}

std::string LocalizationModule::GetRawString(const std::string& key) const {
    // An absent key gives the same empty string as a key stored with an empty value; GetString
    // tells the two apart.
    auto it = m_dictionary.find(key);
    return it == m_dictionary.end() ? std::string() : it->second;
}

std::string LocalizationModule::GetString(const std::string& key) const {
    auto it = m_dictionary.find(key);
    // A missing key shows up in the text itself: "Menu.Title" gives "<NoKey>Menu.Title".
    if (it == m_dictionary.end()) return "<NoKey>" + key;
    return it->second;
}

}  // namespace plat
