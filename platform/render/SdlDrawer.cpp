#include "platform/render/SdlDrawer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/engine/AssetCache.h"
#include "platform/engine/Sprite.h"
#include "platform/render/TtfTextShaper.h"

namespace plat {

namespace {
Uint8 ToByte(float v) {
    return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

// Coverage of a shape at a pixel centre, with a one-pixel soft edge.
float Coverage(const Sprite& s, float x, float y, float w, float h) {
    switch (s.shape) {
        case Sprite::Shape::Circle: {
            const float rx = w / 2, ry = h / 2;
            const float dx = (x - rx) / rx, dy = (y - ry) / ry;
            const float d = std::sqrt(dx * dx + dy * dy);
            return std::clamp((1 - d) * std::min(rx, ry), 0.0f, 1.0f);
        }
        case Sprite::Shape::RoundRect: {
            const float r = std::min({s.radius, w / 2, h / 2});
            const float cx = std::clamp(x, r, w - r), cy = std::clamp(y, r, h - r);
            const float d = std::sqrt((x - cx) * (x - cx) + (y - cy) * (y - cy));
            return std::clamp(r - d + 0.5f, 0.0f, 1.0f);
        }
        case Sprite::Shape::Triangle: {
            // Pointing up: inside while |x - w/2| <= (h - y) / h * w / 2 (y from the top).
            const float half = (y / h) * w / 2;
            return std::clamp(half - std::fabs(x - w / 2) + 0.5f, 0.0f, 1.0f);
        }
        default:
            return 1.0f;
    }
}
}  // namespace

SdlDrawer::SdlDrawer(SDL_Renderer* renderer, std::shared_ptr<TtfTextShaper> shaper)
    : m_renderer(renderer), m_shaper(std::move(shaper)) {}

SdlDrawer::~SdlDrawer() {
    for (auto& [k, t] : m_shapes) {
        if (t) SDL_DestroyTexture(t);
    }
    for (auto& [k, t] : m_files) {
        if (t) SDL_DestroyTexture(t);
    }
    for (auto& [k, t] : m_texts) {
        if (t.texture) SDL_DestroyTexture(t.texture);
    }
}

SDL_Texture* SdlDrawer::FileTexture(const std::string& file) {
    if (auto it = m_files.find(file); it != m_files.end()) return it->second;
    SDL_Texture* t = IMG_LoadTexture(m_renderer, file.c_str());
    if (!t) Log::Error("Image '{}' could not be loaded: {}", file, IMG_GetError());
    m_files[file] = t;
    return t;
}

SDL_Texture* SdlDrawer::SpriteTexture(const DrawCommand& cmd) {
    const Sprite& s = *cmd.sprite;
    if (!s.file.empty()) return FileTexture(s.file);
    const int w = std::clamp(static_cast<int>(std::lround(cmd.textureSize.x)), 1, 2048);
    const int h = std::clamp(static_cast<int>(std::lround(cmd.textureSize.y)), 1, 2048);
    auto key = std::make_tuple(static_cast<const void*>(&s), w, h);
    if (auto it = m_shapes.find(key); it != m_shapes.end()) return it->second;
    SDL_Surface* surf = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    auto* px = static_cast<Uint32*>(surf->pixels);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const float cov = Coverage(s, x + 0.5f, y + 0.5f, static_cast<float>(w), static_cast<float>(h));
            px[y * (surf->pitch / 4) + x] = SDL_MapRGBA(surf->format, ToByte(s.color.r), ToByte(s.color.g),
                                                        ToByte(s.color.b), ToByte(s.color.a * cov));
        }
    }
    if (!s.label.empty() && m_shaper) {
        const FontAsset* font = AssetCache::DefaultFont();
        if (SDL_Surface* text = m_shaper->Render(*font, std::max(10.0f, h * 0.4f), s.label, 0)) {
            SDL_SetSurfaceColorMod(text, ToByte(s.labelColor.r), ToByte(s.labelColor.g),
                                   ToByte(s.labelColor.b));
            SDL_Rect dst{(w - text->w) / 2, (h - text->h) / 2, text->w, text->h};
            SDL_BlitSurface(text, nullptr, surf, &dst);
            SDL_FreeSurface(text);
        }
    }
    SDL_Texture* t = SDL_CreateTextureFromSurface(m_renderer, surf);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_FreeSurface(surf);
    m_shapes[key] = t;
    return t;
}

void SdlDrawer::DrawText(const DrawCommand& cmd, int screenHeight) {
    if (!m_shaper || !cmd.font || cmd.pixelSize < 1) return;
    auto blit = [&](int outline, Color c) {
        const int px = static_cast<int>(std::lround(cmd.pixelSize * 4));  // quarter pixels
        auto key = std::make_tuple(cmd.text, static_cast<const void*>(cmd.font), px, outline);
        auto it = m_texts.find(key);
        if (it == m_texts.end()) {
            SDL_Surface* s = m_shaper->Render(*cmd.font, cmd.pixelSize, cmd.text, outline);
            TextTexture tt{nullptr, 0, 0, 0};
            if (s) {
                tt = {SDL_CreateTextureFromSurface(m_renderer, s), s->w, s->h, 0};
                SDL_SetTextureBlendMode(tt.texture, SDL_BLENDMODE_BLEND);
                SDL_FreeSurface(s);
            }
            it = m_texts.emplace(key, tt).first;
        }
        it->second.lastUse = m_frame;
        SDL_Texture* t = it->second.texture;
        if (!t) return;
        SDL_SetTextureColorMod(t, ToByte(c.r), ToByte(c.g), ToByte(c.b));
        SDL_SetTextureAlphaMod(t, ToByte(c.a));
        SDL_Rect dst{static_cast<int>(std::lround(cmd.origin.x)) - outline,
                     screenHeight - static_cast<int>(std::lround(cmd.origin.y)) - outline, it->second.w,
                     it->second.h};
        SDL_RenderCopy(m_renderer, t, nullptr, &dst);
    };
    const int outline = static_cast<int>(std::lround(cmd.material.outlineWidth));
    if (outline > 0) {
        const auto& o = cmd.material.outlineColor;
        blit(outline, Color(o.r / 255.0f, o.g / 255.0f, o.b / 255.0f, o.a / 255.0f * cmd.color.a));
    }
    blit(0, cmd.color);
}

namespace {

// An axis-aligned quad of one colour, drawn with a plain texture copy. SDL's software geometry rasteriser
// reads past the texture for some full-screen textured quads; the copy path does not.
bool AxisAlignedQuad(const DrawCommand& cmd, float& x0, float& y0, float& x1, float& y1, float& u0, float& v0,
                     float& u1, float& v1) {
    if (cmd.vertices.size() != 4 || cmd.indices.size() != 6) return false;
    x0 = y0 = u0 = v0 = 1e30f;
    x1 = y1 = u1 = v1 = -1e30f;
    for (const auto& v : cmd.vertices) {
        x0 = std::min(x0, v.position.x);
        x1 = std::max(x1, v.position.x);
        y0 = std::min(y0, v.position.y);
        y1 = std::max(y1, v.position.y);
        u0 = std::min(u0, v.uv.x);
        u1 = std::max(u1, v.uv.x);
        v0 = std::min(v0, v.uv.y);
        v1 = std::max(v1, v.uv.y);
    }
    const auto& c0 = cmd.vertices[0].color;
    for (const auto& v : cmd.vertices) {
        bool corner =
            (v.position.x == x0 || v.position.x == x1) && (v.position.y == y0 || v.position.y == y1);
        if (!corner || v.color.r != c0.r || v.color.g != c0.g || v.color.b != c0.b || v.color.a != c0.a)
            return false;
        // The texture must run the same way as the quad (no rotation or mirroring).
        bool left = v.position.x == x0, bottom = v.position.y == y0;
        if ((left ? v.uv.x != u0 : v.uv.x != u1) || (bottom ? v.uv.y != v0 : v.uv.y != v1)) return false;
    }
    return x1 > x0 && y1 > y0;
}

}  // namespace

bool SdlDrawer::DrawTexturedQuad(SDL_Texture* tex, const DrawCommand& cmd, int height) {
    float x0, y0, x1, y1, u0, v0, u1, v1;
    if (!AxisAlignedQuad(cmd, x0, y0, x1, y1, u0, v0, u1, v1)) return false;
    int tw = 0, th = 0;
    if (SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th) != 0 || tw <= 0 || th <= 0) return false;
    u0 = std::clamp(u0, 0.0f, 1.0f);
    u1 = std::clamp(u1, 0.0f, 1.0f);
    v0 = std::clamp(v0, 0.0f, 1.0f);
    v1 = std::clamp(v1, 0.0f, 1.0f);
    SDL_Rect src{static_cast<int>(std::floor(u0 * tw)), static_cast<int>(std::floor((1.0f - v1) * th)),
                 std::max(1, static_cast<int>(std::lround((u1 - u0) * tw))),
                 std::max(1, static_cast<int>(std::lround((v1 - v0) * th)))};
    src.w = std::min(src.w, tw - src.x);
    src.h = std::min(src.h, th - src.y);
    SDL_FRect dst{x0, static_cast<float>(height) - y1, x1 - x0, y1 - y0};
    const auto& c = cmd.vertices[0].color;
    SDL_SetTextureColorMod(tex, ToByte(c.r), ToByte(c.g), ToByte(c.b));
    SDL_SetTextureAlphaMod(tex, ToByte(c.a));
    int rc = SDL_RenderCopyF(m_renderer, tex, &src, &dst);
    SDL_SetTextureColorMod(tex, 255, 255, 255);
    SDL_SetTextureAlphaMod(tex, 255);
    return rc == 0;
}

void SdlDrawer::Draw(const DrawList& list) {
    ++m_frame;
    // Texts not drawn for a while go, so changing numbers do not pile up textures.
    if (m_texts.size() > 2048) {
        for (auto it = m_texts.begin(); it != m_texts.end();) {
            if (m_frame - it->second.lastUse > 2) {
                if (it->second.texture) SDL_DestroyTexture(it->second.texture);
                it = m_texts.erase(it);
            } else {
                ++it;
            }
        }
    }
    // Textures are made before drawing starts, so that no texture is created inside a batch.
    for (auto& cmd : list.commands) {
        if (cmd.kind != DrawCommand::Kind::Mesh) continue;
        if (cmd.sprite) {
            SpriteTexture(cmd);
        } else if (!cmd.textureFile.empty()) {
            FileTexture(cmd.textureFile);
        }
    }
    const Color& bg = list.clearColor;
    SDL_RenderSetClipRect(m_renderer, nullptr);
    SDL_SetRenderDrawColor(m_renderer, ToByte(bg.r), ToByte(bg.g), ToByte(bg.b), 255);
    SDL_RenderClear(m_renderer);
    std::vector<SDL_Vertex> verts;
    for (auto& cmd : list.commands) {
        if (cmd.clipped) {
            SDL_Rect c{static_cast<int>(std::floor(cmd.clip.xMin())),
                       list.height - static_cast<int>(std::ceil(cmd.clip.yMax())),
                       static_cast<int>(std::ceil(cmd.clip.width)),
                       static_cast<int>(std::ceil(cmd.clip.height))};
            if (c.w <= 0 || c.h <= 0) continue;
            SDL_RenderSetClipRect(m_renderer, &c);
        } else {
            SDL_RenderSetClipRect(m_renderer, nullptr);
        }
        if (cmd.kind == DrawCommand::Kind::Text) {
            DrawText(cmd, list.height);
            continue;
        }
        SDL_Texture* tex = cmd.sprite ? SpriteTexture(cmd)
                                      : (!cmd.textureFile.empty() ? FileTexture(cmd.textureFile) : nullptr);
        // SDL's software rasteriser reads out of bounds on non-finite or enormous coordinates and on bad
        // indices: such a mesh is skipped.
        bool drawable = true;
        for (auto& v : cmd.vertices)
            if (!std::isfinite(v.position.x) || !std::isfinite(v.position.y) ||
                std::fabs(v.position.x) > 1e6f || std::fabs(v.position.y) > 1e6f)
                drawable = false;
        for (int index : cmd.indices)
            if (index < 0 || index >= static_cast<int>(cmd.vertices.size())) drawable = false;
        if (!drawable) {
            Log::Debug("A mesh with out-of-range vertices was skipped.");
            continue;
        }
        if (tex && DrawTexturedQuad(tex, cmd, list.height)) continue;
        // SDL refuses coordinates a rounding error outside the texture, and its software rasteriser reads one
        // texel past the edge for a coordinate of exactly 1: keep them half a texel inside.
        float du = 0.0f, dv = 0.0f;
        if (tex) {
            int tw = 0, th = 0;
            if (SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th) == 0 && tw > 0 && th > 0) {
                du = 0.5f / static_cast<float>(tw);
                dv = 0.5f / static_cast<float>(th);
            }
        }
        verts.clear();
        for (auto& v : cmd.vertices) {
            verts.push_back({{v.position.x, static_cast<float>(list.height) - v.position.y},
                             {ToByte(v.color.r), ToByte(v.color.g), ToByte(v.color.b), ToByte(v.color.a)},
                             {std::clamp(v.uv.x, du, 1.0f - du), std::clamp(1.0f - v.uv.y, dv, 1.0f - dv)}});
        }
        if (SDL_RenderGeometry(m_renderer, tex, verts.data(), static_cast<int>(verts.size()),
                               cmd.indices.data(), static_cast<int>(cmd.indices.size())) != 0) {
            Log::Debug("A mesh was not drawn: {}", SDL_GetError());
        }
    }
    SDL_RenderSetClipRect(m_renderer, nullptr);
}

}  // namespace plat
