/*
 * Keeps one JSON document on disk and recovers it from a backup. Read tries the main file, then
 * the backup; ReadOne leaves a file it can not open or one of a newer format in place and hands
 * the other failures to MoveAside. Write finishes a temporary file first, then lets KeepBackup
 * turn the old save into the backup, then renames over it. Both paths share m_mainKnownGood, which
 * spares a write from rereading a file this object has already verified.
 */
#include "platform/serial/SaveFile.h"

#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <ctime>

#include "platform/core/AppIdentity.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/FileReader.h"
#include "platform/core/JsonReader.h"
#include "platform/core/Log.h"
#include "platform/serial/Checksum.h"

namespace fs = std::filesystem;

namespace plat {

namespace {

bool ReadWhole(const fs::path& file, std::string& bytes, std::string& error) {
    return FileReader::ReadRegular(file, SaveFile::MaxBytes, bytes, error) == FileReader::Outcome::Read;
}

// Takes the text only when all of it is digits of the base: from_chars stops at the first other
// character, so `12x` would otherwise read as 12. Empty text and values too large for 64 bits are
// refused as well.
bool ParseUnsigned(std::string_view text, std::uint64_t& value, int base = 10) {
    if (text.empty()) return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    return ec == std::errc() && end == text.data() + text.size();
}

// The format version of a file whose header starts as ours does; 0 when it does not.
std::uint64_t HeaderVersion(std::string_view bytes) {
    std::string_view header = bytes.substr(0, std::min<std::size_t>(bytes.find('\n'), 128));
    std::string prefix = AppIdentity::Get().saveMagic + " ";
    if (header.substr(0, prefix.size()) != prefix) return 0;
    header.remove_prefix(prefix.size());
    std::uint64_t version = 0;
    return ParseUnsigned(header.substr(0, header.find(' ')), version) ? version : 0;
}

bool IsNewerFormat(std::string_view bytes) {
    return HeaderVersion(bytes) > static_cast<std::uint64_t>(SaveFile::FormatVersion);
}

}  // namespace

SaveFile::SaveFile(fs::path path) : m_path(std::move(path)) {}

fs::path SaveFile::BackupPath() const {
    return fs::path(m_path.string() + ".bak");
}
fs::path SaveFile::TempPath() const {
    return fs::path(m_path.string() + ".tmp");
}

// The length counts bytes, so the payload `{}` gets a header ending in 2. The magic must hold no
// space, because Decode splits the header at spaces and expects exactly four parts.
std::string SaveFile::Encode(std::string_view payload) {
    return fmt::format("{} {} {} {}\n", AppIdentity::Get().saveMagic, FormatVersion,
                       Checksum::ToHex(Checksum::Fnv1a64(payload)), payload.size()) +
           std::string(payload);
}

bool SaveFile::Decode(std::string_view bytes, std::string& payload, std::string& reason) {
    auto newline = bytes.find('\n');
    if (newline == std::string_view::npos || newline > 128) {
        reason = "no header";
        return false;
    }
    std::string_view header = bytes.substr(0, newline);
    std::string_view body = bytes.substr(newline + 1);
    std::vector<std::string_view> parts;
    while (!header.empty()) {
        auto space = header.find(' ');
        parts.push_back(header.substr(0, space));
        if (space == std::string_view::npos) break;
        header.remove_prefix(space + 1);
    }
    std::uint64_t version = 0, checksum = 0, length = 0;
    if (parts.size() != 4 || parts[0] != AppIdentity::Get().saveMagic || !ParseUnsigned(parts[1], version) ||
        !ParseUnsigned(parts[2], checksum, 16) || parts[2].size() != 16 || !ParseUnsigned(parts[3], length)) {
        reason = "bad header";
        return false;
    }
    if (version != static_cast<std::uint64_t>(FormatVersion)) {
        reason = fmt::format("format version {} is not {}", version, FormatVersion);
        return false;
    }
    if (length != body.size()) {
        reason = fmt::format("payload is {} bytes, header says {}", body.size(), length);
        return false;
    }
    if (Checksum::Fnv1a64(body) != checksum) {
        reason = "checksum mismatch";
        return false;
    }
    payload.assign(body);
    return true;
}

fs::path SaveFile::MoveAside(const fs::path& file) {
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", &utc);
    fs::path aside;
    // A rename would replace an existing file, so a free name is looked for first: a second move
    // of the same file within one second gets `-1`, a third `-2`.
    for (int n = 0;; ++n) {
        aside = file.string() + ".damaged-" + stamp + (n ? fmt::format("-{}", n) : "");
        std::error_code ec;
        if (!fs::exists(aside, ec)) break;
    }
    std::error_code ec;
    fs::rename(file, aside, ec);
    if (ec) {
        Log::Error("Can not move the damaged save '{}' aside: {}", file.string(), ec.message());
        return {};
    }
    AtomicFile::SyncFolder(file.parent_path());
    Log::Error("Moved the damaged save '{}' to '{}'", file.string(), aside.string());
    return aside;
}

// Tests in order the header and checksum, the JSON syntax, the top-level object and then the
// owner's check, if one is set. A check refuses by giving a non-empty text, since an empty one
// means usable.
std::string SaveFile::Examine(std::string_view bytes, nlohmann::json& document) const {
    std::string payload, reason;
    if (!Decode(bytes, payload, reason)) return reason;
    JsonReader::Options options;
    options.refuseRepeatedKeys = true;  // never written so: a repeat is damage, not a choice of one
    if (!JsonReader::Parse(payload, document, reason, options)) return "payload is not valid JSON: " + reason;
    if (!document.is_object()) return "payload is not a JSON object";
    return m_check ? m_check(document) : std::string();
}

bool SaveFile::ReadOne(const fs::path& file, ReadResult& result) {
    std::error_code ec;
    if (!fs::exists(file, ec)) return false;
    std::string bytes, reason;
    auto read = FileReader::ReadRegular(file, MaxBytes, bytes, reason);
    if (read == FileReader::Outcome::CanNotOpen) {
        // Not damage: the file may be fine, only this process can not open it.
        Log::Error("Can not read the save '{}': {}", file.string(), reason);
        return false;
    }
    // Has to come before Examine: Decode refuses every version but its own, and a newer save would
    // then be moved aside as damage.
    if (read == FileReader::Outcome::Read && IsNewerFormat(bytes)) {
        Log::Error(
            "The save '{}' was written by a newer version of the game (format {}, this game reads {}); "
            "it is left untouched",
            file.string(), HeaderVersion(bytes), FormatVersion);
        result.newerFormat = true;
        return false;
    }
    if (read == FileReader::Outcome::Read) {
        nlohmann::json document;
        reason = Examine(bytes, document);
        if (reason.empty()) {
            result.document = std::move(document);
            return true;
        }
    }
    Log::Error("The save '{}' is damaged ({})", file.string(), reason);
    auto aside = MoveAside(file);
    if (!aside.empty()) result.movedAside.push_back(aside);
    return false;
}

SaveFile::ReadResult SaveFile::Read() {
    ReadResult result;
    // Stays false when the backup is what loads, so the next Write tests whatever lies at the main
    // path before letting it replace that backup.
    m_mainKnownGood = false;
    if (ReadOne(m_path, result)) {
        result.source = Source::Main;
        m_mainKnownGood = true;
        return result;
    }
    // Tried after a newer main file too, so a result can have newerFormat set and still come from
    // the backup.
    if (ReadOne(BackupPath(), result)) {
        result.source = Source::Backup;
        Log::Warning("Loaded the backup save '{}'", BackupPath().string());
        return result;
    }
    return result;
}

// The save about to be replaced becomes the backup, but only when it is whole: a damaged one must not
// push a good backup out, so it is moved aside instead.
bool SaveFile::KeepBackup() {
    std::error_code ec;
    // Nothing to keep, as on a first write or after a damaged save was moved aside; a backup
    // already there stays.
    if (!fs::exists(m_path, ec)) return true;
    if (!m_mainKnownGood) {
        std::string bytes, payload, reason;
        if (!ReadWhole(m_path, bytes, reason) || !Decode(bytes, payload, reason)) {
            Log::Error("The save '{}' is damaged ({}); keeping the backup", m_path.string(), reason);
            MoveAside(m_path);
            return true;
        }
    }
    fs::path staged = BackupPath().string() + ".new";
    // link fails when its target exists, so a staged file left by an interrupted run has to go
    // first.
    fs::remove(staged, ec);
    // A hard link keeps the save in place while the backup appears; copy where links are refused.
    if (::link(m_path.c_str(), staged.c_str()) != 0) {
        std::string bytes, error;
        if (!ReadWhole(m_path, bytes, error) || !AtomicFile::CreateDurable(staged, bytes, error)) {
            Log::Error("Can not keep a backup of '{}': {}", m_path.string(), error);
            fs::remove(staged, ec);
            return false;
        }
    }
    // Replaces the old backup in one step. The backup may now be the same file on disk as the
    // save; it keeps the old bytes because Write renames a new file over the save's name instead
    // of writing into the existing one.
    fs::rename(staged, BackupPath(), ec);
    if (ec) {
        Log::Error("Can not keep a backup of '{}': {}", m_path.string(), ec.message());
        fs::remove(staged, ec);
        return false;
    }
    return true;
}

bool SaveFile::MainIsNewer() {
    // A file known to be good was read or written here in the current format, so it is not read
    // again. A missing or unreadable file counts as not newer.
    if (m_mainKnownGood) return false;
    std::string bytes, error;
    return ReadWhole(m_path, bytes, error) && IsNewerFormat(bytes);
}

bool SaveFile::Write(const nlohmann::json& document) {
    if (MainIsNewer()) {
        Log::Error("Not saving over '{}': a newer version of the game wrote it", m_path.string());
        return false;
    }
    std::string bytes = Encode(document.dump());
    std::error_code ec;
    fs::path folder = m_path.parent_path();
    if (!folder.empty()) fs::create_directories(folder, ec);

    std::string error;
    if (!AtomicFile::CreateDurable(TempPath(), bytes, error)) {
        Log::Error("Can not write the save '{}': {}", TempPath().string(), error);
        fs::remove(TempPath(), ec);
        return false;
    }
    // Comes after the new bytes are on disk, so a failed temporary write leaves the save and its
    // backup as they were.
    KeepBackup();
    fs::rename(TempPath(), m_path, ec);
    if (ec) {
        Log::Error("Can not replace the save '{}': {}", m_path.string(), ec.message());
        fs::remove(TempPath(), ec);
        return false;
    }
    // A rename is a change to the folder, which needs its own flush to outlast a power cut.
    AtomicFile::SyncFolder(folder);
    m_mainKnownGood = true;
    return true;
}

}  // namespace plat
