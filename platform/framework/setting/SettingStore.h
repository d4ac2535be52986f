#pragma once

#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace plat {

// Settings by key ("Setting.SFX/UIVolume": any text is a key), kept in memory and written to one file
// by an explicit Save. The file is written atomically with a backup (SaveFile); a damaged file is moved
// aside and the store starts from the backup or empty. A value read as another type than it was stored
// gives the default.
class SettingStore {
public:
    explicit SettingStore(std::filesystem::path file);

    const std::filesystem::path& File() const { return m_file; }
    // Reads the file (done by the constructor); what was set and not saved is dropped.
    void Load();
    // False, with an error logged, when the file can not be written (the old file stays).
    bool Save();
    // Changed since the last Load or Save.
    bool IsDirty() const;
    // While held, Save writes nothing and the changes stay in memory (dirty): for what may not be stored
    // yet. Releasing writes nothing by itself.
    void HoldWrites(bool hold);
    bool WritesHeld() const;

    bool HasSetting(const std::string& key) const;
    bool RemoveSetting(const std::string& key);
    void RemoveAllSettings();
    int Count() const;
    std::vector<std::string> GetAllSettingNames() const;

    bool GetBool(const std::string& key, bool defaultValue = false) const;
    void SetBool(const std::string& key, bool value);
    int GetInt(const std::string& key, int defaultValue = 0) const;
    void SetInt(const std::string& key, int value);
    float GetFloat(const std::string& key, float defaultValue = 0.0f) const;
    void SetFloat(const std::string& key, float value);
    std::string GetString(const std::string& key, const std::string& defaultValue = {}) const;
    void SetString(const std::string& key, const std::string& value);

private:
    const nlohmann::json* Find(const std::string& key) const;

    std::filesystem::path m_file;
    mutable std::mutex m_mutex;
    nlohmann::json m_values = nlohmann::json::object();
    bool m_dirty = false;
    bool m_held = false;
};

}  // namespace plat
