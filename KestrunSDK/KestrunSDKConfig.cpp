/*
 * Searches the configuration files in a coroutine on the caller's component and delivers the text
 * through a static callback. GetConfig stores the callback and starts ReadStreamAssetsFile, which
 * filters what it reads through Accept and ends in RunAfterReadFile. The callback slot is shared
 * by the whole program, so a second GetConfig before the first has finished replaces it. If no
 * usable text is found, an error is logged and the callback is not run.
 */
#include "KestrunSDK/KestrunSDKConfig.h"

#include "KestrunSDK/base/KestrunSDKBase.h"
#include "platform/core/FileReader.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/engine/Component.h"

namespace KestrunSDKNS {

std::function<void(const std::string&)> KestrunSDKConfig::configCallback;
std::optional<std::filesystem::path> KestrunSDKConfig::s_streamingAssets;

std::filesystem::path KestrunSDKConfig::StreamingAssetsPath() {
    if (s_streamingAssets) return *s_streamingAssets;
    return plat::Paths::ContentRoot() / "Assets" / "StreamingAssets";
}

void KestrunSDKConfig::SetStreamingAssetsPath(std::optional<std::filesystem::path> path) {
    s_streamingAssets = std::move(path);
}

void KestrunSDKConfig::GetConfig(plat::Component& mono, std::function<void(const std::string&)> callback) {
    configCallback = std::move(callback);
    mono.StartCoroutine(ReadStreamAssetsFile(&KestrunSDKConfig::RunAfterReadFile));
}

std::optional<std::string> KestrunSDKConfig::Accept(std::string text) {
    const auto begin = text.find_first_not_of(" \t\r\n\v\f");
    // A text of nothing but whitespace gives an empty string, not nullopt. The search takes it and
    // stops, and the blank check after the loop then reports the file as missing.
    if (begin == std::string::npos) return std::string();
    const auto end = text.find_last_not_of(" \t\r\n\v\f");
    // Both positions are inclusive, hence the + 1: for "  ab\n" begin is 2 and end is 3, which
    // gives length 2 and "ab".
    text = text.substr(begin, end - begin + 1);
    std::erase(text, '\n');
    // One brace at either end is enough to pass the text over.
    if (!text.empty() && (text.front() == '{' || text.back() == '}')) return std::nullopt;
    return text;
}

plat::Coroutine KestrunSDKConfig::ReadStreamAssetsFile(std::function<void(const std::string&)> fileContent) {
    co_await plat::NextFrame{};
    std::optional<std::string> taken;
    for (const char* name : fileNames) {
        const auto path = StreamingAssetsPath() / name;
        plat::Console::Log("filePath: {}", path.string());
        // Only a regular file of a sane size: a FIFO or a device in the folder must not block or fill the
        // game.
        std::string text, error;
        const auto read = plat::FileReader::ReadRegular(path, MaxBytes, text, error);
        if (read == plat::FileReader::Outcome::Refused)
            plat::Console::LogWarning("{} is passed over: {}", path.string(), error);
        // An outcome other than Read moves on to the next name; only Refused leaves a warning.
        if (read != plat::FileReader::Outcome::Read) continue;
        co_await plat::NextFrame{};
        auto accepted = Accept(std::move(text));
        if (!accepted) continue;
        taken = std::move(accepted);
        break;
    }
    if (!taken || KestrunSDKBase::IsBlank(*taken)) {
        plat::Console::LogError("missing config file - KestrunSDKConfig");
        co_return;
    }
    // The configuration holds the SDK's keys: its length only.
    plat::Console::Log("ConfigString: ({} characters)", taken->size());
    if (fileContent) fileContent(*taken);
}

void KestrunSDKConfig::RunAfterReadFile(const std::string& fileContent) {
    plat::Console::Log("config load finish and callback");
    if (configCallback) configCallback(fileContent);
}

}  // namespace KestrunSDKNS
