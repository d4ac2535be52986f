/*
 * Gives static access to one process-wide SettingStore, which is created on the first call that
 * needs it. Each accessor fetches the store through Store and forwards to it. g_mutex protects
 * only the shared pointer; the values are guarded by the store's own lock.
 */
#include "platform/framework/setting/PlayerPrefs.h"

#include <mutex>

#include "platform/core/Paths.h"

namespace plat {
namespace {
std::mutex g_mutex;
std::shared_ptr<SettingStore> g_store;
}  // namespace

std::shared_ptr<SettingStore> PlayerPrefs::Store() {
    // Held through construction, which also loads the file, so two threads making the first call
    // can not create two stores.
    std::lock_guard lock(g_mutex);
    if (!g_store) {
        std::filesystem::path dir = Paths::UserDataDir();
        // Without a user folder the values live in memory only (Save reports the failure).
        g_store = std::make_shared<SettingStore>(dir.empty() ? std::filesystem::path() : dir / FileName);
    }
    return g_store;
}

void PlayerPrefs::Reset() {
    std::lock_guard lock(g_mutex);
    // Only this reference is dropped. Whoever still holds the old store, such as a SettingManager,
    // keeps using it, while the next Store call makes a new one.
    g_store.reset();
}

bool PlayerPrefs::HasKey(const std::string& key) {
    return Store()->HasSetting(key);
}
void PlayerPrefs::DeleteKey(const std::string& key) {
    Store()->RemoveSetting(key);
}
void PlayerPrefs::DeleteAll() {
    Store()->RemoveAllSettings();
}
int PlayerPrefs::GetInt(const std::string& key, int defaultValue) {
    return Store()->GetInt(key, defaultValue);
}
void PlayerPrefs::SetInt(const std::string& key, int value) {
    Store()->SetInt(key, value);
}
float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) {
    return Store()->GetFloat(key, defaultValue);
}
void PlayerPrefs::SetFloat(const std::string& key, float value) {
    Store()->SetFloat(key, value);
}
std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    return Store()->GetString(key, defaultValue);
}
void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
    Store()->SetString(key, value);
}
bool PlayerPrefs::Save() {
    return Store()->Save();
}

}  // namespace plat
