#pragma once

#include <memory>
#include <string>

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
    bool ok() const { return m_surface != nullptr; }
    // The last frame's pixel at (x, y) in screen coordinates (y up), as 0xRRGGBB; 0 outside.
    unsigned PixelAt(int x, int y) const;

private:
    void Resize(int w, int h);
    SDL_Surface* m_surface = nullptr;
    SDL_Renderer* m_renderer = nullptr;
    std::unique_ptr<SdlDrawer> m_drawer;
    std::shared_ptr<TtfTextShaper> m_shaper;
};

}  // namespace plat
