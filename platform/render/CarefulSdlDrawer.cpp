/*
 * Draws a list of commands into a software surface, keeping prepared pixels in caches. Source
 * loads or renders the raw pixels, Find makes copies scaled and tinted for one size and colour,
 * and TextureOf makes textures for SDL's geometry. Prepare creates the target and fills the
 * caches, so it must run before Draw. Draw takes the commands in order, blitting text and upright
 * images and sending the rest through the renderer. Commands measure y from the bottom and SDL
 * from the top, so y is flipped on the way.
 */
#include "platform/render/CarefulSdlDrawer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/engine/Sprite.h"
#include "platform/render/YardstickShared.h"

namespace plat {

namespace {

using yardstick::Byte;

// Part of the image cache key, with red in the top byte and alpha in the lowest: bytes 255, 0, 0,
// 255 pack to 0xFF0000FF.
std::uint32_t Packed(const Color& c) {
    return (std::uint32_t{Byte(c.r)} << 24) | (std::uint32_t{Byte(c.g)} << 16) |
           (std::uint32_t{Byte(c.b)} << 8) | Byte(c.a);
}

struct Quad {
    bool axisAligned = false;
    SDL_Rect dst{};
};

// The pixel rectangle of a four-corner quad whose sides follow the axes.
Quad QuadOf(const DrawCommand& cmd, int height) {
    Quad q;
    if (cmd.vertices.size() != 4 || cmd.indices.size() != 6) return q;
    const auto [x0, y0, x1, y1] = yardstick::BoundsOf(cmd);
    for (const auto& v : cmd.vertices) {
        // Each corner must lie on the bounds in both x and y. A diamond within 0 to 10 has a
        // corner at x = 5, fails here and is drawn as geometry.
        const bool onX = v.position.x == x0 || v.position.x == x1;
        const bool onY = v.position.y == y0 || v.position.y == y1;
        if (!onX || !onY) return q;
    }
    q.axisAligned = true;
    // The top edge is y1: with height 720, y0 = 100 and y1 = 150 the rectangle starts at row 570
    // and is 50 high.
    q.dst = {static_cast<int>(x0), height - static_cast<int>(y1), static_cast<int>(x1 - x0),
             static_cast<int>(y1 - y0)};
    return q;
}

}  // namespace

CarefulSdlDrawer::~CarefulSdlDrawer() {
    for (auto& [key, image] : m_images)
        if (image.surface) SDL_FreeSurface(image.surface);
    // Textures go before the renderer that made them, and the renderer before the surface it draws
    // into.
    for (auto& [s, t] : m_textures)
        if (t) SDL_DestroyTexture(t);
    for (auto& [key, s] : m_sources)
        if (s) SDL_FreeSurface(s);
    if (m_renderer) SDL_DestroyRenderer(m_renderer);
    if (m_surface) SDL_FreeSurface(m_surface);
}

SDL_Surface* CarefulSdlDrawer::Source(const DrawCommand& cmd) {
    // Text is keyed by font, string and size ("Play@24"), a sprite without a file by its address,
    // the rest by path alone, so sprites naming the same file share one surface.
    const std::tuple<const void*, std::string> key =
        cmd.kind == DrawCommand::Kind::Text
            ? std::tuple<const void*, std::string>{cmd.font, cmd.text + "@" + std::to_string(cmd.pixelSize)}
        : cmd.sprite && cmd.sprite->file.empty()
            ? std::tuple<const void*, std::string>{cmd.sprite, {}}
            : std::tuple<const void*, std::string>{nullptr, cmd.sprite ? cmd.sprite->file : cmd.textureFile};
    auto it = m_sources.find(key);
    if (it != m_sources.end()) return it->second;
    SDL_Surface* s = nullptr;
    if (cmd.kind == DrawCommand::Kind::Text) {
        if (cmd.font && cmd.pixelSize >= 1) s = m_shaper.Render(*cmd.font, cmd.pixelSize, cmd.text, 0);
    } else if (cmd.sprite && cmd.sprite->file.empty()) {
        // One pixel of the sprite's colour is enough, since Find stretches it to the size of the
        // quad.
        s = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888);
        const auto& c = cmd.sprite->color;
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)));
    } else if (cmd.sprite || !cmd.textureFile.empty()) {
        s = IMG_Load((cmd.sprite ? cmd.sprite->file : cmd.textureFile).c_str());
    }
    if (s && s->format->format != SDL_PIXELFORMAT_ARGB8888) {
        // The tint loop in Find reads each pixel as 32 bits with alpha on top, so other formats
        // are converted first.
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(s);
        s = converted;
    }
    // A failed load is kept as null too, so it is not tried again each frame. The cache owns the
    // surface; callers must not free it.
    return m_sources.emplace(key, s).first->second;
}

SDL_Texture* CarefulSdlDrawer::TextureOf(const DrawCommand& cmd) {
    // With neither sprite nor file the result is null, and SDL then fills the geometry with the
    // vertex colours alone.
    SDL_Surface* s = cmd.sprite || !cmd.textureFile.empty() ? Source(cmd) : nullptr;
    if (!s) return nullptr;
    auto it = m_textures.find(s);
    if (it != m_textures.end()) return it->second;
    SDL_Texture* t = SDL_CreateTextureFromSurface(m_renderer, s);
    if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return m_textures.emplace(s, t).first->second;
}

const CarefulSdlDrawer::Image* CarefulSdlDrawer::Find(const DrawCommand& cmd, int w, int h) {
    const bool text = cmd.kind == DrawCommand::Kind::Text;
    // A quad gets here only after QuadOf has found four corners, so the first vertex exists; its
    // colour tints the whole image.
    const Color color = text ? cmd.color : cmd.vertices[0].color;
    // Size and colour belong to the key because both are baked into the pixels: one sprite at 64
    // and at 65 pixels wide makes two entries.
    const Key key{text ? static_cast<const void*>(cmd.font) : static_cast<const void*>(cmd.sprite),
                  text ? cmd.text + "@" + std::to_string(cmd.pixelSize) : cmd.textureFile, w, h,
                  Packed(color)};
    auto it = m_images.find(key);
    if (it != m_images.end()) return &it->second;
    Image image;
    SDL_Surface* source = Source(cmd);
    // A missing source, an empty size or a side above 4096 stores an image without a surface,
    // which Draw skips.
    if (source && w > 0 && h > 0 && w <= 4096 && h <= 4096) {
        SDL_Surface* sized = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        // With blending on, the blit would mix the source into the empty surface instead of
        // copying its colour and alpha as they are.
        SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_NONE);
        if (source->w == w && source->h == h) {
            SDL_BlitSurface(source, nullptr, sized, nullptr);
        } else {
            SDL_BlitScaled(source, nullptr, sized, nullptr);
        }
        // The tint and alpha baked into the pixels; opaque when every pixel is.
        const Uint8 cr = Byte(color.r), cg = Byte(color.g), cb = Byte(color.b), ca = Byte(color.a);
        bool opaque = true;
        for (int y = 0; y < h; ++y) {
            auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(sized->pixels) + y * sized->pitch);
            for (int x = 0; x < w; ++x) {
                const Uint32 p = row[x];
                // Each product is divided by 255 to stay in a byte: alpha 128 under a tint alpha
                // of 128 gives 64, while a tint of 255 changes nothing.
                const Uint32 a = ((p >> 24) & 0xFF) * ca / 255, r = ((p >> 16) & 0xFF) * cr / 255,
                             g = ((p >> 8) & 0xFF) * cg / 255, b = (p & 0xFF) * cb / 255;
                row[x] = (a << 24) | (r << 16) | (g << 8) | b;
                opaque = opaque && a == 255;
            }
        }
        // An opaque image can be copied straight over the target; a single pixel with alpha below
        // 255 makes the whole image blend.
        SDL_SetSurfaceBlendMode(sized, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        image = {sized, opaque};
    }
    return &m_images.emplace(key, image).first->second;
}

void CarefulSdlDrawer::Prepare(const DrawList& list) {
    if (!m_surface || m_surface->w != list.width || m_surface->h != list.height) {
        if (m_renderer) SDL_DestroyRenderer(m_renderer);
        if (m_surface) SDL_FreeSurface(m_surface);
        m_surface = SDL_CreateRGBSurfaceWithFormat(0, list.width, list.height, 32, SDL_PIXELFORMAT_ARGB8888);
        m_renderer = SDL_CreateSoftwareRenderer(m_surface);
        SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
    }
    for (const auto& cmd : list.commands) {
        if (cmd.kind == DrawCommand::Kind::Text) {
            // Text is prepared at its natural size, the one Draw asks for, so both build the same
            // key.
            if (SDL_Surface* s = Source(cmd)) Find(cmd, s->w, s->h);
            continue;
        }
        const Quad q = QuadOf(cmd, list.height);
        if (q.axisAligned) {
            Find(cmd, q.dst.w, q.dst.h);
        } else {
            TextureOf(cmd);
        }
    }
}

void CarefulSdlDrawer::Draw(const DrawList& list) {
    // SDL_FillRect obeys the clip rectangle, and the previous frame may have left one set that
    // would keep part of the surface from being cleared.
    SDL_SetClipRect(m_surface, nullptr);
    SDL_FillRect(m_surface, nullptr,
                 SDL_MapRGB(m_surface->format, Byte(list.clearColor.r), Byte(list.clearColor.g),
                            Byte(list.clearColor.b)));
    std::vector<SDL_Vertex> verts;
    for (const auto& cmd : list.commands) {
        SDL_Rect clip{0, 0, list.width, list.height};
        if (cmd.clipped) {
            // The left edge rounds down, the top edge and the size up: at height 720 a yMax of
            // 200.5 becomes 201 and the clip starts at row 519.
            clip = {static_cast<int>(std::floor(cmd.clip.xMin())),
                    list.height - static_cast<int>(std::ceil(cmd.clip.yMax())),
                    static_cast<int>(std::ceil(cmd.clip.width)),
                    static_cast<int>(std::ceil(cmd.clip.height))};
            if (clip.w <= 0 || clip.h <= 0) continue;
        }
        SDL_SetClipRect(m_surface, &clip);
        if (cmd.kind == DrawCommand::Kind::Text) {
            SDL_Surface* s = Source(cmd);
            if (!s) continue;
            const Image* image = Find(cmd, s->w, s->h);
            if (!image->surface) continue;
            // The origin is the top left corner of the text: at height 720 a y of 300.6 rounds to
            // 301 and lands on row 419.
            SDL_Rect dst{static_cast<int>(std::lround(cmd.origin.x)),
                         list.height - static_cast<int>(std::lround(cmd.origin.y)), s->w, s->h};
            SDL_BlitSurface(image->surface, nullptr, m_surface, &dst);
            continue;
        }
        const Quad q = QuadOf(cmd, list.height);
        if (q.axisAligned && (cmd.sprite || !cmd.textureFile.empty())) {
            const Image* image = Find(cmd, q.dst.w, q.dst.h);
            if (!image->surface) continue;
            // A copy, because the blit writes the clipped rectangle back into it.
            SDL_Rect dst = q.dst;
            SDL_BlitSurface(image->surface, nullptr, m_surface, &dst);
            continue;
        }
        // Anything else the plain way: SDL's geometry, with the clip given to the renderer.
        SDL_RenderSetClipRect(m_renderer, &clip);
        verts.clear();
        // Both y and v are flipped. A v of 1 becomes 0 and the clamp then makes it 0.01, keeping
        // texture coordinates off the very edge.
        for (const auto& v : cmd.vertices)
            verts.push_back({{v.position.x, static_cast<float>(list.height) - v.position.y},
                             {Byte(v.color.r), Byte(v.color.g), Byte(v.color.b), Byte(v.color.a)},
                             {std::clamp(v.uv.x, 0.01f, 0.99f), std::clamp(1.0f - v.uv.y, 0.01f, 0.99f)}});
        SDL_RenderGeometry(m_renderer, TextureOf(cmd), verts.data(), static_cast<int>(verts.size()),
                           cmd.indices.data(), static_cast<int>(cmd.indices.size()));
        // The renderer queues its work while blits reach the surface at once; without the flush a
        // later image could end up beneath this geometry.
        SDL_RenderFlush(m_renderer);
    }
}

}  // namespace plat
