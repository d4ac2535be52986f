/*
 * Puts awkward files at a path and runs an action under a watchdog thread that releases readers
 * stuck on a FIFO. The action stays on the calling thread; the two threads share `finished` under
 * the mutex, and `freed` is read after the join.
 */
#include "support/HostileFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "support/TestFiles.h"

namespace fs = std::filesystem;

namespace {
// Errors are ignored because the path is often absent. A link is removed itself, not its target.
void Clear(const fs::path& path) {
    std::error_code ec;
    fs::remove(path, ec);
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
}
}  // namespace

void MakeFifo(const fs::path& path) {
    Clear(path);
    ::mkfifo(path.c_str(), 0644);
}

void MakeEndlessLink(const fs::path& path) {
    Clear(path);
    fs::create_symlink("/dev/zero", path);
}

void MakeSparseFile(const fs::path& path, std::uint64_t size) {
    WriteFileBytes(path, "");
    fs::resize_file(path, size);
}

bool RunFreeingFifos(const std::function<void()>& action, const std::vector<fs::path>& fifos,
                     double seconds) {
    std::mutex mutex;
    std::condition_variable done;
    bool finished = false, freed = false;
    std::thread watcher([&] {
        std::unique_lock lock(mutex);
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!finished) {
            if (done.wait_until(lock, until) == std::cv_status::timeout && !finished) {
                // A writer that comes and goes gives a waiting reader the end of the file.
                for (const auto& fifo : fifos) {
                    // With O_NONBLOCK the open fails at once when no one is reading, so a valid
                    // descriptor means a reader was there.
                    const int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                    if (fd >= 0) {
                        ::close(fd);
                        freed = true;
                    }
                }
                // Repeats about every 100 ms, since the action may open another FIFO later.
                done.wait_for(lock, std::chrono::milliseconds(100));
            }
        }
    });
    action();
    {
        // Set under the lock, so the watcher can not miss it between its check and its wait.
        std::lock_guard lock(mutex);
        finished = true;
    }
    done.notify_all();
    watcher.join();
    return freed;
}
