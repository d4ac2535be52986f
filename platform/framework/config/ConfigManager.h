#pragma once

#include <map>
#include <string>

#include "platform/framework/FrameworkModule.h"

namespace plat {

// The framework's Config module: the configuration table, values by name. ReadData reads a text asset
// through the resource module and answers at a later update with a LoadConfigSuccessEventArgs or
// LoadConfigFailureEventArgs (asset name, user data) through the event pool. The text holds one
// "name<TAB>value" per line; blank lines and lines starting with '#' are skipped.
class ConfigManager : public FrameworkModule {
public:
    int Priority() const override { return ModulePriority::Config; }
    void Shutdown() override { m_configs.clear(); }

    void ReadData(const std::string& configAssetName, void* userData = nullptr, int priority = 0);
    // Adds every line at once. A malformed line or a name given twice makes it answer false, with the
    // line logged; the lines before it stay added.
    bool ParseData(const std::string& configString, const std::string& sourceName = "config");

    bool HasConfig(const std::string& name) const { return m_configs.count(name) != 0; }
    // Refuses an empty name or one already present.
    bool AddConfig(const std::string& name, const std::string& value);
    bool RemoveConfig(const std::string& name) { return m_configs.erase(name) != 0; }
    void RemoveAllConfigs() { m_configs.clear(); }
    int Count() const { return static_cast<int>(m_configs.size()); }

    // A missing name, or a value that is not of the type, gives the default with a warning.
    bool GetBool(const std::string& name, bool defaultValue = false) const;
    int GetInt(const std::string& name, int defaultValue = 0) const;
    float GetFloat(const std::string& name, float defaultValue = 0.0f) const;
    std::string GetString(const std::string& name, const std::string& defaultValue = {}) const;

private:
    const std::string* Find(const std::string& name) const;
    std::map<std::string, std::string> m_configs;
};

}  // namespace plat
