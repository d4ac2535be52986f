#pragma once

#include <filesystem>
#include <memory>

#include "GameMain/Scripts/Data/Player/UserData.h"
#include "platform/serial/KeyValueFile.h"

namespace Varnel::Data {

// The profile's save file: the whole UserData under "userData", read into a freshly built record and
// repaired after reading (see UserData::RepairAfterLoad).
class ProfileSaveFile {
public:
    static constexpr const char* Key = "userData";

    // An entry that is no object, or one that holds no field of the profile, is damage.
    explicit ProfileSaveFile(std::filesystem::path path) : m_file(std::move(path)) {
        m_file.RequireRecord<UserData>(Key);
    }

    const std::filesystem::path& Path() const { return m_file.Path(); }
    // The stored profile, or null when there is none to use (no file, no entry, or nothing readable).
    std::shared_ptr<UserData> Load();
    bool Save(UserData& profile) { return m_file.Save(Key, profile); }
    plat::KeyValueFile::LoadStatus LastStatus() const { return m_file.LastStatus(); }

private:
    plat::KeyValueFile m_file;
};

}  // namespace Varnel::Data
