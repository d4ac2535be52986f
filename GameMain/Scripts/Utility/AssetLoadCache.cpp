/*
 * Loads assets by path and shares one decoded value among all requesters. Request sets a false
 * flag, queues the callback and starts the load; OnLoaded decodes and stores the value, then
 * answers the queue, while failures end in OnFailed. The maps share the path as key, so the name
 * the module reports back must equal the requested one.
 */
#include "GameMain/Scripts/Utility/AssetLoadCache.h"

#include "GameMain/Scripts/Base/GameEntry.h"
#include "platform/framework/resource/ResourceModule.h"

namespace Varnel {

// A failed path keeps its false flag, so this stays false after a failure; Failures() tells that
// apart from waiting.
bool AssetLoadCacheBase::IsPreloadReady() const {
    for (const auto& [path, loaded] : m_loadFlag)
        if (!loaded) return false;
    return true;
}

void AssetLoadCacheBase::Reset() {
    m_assets.clear();
    m_loadFlag.clear();
    m_callbacks.clear();
    m_failures.clear();
}

void AssetLoadCacheBase::Request(const std::string& path,
                                 std::function<void(std::shared_ptr<void>)> callback) {
    auto known = m_loadFlag.find(path);
    if (known != m_loadFlag.end()) {
        // Already here: answer now; still on its way: join the pending request.
        if (known->second) {
            if (callback) callback(Find(path));
        } else if (callback) {
            m_callbacks[path].push_back(std::move(callback));
        }
        return;
    }
    // Flag and callback are recorded before LoadAsset, so a load that finishes inside that call
    // finds them.
    m_loadFlag[path] = false;
    if (callback) m_callbacks[path].push_back(std::move(callback));
    plat::ResourceModule* resources = GameEntry::Resource();
    if (!resources) {
        OnFailed(path, "the resource module is not running");
        return;
    }
    plat::LoadAssetCallbacks callbacks;
    callbacks.success = [this](const std::string& assetName, std::shared_ptr<plat::Asset> asset, float,
                               void*) { OnLoaded(assetName, asset); };
    callbacks.failure = [this](const std::string& assetName, plat::LoadResourceStatus,
                               const std::string& error, void*) { OnFailed(assetName, error); };
    resources->LoadAsset(path, std::move(callbacks));
}

void AssetLoadCacheBase::OnLoaded(const std::string& path, const std::shared_ptr<plat::Asset>& asset) {
    std::string error;
    std::shared_ptr<void> value = Decode(path, asset, error);
    if (!value) {
        OnFailed(path, error);
        return;
    }
    m_assets[path] = value;
    m_loadFlag[path] = true;
    // The list leaves the map before it runs, so a callback may request the same path again: the
    // flag is already true and it is answered at once.
    auto callbacks = std::move(m_callbacks[path]);
    m_callbacks.erase(path);
    for (auto& callback : callbacks) callback(value);
}

void AssetLoadCacheBase::OnFailed(const std::string& path, const std::string& error) {
    plat::Console::LogError("Can not load {} '{}': {}", m_kind, path, error);
    m_failures.push_back(path);
    // Waiting callbacks are dropped without being called.
    m_callbacks.erase(path);
}

std::shared_ptr<void> AssetLoadCacheBase::Find(const std::string& path) const {
    auto it = m_assets.find(path);
    return it == m_assets.end() ? nullptr : it->second;
}

bool AssetLoadCacheBase::Unload(const std::string& path) {
    auto it = m_assets.find(path);
    if (it == m_assets.end()) return false;
    m_assets.erase(it);
    // Clearing the flag too lets the next Request load the path again.
    m_loadFlag.erase(path);
    return true;
}

}  // namespace Varnel
