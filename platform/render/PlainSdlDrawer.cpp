/*
 * Replays a draw list through SDL's software renderer into a surface the drawer owns. Prepare
 * builds the target for the list's size and has Find create the textures; Draw then clears, sets
 * the clip and colour for a command and issues a copy or a geometry call. Draw uses Find as well,
 * so a picture Prepare has not met is created in the middle of the frame. Prepare must run before
 * the first Draw, since it creates the renderer. List coordinates have y pointing up and SDL's
 * point down, so positions are turned over with the list's height.
 */
#include "platform/render/PlainSdlDrawer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>

#include "platform/engine/Sprite.h"
#include "platform/render/YardstickShared.h"

namespace plat {

using yardstick::Byte;

PlainSdlDrawer::PlainSdlDrawer() = default;

// The textures belong to the renderer and the renderer draws into the surface, so they go in that
// order.
PlainSdlDrawer::~PlainSdlDrawer() {
    for (auto& [key, t] : m_textures)
        if (t.texture) SDL_DestroyTexture(t.texture);
    if (m_renderer) SDL_DestroyRenderer(m_renderer);
    if (m_surface) SDL_FreeSurface(m_surface);
}

void PlainSdlDrawer::Prepare(const DrawList& list) {
    if (!m_surface || m_surface->w != list.width || m_surface->h != list.height) {
        if (m_renderer) SDL_DestroyRenderer(m_renderer);
        if (m_surface) SDL_FreeSurface(m_surface);
        for (auto& [key, t] : m_textures)
            if (t.texture) SDL_DestroyTexture(t.texture);
        m_textures.clear();
        m_surface = SDL_CreateRGBSurfaceWithFormat(0, list.width, list.height, 32, SDL_PIXELFORMAT_ARGB8888);
        m_renderer = SDL_CreateSoftwareRenderer(m_surface);
        SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
    }
    // Called for its side effect: Find stores a texture for what it has not seen yet.
    for (const auto& cmd : list.commands) Find(cmd);
}

void PlainSdlDrawer::Draw(const DrawList& list) {
    SDL_RenderSetClipRect(m_renderer, nullptr);
    SDL_SetRenderDrawColor(m_renderer, Byte(list.clearColor.r), Byte(list.clearColor.g),
                           Byte(list.clearColor.b), 255);
    SDL_RenderClear(m_renderer);
    std::vector<SDL_Vertex> verts;
    for (const auto& cmd : list.commands) {
        if (cmd.clipped) {
            // The clip's upper edge is its yMax: with a height of 600 and a yMax of 580 the
            // rectangle starts at y = 20.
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
            // One texture serves a text in all its colours, because the colour is not in the key;
            // it must be set again before the copy.
            SDL_SetTextureColorMod(t->texture, Byte(cmd.color.r), Byte(cmd.color.g), Byte(cmd.color.b));
            SDL_SetTextureAlphaMod(t->texture, Byte(cmd.color.a));
            SDL_Rect dst{static_cast<int>(std::lround(cmd.origin.x)),
                         list.height - static_cast<int>(std::lround(cmd.origin.y)), t->w, t->h};
            SDL_RenderCopy(m_renderer, t->texture, nullptr, &dst);
            continue;
        }
        SDL_Texture* texture = t ? t->texture : nullptr;
        if (texture && cmd.vertices.size() == 4 && cmd.indices.size() == 6) {
            const auto [x0, y0, x1, y1] = yardstick::BoundsOf(cmd);
            const auto& c = cmd.vertices[0].color;
            SDL_SetTextureColorMod(texture, Byte(c.r), Byte(c.g), Byte(c.b));
            SDL_SetTextureAlphaMod(texture, Byte(c.a));
            // The upper edge y1 becomes the top: height 600 and y from 100 to 150 give a top of
            // 450 and a height of 50.
            SDL_FRect dst{x0, static_cast<float>(list.height) - y1, x1 - x0, y1 - y0};
            SDL_RenderCopyF(m_renderer, texture, nullptr, &dst);
            continue;
        }
        verts.clear();
        for (const auto& v : cmd.vertices)
            verts.push_back({{v.position.x, static_cast<float>(list.height) - v.position.y},
                             {Byte(v.color.r), Byte(v.color.g), Byte(v.color.b), Byte(v.color.a)},
                             {std::clamp(v.uv.x, 0.01f, 0.99f), std::clamp(1.0f - v.uv.y, 0.01f, 0.99f)}});
        SDL_RenderGeometry(m_renderer, texture, verts.data(), static_cast<int>(verts.size()),
                           cmd.indices.data(), static_cast<int>(cmd.indices.size()));
    }
    SDL_RenderPresent(m_renderer);
}

// Returns null for a command without text or picture. A picture that failed to load still gets an
// entry, with a null texture, so it is not loaded again and callers must check the texture too.
const PlainSdlDrawer::Texture* PlainSdlDrawer::Find(const DrawCommand& cmd) {
    Key key;
    if (cmd.kind == DrawCommand::Kind::Text) {
        // Sizes are told apart by quarter pixels: 12.3 and 12.4 both give 49 and share a texture.
        key = {cmd.font, cmd.text, static_cast<int>(cmd.pixelSize * 4), 0};
    } else if (cmd.sprite && cmd.sprite->file.empty()) {
        key = {cmd.sprite, {}, static_cast<int>(cmd.textureSize.x), static_cast<int>(cmd.textureSize.y)};
    } else if (cmd.sprite || !cmd.textureFile.empty()) {
        // The null pointer lets sprites and plain commands that name the same file share one
        // texture.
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

}  // namespace plat
