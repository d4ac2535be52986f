/*
 * Reads and writes the version list as JSON, and supplies the checksum and zlib packing for the
 * bytes it describes. Parse checks everything before it hands out a list, so its callers get names
 * that passed IsSafeResourceName and lengths within MaxResourceLength. ToJson writes the same keys
 * that Parse reads. Deflate doesn't store the original size, so it has to be kept elsewhere and
 * given to Inflate, which checks its output against it.
 */
#include "platform/framework/resource/VersionList.h"

#include <zlib.h>

#include <nlohmann/json.hpp>

#include <limits>

#include "platform/core/JsonReader.h"
#include "platform/core/SafeResourcePath.h"

namespace plat {

// All or nothing: one bad entry rejects the whole list, and error, if not null, says why. Entries
// keep their order in the JSON, and repeated names are not merged.
std::optional<VersionList> VersionList::Parse(const std::string& json, std::string* error) {
    auto fail = [&](const std::string& what) -> std::optional<VersionList> {
        if (error) *error = what;
        return std::nullopt;
    };
    nlohmann::json doc = JsonReader::ParseOrDiscard(json, "the version list");
    if (doc.is_discarded() || !doc.is_object()) return fail("version list is not a JSON object");
    VersionList list;
    if (!doc.contains("InternalResourceVersion") || !doc["InternalResourceVersion"].is_number_integer())
        return fail("version list has no InternalResourceVersion");
    // Taken as it stands or not at all: a value past the 32 bits would be cut to some other version.
    const auto& version = doc["InternalResourceVersion"];
    // The parser stores non-negative integers as unsigned, and a huge one read as signed could
    // turn negative, so each kind is compared in its own type. For example, 4294967297 is refused
    // here, where a plain get<int> would give 1.
    const bool inRange =
        version.is_number_unsigned()
            ? version.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())
            : version.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                  version.get<std::int64_t>() <= std::numeric_limits<int>::max();
    if (!inRange)
        return fail("version list's InternalResourceVersion " + version.dump() + " is out of range");
    list.InternalResourceVersion = version.get<int>();
    if (!doc.contains("Resources") || !doc["Resources"].is_array())
        return fail("version list has no Resources");
    for (const auto& item : doc["Resources"]) {
        if (!item.is_object()) return fail("resource entry is not an object");
        VersionListEntry entry;
        // at() throws on a missing key and get() on a wrong type, so this one handler covers every
        // field.
        try {
            entry.Name = item.at("Name").get<std::string>();
            entry.Length = item.at("Length").get<std::int64_t>();
            entry.Sha256 = item.at("Sha256").get<std::string>();
            entry.ZipLength = item.at("ZipLength").get<std::int64_t>();
            entry.ZipSha256 = item.at("ZipSha256").get<std::string>();
            // Groups is the only optional key; without it the entry belongs to no group.
            if (item.contains("Groups"))
                for (const auto& g : item["Groups"]) entry.Groups.push_back(g.get<std::string>());
        } catch (const nlohmann::json::exception& e) {
            return fail(std::string("resource entry is malformed: ") + e.what());
        }
        std::string why;
        // Names become paths under a root, so they are checked before the entry joins the list.
        if (!IsSafeResourceName(entry.Name, &why))
            return fail("unsafe resource name '" + entry.Name + "': " + why);
        if (entry.Length < 0 || entry.ZipLength < 0 || entry.Length > MaxResourceLength ||
            entry.ZipLength > MaxResourceLength)
            return fail("resource '" + entry.Name + "' has an impossible length");
        list.Resources.push_back(std::move(entry));
    }
    return list;
}

std::string VersionList::ToJson() const {
    nlohmann::json doc;
    doc["InternalResourceVersion"] = InternalResourceVersion;
    // Set even when there are no resources, because Parse refuses a document without this array.
    doc["Resources"] = nlohmann::json::array();
    for (const auto& r : Resources) {
        // A braced list of pairs that each start with a string becomes a JSON object, not an array
        // of arrays.
        doc["Resources"].push_back({{"Name", r.Name},
                                    {"Length", r.Length},
                                    {"Sha256", r.Sha256},
                                    {"ZipLength", r.ZipLength},
                                    {"ZipSha256", r.ZipSha256},
                                    {"Groups", r.Groups}});
    }
    return doc.dump(1);
}

// CRC-32 of the bytes as a signed int, so results can be negative: 0xFFFFFFFF gives -1. Empty
// input gives 0.
int HashCodeOf(const void* data, std::size_t size) {
    uLong crc = crc32(0L, Z_NULL, 0);
    crc = crc32(crc, static_cast<const Bytef*>(data), static_cast<uInt>(size));
    return static_cast<int>(static_cast<std::uint32_t>(crc));
}

// Unpacks a zlib stream that must yield exactly length bytes; a damaged, short or overlong one
// gives nullopt. A valid stream of no data with length 0 gives an empty vector, which is a
// success.
std::optional<std::vector<std::uint8_t>> Inflate(const std::vector<std::uint8_t>& zipped,
                                                 std::int64_t length) {
    if (length < 0 || length > VersionList::MaxResourceLength) return std::nullopt;
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK) return std::nullopt;
    // The cast is there because zlib's field may be a non-const pointer; inflate only reads the
    // input.
    stream.next_in = const_cast<Bytef*>(zipped.data());
    stream.avail_in = static_cast<uInt>(zipped.size());
    // The output grows as it is produced: a short stream that claims a large length costs only what it holds,
    // and one that inflates past its length stops there.
    std::vector<std::uint8_t> out;
    std::uint8_t chunk[1 << 16];
    int rc = Z_OK;
    while (rc == Z_OK) {
        stream.next_out = chunk;
        stream.avail_out = sizeof chunk;
        rc = inflate(&stream, Z_NO_FLUSH);
        if (rc != Z_OK && rc != Z_STREAM_END) break;
        std::size_t produced = sizeof chunk - stream.avail_out;
        // Checked before the insert, so out never exceeds length. With length 70000, a first chunk
        // of 65536 fits, but a second of 34464 would make 100000 and ends the loop.
        if (out.size() + produced > static_cast<std::uint64_t>(length)) {
            rc = Z_DATA_ERROR;
            break;
        }
        out.insert(out.end(), chunk, chunk + produced);
        if (rc == Z_OK && produced == 0 && stream.avail_in == 0) break;  // truncated stream
    }
    // The loop leaves by break, not return, so that zlib's state is freed here on every path.
    inflateEnd(&stream);
    // Both tests are needed: a cut stream may already have given enough bytes, and a complete one
    // may hold too few.
    if (rc != Z_STREAM_END || out.size() != static_cast<std::uint64_t>(length)) return std::nullopt;
    return out;
}

// compressBound gives the worst-case size, which can exceed the input. compress2 then replaces
// bound with the size actually used, and the buffer is trimmed to that.
std::vector<std::uint8_t> Deflate(const void* data, std::size_t size) {
    uLongf bound = compressBound(static_cast<uLong>(size));
    std::vector<std::uint8_t> out(bound);
    compress2(out.data(), &bound, static_cast<const Bytef*>(data), static_cast<uLong>(size),
              Z_BEST_COMPRESSION);
    out.resize(bound);
    return out;
}

}  // namespace plat
