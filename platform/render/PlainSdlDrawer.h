#pragma once

#include <map>
#include <string>
#include <tuple>

#include "platform/engine/draw/DrawList.h"
#include "platform/render/TtfTextShaper.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace plat {

// The yardstick of the frame benchmarks: the same draw list drawn the plain way into its own software
// surface, with one texture per sprite, file and text made beforehand (Prepare), then every command with
// SDL's own calls (colour and alpha modulation, blending, a copy for an axis-aligned quad, geometry for
// the rest).
class PlainSdlDrawer {
public:
    PlainSdlDrawer();
    ~PlainSdlDrawer();
    PlainSdlDrawer(const PlainSdlDrawer&) = delete;
    PlainSdlDrawer& operator=(const PlainSdlDrawer&) = delete;
    void Prepare(const DrawList& list);
    void Draw(const DrawList& list);

private:
    struct Texture {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
    };
    using Key = std::tuple<const void*, std::string, int, int>;
    const Texture* Find(const DrawCommand& cmd);

    SDL_Surface* m_surface = nullptr;
    SDL_Renderer* m_renderer = nullptr;
    TtfTextShaper m_shaper;
    std::map<Key, Texture> m_textures;
};

}  // namespace plat
