// The frame budget on the software renderer at 750 x 1560: every screen opened by its id from the real
// content, and the busiest frames of play (the largest wave with shots and combat texts, a ball board of
// 2,000 balls, reward icons flying over the main screen), each beside plain SDL drawing the same quads.
// A case's time is the median thread CPU time of building and drawing its frame; "plain_ms" is plain SDL's
// median over the same list, "careful_ms" careful plain SDL's (CarefulSdlDrawer: images made at their
// drawn size and colour beforehand, blitted, opaque ones copied), and "no_fast_paths_ms" the back end
// drawing it with its fast paths off, all measured in alternation.
// Tools: VARNEL_BENCH_SCREENSHOTS=<folder> saves each measured frame as a PNG there, and
// VARNEL_BENCH_PROFILE=<case> (e.g. 102_UIMainForm) prints what each command of that case's frame costs.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <deque>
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

#include "BenchClock.h"
#include "CrowdedBattle.h"
#include "GameMain/Scripts/Base/GameEntry.h"
#include "GameMain/Scripts/Base/GameLauncher.h"
#include "GameMain/Scripts/Base/HeadlessUser.h"
#include "GameMain/Scripts/Data/Player/DataPlayer.h"
#include "GameMain/Scripts/Definition/EnumUIForm.h"
#include "GameMain/Scripts/Extension/DataExtension.h"
#include "GameMain/Scripts/Extension/UIExtension.h"
#include "GameMain/Scripts/UI/UGuiForm.h"
#include "GameMain/Scripts/UI/UIItem/CounterFlyAnimation.h"
#include "GameMain/Scripts/UI/UIOpenParam/UIEquipDetailParam.h"
#include "platform/core/AppIdentity.h"
#include "platform/core/Log.h"
#include "platform/core/MainLoop.h"
#include "platform/engine/AssetSource.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/TemplateReader.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/engine/autoplay/AutoplayScript.h"
#include "platform/engine/draw/SceneRenderer.h"
#include "platform/engine/ui/LayoutRebuilder.h"
#include "platform/framework/setting/SettingStore.h"
#include "platform/framework/ui/UIModule.h"
#include "platform/render/CarefulSdlDrawer.h"
#include "platform/render/PlainSdlDrawer.h"
#include "platform/render/SoftwareRenderBackend.h"

namespace {

using plat::DrawCommand;
using plat::DrawList;

using bench::Median;
using bench::ThreadMs;

struct Figure {
    double ms = 0;         // build and draw, the software back end
    double plainMs = 0;    // plain SDL, the same list
    double slowMs = 0;     // the back end with its fast paths off (as it drew before them)
    double carefulMs = 0;  // careful plain SDL (images made at their drawn size, blits, opaque copies)
    double buildMs = 0;    // of `ms`, building the draw list
    int commands = 0;
    bool measured = false;
};

// What each command of the list adds to its drawing (the list drawn up to it, less the list before it),
// to find what makes a frame slow.
void PrintCommandCosts(plat::SoftwareRenderBackend& backend, const DrawList& list) {
    double before = 0;
    for (std::size_t k = 1; k <= list.commands.size(); ++k) {
        DrawList part = list;
        part.commands.resize(k);
        std::vector<double> t;
        for (int i = 0; i < 5; ++i) {
            const double t0 = ThreadMs();
            backend.Draw(part);
            t.push_back(ThreadMs() - t0);
        }
        const double upTo = Median(t);
        const DrawCommand& c = list.commands[k - 1];
        std::fprintf(stderr, "  %3zu %+7.2f ms %s %s%s %zu vertices\n", k - 1, upTo - before,
                     c.kind == DrawCommand::Kind::Text ? "text" : "mesh",
                     c.sprite ? c.sprite->name.c_str() : "", c.textureFile.c_str(), c.vertices.size());
        before = upTo;
    }
}

// Times the current scene: the back end builds and draws the frame, plain SDL draws the same list.
// `profile`: also print what each command costs.
Figure Measure(plat::SoftwareRenderBackend& backend, plat::PlainSdlDrawer& plain, bool profile = false) {
    plat::LayoutRebuilder::RebuildDirty();
    DrawList list;
    plat::SceneRenderer::Build(list);
    // The yardsticks draw each sprite of a batch as its own command, as they did before the batches.
    const DrawList single = plat::OneCommandAQuad(list);
    plain.Prepare(single);
    plat::CarefulSdlDrawer careful;
    careful.Prepare(single);
    for (int i = 0; i < 3; ++i) {  // textures, shaped texts and baked tints made
        backend.Draw(list);
        plain.Draw(single);
        careful.Draw(single);
    }
    std::vector<double> ours, theirs, slow, carefully, building;
    for (int i = 0; i < 15; ++i) {
        const double t0 = ThreadMs();
        DrawList frame;
        plat::SceneRenderer::Build(frame);
        const double tb = ThreadMs();
        backend.Draw(frame);
        const double t1 = ThreadMs();
        building.push_back(tb - t0);
        plain.Draw(single);
        const double t2 = ThreadMs();
        backend.SetFastPaths(false);
        backend.Draw(list);
        backend.SetFastPaths(true);
        const double t3 = ThreadMs();
        careful.Draw(single);
        const double t4 = ThreadMs();
        ours.push_back(t1 - t0);
        theirs.push_back(t2 - t1);
        slow.push_back(t3 - t2);
        carefully.push_back(t4 - t3);
    }
    if (profile) PrintCommandCosts(backend, list);
    return {Median(ours),
            Median(theirs),
            Median(slow),
            Median(carefully),
            Median(building),
            static_cast<int>(list.commands.size()),
            true};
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
std::string ScreenCase(Varnel::EnumUIForm id) {
    for (const ScreenId& s : kScreens)
        if (s.id == static_cast<int>(id)) return ScreenCase(s);
    return std::to_string(static_cast<int>(id));
}

// Screens measured where the game opens them rather than by id over the main screen: the agreement at the
// first start, the main screen itself, the flying icons, and the battle's screens in a battle.
bool MeasuredInPlace(int id) {
    using E = Varnel::EnumUIForm;
    for (E e :
         {E::UIAgreementForm, E::UIMainForm, E::UIItemsFlyForm, E::UIBattleLoadingForm, E::UIBattlingForm,
          E::UIBattlePauseForm, E::UIBattlePauseLeaveForm, E::UIGuideDropBallForm, E::UISelectSkillForm})
        if (static_cast<int>(e) == id) return true;
    return false;
}

// The real game, headless on the staged content, from a first start: the terms agreement over the loading
// window, the main screen, then every other screen opened by its id over it (with what it is opened with
// in the game), measured once it has settled and closed again; reward icons flying into the counters; then
// a battle started by the fight button: its loading screen, the battle display, the pause screen and its
// leave confirmation, the first ball board's drop-ball tip and the card pick after the board. Every step
// is what a player's tap or the game does; a step that does not come within its frames is left out.
class ScreenSession : public Varnel::GameLauncher {
public:
    static Varnel::LaunchOptions MakeOptions() {
        namespace fs = std::filesystem;
        const fs::path user =
            fs::temp_directory_path() / ("varnel-bench-screens-" + std::to_string(::getpid()));
        plat::AppIdentity::Set(
            Varnel::GameLauncher::Identity());  // the settings file carries the game's mark
        Varnel::HeadlessUser::Prepare(user);
        {  // a first start: the agreement is left to be accepted by a tap
            plat::SettingStore settings(user / "settings.json");
            settings.RemoveSetting("Agreement");
            settings.Save();
        }
        Varnel::LaunchOptions o;
        o.headless = true;
        o.frames = 60000;
        o.seed = 7;
        o.userDir = user.string();
        o.contentDir = VARNEL_CONTENT_DIR;
        o.logLevel = "error";
        return o;
    }
    ScreenSession() : GameLauncher(MakeOptions()) {
        m_backend.SetDrawOnlyForScreenshots(true);
        Script();
    }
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
    struct Action {
        std::string what;
        std::function<bool()> run;  // true when done
        int frames;                 // given up after these
    };
    static plat::UIModule& UI() { return *Varnel::GameEntry::UI(); }
    static Varnel::UGuiForm* Form(Varnel::EnumUIForm id) { return Varnel::UIExtension::GetUIForm(UI(), id); }
    static plat::GameObject* Find(const std::string& path) { return plat::AutoplayScript::FindActive(path); }
    static bool Tap(const std::string& path) {
        plat::GameObject* o = Find(path);
        if (o) plat::Input::QueueTap(plat::AutoplayScript::ScreenPointOf(o));
        return o != nullptr;
    }

    void MeasureAs(const std::string& name) {
        m_backend.SetDrawOnlyForScreenshots(false);
        const char* profile = std::getenv("VARNEL_BENCH_PROFILE");
        Figures()[name] = Measure(m_backend, m_plain, profile && name == profile);
        m_backend.SetDrawOnlyForScreenshots(true);
        Photograph(name);
    }
    // With VARNEL_BENCH_SCREENSHOTS set to a folder, each measured frame is saved there, to look at.
    void Photograph(const std::string& name) {
        if (const char* dir = std::getenv("VARNEL_BENCH_SCREENSHOTS"))
            m_backend.SaveScreenshot((std::filesystem::path(dir) / (name + ".png")).string());
    }
    void Until(std::string what, std::function<bool()> run, int frames = 600) {
        m_actions.push_back({std::move(what), std::move(run), frames});
    }
    void Wait(int frames) {
        auto left = std::make_shared<int>(frames);
        Until(
            "wait", [left] { return --*left <= 0; }, frames + 1);
    }
    // Waits for the screen, lets it settle and measures it under its case name.
    void MeasureWhenOpen(Varnel::EnumUIForm id, int frames = 600, int settle = 60) {
        const int n = static_cast<int>(id);
        Until(
            "screen " + std::to_string(n), [id] { return Form(id) != nullptr; }, frames);
        Wait(settle);
        Until("measure " + std::to_string(n), [this, id] {
            if (Form(id)) MeasureAs(ScreenCase(id));
            return true;
        });
    }

    void Script() {
        using E = Varnel::EnumUIForm;
        // The first start: the agreement over the loading window, accepted by its button.
        Until(
            "agreement", [] { return Find("UIAgreementForm/popup_bg/Accept") != nullptr; }, 4000);
        Wait(60);
        Until("measure agreement", [this] {
            MeasureAs(ScreenCase(Varnel::EnumUIForm::UIAgreementForm));
            return Tap("UIAgreementForm/popup_bg/Accept");
        });
        MeasureWhenOpen(E::UIMainForm, 4000, 120);
        for (const ScreenId& s : kScreens)
            if (!MeasuredInPlace(s.id)) ById(s);
        // Coins and gems flying into their counters over the main screen: the flying-icons screen.
        Until("fly", [] {
            Varnel::CounterFlyAnimation::Play(Varnel::UIItemsFlyParam::ItemType::COIN, 900, 10);
            Varnel::CounterFlyAnimation::Play(Varnel::UIItemsFlyParam::ItemType::GEM, 90, 10);
            return true;
        });
        Wait(20);
        Until("measure fly", [this] {
            MeasureAs("busy_flying_reward_icons");
            Figures()[ScreenCase(Varnel::EnumUIForm::UIItemsFlyForm)] = Figures()["busy_flying_reward_icons"];
            return true;
        });
        Battle();
    }

    // A screen opened by its id over the main screen, with the record the game opens it with.
    void ById(const ScreenId& s) {
        const int id = s.id;
        Until("open " + std::to_string(id), [id] {
            Varnel::UIExtension::OpenUIForm(UI(), id, OpeningRecord(id));
            return true;
        });
        auto openedAt = std::make_shared<int>(-1);
        auto frame = std::make_shared<int>(0);
        Until(
            "measure " + std::to_string(id),
            [this, s, openedAt, frame] {
                Varnel::UGuiForm* form = Varnel::UIExtension::GetUIForm(UI(), s.id);
                ++*frame;
                if (!form) return *frame >= 180;  // it did not open (or closed itself at once)
                if (*openedAt < 0) *openedAt = *frame;
                if (*frame - *openedAt < 60) return false;
                MeasureAs(ScreenCase(s));
                Varnel::UIExtension::CloseUIForm(form);
                return true;
            },
            300);
    }

    // The equipment detail and reset screens show one owned item: the first of the profile, or one given.
    static void* OpeningRecord(int id) {
        using E = Varnel::EnumUIForm;
        if (id != static_cast<int>(E::UIEquipDetailForm) && id != static_cast<int>(E::UIEquipResetForm))
            return nullptr;
        auto* player = Varnel::FindData<Varnel::Data::DataPlayer>();
        if (!player || !player->userData) return nullptr;
        auto& items = player->GetEquipmentList();
        if (items.empty())
            player->AddEquipment(std::make_shared<Varnel::Data::Equipment>(
                101, 3, 1, Varnel::Data::EquipQuality::Green, false));
        return Varnel::UIEquipDetailParam::Create(items.front());
    }

    // A battle from the battle tab's fight button, as a player starts it.
    void Battle() {
        using E = Varnel::EnumUIForm;
        Until("battle tab", [] {
            if (!Form(E::UIBattlePrepareForm)) Varnel::UIExtension::OpenUIForm(UI(), E::UIBattlePrepareForm);
            return true;
        });
        Until("fight button", [] { return Find("UIBattlePrepareForm/adapt/FightBtn") != nullptr; });
        Wait(30);
        Until("fight", [] { return Tap("UIBattlePrepareForm/adapt/FightBtn"); });
        MeasureWhenOpen(E::UIBattleLoadingForm, 120, 10);
        MeasureWhenOpen(E::UIBattlingForm, 600, 120);
        Until("pause", [] { return Tap("UIBattlingForm/PauseBtn"); });
        MeasureWhenOpen(E::UIBattlePauseForm, 60, 30);
        Until("leave", [] { return Tap("UIBattlePauseForm/Panel/LeaveBtn"); });
        MeasureWhenOpen(E::UIBattlePauseLeaveForm, 60, 30);
        Until("stay", [] { return Tap("UIBattlePauseLeaveForm/popup_bg/NoBtn"); });
        Until(
            "back to the pause", [] { return !Form(E::UIBattlePauseLeaveForm); }, 60);
        Until("continue", [] { return Tap("UIBattlePauseForm/Panel/ContinueBtn"); });
        Until(
            "fighting", [] { return !Form(E::UIBattlePauseForm); }, 60);
        // The first wave fought to its ball board, which shows the drop-ball tip on a new profile.
        MeasureWhenOpen(E::UIGuideDropBallForm, 20000, 60);
        auto step = std::make_shared<int>(0);
        Until("drop the balls", [step] {  // a drag across the board
            constexpr int kSteps = 90;
            const float k = static_cast<float>(++*step) / kSteps;
            plat::Input::QueuePointer({200 + 350 * std::min(k, 1.0f), 900}, *step < kSteps);
            return *step >= kSteps;
        });
        // The pick offers what the balls buy: a board that paid out well.
        Until("balls", [] {
            Varnel::FindData<Varnel::Data::DataPlayer>()->AddBall(Varnel::BIorF(400));
            return true;
        });
        MeasureWhenOpen(E::UISelectSkillForm, 20000, 60);
    }

    // One frame of the script; false when it is done.
    bool Step() {
        if (m_actions.empty()) return false;
        Action& a = m_actions.front();
        if (a.run() || --a.frames <= 0) m_actions.pop_front();
        return true;
    }

    plat::SoftwareRenderBackend m_backend;
    plat::PlainSdlDrawer m_plain;
    std::deque<Action> m_actions;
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
    const char* profile = std::getenv("VARNEL_BENCH_PROFILE");
    Figures()["busy_ball_board_2000_balls"] =
        Measure(backend, plain, profile && std::string(profile) == "busy_ball_board_2000_balls");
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

// An id of the list whose form table row names a template the content does not have: no screen to open.
bool HasTemplate(const std::string& name) {
    const auto underscore = name.find('_');
    if (underscore == std::string::npos || name.rfind("busy_", 0) == 0) return true;
    return std::filesystem::exists(std::filesystem::path(VARNEL_CONTENT_DIR) / "Assets/GameMain/UI/UIForms" /
                                   (name.substr(underscore + 1) + ".prefab"));
}

void Report(benchmark::State& state, const std::string& name) {
    MeasureAll();
    auto it = Figures().find(name);
    if (it == Figures().end() || !it->second.measured) {
        state.SkipWithError(HasTemplate(name) ? "the screen did not open"
                                              : "no screen in the game: the id has no template");
        for (auto _ : state) {
        }
        return;
    }
    const Figure& f = it->second;
    for (auto _ : state) state.SetIterationTime(f.ms / 1000.0);
    state.counters["plain_ms"] = f.plainMs;
    state.counters["no_fast_paths_ms"] = f.slowMs;
    state.counters["ratio"] = f.plainMs > 0 ? f.ms / f.plainMs : 0;
    state.counters["careful_ms"] = f.carefulMs;
    state.counters["build_ms"] = f.buildMs;
    state.counters["ratio_careful"] = f.carefulMs > 0 ? f.ms / f.carefulMs : 0;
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
