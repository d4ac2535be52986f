/*
 * Takes an exclusive flock on a file inside the folder and keeps its descriptor open for as long
 * as the lock is held; closing that descriptor is what gives the folder up.
 */
#include "platform/core/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace plat {

FolderLock::~FolderLock() {
    Release();
}

bool FolderLock::Acquire(const std::filesystem::path& folder, std::string& error, bool& inUse) {
    // A lock already held here would refuse the new descriptor too, since flock conflicts between
    // separate opens even within one process.
    Release();
    inUse = false;
    std::filesystem::path file = folder / FileName;
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = "can not open '" + file.string() + "': " + std::strerror(errno);
        return false;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Read errno before close can change it.
        inUse = errno == EWOULDBLOCK;
        error = inUse ? "it is in use by another running game"
                      : std::string("can not lock it: ") + std::strerror(errno);
        ::close(fd);
        return false;
    }
    m_fd = fd;
    return true;
}

void FolderLock::Release() {
    if (m_fd < 0) return;
    ::close(m_fd);  // drops the lock
    m_fd = -1;
}

}  // namespace plat
