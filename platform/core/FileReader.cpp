/*
 * Reads a whole file into the caller's buffer, as text or as bytes, with one template doing the
 * work for both overloads. The file is opened, its type and size are checked on the open
 * descriptor, and it is then read in chunks until the end is reported. A step that fails fills the
 * error text and closes the descriptor if one was opened.
 */
#include "platform/core/FileReader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace plat {

namespace {

template <class Bytes>
FileReader::Outcome ReadInto(const std::filesystem::path& file, std::uint64_t maxBytes, Bytes& bytes,
                             std::string& error) {
    using Outcome = FileReader::Outcome;
    // Non-blocking, so that opening a FIFO does not wait for a writer before it can be refused.
    int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        error = std::strerror(errno);
        return Outcome::CanNotOpen;
    }
    struct stat info {};
    // Asking the descriptor rather than the path means the file checked is the one read, even if
    // the path is repointed meanwhile.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        error = "not a regular file";
        ::close(fd);
        return Outcome::Refused;
    }
    if (static_cast<std::uint64_t>(info.st_size) > maxBytes) {
        error = "larger than " + std::to_string(maxBytes) + " bytes";
        ::close(fd);
        return Outcome::Refused;
    }
    bytes.clear();
    // The reported size only guides the reservation; the loop reads on to the real end, so a file
    // reporting 0 can still yield content.
    bytes.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[1 << 16];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            // Taken before close, which may change errno. Chunks already read stay in bytes.
            error = std::strerror(errno);
            ::close(fd);
            return Outcome::Refused;
        }
        if (n == 0) break;
        // A file that grows while it is read is held to the same limit.
        if (bytes.size() + static_cast<std::size_t>(n) > maxBytes) {
            error = "larger than " + std::to_string(maxBytes) + " bytes";
            ::close(fd);
            return Outcome::Refused;
        }
        bytes.insert(bytes.end(), buffer, buffer + n);
    }
    ::close(fd);
    return Outcome::Read;
}

}  // namespace

FileReader::Outcome FileReader::ReadRegular(const std::filesystem::path& file, std::uint64_t maxBytes,
                                            std::string& bytes, std::string& error) {
    return ReadInto(file, maxBytes, bytes, error);
}

FileReader::Outcome FileReader::ReadRegular(const std::filesystem::path& file, std::uint64_t maxBytes,
                                            std::vector<std::uint8_t>& bytes, std::string& error) {
    return ReadInto(file, maxBytes, bytes, error);
}

}  // namespace plat
