#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/Asset.h"
#include "platform/core/Log.h"

namespace Varnel {

// The shape the five asset caches share: assets requested by full path through the resource module, one
// loaded flag per requested path, and callbacks run once when the asset arrives; lookups answer the asset or
// null. A second request of a path that is still on its way joins the first one; a path that failed to load
// is reported through Failures() so the preload can stop with a clear error instead of waiting for ever.
class AssetLoadCacheBase {
public:
    explicit AssetLoadCacheBase(std::string kind) : m_kind(std::move(kind)) {}
    virtual ~AssetLoadCacheBase() = default;

    // True when every requested path has arrived, also when nothing was requested.
    bool IsPreloadReady() const;
    bool IsRequested(const std::string& path) const { return m_loadFlag.count(path) > 0; }
    const std::vector<std::string>& Failures() const { return m_failures; }
    const std::string& Kind() const { return m_kind; }
    // Forgets everything (tests, shutdown).
    void Reset();

protected:
    // Turns an arrived file into the cached value; null (with `error`) when it is not a valid asset.
    virtual std::shared_ptr<void> Decode(const std::string& path, const std::shared_ptr<plat::Asset>& asset,
                                         std::string& error) = 0;
    void Request(const std::string& path, std::function<void(std::shared_ptr<void>)> callback);
    std::shared_ptr<void> Find(const std::string& path) const;
    bool Unload(const std::string& path);

private:
    void OnLoaded(const std::string& path, const std::shared_ptr<plat::Asset>& asset);
    void OnFailed(const std::string& path, const std::string& error);

    std::string m_kind;
    std::map<std::string, std::shared_ptr<void>> m_assets;
    std::map<std::string, bool> m_loadFlag;
    std::map<std::string, std::vector<std::function<void(std::shared_ptr<void>)>>> m_callbacks;
    std::vector<std::string> m_failures;
};

// A cache of values of type T.
template <class T>
class AssetLoadCache : public AssetLoadCacheBase {
public:
    using Decoder = std::function<std::shared_ptr<T>(const std::string& path, const plat::TextAsset& text,
                                                     std::string& error)>;
    AssetLoadCache(std::string kind, Decoder decoder)
        : AssetLoadCacheBase(std::move(kind)), m_decoder(std::move(decoder)) {}

    void Load(const std::string& path, std::function<void(std::shared_ptr<T>)> callback = nullptr) {
        Request(path, callback
                          ? std::function<void(std::shared_ptr<void>)>([callback](std::shared_ptr<void> v) {
                                callback(std::static_pointer_cast<T>(v));
                            })
                          : nullptr);
    }
    std::shared_ptr<T> Get(const std::string& path) const { return std::static_pointer_cast<T>(Find(path)); }
    bool Remove(const std::string& path) { return Unload(path); }

protected:
    std::shared_ptr<void> Decode(const std::string& path, const std::shared_ptr<plat::Asset>& asset,
                                 std::string& error) override {
        auto text = std::dynamic_pointer_cast<plat::TextAsset>(asset);
        if (!text) {
            error = "not a file asset";
            return nullptr;
        }
        // Stored type-erased; const is given back by Get.
        return std::const_pointer_cast<std::remove_const_t<T>>(m_decoder(path, *text, error));
    }

private:
    Decoder m_decoder;
};

}  // namespace Varnel
