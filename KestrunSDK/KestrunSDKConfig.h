#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "platform/core/Coroutine.h"

namespace plat {
class Component;
}

namespace KestrunSDKNS {

// Finds the SDK's configuration text among the streaming-assets files. A text that looks like a JSON
// object is passed over; the first other readable one is taken, as one line.
class KestrunSDKConfig {
public:
    static constexpr std::array<const char*, 3> fileNames = {"KestrunSDKConfig.txt", "KestrunSDKConfig.json",
                                                             "KestrunSDKConfig"};
    static std::function<void(const std::string&)> configCallback;
    // Far above any configuration text: a larger file is passed over.
    static constexpr std::uint64_t MaxBytes = 1ull << 20;

    // The streaming-assets folder: "Assets/StreamingAssets" under the content root unless set.
    static std::filesystem::path StreamingAssetsPath();
    static void SetStreamingAssetsPath(std::optional<std::filesystem::path> path);

    static void GetConfig(plat::Component& mono, std::function<void(const std::string&)> callback);
    static plat::Coroutine ReadStreamAssetsFile(std::function<void(const std::string&)> fileContent);
    static void RunAfterReadFile(const std::string& fileContent);
    // The search's rule for one file's text: empty when passed over.
    static std::optional<std::string> Accept(std::string text);

private:
    static std::optional<std::filesystem::path> s_streamingAssets;
};

}  // namespace KestrunSDKNS
