#pragma once

#include <memory>
#include <string>

#include "platform/engine/draw/DrawList.h"
#include "platform/engine/draw/RenderBackend.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace plat {

class SdlDrawer;
class TtfTextShaper;

// Draws into an offscreen SDL surface of the screen's size (no window; works with the dummy video
// driver) and writes PNG screenshots of it. Installs the real text shaper.
class SoftwareRenderBackend : public RenderBackend {
public:
    SoftwareRenderBackend();
    ~SoftwareRenderBackend() override;
    void Draw(const DrawList& list) override;
    bool SaveScreenshot(const std::string& path) override;
    // Headless runs draw only for a screenshot: a frame keeps its list, and the screenshot draws the last
    // one.
    void SetDrawOnlyForScreenshots(bool on) { m_drawOnlyForScreenshots = on; }
    bool ok() const { return m_surface != nullptr; }
    // Off: every command drawn the plain way (tests compare the pictures of both).
    void SetFastPaths(bool on);
    // The last frame's pixel at (x, y) in screen coordinates (y up), as 0xRRGGBB; 0 outside.
    unsigned PixelAt(int x, int y) const;

private:
    void Resize(int w, int h);
    void DrawNow(const DrawList& list);
    bool m_drawOnlyForScreenshots = false;
    bool m_fastPaths = true;
    bool m_hasPending = false;
    DrawList m_pending;
    SDL_Surface* m_surface = nullptr;
    SDL_Renderer* m_renderer = nullptr;
    std::unique_ptr<SdlDrawer> m_drawer;
    std::shared_ptr<TtfTextShaper> m_shaper;
};

}  // namespace plat
