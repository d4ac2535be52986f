#pragma once

#include <filesystem>
#include <string>

namespace plat {

// An exclusive lock on a folder, held for the life of the object: a second holder (another process, or
// another lock in this one) is refused at once rather than waiting. The lock file stays in the folder;
// the system drops the lock when the holder ends, however it ends.
class FolderLock {
public:
    static constexpr const char* FileName = "instance.lock";

    FolderLock() = default;
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // False with `error` set when the folder is locked by someone else or the lock file can not be made.
    // `inUse` tells the two apart.
    bool Acquire(const std::filesystem::path& folder, std::string& error, bool& inUse);
    void Release();
    bool Held() const { return m_fd >= 0; }

private:
    int m_fd = -1;
};

}  // namespace plat
