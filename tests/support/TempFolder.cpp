/*
 * Creates the folder with the object and deletes it in the destructor.
 */
#include "support/TempFolder.h"

#include <unistd.h>

#include <atomic>
#include <system_error>

namespace fs = std::filesystem;

TempFolder::TempFolder(const std::string& prefix) {
    static std::atomic<int> counter{0};
    m_path = fs::temp_directory_path() /
             (prefix + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // An earlier process with the same id may have left its folder.
    fs::remove_all(m_path);
    fs::create_directories(m_path);
}

TempFolder::~TempFolder() {
    std::error_code ec;
    // The error code keeps the destructor from throwing.
    fs::remove_all(m_path, ec);
}
