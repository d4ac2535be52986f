#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "GameMain/Scripts/Data/Player/ProfileSaveFile.h"
#include "GameProcess.h"
#include "platform/framework/setting/SettingStore.h"

// Runs the real game headless on the staged content, as a player's machine would, with an autoplay
// script from tests/autoplay; answers the exit code and the log.
struct GameRun {
    int exitCode = -1;
    std::string log;

    std::string Tail(std::size_t n = 6000) const { return log.substr(log.size() > n ? log.size() - n : 0); }
    bool Has(const std::string& text) const { return log.find(text) != std::string::npos; }
    // The error lines of the log, one a line; empty when there is none.
    std::string Errors() const {
        std::string errors;
        for (std::size_t at = log.find("[error]"); at != std::string::npos; at = log.find("[error]", at + 1))
            errors += log.substr(at, log.find('\n', at) - at + 1);
        return errors;
    }

    // A fresh user folder under the build (and the screenshot folder), the terms already agreed to when
    // `agreed` so that a script starts at the main screen.
    static std::filesystem::path FreshUser(const std::string& name, const std::filesystem::path& screenshots,
                                           bool agreed) {
        namespace fs = std::filesystem;
        fs::path user = fs::path(VARNEL_BINARY_DIR) / "scenario" / name;
        fs::remove_all(user);
        fs::create_directories(user);
        fs::create_directories(screenshots);
        if (agreed) {
            plat::SettingStore settings(user / "settings.json");
            settings.SetBool("Agreement", true);
            if (!settings.Save()) ADD_FAILURE() << "the settings of " << user << " were not saved";
        }
        return user;
    }

    // The profile saved in a user folder; null when there is none (or it does not load).
    static std::shared_ptr<Varnel::Data::UserData> SavedProfile(const std::filesystem::path& userDir) {
        return Varnel::Data::ProfileSaveFile(userDir / "userData.sav").Load();
    }
    // Loads the saved profile, lets `change` edit it and saves it back, as a player's earlier sessions would
    // have left it; fails when there is no profile to edit or the save fails.
    static ::testing::AssertionResult EditSave(const std::filesystem::path& userDir,
                                               const std::function<void(Varnel::Data::UserData&)>& change) {
        Varnel::Data::ProfileSaveFile save(userDir / "userData.sav");
        auto profile = save.Load();
        if (!profile) return ::testing::AssertionFailure() << "no saved profile in " << userDir;
        change(*profile);
        if (!save.Save(*profile))
            return ::testing::AssertionFailure() << "the profile in " << userDir << " was not saved";
        return ::testing::AssertionSuccess();
    }

    static GameRun Run(const std::filesystem::path& userDir, const std::string& script,
                       const std::filesystem::path& screenshots, const std::string& extraOptions = "",
                       const std::filesystem::path& content = VARNEL_CONTENT_DIR) {
        namespace fs = std::filesystem;
        fs::path logFile = userDir.parent_path() /
                           (userDir.filename().string() + "-" + fs::path(script).stem().string() + ".log");
        GameProcess process = GameProcess::Run("--seed 7 --user-dir '" + userDir.string() + "' --content '" +
                                                   content.string() + "' --autoplay '" + VARNEL_SOURCE_DIR +
                                                   "/tests/autoplay/" + script + "' --screenshot-dir '" +
                                                   screenshots.string() + "' --frames 20000 " + extraOptions,
                                               logFile);
        GameRun run;
        run.exitCode = process.exitCode;
        run.log = std::move(process.log);
        return run;
    }
};
