/*
 * Connects the settings module to the shared preferences store and saves pending changes at
 * shutdown.
 */
#include "platform/framework/setting/SettingManager.h"

#include "platform/framework/setting/PlayerPrefs.h"

namespace plat {

SettingManager::SettingManager() : m_store(PlayerPrefs::Store()) {}

void SettingManager::Shutdown() {
    if (m_store && m_store->IsDirty() && !m_store->File().empty()) m_store->Save();
}

}  // namespace plat
