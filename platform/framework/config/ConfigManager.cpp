/*
 * Turns tab-separated text into a name-to-string map and converts values only when they are read.
 * ReadData starts an asset load whose callbacks pass the text to ParseData and fire one success or
 * failure event. ParseData adds each line through AddConfig, which keeps names unique. The getters
 * share Find for the lookup and fall back to the caller's default.
 */
#include "platform/framework/config/ConfigManager.h"

#include <charconv>
#include <cmath>
#include <memory>
#include <string_view>

#include "platform/core/Asset.h"
#include "platform/core/Log.h"
#include "platform/framework/ModuleRegistry.h"
#include "platform/framework/config/LoadConfigFailureEventArgs.h"
#include "platform/framework/config/LoadConfigSuccessEventArgs.h"
#include "platform/framework/event/EventPool.h"
#include "platform/framework/resource/ResourceModule.h"

namespace plat {
namespace {

// The result is a view into the same characters, so it lives only as long as the text passed in.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// Letters are cast to unsigned char because std::tolower is undefined for negative values.
bool IEquals(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// Accepts a number only when it fills the whole text. std::from_chars takes neither leading blanks
// nor a plus sign, so both are removed first: " +12 " gives 12, while "12x" fails because the x is
// left over.
template <class T>
bool ParseNumber(std::string_view text, T& out) {
    text = Trim(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

void ConfigManager::ReadData(const std::string& configAssetName, void* userData, int priority) {
    LoadAssetCallbacks callbacks;
    // The callbacks capture this, so the manager has to outlive the load.
    callbacks.success = [this](const std::string& name, std::shared_ptr<Asset> asset, float duration,
                               void* user) {
        EventPool& events = ModuleRegistry::Require().Get<EventPool>();
        auto text = std::dynamic_pointer_cast<TextAsset>(asset);
        if (!text) {
            events.Fire(this, LoadConfigFailureEventArgs::Create(name, "Config asset is not text.", user));
            return;
        }
        // On failure the lines before the bad one are already in the table, although the failure
        // event is fired.
        if (!ParseData(text->Text(), name)) {
            events.Fire(this, LoadConfigFailureEventArgs::Create(
                                  name, "Can not parse config data '" + name + "'.", user));
            return;
        }
        events.Fire(this, LoadConfigSuccessEventArgs::Create(name, duration, user));
    };
    callbacks.failure = [this](const std::string& name, LoadResourceStatus status, const std::string& error,
                               void* user) {
        std::string message = std::string("Load config failure, status '") + LoadResourceStatusName(status) +
                              "', error message '" + error + "'.";
        ModuleRegistry::Require().Get<EventPool>().Fire(
            this, LoadConfigFailureEventArgs::Create(name, message, user));
    };
    ModuleRegistry::Require().Get<ResourceModule>().LoadAsset(configAssetName, std::move(callbacks), userData,
                                                              priority);
}

bool ConfigManager::ParseData(const std::string& configString, const std::string& sourceName) {
    std::string_view rest(configString);
    // A byte-order mark written by some editors.
    if (rest.substr(0, 3) == "\xEF\xBB\xBF") rest.remove_prefix(3);
    int lineNumber = 0;
    while (!rest.empty()) {
        std::size_t end = rest.find('\n');
        // Without a newline, end is npos and substr takes all that is left, so a last line with no
        // line break is still read.
        std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        ++lineNumber;
        // Needed for CRLF files: the value is not trimmed below and would otherwise end in a
        // carriage return.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (Trim(line).empty() || Trim(line).front() == '#') continue;
        std::size_t tab = line.find('\t');
        if (tab == std::string_view::npos) {
            Log::Warning("Can not parse config line {} of '{}': no tab between name and value.", lineNumber,
                         sourceName);
            return false;
        }
        std::string name(Trim(line.substr(0, tab)));
        // Only the first tab separates, and the value keeps its spaces and further tabs. A line
        // that starts with a tab has an empty name, which AddConfig refuses.
        std::string value(line.substr(tab + 1));
        if (!AddConfig(name, value)) {
            Log::Warning("Can not add config '{}' at line {} of '{}': empty or already there.", name,
                         lineNumber, sourceName);
            return false;
        }
    }
    return true;
}

// The first value given for a name stays; RemoveConfig must come before a replacement.
bool ConfigManager::AddConfig(const std::string& name, const std::string& value) {
    if (name.empty() || HasConfig(name)) return false;
    m_configs.emplace(name, value);
    return true;
}

// The pointer leads into the map and holds until that entry is removed.
const std::string* ConfigManager::Find(const std::string& name) const {
    auto it = m_configs.find(name);
    if (it == m_configs.end()) {
        Log::Warning("Config '{}' is not exist.", name);
        return nullptr;
    }
    return &it->second;
}

bool ConfigManager::GetBool(const std::string& name, bool defaultValue) const {
    const std::string* v = Find(name);
    if (!v) return defaultValue;
    std::string_view t = Trim(*v);
    // Blanks and letter case are ignored, so " TRUE" and "1" are both true; a word such as "yes"
    // logs a warning and gives the default.
    if (IEquals(t, "true") || t == "1") return true;
    if (IEquals(t, "false") || t == "0") return false;
    Log::Warning("Config '{}' value '{}' is not a bool.", name, *v);
    return defaultValue;
}

int ConfigManager::GetInt(const std::string& name, int defaultValue) const {
    const std::string* v = Find(name);
    if (!v) return defaultValue;
    int out = 0;
    // "3.5" fails here since ".5" is left unread, and so does a number too large for int.
    if (ParseNumber(*v, out)) return out;
    Log::Warning("Config '{}' value '{}' is not an int.", name, *v);
    return defaultValue;
}

float ConfigManager::GetFloat(const std::string& name, float defaultValue) const {
    const std::string* v = Find(name);
    if (!v) return defaultValue;
    float out = 0;
    // std::from_chars also reads "inf" and "nan", which the finite check turns into the default.
    if (ParseNumber(*v, out) && std::isfinite(out)) return out;
    Log::Warning("Config '{}' value '{}' is not a float.", name, *v);
    return defaultValue;
}

// Returns the stored text untrimmed, unlike the other getters.
std::string ConfigManager::GetString(const std::string& name, const std::string& defaultValue) const {
    const std::string* v = Find(name);
    return v ? *v : defaultValue;
}

}  // namespace plat
