/*
 * Empties and remakes a user folder, then stores two settings in its settings.json.
 */
#include "GameMain/Scripts/Base/HeadlessUser.h"

#include "platform/core/Log.h"
#include "platform/framework/localization/Language.h"
#include "platform/framework/setting/SettingStore.h"

namespace Varnel {

bool HeadlessUser::Prepare(const std::filesystem::path& userDir) {
    // Deletes everything under userDir, so pass a folder kept for such runs. Folder errors throw
    // here; false reports only a failed save.
    std::filesystem::remove_all(userDir);
    std::filesystem::create_directories(userDir);
    plat::SettingStore settings(userDir / "settings.json");
    settings.SetBool("Agreement", true);
    settings.SetInt("Setting.Language", static_cast<int>(plat::Language::English));
    if (settings.Save()) return true;
    plat::Log::Error("The settings of {} were not saved", userDir.string());
    return false;
}

}  // namespace Varnel
