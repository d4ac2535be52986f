#pragma once

#include <memory>
#include <string>

#include "platform/framework/setting/SettingStore.h"

namespace plat {

// The engine's key/value preferences of this user: one store, "settings.json" in the user data folder,
// shared with the framework's settings module. Written by Save (and at shutdown when changed).
class PlayerPrefs {
public:
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetInt(const std::string& key, int value);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static void SetFloat(const std::string& key, float value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = {});
    static void SetString(const std::string& key, const std::string& value);
    static bool Save();

    // The store, made on first use in the user data folder of that moment.
    static std::shared_ptr<SettingStore> Store();
    // Forgets the store (after the user data folder changed, or between tests); unsaved changes are lost.
    static void Reset();

    static constexpr const char* FileName = "settings.json";
};

}  // namespace plat
