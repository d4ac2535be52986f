// The frame budget on the software renderer at 750 x 1560: every screen opened by its id from the real
// content, and the busiest frames of play (the largest wave with shots and combat texts, a ball board of
// 2,000 balls, reward icons flying over the main screen), each beside plain SDL drawing the same quads.
// A case's time is the median thread CPU time of building and drawing its frame; "plain_ms" is plain SDL's
// median over the same list, and "no_fast_paths_ms" the back end drawing it with its fast paths off,
// measured in alternation with it.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "CrowdedBattle.h"
#include "GameMain/Scripts/Base/GameEntry.h"
#include "GameMain/Scripts/Base/GameLauncher.h"
#include "GameMain/Scripts/Base/HeadlessUser.h"
#include "GameMain/Scripts/Definition/EnumUIForm.h"
#include "GameMain/Scripts/Extension/UIExtension.h"
#include "GameMain/Scripts/UI/UGuiForm.h"
#include "GameMain/Scripts/UI/UIItem/CounterFlyAnimation.h"
#include "platform/core/AppIdentity.h"
#include "platform/core/Log.h"
#include "platform/core/MainLoop.h"
#include "platform/engine/AssetSource.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/TemplateReader.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/engine/draw/SceneRenderer.h"
#include "platform/engine/ui/LayoutRebuilder.h"
#include "platform/framework/ui/UIModule.h"
#include "platform/render/PlainSdlDrawer.h"
#include "platform/render/SoftwareRenderBackend.h"

namespace {

using plat::DrawCommand;
using plat::DrawList;

double ThreadMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

struct Figure {
    double ms = 0;       // build and draw, the software back end
    double plainMs = 0;  // plain SDL, the same list
    double slowMs = 0;   // the back end with its fast paths off (as it drew before them)
    int commands = 0;
    bool measured = false;
};

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

// Times the current scene: the back end builds and draws the frame, plain SDL draws the same list.
Figure Measure(plat::SoftwareRenderBackend& backend, plat::PlainSdlDrawer& plain) {
    plat::LayoutRebuilder::RebuildDirty();
    DrawList list;
    plat::SceneRenderer::Build(list);
    plain.Prepare(list);
    for (int i = 0; i < 3; ++i) {  // textures, shaped texts and baked tints made
        backend.Draw(list);
        plain.Draw(list);
    }
    std::vector<double> ours, theirs, slow;
    for (int i = 0; i < 15; ++i) {
        const double t0 = ThreadMs();
        DrawList frame;
        plat::SceneRenderer::Build(frame);
        backend.Draw(frame);
        const double t1 = ThreadMs();
        plain.Draw(list);
        const double t2 = ThreadMs();
        backend.SetFastPaths(false);
        backend.Draw(list);
        backend.SetFastPaths(true);
        const double t3 = ThreadMs();
        ours.push_back(t1 - t0);
        theirs.push_back(t2 - t1);
        slow.push_back(t3 - t2);
    }
    return {Median(ours), Median(theirs), Median(slow), static_cast<int>(list.commands.size()), true};
}

std::map<std::string, Figure>& Figures() {
    static std::map<std::string, Figure> figures;
    return figures;
}

struct ScreenId {
    const char* name;
    int id;
};
const ScreenId kScreens[] = {
#define VARNEL_ID(name, id) {#name, id},
#include "GameMain/Scripts/Definition/EnumUIForm.def"
#undef VARNEL_ID
};

std::string ScreenCase(const ScreenId& s) {
    return std::to_string(s.id) + "_" + s.name;
}

// The real game, headless on the staged content: the main screen, then every screen opened by its id over
// it, measured once it has settled and closed again; last, reward icons flying into the counters.
class ScreenSession : public Varnel::GameLauncher {
public:
    static Varnel::LaunchOptions MakeOptions() {
        namespace fs = std::filesystem;
        const fs::path user =
            fs::temp_directory_path() / ("varnel-bench-screens-" + std::to_string(::getpid()));
        plat::AppIdentity::Set(
            Varnel::GameLauncher::Identity());  // the settings file carries the game's mark
        Varnel::HeadlessUser::Prepare(user);
        Varnel::LaunchOptions o;
        o.headless = true;
        o.frames = 40000;
        o.seed = 7;
        o.userDir = user.string();
        o.contentDir = VARNEL_CONTENT_DIR;
        o.logLevel = "error";
        return o;
    }
    ScreenSession() : GameLauncher(MakeOptions()) { m_backend.SetDrawOnlyForScreenshots(true); }
    ~ScreenSession() override { std::filesystem::remove_all(GameLauncher::Options().userDir); }

protected:
    void OnLoopReady(plat::MainLoop& loop) override {
        plat::World::Instance().SetRenderBackend(&m_backend);
        loop.AddPhaseHandler(plat::FramePhase::Update, "frame budget", [this, &loop](const plat::FrameTime&) {
            if (!Step()) loop.RequestQuit(0);
        });
    }
    void OnStopping() override { plat::World::Instance().SetRenderBackend(nullptr); }

private:
    static plat::UIModule& UI() { return *Varnel::GameEntry::UI(); }

    void MeasureAs(const std::string& name) {
        m_backend.SetDrawOnlyForScreenshots(false);
        Figures()[name] = Measure(m_backend, m_plain);
        m_backend.SetDrawOnlyForScreenshots(true);
    }

    // One frame of the walk; false when it is done.
    bool Step() {
        ++m_frames;
        if (m_stage == 0) {  // the main screen, settled
            if (!Varnel::UIExtension::GetUIForm(UI(), Varnel::EnumUIForm::UIMainForm)) return m_frames < 4000;
            if (++m_wait < 120) return true;
            MeasureAs(ScreenCase({"UIMainForm", 102}));
            m_stage = 1;
            m_wait = 0;
            return true;
        }
        if (m_stage == 1) {  // the screens by id
            while (m_next < std::size(kScreens) && kScreens[m_next].id == 102) ++m_next;
            if (m_next >= std::size(kScreens)) {
                m_stage = 2;
                m_wait = 0;
                return true;
            }
            const ScreenId& s = kScreens[m_next];
            if (m_wait == 0) Varnel::UIExtension::OpenUIForm(UI(), s.id);
            Varnel::UGuiForm* form = Varnel::UIExtension::GetUIForm(UI(), s.id);
            ++m_wait;
            if (!form && m_wait < 180) return true;
            if (form && m_wait < 240) {
                if (m_openedAt < 0) m_openedAt = m_wait;
                if (m_wait - m_openedAt < 60) return true;
                MeasureAs(ScreenCase(s));
                Varnel::UIExtension::CloseUIForm(form);
            }
            m_openedAt = -1;
            m_wait = 0;
            ++m_next;
            return true;
        }
        if (m_stage == 2) {  // coins flying into their counter over the main screen
            if (m_wait == 0) {
                Varnel::CounterFlyAnimation::Play(Varnel::UIItemsFlyParam::ItemType::COIN, 900, 10);
                Varnel::CounterFlyAnimation::Play(Varnel::UIItemsFlyParam::ItemType::GEM, 90, 10);
            }
            if (++m_wait < 20) return true;
            MeasureAs("busy_flying_reward_icons");
            return false;
        }
        return false;
    }

    plat::SoftwareRenderBackend m_backend;
    plat::PlainSdlDrawer m_plain;
    int m_stage = 0, m_wait = 0, m_frames = 0, m_openedAt = -1;
    std::size_t m_next = 0;
};

nlohmann::json DrawablesOnly(nlohmann::json node) {
    if (node.contains("components")) {
        nlohmann::json kept = nlohmann::json::array();
        for (const auto& c : node["components"]) {
            const std::string type = c.value("type", "");
            if (type == "Transform" || type == "SpriteRenderer" || type == "WorldText") kept.push_back(c);
        }
        node["components"] = kept;
    }
    if (node.contains("children")) {
        nlohmann::json kept = nlohmann::json::array();
        for (const auto& child : node["children"]) kept.push_back(DrawablesOnly(child));
        node["children"] = kept;
    }
    return node;
}

std::shared_ptr<const nlohmann::json> Template(const char* relative) {
    std::ifstream in(std::filesystem::path(VARNEL_CONTENT_DIR) / relative);
    return std::make_shared<const nlohmann::json>(DrawablesOnly(nlohmann::json::parse(in)));
}

// The game's first ball board with 2,000 of its balls scattered over it, seen by a camera that frames it.
void MeasureBallBoard(plat::SoftwareRenderBackend& backend, plat::PlainSdlDrawer& plain) {
    plat::AssetSource::SetContentRoot(VARNEL_CONTENT_DIR);
    plat::World::Instance().Reset();
    plat::Screen::SetSize(750, 1560);
    constexpr const char* kBoard = "Assets/GameMain/Res/Prefab/NewBallLevel/BallLevel_001.prefab";
    constexpr const char* kBall = "Assets/GameMain/Entities/UnitBall.prefab";
    plat::GameObject* board = plat::TemplateReader::InstantiateJson(Template(kBoard), kBoard);
    float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f;
    for (plat::SpriteRenderer* r : board->GetComponentsInChildren<plat::SpriteRenderer>()) {
        const plat::Vector3 p = r->transform()->position();
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    plat::GameObject* cam = plat::GameObject::Create("GameCamera");
    cam->SetTag("MainCamera");
    auto* camera = cam->AddComponent<plat::Camera>();
    cam->transform()->SetPosition({(x0 + x1) / 2, (y0 + y1) / 2, -10});
    camera->orthographicSize = std::max((y1 - y0) / 2, (x1 - x0) / 2 * 1560.0f / 750.0f) + 0.5f;
    const auto ball = Template(kBall);
    std::mt19937 random(2000);
    std::uniform_real_distribution<float> x(x0, x1), y(y0, y1);
    for (int i = 0; i < 2000; ++i) {
        plat::GameObject* o = plat::TemplateReader::InstantiateJson(ball, kBall);
        o->transform()->SetPosition({x(random), y(random), 0});
        o->SetActive(true);
    }
    plat::World::Instance().StepFrame();
    Figures()["busy_ball_board_2000_balls"] = Measure(backend, plain);
    plat::World::Instance().Reset();
}

void MeasureAll() {
    static bool done = false;
    if (done) return;
    done = true;
    plat::Log::SetLevel(plat::LogLevel::Error);
    {
        ScreenSession session;
        session.Run();
    }
    {
        bench::CrowdedBattle battle;
        plat::SoftwareRenderBackend backend;
        plat::PlainSdlDrawer plain;
        battle.TopUpShots(12);
        for (int i = 0; i < 10; ++i) battle.loop.Step();
        battle.ShowCombatTexts();
        for (int i = 0; i < 6; ++i) battle.loop.Step();
        battle.TopUpShots(12);
        Figures()["busy_largest_wave_shots_texts"] = Measure(backend, plain);
    }
    {
        plat::SoftwareRenderBackend backend;
        plat::PlainSdlDrawer plain;
        MeasureBallBoard(backend, plain);
    }
}

void Report(benchmark::State& state, const std::string& name) {
    MeasureAll();
    auto it = Figures().find(name);
    if (it == Figures().end() || !it->second.measured) {
        state.SkipWithError("the screen did not open (not in the game yet)");
        for (auto _ : state) {
        }
        return;
    }
    const Figure& f = it->second;
    for (auto _ : state) state.SetIterationTime(f.ms / 1000.0);
    state.counters["plain_ms"] = f.plainMs;
    state.counters["no_fast_paths_ms"] = f.slowMs;
    state.counters["ratio"] = f.plainMs > 0 ? f.ms / f.plainMs : 0;
    state.counters["commands"] = f.commands;
}

const bool g_registered = [] {
    std::vector<std::string> names;
    for (const auto& s : kScreens) names.push_back(ScreenCase(s));
    names.push_back("busy_largest_wave_shots_texts");
    names.push_back("busy_ball_board_2000_balls");
    names.push_back("busy_flying_reward_icons");
    for (const auto& name : names)
        benchmark::RegisterBenchmark(("BM_FrameBudget/" + name).c_str(),
                                     [name](benchmark::State& state) { Report(state, name); })
            ->UseManualTime()
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    return true;
}();

}  // namespace
