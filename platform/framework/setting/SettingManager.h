/*
 * Exposes a SettingStore as a framework module. The module keeps no values of its own: each
 * accessor forwards to m_store, so changes are seen at once by everyone else who shares that
 * store. Type conversion, defaults and locking are therefore the store's business.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/framework/FrameworkModule.h"
#include "platform/framework/setting/SettingStore.h"

namespace plat {

// The framework's Setting module: settings by key with defaults, written by an explicit Save. It works on
// the player-prefs store unless given another one; unsaved changes are saved at shutdown.
class SettingManager : public FrameworkModule {
public:
    SettingManager();
    int Priority() const override { return ModulePriority::Setting; }
    void Shutdown() override;

    // The new store must not be null, because the forwarding methods dereference it unchecked. The
    // previous store is released without being saved, so save it first if its changes matter.
    void SetStore(std::shared_ptr<SettingStore> store) { m_store = std::move(store); }
    // The reference is good only while the store is alive; SetStore may release the last owner.
    SettingStore& Store() const { return *m_store; }

    void Load() { m_store->Load(); }
    // Also true while the store's writes are held, although nothing was written then.
    bool Save() { return m_store->Save(); }
    bool HasSetting(const std::string& key) const { return m_store->HasSetting(key); }
    bool RemoveSetting(const std::string& key) { return m_store->RemoveSetting(key); }
    void RemoveAllSettings() { m_store->RemoveAllSettings(); }
    int Count() const { return m_store->Count(); }
    std::vector<std::string> GetAllSettingNames() const { return m_store->GetAllSettingNames(); }

    bool GetBool(const std::string& key, bool defaultValue = false) const {
        return m_store->GetBool(key, defaultValue);
    }
    void SetBool(const std::string& key, bool value) { m_store->SetBool(key, value); }
    int GetInt(const std::string& key, int defaultValue = 0) const {
        return m_store->GetInt(key, defaultValue);
    }
    void SetInt(const std::string& key, int value) { m_store->SetInt(key, value); }
    float GetFloat(const std::string& key, float defaultValue = 0.0f) const {
        return m_store->GetFloat(key, defaultValue);
    }
    void SetFloat(const std::string& key, float value) { m_store->SetFloat(key, value); }
    std::string GetString(const std::string& key, const std::string& defaultValue = {}) const {
        return m_store->GetString(key, defaultValue);
    }
    void SetString(const std::string& key, const std::string& value) { m_store->SetString(key, value); }

private:
    // Shared ownership keeps the store usable here even after PlayerPrefs::Reset has let go of it.
    std::shared_ptr<SettingStore> m_store;
};

}  // namespace plat
