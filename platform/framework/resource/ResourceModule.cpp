/*
 * Finds, loads and updates the game's resource files. Requests are queued, and Update works them
 * off in a fixed order: deferred answers, asset loads, downloads. For an update, CheckVersionList
 * or UpdateVersionList supplies the remote list, CheckResources compares it with the files on
 * disk, and UpdateResources fetches what is not ready. The m_ready flags link both halves, since
 * ResolveFile picks an updated file by its flag. The queues and maps have no lock here, so calls
 * belong on the thread that runs Update.
 */
#include "platform/framework/resource/ResourceModule.h"

#include <algorithm>
#include <chrono>
#include <fstream>

#include "platform/core/AtomicFile.h"
#include "platform/core/FileReader.h"
#include "platform/core/Log.h"
#include "platform/core/SafeResourcePath.h"
#include "platform/core/Sha256.h"
#include "platform/framework/ModuleRegistry.h"
#include "platform/framework/event/EventPool.h"
#include "platform/framework/resource/ResourceEvents.h"

namespace plat {
namespace {

constexpr const char* kLocalVersionListName = "LocalVersionList.json";

// A local static is built on first use, so a decoder can be registered during static
// initialisation. The table is shared by all module instances.
std::map<std::string, AssetDecoder>& Decoders() {
    static std::map<std::string, AssetDecoder> decoders;
    return decoders;
}

// The result keeps its dot, so decoders have to be registered as ".json", not "json". A dot in a
// folder name does not count: "v1.2/readme" has its last dot at 2 and its slash at 4 and gives "".
std::string ExtensionOf(const std::string& assetName) {
    std::size_t slash = assetName.find_last_of('/');
    std::size_t dot = assetName.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return "";
    return assetName.substr(dot);
}

// Only regular files, and none larger than a resource may be: a FIFO or a device in the folder must not
// block or fill the game.
std::optional<std::vector<std::uint8_t>> ReadWholeFile(const std::filesystem::path& path) {
    std::string bytes, error;
    if (FileReader::ReadRegular(path, VersionList::MaxResourceLength, bytes, error) !=
        FileReader::Outcome::Read)
        return std::nullopt;
    return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
}

EventPool* Events() {
    ModuleRegistry* registry = ModuleRegistry::Current();
    return registry ? &registry->Get<EventPool>() : nullptr;
}

// Takes over the event. Without a current registry nobody would receive it, so it goes straight
// back to the reference pool.
void FireEvent(void* sender, GameEventArgs* e) {
    if (EventPool* events = Events())
        events->Fire(sender, e);
    else
        ReferencePool::Release(e);
}

}  // namespace

const char* LoadResourceStatusName(LoadResourceStatus status) {
    switch (status) {
        case LoadResourceStatus::Success:
            return "Success";
        case LoadResourceStatus::NotExist:
            return "NotExist";
        case LoadResourceStatus::NotReady:
            return "NotReady";
        case LoadResourceStatus::DependencyError:
            return "DependencyError";
        case LoadResourceStatus::TypeError:
            return "TypeError";
        case LoadResourceStatus::AssetError:
            return "AssetError";
    }
    // Reached by a value outside the enumeration. With no default case above, compilers can warn
    // when a new status is not handled.
    return "Unknown";
}

ResourceModule::ResourceModule() = default;
ResourceModule::~ResourceModule() = default;

void ResourceModule::RegisterDecoder(const std::string& extension, AssetDecoder decoder) {
    Decoders()[extension] = std::move(decoder);
}

// Waiting loads and deferred answers are dropped without calling their callbacks. Assets that
// others still hold live on, as the cache gives up just its own reference.
void ResourceModule::Shutdown() {
    m_loads.clear();
    m_deferred.clear();
    m_loaded.clear();
    m_downloads.clear();
}

void ResourceModule::Update(float, float) {
    // Answers queued by earlier calls run first; what they start answers at the next update.
    std::vector<std::function<void()>> deferred;
    deferred.swap(m_deferred);
    // Runs on a local vector because a callback may queue another answer, and growing m_deferred
    // during the loop would invalidate its iterators.
    for (auto& callback : deferred) callback();
    // Loads run after the deferred answers, so a load requested by one of those is answered in
    // this same update.
    RunLoads();
    RunDownloads();
}

// Has no work of its own. The answer is still deferred, so the callback does not run inside the
// caller's call.
void ResourceModule::InitResources(std::function<void()> callback) {
    m_deferred.push_back([callback = std::move(callback)] {
        if (callback) callback();
    });
}

// ---- Loading ---------------------------------------------------------------------------------------------

void ResourceModule::LoadAsset(const std::string& assetName, LoadAssetCallbacks callbacks, void* userData,
                               int priority) {
    m_loads.push_back({assetName, std::move(callbacks), userData, priority, m_sequence++});
}

bool ResourceModule::HasAsset(const std::string& assetName) const {
    return ResolveFile(assetName).has_value();
}

// Prefers the updated copy in the read-write folder and otherwise falls back to the read-only one.
// An unsafe name gives nullopt before any path is built.
std::optional<std::filesystem::path> ResourceModule::ResolveFile(const std::string& assetName) const {
    if (!IsSafeResourceName(assetName)) return std::nullopt;
    bool updatable = m_mode != ResourceMode::Package && !m_editorResourceMode;
    if (updatable && !m_readWritePath.empty()) {
        auto ready = m_ready.find(assetName);
        // The flag decides, not the presence of a file: a copy that is outdated or was not checked
        // is passed over for the packaged one. CheckResources and MarkReady set the flags.
        if (ready != m_ready.end() && ready->second) {
            if (auto path = ConfinedPath(m_readWritePath, assetName)) return path;
        }
    }
    auto path = ConfinedPath(m_readOnlyPath, assetName);
    if (!path) return std::nullopt;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(*path, ec)) return std::nullopt;
    return path;
}

// A caller that needs no message may pass null for error. A missing file and an unreadable one
// both answer nullopt and differ in the message alone.
std::optional<std::vector<std::uint8_t>> ResourceModule::ReadFileBytes(const std::string& assetName,
                                                                       std::string* error) const {
    auto path = ResolveFile(assetName);
    if (!path) {
        if (error) *error = "Asset '" + assetName + "' does not exist.";
        return std::nullopt;
    }
    auto bytes = ReadWholeFile(*path);
    if (!bytes && error) *error = "Can not read '" + path->string() + "'.";
    return bytes;
}

void ResourceModule::RunLoads() {
    if (m_loads.empty()) return;
    std::deque<PendingLoad> loads;
    // The queue is emptied first, so a load requested from a callback below waits for the next
    // update and does not disturb this loop.
    loads.swap(m_loads);
    // Higher priority first; equal priorities in request order.
    std::stable_sort(loads.begin(), loads.end(),
                     [](const PendingLoad& a, const PendingLoad& b) { return a.priority > b.priority; });
    for (PendingLoad& load : loads) {
        auto started = std::chrono::steady_clock::now();
        auto fail = [&](LoadResourceStatus status, const std::string& message) {
            Console::LogError("Load asset '{}' failure: {}", load.assetName, message);
            if (load.callbacks.failure)
                load.callbacks.failure(load.assetName, status, message, load.userData);
        };
        std::shared_ptr<Asset> asset;
        // The first load of a name fills the cache and later ones share that object. A cached
        // asset keeps its content after its file is updated, until UnloadAsset removes it.
        auto cached = m_loaded.find(load.assetName);
        if (cached != m_loaded.end()) {
            asset = cached->second;
        } else {
            std::string error;
            auto bytes = ReadFileBytes(load.assetName, &error);
            if (!bytes) {
                fail(LoadResourceStatus::NotExist, error);
                continue;
            }
            auto decoder = Decoders().find(ExtensionOf(load.assetName));
            // A file without a decoder for its extension is not an error; its bytes become a
            // TextAsset as they are.
            if (decoder == Decoders().end()) {
                asset = std::make_shared<TextAsset>(std::move(*bytes));
            } else {
                asset = decoder->second(*this, load.assetName, std::move(*bytes), error);
                if (!asset) {
                    fail(LoadResourceStatus::AssetError,
                         error.empty() ? "asset could not be decoded" : error);
                    continue;
                }
            }
            asset->SetPath(load.assetName);
            // Stored before the callbacks run, so a success callback can already unload the asset
            // or request it again. Failed loads are not stored and are tried afresh next time.
            m_loaded[load.assetName] = asset;
        }
        float duration = std::chrono::duration<float>(std::chrono::steady_clock::now() - started).count();
        // Loading is done in one step, so progress is reported once, as complete, just before
        // success.
        if (load.callbacks.update) load.callbacks.update(load.assetName, 1.0f, load.userData);
        if (load.callbacks.success) load.callbacks.success(load.assetName, asset, duration, load.userData);
    }
}

void ResourceModule::UnloadAsset(const std::shared_ptr<Asset>& asset) {
    if (!asset) return;
    auto it = m_loaded.find(asset->Path());
    // The object is compared as well as the path: an old asset must not evict a newer one loaded
    // under the same name. Holders of the shared pointer keep the asset alive.
    if (it != m_loaded.end() && it->second == asset) m_loaded.erase(it);
}

// ---- Updatable resources ---------------------------------------------------------------------------------

void ResourceModule::LoadLocalVersionList() {
    // Reads the file once. After a missing or damaged file m_localList stays empty, so the next
    // call tries again.
    if (m_localList || m_readWritePath.empty()) return;
    auto bytes = ReadWholeFile(m_readWritePath / kLocalVersionListName);
    if (!bytes) return;
    std::string error;
    m_localList = VersionList::Parse(std::string(bytes->begin(), bytes->end()), &error);
    if (!m_localList) Log::Warning("Local version list is damaged and is ignored: {}", error);
}

CheckVersionListResult ResourceModule::CheckVersionList(int latestInternalResourceVersion) {
    LoadLocalVersionList();
    // Tests for equality, not order: with version 12 on disk, both 11 and 13 as the latest ask for
    // an update.
    if (m_localList && m_localList->InternalResourceVersion == latestInternalResourceVersion) {
        // The local list then serves as the remote one, so CheckResources can run without a
        // version list download.
        m_remoteList = m_localList;
        return CheckVersionListResult::Updated;
    }
    return CheckVersionListResult::NeedUpdate;
}

void ResourceModule::UpdateVersionList(int versionListLength, int versionListHashCode,
                                       int versionListZipLength, int versionListZipHashCode,
                                       UpdateVersionListCallbacks callbacks) {
    m_versionListLength = versionListLength;
    m_versionListHashCode = versionListHashCode;
    m_versionListZipLength = versionListZipLength;
    m_versionListZipHashCode = versionListZipHashCode;
    m_versionListCallbacks = std::move(callbacks);
    char name[32];
    // The hash code is printed as unsigned hex with leading zeros: 255 gives "000000ff" and -1
    // gives "ffffffff". The name takes 12 + 8 + 4 characters and a terminator, 25 in all, and fits
    // the buffer.
    std::snprintf(name, sizeof(name), "VersionList.%08x.dat", static_cast<unsigned>(versionListHashCode));
    std::string uri = m_updatePrefixUri + "/" + name;
    HttpClient::Request request;
    request.url = uri;
    // A negative length becomes 0 first, since casting it to size_t would give a huge limit. The
    // limit is one byte above the expected size: 1000 gives 1001.
    request.maxBytes = static_cast<std::size_t>(std::max(0, versionListZipLength)) + 1;
    // The entry pointer is left unset, and RunDownloads tells the version list from a resource by
    // that.
    Download download;
    download.uri = uri;
    download.zipLength = versionListZipLength;
    m_downloads[m_http.Submit(std::move(request))] = download;
}

// Checks the compressed data before unpacking it and the unpacked data before parsing it. Each
// refusal returns early, so m_remoteList keeps its earlier value. Nothing is retried here; the
// failure callback decides what follows.
void ResourceModule::FinishVersionListDownload(const Download& download, HttpClient::Result& result) {
    auto fail = [&](const std::string& message) {
        Log::Warning("Version list from '{}' is refused: {}", download.uri, message);
        if (m_versionListCallbacks.failure) m_versionListCallbacks.failure(download.uri, message);
    };
    if (!result.ok) return fail(result.error);
    if (static_cast<std::int64_t>(result.body.size()) != m_versionListZipLength)
        return fail("compressed length " + std::to_string(result.body.size()) + " is not " +
                    std::to_string(m_versionListZipLength));
    if (HashCodeOf(result.body.data(), result.body.size()) != m_versionListZipHashCode)
        return fail("compressed hash code does not match");
    auto text = Inflate(result.body, m_versionListLength);
    if (!text) return fail("data is damaged or of another length");
    if (HashCodeOf(text->data(), text->size()) != m_versionListHashCode)
        return fail("hash code does not match");
    std::string error;
    auto list = VersionList::Parse(std::string(text->begin(), text->end()), &error);
    if (!list) return fail(error);
    std::filesystem::path target = m_readWritePath / kLocalVersionListName;
    // The new list is kept in memory until every resource of it is in place; the one on disk names only what
    // is verified there (see RunDownloads).
    m_remoteList = std::move(list);
    // The path passed on is the place where CompleteUpdateIfDone stores the list; this method
    // writes no file.
    if (m_versionListCallbacks.success) m_versionListCallbacks.success(target.string(), download.uri);
}

bool ResourceModule::IsResourceReady(const VersionListEntry& entry) const {
    auto path = ConfinedPath(m_readWritePath, entry.Name);
    if (!path) return false;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(*path, ec)) return false;
    // The size is compared before the file is read and hashed, which spares that cost for files of
    // another length. If file_size fails it returns the largest value, which turns into -1 and
    // matches no real length.
    if (static_cast<std::int64_t>(std::filesystem::file_size(*path, ec)) != entry.Length) return false;
    auto bytes = ReadWholeFile(*path);
    return bytes && Sha256::HexOf(bytes->data(), bytes->size()) == entry.Sha256;
}

// Builds all group totals from m_remoteList and m_ready. A resource is counted in each of its
// groups and in the unnamed one, so adding up the groups counts it more than once.
void ResourceModule::RebuildGroups() {
    m_groups.clear();
    if (!m_remoteList) return;
    for (const auto& entry : m_remoteList->Resources) {
        bool ready = m_ready[entry.Name];
        std::vector<std::string> groups = entry.Groups;
        groups.push_back("");  // the group of every resource
        for (const auto& name : groups) {
            ResourceGroup& g = m_groups[name];
            g.Name = name;
            ++g.TotalCount;
            g.TotalLength += entry.Length;
            g.TotalZipLength += entry.ZipLength;
            if (ready) {
                ++g.ReadyCount;
                g.ReadyLength += entry.Length;
                g.ReadyZipLength += entry.ZipLength;
            }
        }
    }
}

// Counts one more resource ready in its groups, without walking the whole list again (an update of N files
// would cost N squared).
void ResourceModule::MarkReady(const VersionListEntry& entry) {
    bool& ready = m_ready[entry.Name];
    // Without this return, a resource reported twice would be counted twice and ReadyCount could
    // pass TotalCount.
    if (ready) return;
    ready = true;
    auto count = [&](const std::string& name) {
        auto it = m_groups.find(name);
        // Groups come into being in RebuildGroups; a name not found there is left out, not created
        // with ready counts and no totals.
        if (it == m_groups.end()) return;
        ++it->second.ReadyCount;
        it->second.ReadyLength += entry.Length;
        it->second.ReadyZipLength += entry.ZipLength;
    };
    for (const auto& name : entry.Groups) count(name);
    count("");
}

// Hashes the files of the list whose length matches, within this call, so its cost grows with the
// size of the resources. The answer comes through the deferred queue.
void ResourceModule::CheckResources(CheckResourcesCallback callback) {
    LoadLocalVersionList();
    // Without a downloaded list the local one is checked. With neither, the callback still comes
    // and reports zero updates.
    if (!m_remoteList) m_remoteList = m_localList;
    m_ready.clear();
    int updateCount = 0;
    std::int64_t updateLength = 0, updateZipLength = 0;
    if (m_remoteList) {
        for (const auto& entry : m_remoteList->Resources) {
            bool ready = IsResourceReady(entry);
            m_ready[entry.Name] = ready;
            if (!ready) {
                ++updateCount;
                updateLength += entry.Length;
                updateZipLength += entry.ZipLength;
            }
        }
    }
    // Has to follow the loop, because the groups take their ready counts from the flags set there.
    RebuildGroups();
    m_deferred.push_back([callback, updateCount, updateLength, updateZipLength] {
        if (callback) callback(0, 0, updateCount, updateLength, updateZipLength);
    });
}

// The pointer leads into m_groups and is no longer valid after the next CheckResources, which
// rebuilds the groups.
const ResourceGroup* ResourceModule::GetResourceGroup(const std::string& name) const {
    auto it = m_groups.find(name);
    return it == m_groups.end() ? nullptr : &it->second;
}

// Starts a download for each resource of the group that is not ready; an empty name means all of
// them. CheckResources should come first: a resource without a flag counts as not ready, and
// MarkReady needs the groups built there.
void ResourceModule::UpdateResources(const std::string& groupName,
                                     std::function<void(const ResourceGroup&, bool)> callback) {
    m_updatingGroup = groupName;
    m_updateCallback = std::move(callback);
    m_updateHadErrors = false;
    m_updatesRunning = 0;
    if (m_remoteList) {
        for (const auto& entry : m_remoteList->Resources) {
            bool inGroup = groupName.empty() || std::find(entry.Groups.begin(), entry.Groups.end(),
                                                          groupName) != entry.Groups.end();
            if (inGroup && !m_ready[entry.Name]) StartResourceDownload(entry, 0);
        }
    }
    // With nothing to fetch, no download would ever trigger the completion, so it is queued. This
    // also keeps the callback from running inside this call.
    if (m_updatesRunning == 0) m_deferred.push_back([this] { CompleteUpdateIfDone(); });
}

void ResourceModule::StartResourceDownload(const VersionListEntry& entry, int retryCount) {
    // The compressed file lies beside the plain name: "ui/main.json" is fetched as
    // "ui/main.json.z".
    std::string uri = m_updatePrefixUri + "/" + entry.Name + ".z";
    auto path = ConfinedPath(m_readWritePath, entry.Name);
    std::string downloadPath = path ? path->string() : "";
    HttpClient::Request request;
    request.url = uri;
    request.maxBytes = static_cast<std::size_t>(entry.ZipLength) + 1;
    Download download;
    // Points to the list's own entry, not a copy, so that entry has to outlive the download.
    download.entry = &entry;
    download.uri = uri;
    download.retryCount = retryCount;
    download.zipLength = static_cast<int>(entry.ZipLength);
    m_downloads[m_http.Submit(std::move(request))] = download;
    ++m_updatesRunning;
    FireEvent(this, ResourceUpdateStartEventArgs::Create(entry.Name, downloadPath, uri, 0,
                                                         static_cast<int>(entry.ZipLength), retryCount));
}

void ResourceModule::FinishResourceDownload(const Download& download, HttpClient::Result& result) {
    const VersionListEntry& entry = *download.entry;
    // Taken off before a retry adds itself again: with one download running, the count goes 1, 0,
    // 1, and the update does not look finished.
    --m_updatesRunning;
    std::string why;
    auto path = ConfinedPath(m_readWritePath, entry.Name, &why);
    std::string error;
    // The chain stops at the first failure, and the file is replaced only after the length, the
    // compressed digest, the unpacking and the final digest have all passed. A refused download
    // therefore leaves an earlier file as it was.
    if (!result.ok) {
        error = result.error;
    } else if (!path) {
        error = "resource name refused: " + why;
    } else if (static_cast<std::int64_t>(result.body.size()) != entry.ZipLength) {
        error = "compressed length " + std::to_string(result.body.size()) + " is not " +
                std::to_string(entry.ZipLength);
    } else if (Sha256::HexOf(result.body.data(), result.body.size()) != entry.ZipSha256) {
        error = "compressed digest does not match";
    } else if (auto data = Inflate(result.body, entry.Length); !data) {
        error = "data is damaged or of another length";
    } else if (Sha256::HexOf(data->data(), data->size()) != entry.Sha256) {
        error = "digest does not match";
    } else if (!AtomicFile::Replace(*path, {reinterpret_cast<const char*>(data->data()), data->size()},
                                    &error)) {
        // error set by the writer
    } else {
        // From here on ResolveFile answers with the new file, so the flag must not be set before
        // the file is in place.
        MarkReady(entry);
        FireEvent(this, ResourceUpdateSuccessEventArgs::Create(entry.Name, path->string(), download.uri,
                                                               static_cast<int>(entry.Length),
                                                               static_cast<int>(entry.ZipLength)));
        return;
    }
    int retry = download.retryCount + 1;
    FireEvent(this, ResourceUpdateFailureEventArgs::Create(entry.Name, download.uri, retry,
                                                           m_updateRetryCount, error));
    // The limit counts all tries, the first included: with 3, tries 0, 1 and 2 run, and the
    // failure of the last makes retry 3 and ends it. With 0 or 1 there is a single try.
    if (retry < m_updateRetryCount)
        StartResourceDownload(entry, retry);
    else
        m_updateHadErrors = true;
}

void ResourceModule::CompleteUpdateIfDone() {
    // An update without a callback ends here and stores no list. An empty m_updateCallback also
    // marks an update already answered, so a second call does nothing.
    if (m_updatesRunning > 0 || !m_updateCallback) return;
    // The list on disk is written only now, so it never names a resource that is not verified in place.
    if (m_remoteList && !m_updateHadErrors && !m_readWritePath.empty()) {
        std::string json = m_remoteList->ToJson();
        std::string error;
        // A list that can not be stored is logged and does not change the result given to the
        // callback. On the next start the old list is read again.
        if (AtomicFile::Replace(m_readWritePath / kLocalVersionListName, json, &error))
            m_localList = m_remoteList;
        else
            Log::Error("Can not store the local version list: {}", error);
    }
    // The callback gets a copy, so it can start a new check that rebuilds m_groups. An unknown
    // group name gives an empty group.
    ResourceGroup group;
    if (const ResourceGroup* found = GetResourceGroup(m_updatingGroup)) group = *found;
    // Moved out and cleared before the call, so the callback may start another UpdateResources
    // without its new callback being wiped afterwards.
    auto callback = std::move(m_updateCallback);
    m_updateCallback = nullptr;
    callback(group, !m_updateHadErrors);
}

void ResourceModule::RunDownloads() {
    if (m_downloads.empty()) return;
    std::vector<HttpClient::Result> finished;
    std::vector<HttpClient::Progress> progress;
    m_http.Poll(finished, progress);
    for (const auto& p : progress) {
        auto it = m_downloads.find(p.id);
        // Progress for a download no longer listed is dropped, and so is that of the version list,
        // which has no entry.
        if (it == m_downloads.end() || !it->second.entry) continue;
        const Download& d = it->second;
        auto path = ConfinedPath(m_readWritePath, d.entry->Name);
        FireEvent(this,
                  ResourceUpdateChangedEventArgs::Create(d.entry->Name, path ? path->string() : "", d.uri,
                                                         static_cast<int>(p.received), d.zipLength));
    }
    bool resourceFinished = false;
    for (auto& result : finished) {
        auto it = m_downloads.find(result.id);
        if (it == m_downloads.end()) continue;
        // Copied and erased before it is handled, because a retry inserts a new download into this
        // map.
        Download download = it->second;
        m_downloads.erase(it);
        if (download.entry) {
            FinishResourceDownload(download, result);
            resourceFinished = true;
        } else {
            FinishVersionListDownload(download, result);
        }
    }
    // Comes after the whole batch, when failed downloads have already added their retries to the
    // running count. A finished version list alone does not complete a resource update.
    if (resourceFinished) CompleteUpdateIfDone();
}

}  // namespace plat
