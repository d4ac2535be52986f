// Arbitrary bytes as the profile's save file: the loader must never crash, and must answer either a
// loaded profile or none (the default profile then stays).
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "GameMain/Scripts/Data/Player/ProfileSaveFile.h"
#include "platform/core/AppIdentity.h"
#include "platform/core/Log.h"
#include "platform/serial/SaveFile.h"

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    plat::Log::SetLevel(plat::LogLevel::None);
    plat::AppIdentity::Set({"Varnel", "varnel", "VARNELSAVE"});  // the game's save files, as in the corpus
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fs::path dir =
        fs::temp_directory_path() / ("varnel-save-fuzz-" + std::to_string(::getpid()));
    std::error_code ec;
    fs::remove_all(dir, ec);
    fs::create_directories(dir, ec);
    fs::path path = dir / "userData.sav";

    std::string bytes(reinterpret_cast<const char*>(data), size);
    // An odd first byte wraps the rest in a well-formed file, so the JSON and record loaders are reached.
    if (!bytes.empty() && (static_cast<unsigned char>(bytes[0]) & 1))
        bytes = plat::SaveFile::Encode(bytes.substr(1));
    std::ofstream(path, std::ios::binary) << bytes;

    Varnel::Data::ProfileSaveFile file(path);
    auto loaded = file.Load();
    auto status = file.LastStatus();
    if (loaded) {
        if (status != plat::KeyValueFile::LoadStatus::Loaded) __builtin_trap();
        for (const auto& item : loaded->equipmentList) {
            if (!item || item->instanceId.empty()) __builtin_trap();
        }
        // Whatever came in is written again whole (unknown keys too, as the game's next save does), and what
        // was written loads.
        if (!file.Save(*loaded)) __builtin_trap();
        Varnel::Data::ProfileSaveFile again(path);
        if (!again.Load() || again.LastStatus() != plat::KeyValueFile::LoadStatus::Loaded) __builtin_trap();
    } else if (status == plat::KeyValueFile::LoadStatus::LoadedFromBackup) {
        __builtin_trap();  // there is no backup in this folder
    }
    return 0;
}
