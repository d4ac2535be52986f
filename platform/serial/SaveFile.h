#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

// One save file that cannot be half-written. The file is a header line (magic, format version, checksum
// and length of the payload; the magic is AppIdentity's) followed by the JSON payload. A write goes to a
// temporary file that is flushed to disk and renamed over the save; the previous good save is kept beside it
// as a backup. A read that finds a damaged file logs it, moves it aside (it is never overwritten) and tries
// the backup. Damaged also means: not a regular file, larger than MaxBytes, nested deeper than
// JsonReader::MaxDepth, a key repeated in one object, or refused by the owner's check. A save of a newer
// format is left where it is, untouched, and not written over.
class SaveFile {
public:
    static constexpr int FormatVersion = 1;
    // Far above any real profile or settings file.
    static constexpr std::uint64_t MaxBytes = 64ull << 20;

    // Answers why a parsed document can not be used (empty when it can).
    using Check = std::function<std::string(const nlohmann::json&)>;

    enum class Source { None, Main, Backup };

    struct ReadResult {
        Source source = Source::None;                   // None: neither file held a good save
        nlohmann::json document;                        // an object when a save was read
        std::vector<std::filesystem::path> movedAside;  // damaged files, kept for inspection
        bool newerFormat = false;                       // a file was left alone: a newer game wrote it
        bool Damaged() const { return !movedAside.empty(); }
    };

    explicit SaveFile(std::filesystem::path path);

    const std::filesystem::path& Path() const { return m_path; }
    std::filesystem::path BackupPath() const;
    std::filesystem::path TempPath() const;
    void SetCheck(Check check) { m_check = std::move(check); }

    ReadResult Read();
    // Atomic; false (with an error logged) when the disk refused, in which case the old save is untouched.
    bool Write(const nlohmann::json& document);

    // The file format, for tests and tools.
    static std::string Encode(std::string_view payload);
    // Gives the payload of a well-formed file; otherwise false with the reason.
    static bool Decode(std::string_view bytes, std::string& payload, std::string& reason);

private:
    // Why the bytes of a file are not a usable save; empty when they are, with `document` filled.
    std::string Examine(std::string_view bytes, nlohmann::json& document) const;
    bool ReadOne(const std::filesystem::path& file, ReadResult& result);
    std::filesystem::path MoveAside(const std::filesystem::path& file);
    bool KeepBackup();
    bool MainIsNewer();

    std::filesystem::path m_path;
    bool m_mainKnownGood = false;  // the save file on disk is one this object wrote or read whole
    Check m_check;
};

}  // namespace plat
