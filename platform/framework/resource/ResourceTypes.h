/*
 * Plain data passed between the resource module and its callers: modes, load results, callback
 * sets and per-group totals. The callback sets hold one function per outcome, so an answer can
 * arrive after the request has returned. A group keeps totals beside ready amounts, and its state
 * is computed from them on demand.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/core/Asset.h"

namespace plat {

enum class ResourceMode { Unspecified = 0, Package = 1, Updatable = 2, UpdatableWhilePlaying = 3 };

enum class CheckVersionListResult { Updated = 0, NeedUpdate = 1 };

enum class LoadResourceStatus { Success = 0, NotExist, NotReady, DependencyError, TypeError, AssetError };

const char* LoadResourceStatusName(LoadResourceStatus status);

// A member left unset is an empty std::function, and calling one throws, so test it first.
// userData is a raw pointer that nothing here frees.
struct LoadAssetCallbacks {
    std::function<void(const std::string& assetName, std::shared_ptr<Asset> asset, float duration,
                       void* userData)>
        success;
    std::function<void(const std::string& assetName, LoadResourceStatus status,
                       const std::string& errorMessage, void* userData)>
        failure;
    std::function<void(const std::string& assetName, float progress, void* userData)> update;
    std::function<void(const std::string& assetName, const std::string& dependencyAssetName, int loadedCount,
                       int totalCount, void* userData)>
        dependency;
};

struct UpdateVersionListCallbacks {
    std::function<void(const std::string& downloadPath, const std::string& downloadUri)> success;
    std::function<void(const std::string& downloadUri, const std::string& errorMessage)> failure;
};

// A named set of resources of the version list, and how much of it is already on disk.
struct ResourceGroup {
    std::string Name;
    // Compares counts, not bytes, so a group with no resources is ready.
    bool Ready() const { return ReadyCount == TotalCount; }
    int TotalCount = 0;
    int ReadyCount = 0;
    std::int64_t TotalLength = 0;
    std::int64_t ReadyLength = 0;
    std::int64_t TotalZipLength = 0;
    std::int64_t ReadyZipLength = 0;
    // Goes by unpacked bytes: 300 of 1200 gives 0.25. A total of zero gives 1.0, which avoids
    // dividing by zero.
    float Progress() const { return TotalLength > 0 ? static_cast<float>(ReadyLength) / TotalLength : 1.0f; }
};

}  // namespace plat
