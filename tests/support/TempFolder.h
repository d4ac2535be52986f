#pragma once

#include <filesystem>
#include <string>

// A fresh, empty folder under the system's temporary folder, named after the prefix, the process and a
// counter so suites running side by side never share one; removed with everything in it when destroyed.
class TempFolder {
public:
    explicit TempFolder(const std::string& prefix = "varnel-test");
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return m_path; }

private:
    std::filesystem::path m_path;
};
