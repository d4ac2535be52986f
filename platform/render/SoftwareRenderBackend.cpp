/*
 * Draws lists into an offscreen ARGB8888 surface through a software renderer and reads pixels or
 * PNG files back from it. Draw either draws at once or keeps the list until SaveScreenshot needs
 * it; both ways end in DrawNow, which first has Resize match the surface to the list. Renderer and
 * drawer both use the surface, so they are built after it and torn down before it.
 */
#include "platform/render/SoftwareRenderBackend.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <filesystem>

#include "platform/core/Log.h"
#include "platform/render/SdlDrawer.h"
#include "platform/render/TtfTextShaper.h"

namespace plat {

SoftwareRenderBackend::SoftwareRenderBackend() : m_shaper(std::make_shared<TtfTextShaper>()) {
    TextShaper::SetCurrent(m_shaper);
}

SoftwareRenderBackend::~SoftwareRenderBackend() {
    m_drawer.reset();
    if (m_renderer) SDL_DestroyRenderer(m_renderer);
    if (m_surface) SDL_FreeSurface(m_surface);
    TextShaper::SetCurrent(nullptr);
}

void SoftwareRenderBackend::Resize(int w, int h) {
    if (m_surface && m_surface->w == w && m_surface->h == h) return;
    m_drawer.reset();
    if (m_renderer) SDL_DestroyRenderer(m_renderer);
    if (m_surface) SDL_FreeSurface(m_surface);
    // Cleared before the early returns below, so that the destructor cannot destroy the old
    // renderer a second time.
    m_renderer = nullptr;
    m_surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!m_surface) {
        Log::Error("Software renderer: no surface: {}", SDL_GetError());
        return;
    }
    m_renderer = SDL_CreateSoftwareRenderer(m_surface);
    if (!m_renderer) {
        Log::Error("Software renderer: {}", SDL_GetError());
        return;
    }
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
    m_drawer = std::make_unique<SdlDrawer>(m_renderer, m_shaper, m_surface);
    // A new drawer does not know an earlier SetFastPaths, so the choice is carried over at each
    // rebuild.
    m_drawer->SetFastPaths(m_fastPaths);
}

void SoftwareRenderBackend::SetFastPaths(bool on) {
    m_fastPaths = on;
    if (m_drawer) m_drawer->SetFastPaths(on);
}

void SoftwareRenderBackend::Draw(const DrawList& list) {
    if (m_drawOnlyForScreenshots) {
        // Each list replaces the one before, and m_frames counts only what DrawNow really draws.
        m_pending = list;
        m_hasPending = true;
        return;
    }
    DrawNow(list);
}

void SoftwareRenderBackend::DrawNow(const DrawList& list) {
    Resize(list.width, list.height);
    if (!m_drawer) return;
    m_drawer->Draw(list);
    SDL_RenderPresent(m_renderer);
    ++m_frames;
}

bool SoftwareRenderBackend::SaveScreenshot(const std::string& path) {
    if (m_hasPending) {
        DrawNow(m_pending);
        m_hasPending = false;
    }
    if (!m_surface) {
        Log::Error("Screenshot '{}': nothing has been drawn.", path);
        return false;
    }
    std::error_code ec;
    const auto parent = std::filesystem::path(path).parent_path();
    // A failure here is not reported by itself; it shows when the PNG cannot be written.
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    if (IMG_SavePNG(m_surface, path.c_str()) != 0) {
        Log::Error("Screenshot '{}' could not be written: {}", path, IMG_GetError());
        return false;
    }
    return true;
}

unsigned SoftwareRenderBackend::PixelAt(int x, int y) const {
    if (!m_surface || x < 0 || y < 0 || x >= m_surface->w || y >= m_surface->h) return 0;
    // Surface rows run from the top down while y runs up: with a height of 100, y = 0 reads row
    // 99.
    const int row = m_surface->h - 1 - y;
    // The pitch is in bytes and may exceed the width, so it is divided by the 4 bytes of a pixel.
    const Uint32 p = static_cast<const Uint32*>(m_surface->pixels)[row * (m_surface->pitch / 4) + x];
    Uint8 r, g, b;
    SDL_GetRGB(p, m_surface->format, &r, &g, &b);
    return (static_cast<unsigned>(r) << 16) | (static_cast<unsigned>(g) << 8) | b;
}

}  // namespace plat
