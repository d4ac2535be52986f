/*
 * Chooses how a run draws and plays sound, then hooks event pumping, the developer frame counter
 * and the autoplay script into the main loop. OnLoopReady fills m_backend, which the launcher owns
 * and the World holds as a raw pointer. The autoplay script calls back into Screenshot and
 * IsFormOpen while it runs. OnStopping takes this apart in an order that keeps the backend alive
 * until its last user is done.
 */
#include "app/RenderSetup.h"

#include <filesystem>

#include "platform/core/Log.h"
#include "platform/engine/World.h"
#include "platform/engine/ui/FrameCounter.h"
#include "platform/framework/ModuleRegistry.h"
#include "platform/framework/sound/SoundModule.h"
#include "platform/framework/ui/LayoutAudit.h"
#include "platform/framework/ui/UIForm.h"
#include "platform/framework/ui/UIModule.h"
#include "platform/render/SdlAudioBackend.h"
#include "platform/render/SoftwareRenderBackend.h"
#include "platform/render/TtfTextShaper.h"
#include "platform/render/WindowRenderBackend.h"

void RenderLauncher::OnLoopReady(plat::MainLoop& loop) {
    const auto& options = Options();
    // The backend is the first that fits: a working window, else software drawing if a screenshot
    // folder is set, else the null one. A headless run with a folder therefore draws in software.
    // A window that is not ok leaves m_backend null, so the later checks decide.
    if (!options.headless) {
        auto window = std::make_unique<plat::WindowRenderBackend>();
        if (window->ok()) {
            m_backend = std::move(window);
        } else {
            plat::Log::Warning("No display: running without a window.");
        }
    }
    if (!m_backend && !options.screenshotDir.empty()) {
        auto software = std::make_unique<plat::SoftwareRenderBackend>();
        software->SetDrawOnlyForScreenshots(true);
        m_backend = std::move(software);
    }
    if (!m_backend) {
        // Nothing is drawn, but text is still measured with the real fonts.
        plat::TextShaper::SetCurrent(std::make_shared<plat::TtfTextShaper>());
        m_backend = std::make_unique<plat::NullRenderBackend>();
    }
    plat::World::Instance().SetRenderBackend(m_backend.get());
    Modules()->Get<plat::SoundModule>().SetBackend(plat::SdlAudioBackend::ForRun(options.headless));
    loop.AddPhaseHandler(
        plat::FramePhase::Input, "render.events",
        [this, &loop](const plat::FrameTime&) {
            if (m_backend && !m_backend->PumpEvents()) loop.RequestQuit(0);
        },
        -100);
    if (options.devTools) {
        // The frame counter measures the frame before: its own update is part of the next one it shows.
        loop.AddPhaseHandler(plat::FramePhase::LateUpdate, "dev.frame-counter",
                             [this](const plat::FrameTime& t) {
                                 // Made on the first frame, and again whenever the handle yields
                                 // null. The second lookup covers Show giving nothing.
                                 if (!m_frameCounter.get())
                                     m_frameCounter = plat::FrameCounterOverlay::Show();
                                 if (plat::FrameCounterOverlay* counter = m_frameCounter.get())
                                     counter->AddFrame(t.realTime, t.realElapsed);
                             });
    }
    if (!options.autoplayFile.empty()) {
        m_autoplay = plat::AutoplayScript::Load(options.autoplayFile);
        if (m_autoplay) {
            plat::AutoplayScript::Host host;
            host.screenshot = [this](const std::string& name) { return Screenshot(name); };
            host.isFormOpen = [this](const std::string& name) { return IsFormOpen(name); };
            host.layoutFaults = [this] {
                return Modules() ? plat::LayoutAudit::CheckOpenForms(Modules()->Get<plat::UIModule>())
                                 : std::vector<std::string>{};
            };
            m_autoplay->Attach(loop, host);
        } else {
            // Code 2 tells a script that did not load from the 0 requested when the event pump
            // ends the run.
            loop.RequestQuit(2);
        }
    }
}

bool RenderLauncher::Screenshot(const std::string& name) {
    const auto& dir = Options().screenshotDir;
    if (dir.empty() || !m_backend) {
        plat::Log::Warning("Screenshot '{}' skipped: no --screenshot-dir.", name);
        return false;
    }
    // Names come from scripts: keep them to one file inside the folder.
    const std::string file = std::filesystem::path(name).filename().string();
    // "a/b/home" has become "home" and is saved as "home.png". A name ending in a slash leaves an
    // empty string, refused here along with the dot names.
    if (file.empty() || file == "." || file == "..") return false;
    return m_backend->SaveScreenshot((std::filesystem::path(dir) / (file + ".png")).string());
}

bool RenderLauncher::IsFormOpen(const std::string& name) const {
    if (!Modules()) return false;
    // A form is named by its template file ("Assets/.../UIMainForm.prefab" is "UIMainForm").
    for (plat::UIForm* form : Modules()->Get<plat::UIModule>().GetAllLoadedUIForms())
        if (std::filesystem::path(form->UIFormAssetName()).stem().string() == name) return true;
    return false;
}

void RenderLauncher::OnStopping() {
    // Detached first, because the script's callbacks capture this launcher and use the backend
    // released below.
    if (m_autoplay) m_autoplay->Detach();
    // Needs m_backend still set, since Screenshot returns false without one.
    if (!Options().screenshotDir.empty()) Screenshot("last");
    // The mixer closes before the window takes SDL down.
    Modules()->Get<plat::SoundModule>().SetBackend(nullptr);
    // Clear the World's raw pointer before reset destroys the object it points to.
    plat::World::Instance().SetRenderBackend(nullptr);
    m_backend.reset();
}
