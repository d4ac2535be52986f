/*
 * Runs the real game as a test fixture and feeds it a queue of steps, polled from a LateUpdate
 * handler. The constructor prepares a clean user directory and queues three steps of its own, so a
 * test's steps start from a loaded game with the first fight behind it. Then, Do, Frames and
 * Screenshot just append to the queue; nothing happens until Play, which blocks until the loop
 * quits and then checks how it ended. At most one step finishes per frame, and a step that hangs
 * ends the run with its name.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

#include "GameMain/Scripts/Base/GameEntry.h"
#include "GameMain/Scripts/Base/GameLauncher.h"
#include "GameMain/Scripts/Data/Player/DataPlayer.h"
#include "GameMain/Scripts/Event/HideGuidePrintFingerEventArgs.h"
#include "GameMain/Scripts/Utility/SpriteLoadManage.h"
#include "framework-additions/data/DataComponent.h"
#include "platform/core/Log.h"
#include "platform/core/MainLoop.h"
#include "platform/core/Paths.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/World.h"
#include "platform/engine/autoplay/AutoplayScript.h"
#include "platform/framework/event/EventPool.h"
#include "platform/framework/setting/SettingStore.h"
#include "platform/render/SoftwareRenderBackend.h"

// The real game, headless on the staged content, with the software renderer for screenshots. A test gives
// it steps; each runs once a frame (at the end of the frame) until it answers true. The first step waits
// for the game to be ready: tables, profile and atlases loaded.
class ScreenRun : public Varnel::GameLauncher {
public:
    using Step = std::function<bool()>;

    // The base class is built before the members, so MakeOptions is static and works from the name
    // alone. The agreement is written to settings.json here, before Run starts the game.
    explicit ScreenRun(const std::string& name) : GameLauncher(MakeOptions(name)), m_name(name) {
        shots = std::filesystem::path(VARNEL_BINARY_DIR) / "screenshots" / "upgrades";
        std::filesystem::create_directories(shots);
        plat::SettingStore settings(std::filesystem::path(Options().userDir) / "settings.json");
        settings.SetBool("Agreement", true);
        settings.Save();
        Then("game ready", [this] {
            // Matched against the captured log text: if that message changes, this step never
            // answers true and the run fails as "game ready". The null checks below matter because
            // the step is polled while the game is still starting.
            if (!m_log.Contains("Game/Game.scene' OK")) return false;
            auto* data = Varnel::GameEntry::Data();
            auto* player = data ? data->GetData<Varnel::Data::DataPlayer>() : nullptr;
            return player && player->userData && Varnel::GameEntry::UI() &&
                   Varnel::SpriteLoadManage::IsPreloadReady() && Varnel::SpriteLoadManage::Atlas("Level");
        });
        // Without a level procedure the loading window stays over everything; screens are tested under it.
        Do("loading window away", [] {
            if (plat::GameObject* loading = plat::GameObject::Find("UIUpdateResourceForm"))
                loading->SetActive(false);
        });
        // A fresh profile's battle tab points at its fight button and holds every other tap; these screens
        // are tested past that first fight.
        Do("first fight done", [] {
            User().GuideInfo.Set(Varnel::Data::GuideStep::Battle, true);
            if (plat::EventPool* events = Varnel::GameEntry::Event())
                events->Fire(nullptr, Varnel::HideGuidePrintFingerEventArgs::Create());
        });
    }
    // These roots are static and outlive the object; clearing them keeps a later test in the same
    // process from using this run's directories.
    ~ScreenRun() override {
        plat::Paths::SetUserDataDir({});
        plat::Paths::SetContentRoot({});
    }

    void Then(std::string what, Step step) { m_steps.emplace_back(std::move(what), std::move(step)); }
    // A step that runs once.
    void Do(std::string what, std::function<void()> action) {
        // Answers true whatever the action did. A failed ASSERT leaves just the action, so the
        // test is marked failed but the following steps still run.
        Then(std::move(what), [action] {
            action();
            return true;
        });
    }
    void Frames(int n) {
        // Frames(3) counts 2, 1, 0 and answers true on its third call; zero or less still takes
        // one frame. It answers false n - 1 times, so an n above 3001 would run into the limit for
        // a single step.
        auto left = std::make_shared<int>(n);
        Then("frames", [left] { return --*left <= 0; });
    }
    void Screenshot(const std::string& name) {
        Do("screenshot " + name, [this, name] {
            EXPECT_TRUE(m_backend->SaveScreenshot((shots / (name + ".png")).string())) << name;
        });
    }
    static void Tap(const plat::GameObject* object) {
        // On null this records a failure and queues no tap, but the caller carries on. The point
        // is worked out now and the tap handled later, so the object must not move in between.
        ASSERT_NE(object, nullptr);
        plat::Input::QueueTap(plat::AutoplayScript::ScreenPointOf(object));
    }

    // Runs the game through every step; a step that never finishes fails the test, naming it.
    void Play() {
        const int code = Run();
        EXPECT_EQ(m_failed, "") << "step never finished";
        // Catches a game that stopped early without any step being at fault. If the third of five
        // steps hangs, m_index stays 2, m_failed holds its name and the code is 5.
        EXPECT_EQ(m_index, m_steps.size()) << "steps left when the game stopped";
        EXPECT_EQ(code, 0);
    }

    static Varnel::Data::DataPlayer* Player() {
        auto* data = Varnel::GameEntry::Data();
        return data ? data->GetData<Varnel::Data::DataPlayer>() : nullptr;
    }
    // Has no null check: use it from steps, which run after "game ready" has seen the profile.
    static Varnel::Data::UserData& User() { return *Player()->userData; }

    std::filesystem::path shots;

protected:
    void OnLoopReady(plat::MainLoop& loop) override {
        m_backend = std::make_unique<plat::SoftwareRenderBackend>();
        // The world gets a plain pointer while m_backend keeps ownership, so OnStopping must take
        // it back before this object goes away.
        plat::World::Instance().SetRenderBackend(m_backend.get());
        loop.AddPhaseHandler(plat::FramePhase::LateUpdate, "screen-steps",
                             [this, &loop](const plat::FrameTime&) {
                                 // Tested before a step is run, so the quit is requested one frame
                                 // after the last step finished.
                                 if (m_index >= m_steps.size()) {
                                     loop.RequestQuit(0);
                                     return;
                                 }
                                 if (m_steps[m_index].second()) {
                                     ++m_index;
                                     // The limit counts per step: the 3001st false answer in a row
                                     // ends the run.
                                     m_framesInStep = 0;
                                 } else if (++m_framesInStep > 3000) {
                                     m_failed = m_steps[m_index].first;
                                     loop.RequestQuit(5);
                                 }
                             });
    }
    void OnStopping() override { plat::World::Instance().SetRenderBackend(nullptr); }

private:
    static Varnel::LaunchOptions MakeOptions(const std::string& name) {
        Varnel::LaunchOptions o;
        o.headless = true;
        o.frames = 30000;
        o.seed = 7;
        o.logLevel = "info";
        // The process id keeps test processes running side by side apart.
        o.userDir = (std::filesystem::temp_directory_path() /
                     ("varnel-upgrades-" + name + "-" + std::to_string(::getpid())))
                        .string();
        o.contentDir = VARNEL_CONTENT_DIR;
        // A leftover directory with the same name and id would bring an old profile along, so it
        // is removed before being created anew.
        std::filesystem::remove_all(o.userDir);
        std::filesystem::create_directories(o.userDir);
        return o;
    }
    std::string m_name;
    // Capturing starts with construction, so the scene's log line is caught however early in the
    // run it is written.
    plat::LogCapture m_log;
    std::vector<std::pair<std::string, Step>> m_steps;
    std::size_t m_index = 0;
    int m_framesInStep = 0;
    std::string m_failed;
    std::unique_ptr<plat::SoftwareRenderBackend> m_backend;
};
