#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "GameMain/Scripts/Base/GameEntry.h"
#include "GameMain/Scripts/Base/GameLauncher.h"
#include "GameMain/Scripts/Base/HeadlessUser.h"
#include "GameMain/Scripts/Data/Player/DataPlayer.h"
#include "GameMain/Scripts/Event/HideGuidePrintFingerEventArgs.h"
#include "GameMain/Scripts/Extension/DataExtension.h"
#include "GameMain/Scripts/Extension/UIExtension.h"
#include "platform/core/MainLoop.h"
#include "platform/engine/World.h"
#include "platform/framework/event/EventPool.h"
#include "platform/framework/setting/SettingStore.h"
#include "platform/framework/ui/UIModule.h"
#include "platform/render/SoftwareRenderBackend.h"

// The real game on the staged content, headless, in this process: the test queues steps that run one
// after another in the frames' Update phase (a step that answers false runs again next frame), reads
// and changes the profile and the screens directly, and counts game events. The agreement is accepted
// beforehand so a run starts at the main screen.
class InProcessGame : public Varnel::GameLauncher {
public:
    static Varnel::LaunchOptions Options(const std::string& name, bool devTools = false) {
        namespace fs = std::filesystem;
        fs::path user = fs::path(VARNEL_BINARY_DIR) / "scenario" / ("inprocess-" + name);
        Varnel::HeadlessUser::Prepare(user);
        Varnel::LaunchOptions o;
        o.headless = true;
        o.frames = 30000;
        o.seed = 7;
        o.userDir = user.string();
        o.contentDir = VARNEL_CONTENT_DIR;
        o.logLevel = "warning";
        o.devTools = devTools;
        return o;
    }

    // `firstFightGuide`: keep the fresh profile's finger on the fight button, which holds every other tap;
    // without it the run starts past the first fight.
    explicit InProcessGame(const std::string& name, bool devTools = false, bool firstFightGuide = false)
        : GameLauncher(Options(name, devTools)), m_firstFightGuide(firstFightGuide) {}

    // `step` runs every frame until it answers true; a step that takes longer than `frames` fails the run.
    void Until(std::string what, std::function<bool()> step, int frames = 1800) {
        m_steps.push_back({std::move(what), std::move(step), frames});
    }
    void Do(std::string what, std::function<void()> action) {
        Until(std::move(what), [action] {
            action();
            return true;
        });
    }
    void Wait(int frames) {
        auto left = std::make_shared<int>(frames);
        Until(
            "wait", [left] { return --*left <= 0; }, frames + 10);
    }
    void WaitForForm(Varnel::EnumUIForm form) {
        Until("form " + std::to_string(static_cast<int>(form)), [form] { return Open(form) != nullptr; });
    }
    static Varnel::UGuiForm* Open(Varnel::EnumUIForm form) {
        plat::UIModule* ui = Varnel::GameEntry::UI();
        return ui ? Varnel::UIExtension::GetUIForm(*ui, form) : nullptr;
    }
    static Varnel::Data::DataPlayer* Player() { return Varnel::FindData<Varnel::Data::DataPlayer>(); }
    static void Fire(plat::GameEventArgs* e) { Varnel::GameEntry::Event()->Fire(nullptr, e); }
    // Counts the events of that id from now on.
    void Count(int eventId) {
        if (!m_counted.insert(eventId).second) return;
        Varnel::GameEntry::Event()->Subscribe(
            eventId,
            plat::EventHandler::Bind(this, "count" + std::to_string(eventId),
                                     [this, eventId](void*, plat::GameEventArgs&) { ++counts[eventId]; }));
    }
    bool Screenshot(const std::string& name) {
        namespace fs = std::filesystem;
        fs::path dir = fs::path(VARNEL_BINARY_DIR) / "screenshots" / "in-process";
        fs::create_directories(dir);
        return m_backend.SaveScreenshot((dir / (name + ".png")).string());
    }

    // Runs the queued steps from the main screen on; answers the exit code.
    int Play() {
        WaitFirst();
        return Run();
    }

    std::map<int, int> counts;
    std::string failure;

protected:
    void OnLoopReady(plat::MainLoop& loop) override {
        plat::World::Instance().SetRenderBackend(&m_backend);
        loop.AddPhaseHandler(plat::FramePhase::Update, "test steps", [this, &loop](const plat::FrameTime&) {
            if (m_steps.empty()) {
                loop.RequestQuit(0);
                return;
            }
            Step& s = m_steps.front();
            if (s.run()) {
                m_steps.pop_front();
                return;
            }
            if (--s.frames <= 0) {
                failure = "step timed out: " + s.what;
                ADD_FAILURE() << failure;
                m_steps.clear();
                loop.RequestQuit(3);
            }
        });
    }
    void OnStopping() override { plat::World::Instance().SetRenderBackend(nullptr); }

private:
    struct Step {
        std::string what;
        std::function<bool()> run;
        int frames;
    };
    void WaitFirst() {
        if (!m_firstFightGuide)
            m_steps.push_front({"past the first fight",
                                [] {
                                    Player()->userData->GuideInfo.Set(Varnel::Data::GuideStep::Battle, true);
                                    Fire(Varnel::HideGuidePrintFingerEventArgs::Create());
                                    return true;
                                },
                                10});
        m_steps.push_front(
            {"main screen", [] { return Open(Varnel::EnumUIForm::UIMainForm) != nullptr; }, 3000});
    }
    std::deque<Step> m_steps;
    bool m_firstFightGuide = false;
    std::set<int> m_counted;
    plat::SoftwareRenderBackend m_backend;
};
