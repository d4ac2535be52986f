/*
 * Reads the stored profile into a new UserData and repairs it before anyone sees it.
 */
#include "GameMain/Scripts/Data/Player/ProfileSaveFile.h"

namespace Varnel::Data {

std::shared_ptr<UserData> ProfileSaveFile::Load() {
    m_file.Reset();
    auto stored = std::make_shared<UserData>();
    if (!m_file.LoadInto(Key, *stored)) return nullptr;
    stored->RepairAfterLoad();
    return stored;
}

}  // namespace Varnel::Data
