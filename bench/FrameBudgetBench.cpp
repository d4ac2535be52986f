// The frame budget on the software renderer at 750 x 1560: every screen opened by its id from the real
// content, and the busiest frames of play (the largest wave with shots and combat texts, a ball board of
// 2,000 balls, reward icons flying over the main screen), each beside plain SDL drawing the same quads.
// A case's time is the median thread CPU time of building and drawing its frame; "plain_ms" is plain SDL's
// median over the same list, and "no_fast_paths_ms" the back end drawing it with its fast paths off,
// measured in alternation with it.
#include <benchmark/benchmark.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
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
#include "platform/framework/setting/SettingStore.h"
#include "platform/framework/ui/UIModule.h"
#include "platform/render/SoftwareRenderBackend.h"
#include "platform/render/TtfTextShaper.h"

namespace {

using plat::DrawCommand;
using plat::DrawList;

double ThreadMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

Uint8 Byte(float v) {
    return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

// The same quads drawn the plain way: one texture per sprite, file and text made beforehand, then every
// command with SDL's own calls (colour and alpha modulation, blending, a copy for an axis-aligned quad,
// geometry for the rest).
class PlainSdl {
public:
    PlainSdl() = default;
    ~PlainSdl() {
        for (auto& [key, t] : m_textures)
            if (t.texture) SDL_DestroyTexture(t.texture);
        if (m_renderer) SDL_DestroyRenderer(m_renderer);
        if (m_surface) SDL_FreeSurface(m_surface);
    }

    void Prepare(const DrawList& list) {
        if (!m_surface || m_surface->w != list.width || m_surface->h != list.height) {
            if (m_renderer) SDL_DestroyRenderer(m_renderer);
            if (m_surface) SDL_FreeSurface(m_surface);
            for (auto& [key, t] : m_textures)
                if (t.texture) SDL_DestroyTexture(t.texture);
            m_textures.clear();
            m_surface =
                SDL_CreateRGBSurfaceWithFormat(0, list.width, list.height, 32, SDL_PIXELFORMAT_ARGB8888);
            m_renderer = SDL_CreateSoftwareRenderer(m_surface);
            SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
        }
        for (const auto& cmd : list.commands) Find(cmd);
    }

    void Draw(const DrawList& list) {
        SDL_RenderSetClipRect(m_renderer, nullptr);
        SDL_SetRenderDrawColor(m_renderer, Byte(list.clearColor.r), Byte(list.clearColor.g),
                               Byte(list.clearColor.b), 255);
        SDL_RenderClear(m_renderer);
        std::vector<SDL_Vertex> verts;
        for (const auto& cmd : list.commands) {
            if (cmd.clipped) {
                SDL_Rect c{static_cast<int>(std::floor(cmd.clip.xMin())),
                           list.height - static_cast<int>(std::ceil(cmd.clip.yMax())),
                           static_cast<int>(std::ceil(cmd.clip.width)),
                           static_cast<int>(std::ceil(cmd.clip.height))};
                if (c.w <= 0 || c.h <= 0) continue;
                SDL_RenderSetClipRect(m_renderer, &c);
            } else {
                SDL_RenderSetClipRect(m_renderer, nullptr);
            }
            const Texture* t = Find(cmd);
            if (cmd.kind == DrawCommand::Kind::Text) {
                if (!t || !t->texture) continue;
                SDL_SetTextureColorMod(t->texture, Byte(cmd.color.r), Byte(cmd.color.g), Byte(cmd.color.b));
                SDL_SetTextureAlphaMod(t->texture, Byte(cmd.color.a));
                SDL_Rect dst{static_cast<int>(std::lround(cmd.origin.x)),
                             list.height - static_cast<int>(std::lround(cmd.origin.y)), t->w, t->h};
                SDL_RenderCopy(m_renderer, t->texture, nullptr, &dst);
                continue;
            }
            SDL_Texture* texture = t ? t->texture : nullptr;
            if (texture && cmd.vertices.size() == 4 && cmd.indices.size() == 6) {
                float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
                for (const auto& v : cmd.vertices) {
                    x0 = std::min(x0, v.position.x);
                    x1 = std::max(x1, v.position.x);
                    y0 = std::min(y0, v.position.y);
                    y1 = std::max(y1, v.position.y);
                }
                const auto& c = cmd.vertices[0].color;
                SDL_SetTextureColorMod(texture, Byte(c.r), Byte(c.g), Byte(c.b));
                SDL_SetTextureAlphaMod(texture, Byte(c.a));
                SDL_FRect dst{x0, static_cast<float>(list.height) - y1, x1 - x0, y1 - y0};
                SDL_RenderCopyF(m_renderer, texture, nullptr, &dst);
                continue;
            }
            verts.clear();
            for (const auto& v : cmd.vertices)
                verts.push_back(
                    {{v.position.x, static_cast<float>(list.height) - v.position.y},
                     {Byte(v.color.r), Byte(v.color.g), Byte(v.color.b), Byte(v.color.a)},
                     {std::clamp(v.uv.x, 0.01f, 0.99f), std::clamp(1.0f - v.uv.y, 0.01f, 0.99f)}});
            SDL_RenderGeometry(m_renderer, texture, verts.data(), static_cast<int>(verts.size()),
                               cmd.indices.data(), static_cast<int>(cmd.indices.size()));
        }
        SDL_RenderPresent(m_renderer);
    }

private:
    struct Texture {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
    };
    using Key = std::tuple<const void*, std::string, int, int>;

    const Texture* Find(const DrawCommand& cmd) {
        Key key;
        if (cmd.kind == DrawCommand::Kind::Text) {
            key = {cmd.font, cmd.text, static_cast<int>(cmd.pixelSize * 4), 0};
        } else if (cmd.sprite && cmd.sprite->file.empty()) {
            key = {cmd.sprite, {}, static_cast<int>(cmd.textureSize.x), static_cast<int>(cmd.textureSize.y)};
        } else if (cmd.sprite || !cmd.textureFile.empty()) {
            key = {nullptr, cmd.sprite ? cmd.sprite->file : cmd.textureFile, 0, 0};
        } else {
            return nullptr;
        }
        auto it = m_textures.find(key);
        if (it != m_textures.end()) return &it->second;
        SDL_Surface* s = nullptr;
        if (cmd.kind == DrawCommand::Kind::Text) {
            if (cmd.font && cmd.pixelSize >= 1) s = m_shaper.Render(*cmd.font, cmd.pixelSize, cmd.text, 0);
        } else if (cmd.sprite && cmd.sprite->file.empty()) {
            const int w = std::clamp(static_cast<int>(std::lround(cmd.textureSize.x)), 1, 2048);
            const int h = std::clamp(static_cast<int>(std::lround(cmd.textureSize.y)), 1, 2048);
            s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
            const auto& c = cmd.sprite->color;
            SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)));
        } else {
            s = IMG_Load((cmd.sprite ? cmd.sprite->file : cmd.textureFile).c_str());
        }
        Texture t;
        if (s) {
            t = {SDL_CreateTextureFromSurface(m_renderer, s), s->w, s->h};
            SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
            SDL_FreeSurface(s);
        }
        return &m_textures.emplace(key, t).first->second;
    }

    SDL_Surface* m_surface = nullptr;
    SDL_Renderer* m_renderer = nullptr;
    plat::TtfTextShaper m_shaper;
    std::map<Key, Texture> m_textures;
};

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
Figure Measure(plat::SoftwareRenderBackend& backend, PlainSdl& plain) {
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
        fs::remove_all(user);
        fs::create_directories(user);
        plat::AppIdentity::Set(
            Varnel::GameLauncher::Identity());  // the settings file carries the game's mark
        plat::SettingStore settings(user / "settings.json");
        settings.SetBool("Agreement", true);
        settings.SetInt("Setting.Language", 10);
        settings.Save();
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
    PlainSdl m_plain;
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
void MeasureBallBoard(plat::SoftwareRenderBackend& backend, PlainSdl& plain) {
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
        PlainSdl plain;
        battle.TopUpShots(12);
        for (int i = 0; i < 10; ++i) battle.loop.Step();
        battle.ShowCombatTexts();
        for (int i = 0; i < 6; ++i) battle.loop.Step();
        battle.TopUpShots(12);
        Figures()["busy_largest_wave_shots_texts"] = Measure(backend, plain);
    }
    {
        plat::SoftwareRenderBackend backend;
        PlainSdl plain;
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
