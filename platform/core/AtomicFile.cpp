/*
 * Writes files so that their bytes are flushed before the caller goes on. WriteDurable and
 * CreateDurable open the file in different ways and share WriteAndClose, while Replace combines a
 * durable write, a rename and a folder flush. Failures come back as false with the system's
 * reason, except in SyncFolder, which ignores them.
 */
#include "platform/core/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace fs = std::filesystem;

namespace plat {

namespace {

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        // A single write may take fewer bytes than asked, so the view is cut by what went out and
        // the loop goes on with the rest.
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

bool WriteAndClose(int fd, std::string_view bytes, std::string& error) {
    bool ok = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    // Read errno before close can change it.
    if (!ok) error = std::strerror(errno);
    if (::close(fd) != 0 && ok) {
        error = std::strerror(errno);
        ok = false;
    }
    return ok;
}

}  // namespace

bool AtomicFile::WriteDurable(const fs::path& file, std::string_view bytes, std::string& error,
                              bool followLinks) {
    int flags = O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | (followLinks ? 0 : O_NOFOLLOW);
    int fd = ::open(file.c_str(), flags, 0644);
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    return WriteAndClose(fd, bytes, error);
}

bool AtomicFile::CreateDurable(const fs::path& file, std::string_view bytes, std::string& error) {
    // A missing file is fine here; there is nothing to remove.
    if (::unlink(file.c_str()) != 0 && errno != ENOENT) {
        error = std::strerror(errno);
        return false;
    }
    int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    return WriteAndClose(fd, bytes, error);
}

void AtomicFile::SyncFolder(const fs::path& folder) {
    // An empty path, as from a bare file name, means the current folder.
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

bool AtomicFile::Replace(const fs::path& target, std::string_view bytes, std::string* error) {
    std::error_code ec;
    // The result is not checked, as a missing folder makes the open in WriteDurable fail with a
    // reason.
    fs::create_directories(target.parent_path(), ec);
    // Sits in the target's folder, so the rename stays within one file system.
    fs::path temp = target;
    temp += ".tmp";
    std::string reason;
    if (!WriteDurable(temp, bytes, reason, false)) {
        fs::remove(temp, ec);
        if (error) *error = "Can not write '" + target.string() + "': " + reason;
        return false;
    }
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        reason = std::strerror(errno);
        fs::remove(temp, ec);
        if (error) *error = "Can not rename into '" + target.string() + "': " + reason;
        return false;
    }
    SyncFolder(target.parent_path());
    return true;
}

}  // namespace plat
