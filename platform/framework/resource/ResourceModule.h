#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/framework/FrameworkModule.h"
#include "platform/framework/resource/ResourceTypes.h"
#include "platform/framework/resource/VersionList.h"
#include "platform/framework/web/HttpClient.h"

namespace plat {

class ResourceModule;

// Turns a file's bytes into an asset. Registered per file extension (".prefab", ".spriteatlas", ...);
// files of an unregistered extension load as TextAsset.
using AssetDecoder =
    std::function<std::shared_ptr<Asset>(ResourceModule& resources, const std::string& assetName,
                                         std::vector<std::uint8_t> bytes, std::string& error)>;

// The framework's resource module. Assets are files at their logical paths ("Assets/GameMain/...") under the
// read-only content root; in the updatable modes a file downloaded into the read-write folder, listed in the
// local version list, is read instead. Every load answers at a later update, on the main thread.
class ResourceModule : public FrameworkModule {
public:
    ResourceModule();
    ~ResourceModule() override;

    int Priority() const override { return ModulePriority::Resource; }
    void Update(float elapsed, float realElapsed) override;
    void Shutdown() override;

    static void RegisterDecoder(const std::string& extension, AssetDecoder decoder);

    void SetReadOnlyPath(std::filesystem::path path) { m_readOnlyPath = std::move(path); }
    const std::filesystem::path& ReadOnlyPath() const { return m_readOnlyPath; }
    void SetReadWritePath(std::filesystem::path path) { m_readWritePath = std::move(path); }
    const std::filesystem::path& ReadWritePath() const { return m_readWritePath; }

    void SetResourceMode(ResourceMode mode) { m_mode = mode; }
    ResourceMode GetResourceMode() const { return m_mode; }
    void SetEditorResourceMode(bool editor) { m_editorResourceMode = editor; }
    bool EditorResourceMode() const { return m_editorResourceMode; }
    void SetCurrentVariant(const std::string& variant) { m_currentVariant = variant; }
    const std::string& CurrentVariant() const { return m_currentVariant; }
    void SetUpdatePrefixUri(const std::string& prefix) { m_updatePrefixUri = prefix; }
    const std::string& UpdatePrefixUri() const { return m_updatePrefixUri; }
    void SetUpdateRetryCount(int count) { m_updateRetryCount = count; }
    int UpdateRetryCount() const { return m_updateRetryCount; }

    // Package mode: the staged content is all there is; the callback runs at a later update.
    void InitResources(std::function<void()> callback);

    // Updatable modes.
    CheckVersionListResult CheckVersionList(int latestInternalResourceVersion);
    void UpdateVersionList(int versionListLength, int versionListHashCode, int versionListZipLength,
                           int versionListZipHashCode, UpdateVersionListCallbacks callbacks);
    using CheckResourcesCallback =
        std::function<void(int movedCount, int removedCount, int updateCount, std::int64_t updateTotalLength,
                           std::int64_t updateTotalZipLength)>;
    void CheckResources(CheckResourcesCallback callback);
    const ResourceGroup* GetResourceGroup(const std::string& name) const;
    void UpdateResources(const std::string& groupName,
                         std::function<void(const ResourceGroup& group, bool result)> callback);

    void LoadAsset(const std::string& assetName, LoadAssetCallbacks callbacks, void* userData = nullptr,
                   int priority = 0);
    void UnloadAsset(const std::shared_ptr<Asset>& asset);
    bool HasAsset(const std::string& assetName) const;

    // Where an asset's file is on disk, and its bytes, read now (decoders of assets that name other files).
    std::optional<std::filesystem::path> ResolveFile(const std::string& assetName) const;
    std::optional<std::vector<std::uint8_t>> ReadFileBytes(const std::string& assetName,
                                                           std::string* error) const;

    int LoadingAssetCount() const { return static_cast<int>(m_loads.size()); }

private:
    struct PendingLoad {
        std::string assetName;
        LoadAssetCallbacks callbacks;
        void* userData;
        int priority;
        std::int64_t sequence;
    };
    struct Download {
        const VersionListEntry* entry = nullptr;  // null for the version list itself
        std::string uri;
        int retryCount = 0;
        int zipLength = 0;
    };
    void RunLoads();
    void RunDownloads();
    void StartResourceDownload(const VersionListEntry& entry, int retryCount);
    void FinishResourceDownload(const Download& download, HttpClient::Result& result);
    void FinishVersionListDownload(const Download& download, HttpClient::Result& result);
    void RebuildGroups();
    void MarkReady(const VersionListEntry& entry);
    bool IsResourceReady(const VersionListEntry& entry) const;
    void LoadLocalVersionList();
    void CompleteUpdateIfDone();

    std::filesystem::path m_readOnlyPath;
    std::filesystem::path m_readWritePath;
    ResourceMode m_mode = ResourceMode::Package;
    bool m_editorResourceMode = false;
    std::string m_currentVariant;
    std::string m_updatePrefixUri;
    int m_updateRetryCount = 3;

    std::deque<PendingLoad> m_loads;
    std::int64_t m_sequence = 0;
    std::map<std::string, std::shared_ptr<Asset>> m_loaded;
    std::vector<std::function<void()>> m_deferred;  // callbacks answered at the next update

    // Updatable state.
    std::optional<VersionList> m_localList;   // what is on disk in the read-write folder
    std::optional<VersionList> m_remoteList;  // what the server published (after UpdateVersionList)
    std::map<std::string, bool> m_ready;      // resource name -> on disk and verified
    std::map<std::string, ResourceGroup> m_groups;
    HttpClient m_http;
    std::map<int, Download> m_downloads;  // by request id
    std::map<int, std::int64_t> m_versionListExpect;
    int m_versionListLength = 0, m_versionListHashCode = 0, m_versionListZipLength = 0,
        m_versionListZipHashCode = 0;
    UpdateVersionListCallbacks m_versionListCallbacks;
    std::string m_updatingGroup;
    std::function<void(const ResourceGroup&, bool)> m_updateCallback;
    bool m_updateHadErrors = false;
    int m_updatesRunning = 0;
};

}  // namespace plat
