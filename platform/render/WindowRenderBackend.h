#pragma once

#include <memory>
#include <string>

#include "platform/engine/draw/RenderBackend.h"

struct SDL_Renderer;
struct SDL_Window;

namespace plat {

class SdlDrawer;
class TtfTextShaper;

// A resizable portrait window: frames drawn with SDL's renderer, the mouse as the pointer, Space and
// Escape as keys, the screen (and safe area) equal to the window.
class WindowRenderBackend : public RenderBackend {
public:
    WindowRenderBackend(int width = 450, int height = 936);
    ~WindowRenderBackend() override;
    bool ok() const { return m_renderer != nullptr; }
    void Draw(const DrawList& list) override;
    bool SaveScreenshot(const std::string& path) override;
    bool PumpEvents() override;

protected:
    void Unchanged() override;

private:
    SDL_Window* m_window = nullptr;
    unsigned m_lastFrameTicks = 0;
    SDL_Renderer* m_renderer = nullptr;
    std::unique_ptr<SdlDrawer> m_drawer;
    std::shared_ptr<TtfTextShaper> m_shaper;
    bool m_held = false;
    bool m_software = false;  // SDL draws into the window's surface
};

}  // namespace plat
