#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace plat {

// Reads files that someone else may have put in the way: only a regular file is read (a FIFO or a device
// behind a link would block or never end), and never more than a limit.
class FileReader {
public:
    enum class Outcome {
        Read,
        CanNotOpen,  // missing or not permitted: says nothing about the file's content
        Refused,     // not a regular file, larger than the limit, or a read error
    };

    // Far above any asset or table of the content.
    static constexpr std::uint64_t MaxContentBytes = 256ull << 20;

    // Anything but Read comes with `error` saying why.
    static Outcome ReadRegular(const std::filesystem::path& file, std::uint64_t maxBytes, std::string& bytes,
                               std::string& error);
    static Outcome ReadRegular(const std::filesystem::path& file, std::uint64_t maxBytes,
                               std::vector<std::uint8_t>& bytes, std::string& error);
};

}  // namespace plat
