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

// The second yardstick of the frame benchmark: plain SDL drawing the same list as a careful programmer
// would. Beforehand (Prepare) every image and text is made once at the size and colour it is drawn at, in
// the target's pixel format, and marked opaque when it is; a frame then blits each one (SDL's surface
// blitter: a copy for opaque images, a blend for the rest) and fills plain opaque quads. What is neither
// an axis-aligned quad nor a text goes through SDL's geometry, as in the plain yardstick.
class CarefulSdlDrawer {
public:
    CarefulSdlDrawer() = default;
    ~CarefulSdlDrawer();
    CarefulSdlDrawer(const CarefulSdlDrawer&) = delete;
    CarefulSdlDrawer& operator=(const CarefulSdlDrawer&) = delete;
    void Prepare(const DrawList& list);
    void Draw(const DrawList& list);

private:
    struct Image {
        SDL_Surface* surface = nullptr;  // at its drawn size, tinted, in the target's format
        bool opaque = false;
    };
    // Source (sprite, file or text) with its drawn size and colour.
    using Key = std::tuple<const void*, std::string, int, int, std::uint32_t>;
    const Image* Find(const DrawCommand& cmd, int w, int h);
    SDL_Surface* Source(const DrawCommand& cmd);

    SDL_Texture* TextureOf(const DrawCommand& cmd);

    SDL_Surface* m_surface = nullptr;
    SDL_Renderer* m_renderer = nullptr;
    TtfTextShaper m_shaper;
    std::map<Key, Image> m_images;
    std::map<std::tuple<const void*, std::string>, SDL_Surface*> m_sources;
    std::map<SDL_Surface*, SDL_Texture*> m_textures;  // for the geometry that is no quad
};

}  // namespace plat
