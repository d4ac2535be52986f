#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace plat {

// The list of updatable resources, as the update server publishes it (zlib-compressed JSON):
//   {"InternalResourceVersion": 7,
//    "Resources": [{"Name": "Assets/GameMain/Configs/DefaultConfig.txt", "Length": 120, "Sha256": "...",
//                   "ZipLength": 90, "ZipSha256": "...", "Groups": ["0"]}, ...]}
// Every resource is fetched as UpdatePrefixUri + "/" + Name + ".z" and checked against both digests.
struct VersionListEntry {
    std::string Name;
    std::int64_t Length = 0;
    std::string Sha256;
    std::int64_t ZipLength = 0;
    std::string ZipSha256;
    std::vector<std::string> Groups;
};

struct VersionList {
    // The largest resource (and version list) accepted, packed or unpacked: far above any real one.
    static constexpr std::int64_t MaxResourceLength = 256ll << 20;

    int InternalResourceVersion = 0;
    std::vector<VersionListEntry> Resources;

    // Null with `error` set when the text is not a well-formed list, or names an unsafe resource.
    static std::optional<VersionList> Parse(const std::string& json, std::string* error);
    std::string ToJson() const;
};

// CRC-32 (zlib's) as the signed 32-bit hash code the version information carries.
int HashCodeOf(const void* data, std::size_t size);

// zlib inflate of exactly `length` bytes (at most VersionList::MaxResourceLength); null when the data is
// damaged or of another length.
std::optional<std::vector<std::uint8_t>> Inflate(const std::vector<std::uint8_t>& zipped,
                                                 std::int64_t length);
std::vector<std::uint8_t> Deflate(const void* data, std::size_t size);

}  // namespace plat
