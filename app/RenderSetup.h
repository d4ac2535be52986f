#pragma once

#include <memory>
#include <optional>

#include "GameMain/Scripts/Base/GameLauncher.h"
#include "platform/engine/Handle.h"
#include "platform/engine/autoplay/AutoplayScript.h"
#include "platform/engine/draw/RenderBackend.h"
#include "platform/engine/ui/FrameCounter.h"

// The launcher with a display: a window (or, headless or without a display, the offscreen software
// renderer when screenshots are wanted, else none), its events pumped at the start of each frame, the
// autoplay script with its screenshot requests, and a last screenshot when the run ends.
class RenderLauncher : public Varnel::GameLauncher {
public:
    using GameLauncher::GameLauncher;

protected:
    void OnLoopReady(plat::MainLoop& loop) override;
    void OnStopping() override;

private:
    bool Screenshot(const std::string& name);
    bool IsFormOpen(const std::string& name) const;
    std::unique_ptr<plat::RenderBackend> m_backend;
    std::optional<plat::AutoplayScript> m_autoplay;
    plat::Handle<plat::FrameCounterOverlay> m_frameCounter;  // with --dev-tools
};
