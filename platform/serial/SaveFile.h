#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

// One save file that cannot be half-written. The file is a header line (magic, format version, checksum
// and length of the payload; the magic is AppIdentity's) followed by the JSON payload. A write goes to a temporary file that is
// flushed to disk and renamed over the save; the previous good save is kept beside it as a backup. A read
// that finds a damaged file logs it, moves it aside (it is never overwritten) and tries the backup.
class SaveFile {
public:
    static constexpr int FormatVersion = 1;

    enum class Source { None, Main, Backup };

    struct ReadResult {
        Source source = Source::None;                   // None: neither file held a good save
        nlohmann::json document;                        // an object when a save was read
        std::vector<std::filesystem::path> movedAside;  // damaged files, kept for inspection
        bool Damaged() const { return !movedAside.empty(); }
    };

    explicit SaveFile(std::filesystem::path path);

    const std::filesystem::path& Path() const { return m_path; }
    std::filesystem::path BackupPath() const;
    std::filesystem::path TempPath() const;

    ReadResult Read();
    // Atomic; false (with an error logged) when the disk refused, in which case the old save is untouched.
    bool Write(const nlohmann::json& document);

    // The file format, for tests and tools.
    static std::string Encode(std::string_view payload);
    // Gives the payload of a well-formed file; otherwise false with the reason.
    static bool Decode(std::string_view bytes, std::string& payload, std::string& reason);

private:
    bool ReadOne(const std::filesystem::path& file, ReadResult& result);
    std::filesystem::path MoveAside(const std::filesystem::path& file);
    bool KeepBackup();

    std::filesystem::path m_path;
    bool m_mainKnownGood = false;  // the save file on disk is one this object wrote or read whole
};

}  // namespace plat
