#pragma once

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "GameMain/Scripts/Base/LaunchOptions.h"
#include "platform/core/Paths.h"
#include "platform/framework/setting/SettingStore.h"

// Options for a headless run of the real start-up on the staged content, in a fresh user folder whose
// settings store `settings` fills first (the agreement, stored volumes and flags).
inline Varnel::LaunchOptions HeadlessStart(const std::string& name, int frames,
                                           const std::function<void(plat::SettingStore&)>& settings) {
    namespace fs = std::filesystem;
    Varnel::LaunchOptions o;
    o.headless = true;
    o.frames = frames;
    o.seed = 7;
    o.logLevel = "warning";
    o.userDir =
        (fs::temp_directory_path() / ("varnel-start-" + name + "-" + std::to_string(::getpid()))).string();
    o.contentDir = VARNEL_CONTENT_DIR;
    fs::remove_all(o.userDir);
    fs::create_directories(o.userDir);
    plat::SettingStore store(fs::path(o.userDir) / "settings.json");
    settings(store);
    EXPECT_TRUE(store.Save());
    return o;
}

// The launcher sets the process's folders; a test leaves them as it found them.
inline void ForgetLaunchPaths() {
    plat::Paths::SetUserDataDir({});
    plat::Paths::SetContentRoot({});
}
