/*
 * Draws a draw list with SDL, and where it can, with prepared pictures and direct writes into the
 * target surface instead of SDL's slower paths. Draw drops stale cache entries, makes the
 * pictures, skips what an opaque full-screen quad hides, then sends each remaining command to
 * text, batch or mesh drawing. A mesh tries a fill or a copy first and falls back on SDL's
 * geometry. Textures are cached in maps; tints and radial fills are keyed by the address of their
 * base texture, so they must go before it does. Direct writes flush SDL's queue first, or the
 * drawing order would break.
 */
#include "platform/render/SdlDrawer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>
#include <span>

#include "platform/core/Log.h"
#include "platform/engine/AssetCache.h"
#include "platform/engine/PictogramShape.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/ui/Image.h"
#include "platform/render/TtfTextShaper.h"

namespace plat {

namespace {
Uint8 ToByte(float v) {
    // Adding a half before the cut rounds to the nearest step: 0.5 gives 128.
    return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

// Coverage of a shape at a pixel centre, with a one-pixel soft edge.
float Coverage(Sprite::Shape shape, float radius, float x, float y, float w, float h) {
    switch (shape) {
        case Sprite::Shape::Circle: {
            // The distance d is a fraction of the radius; multiplying by the shorter radius turns
            // it back into pixels. In a 20 by 20 circle, a point 9.5 pixels from the centre has d
            // = 0.95 and a coverage of 0.5.
            const float rx = w / 2, ry = h / 2;
            const float dx = (x - rx) / rx, dy = (y - ry) / ry;
            const float d = std::sqrt(dx * dx + dy * dy);
            return std::clamp((1 - d) * std::min(rx, ry), 0.0f, 1.0f);
        }
        case Sprite::Shape::RoundRect: {
            // The radius is held to half the shorter side, which also keeps the lower bounds of
            // the clamps below from passing the upper ones. The distance is taken to the nearest
            // point of the inner rectangle: with r = 8, a pixel centre 0.5 from a straight edge
            // has d = 7.5 and full coverage.
            const float r = std::min({radius, w / 2, h / 2});
            const float cx = std::clamp(x, r, w - r), cy = std::clamp(y, r, h - r);
            const float d = std::sqrt((x - cx) * (x - cx) + (y - cy) * (y - cy));
            return std::clamp(r - d + 0.5f, 0.0f, 1.0f);
        }
        case Sprite::Shape::Triangle: {
            // Pointing up: inside while |x - w/2| <= (h - y) / h * w / 2 (y from the top).
            const float half = (y / h) * w / 2;
            // In a 20 by 20 triangle, halfway down, half is 5; a point at x = 5 lies right on the
            // slanted edge and gets 0.5.
            return std::clamp(half - std::fabs(x - w / 2) + 0.5f, 0.0f, 1.0f);
        }
        default:
            return 1.0f;
    }
}
// Blends a colour of coverage `a` over a pixel of the surface.
void BlendOver(SDL_Surface* surf, Uint32& p, Color c, float a) {
    // Source-over with straight alpha: the mixed colour is divided by the resulting alpha, so half
    // coverage over a clear pixel keeps the full colour at alpha 0.5. The coverage must be above
    // zero, or the division could be by zero; both callers skip such pixels.
    Uint8 r, g, b, da;
    SDL_GetRGBA(p, surf->format, &r, &g, &b, &da);
    const float dst = da / 255.0f, out = a + dst * (1 - a);
    auto mix = [&](float src, Uint8 d) { return (src * a + d / 255.0f * dst * (1 - a)) / out; };
    p = SDL_MapRGBA(surf->format, ToByte(mix(c.r, r)), ToByte(mix(c.g, g)), ToByte(mix(c.b, b)), ToByte(out));
}

// The parts of a drawn picture, each in its box and in order over what is drawn already, inside the
// sprite's shape.
void DrawParts(const Sprite& s, SDL_Surface* surf) {
    const float sw = static_cast<float>(surf->w), sh = static_cast<float>(surf->h);
    // A part's radius is given at the sprite's own size: a sprite 50 wide drawn 100 wide doubles
    // it. The sprite's own radius is used unscaled below, as in SpriteTexture.
    const float radiusScale = s.size.x > 0 ? sw / s.size.x : 1.0f;
    auto* px = static_cast<Uint32*>(surf->pixels);
    for (const Sprite::Part& part : s.parts) {
        const float left = part.box.x * sw, top = part.box.y * sh;
        const float w = part.box.width * sw, h = part.box.height * sh;
        if (w <= 0 || h <= 0) continue;
        // The added one takes in a last row the box covers in part: top 2.5 and height 4 visit
        // rows 2 to 6. The limits keep a box that sticks out from writing outside the surface.
        const int y0 = std::max(0, static_cast<int>(top)),
                  y1 = std::min(surf->h, static_cast<int>(top + h) + 1);
        const int x0 = std::max(0, static_cast<int>(left)),
                  x1 = std::min(surf->w, static_cast<int>(left + w) + 1);
        for (int y = y0; y < y1; ++y) {
            // The gradient runs from color at the top of the box to color2 at its bottom, measured
            // at the pixel's centre.
            const float v = std::clamp((y + 0.5f - top) / h, 0.0f, 1.0f);
            const Color c{part.color.r + (part.color2.r - part.color.r) * v,
                          part.color.g + (part.color2.g - part.color.g) * v,
                          part.color.b + (part.color2.b - part.color.b) * v,
                          part.color.a + (part.color2.a - part.color.a) * v};
            // Flipping measures the shape from the bottom edge; the gradient above keeps its
            // direction.
            const float ly = part.flip ? top + h - (y + 0.5f) : y + 0.5f - top;
            for (int x = x0; x < x1; ++x) {
                // The picture keeps the outline of the sprite's own shape (a card's rounded corners).
                const float a = c.a *
                                Coverage(part.shape, part.radius * radiusScale, x + 0.5f - left, ly, w, h) *
                                Coverage(s.shape, s.radius, x + 0.5f, y + 0.5f, sw, sh);
                if (a > 0.0f) BlendOver(surf, px[y * (surf->pitch / 4) + x], c, a);
            }
        }
    }
}

// The sprite's pictogram in a centred square, blended over the shape already in the surface.
void DrawPictogram(const Sprite& s, SDL_Surface* surf) {
    // On a surface of 100 by 60 with a scale of 0.5 the square is 30 wide and starts at 35, 15.
    const float side = s.pictogramScale * static_cast<float>(std::min(surf->w, surf->h));
    const float left = (static_cast<float>(surf->w) - side) / 2,
                top = (static_cast<float>(surf->h) - side) / 2;
    auto* px = static_cast<Uint32*>(surf->pixels);
    for (int y = std::max(0, static_cast<int>(top)); y < std::min(surf->h, static_cast<int>(top + side) + 1);
         ++y) {
        for (int x = std::max(0, static_cast<int>(left));
             x < std::min(surf->w, static_cast<int>(left + side) + 1); ++x) {
            const float a =
                s.pictogramColor.a * PictogramShape::Coverage(s.pictogram, static_cast<float>(x) - left,
                                                              static_cast<float>(y) - top, side, side);
            if (a <= 0.0f) continue;
            BlendOver(surf, px[y * (surf->pitch / 4) + x], s.pictogramColor, a);
        }
    }
}
}  // namespace

// The renderer and the target stay the caller's; the destructor frees just the cached textures.
SdlDrawer::SdlDrawer(SDL_Renderer* renderer, std::shared_ptr<TtfTextShaper> shaper, SDL_Surface* target)
    : m_renderer(renderer), m_shaper(std::move(shaper)) {
    SetTarget(target);
}

// Without a fitting surface m_target is null, and the direct copies and fills decline and leave
// the work to SDL. A fitting one needs no lock and has 32-bit pixels in one of the two layouts
// named here.
void SdlDrawer::SetTarget(SDL_Surface* target) {
    // A window's surface has no alpha: the byte is written but never shown.
    const bool fits = target && !SDL_MUSTLOCK(target) &&
                      (target->format->format == SDL_PIXELFORMAT_ARGB8888 ||
                       target->format->format == SDL_PIXELFORMAT_RGB888);
    m_target = fits ? target : nullptr;
}

SdlDrawer::~SdlDrawer() {
    // Tints and radial fills own textures apart from the base they are keyed by, so the order of
    // these loops does not matter. The renderer must still exist here, since destroying it would
    // already have freed its textures.
    for (auto& [k, t] : m_shapes) Release(t);
    for (auto& [k, t] : m_files) Release(t);
    for (auto& [k, t] : m_tints) Release(t.texture);
    for (auto& [k, t] : m_radials) Release(t.texture);
    for (auto& [k, t] : m_texts) {
        if (t.texture) SDL_DestroyTexture(t.texture);
    }
}

void SdlDrawer::Release(Texture& t) {
    if (t.texture) SDL_DestroyTexture(t.texture);
    if (t.pixels) SDL_FreeSurface(t.pixels);
    // Clearing the entry drops the prepared image too and makes a second Release do nothing.
    t = {};
}

namespace {

bool AllOpaque(SDL_Surface* s) {
    if (!s->format->Amask) return true;
    // Pixels that cannot be read this way count as not opaque, which costs a blend but never a
    // wrong picture.
    if (s->format->BytesPerPixel != 4 || SDL_MUSTLOCK(s)) return false;
    for (int y = 0; y < s->h; ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x)
            if ((row[x] & s->format->Amask) != s->format->Amask) return false;
    }
    return true;
}

// The surface's pixels times the colour, as SDL modulates while blitting (channel x mod / 255, truncated).
SDL_Surface* Modulated(SDL_Surface* source, Uint8 r, Uint8 g, Uint8 b, Uint8 a) {
    // Works on a copy, because the source stays in use as the untinted picture.
    SDL_Surface* s = SDL_ConvertSurface(source, source->format, 0);
    if (!s || s->format->BytesPerPixel != 4 || SDL_MUSTLOCK(s)) return s;
    const SDL_PixelFormat* f = s->format;
    // A table per channel replaces a division per pixel: 200 with a mod of 128 gives 25600 / 255,
    // cut to 100.
    Uint8 table[4][256];
    const Uint8 mods[4] = {r, g, b, a};
    for (int c = 0; c < 4; ++c)
        for (int v = 0; v < 256; ++v) table[c][v] = static_cast<Uint8>(v * mods[c] / 255);
    const bool alpha = f->Amask != 0;
    for (int y = 0; y < s->h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x) {
            const Uint32 p = row[x];
            Uint32 out = table[0][(p >> f->Rshift) & 0xFF] << f->Rshift |
                         table[1][(p >> f->Gshift) & 0xFF] << f->Gshift |
                         table[2][(p >> f->Bshift) & 0xFF] << f->Bshift;
            if (alpha) out |= static_cast<Uint32>(table[3][(p >> f->Ashift) & 0xFF]) << f->Ashift;
            row[x] = out;
        }
    }
    return s;
}

}  // namespace

// Takes over the surface: it is freed when no texture can be made, and otherwise kept in the
// entry, where tinting, radial cutting and direct copies read it. Blending is the mode a texture
// rests in; DrawTexturedQuad puts it back after an opaque copy.
SdlDrawer::Texture SdlDrawer::MakeTexture(SDL_Surface* surface) {
    Texture t;
    t.texture = SDL_CreateTextureFromSurface(m_renderer, surface);
    if (!t.texture) {
        SDL_FreeSurface(surface);
        return t;
    }
    SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
    t.pixels = surface;
    t.w = surface->w;
    t.h = surface->h;
    t.opaque = AllOpaque(surface);
    return t;
}

SdlDrawer::Texture* SdlDrawer::FileTexture(const std::string& file) {
    // A file that failed keeps its entry with a null texture, so it is logged once and not loaded
    // again in every frame.
    if (auto it = m_files.find(file); it != m_files.end()) return it->second.texture ? &it->second : nullptr;
    Texture& t = m_files[file];
    if (SDL_Surface* surface = IMG_Load(file.c_str())) t = MakeTexture(surface);
    if (!t.texture) Log::Error("Image '{}' could not be loaded: {}", file, IMG_GetError());
    return t.texture ? &t : nullptr;
}

SdlDrawer::Texture* SdlDrawer::SpriteTexture(const DrawCommand& cmd) {
    const Sprite& s = *cmd.sprite;
    if (!s.file.empty()) return FileTexture(s.file);
    const int w = std::clamp(static_cast<int>(std::lround(cmd.textureSize.x)), 1, 2048);
    const int h = std::clamp(static_cast<int>(std::lround(cmd.textureSize.y)), 1, 2048);
    // The key holds the sprite's address and its size in whole pixels. Colours, parts and label
    // are read just once, when the entry is made.
    auto key = std::make_tuple(static_cast<const void*>(&s), w, h);
    // Boards and lists draw one shape many times running.
    if (m_lastShape && m_lastShape->first == key)
        return m_lastShape->second.texture ? &m_lastShape->second : nullptr;
    if (auto it = m_shapes.find(key); it != m_shapes.end()) {
        // The pointer may be kept because nothing here erases from m_shapes before the drawer is
        // destroyed.
        m_lastShape = &*it;
        return it->second.texture ? &it->second : nullptr;
    }
    SDL_Surface* surf = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    auto* px = static_cast<Uint32*>(surf->pixels);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const float cov =
                Coverage(s.shape, s.radius, x + 0.5f, y + 0.5f, static_cast<float>(w), static_cast<float>(h));
            // The coverage goes into the alpha alone, so soft edges keep the shape's colour.
            // Parts, pictogram and label follow in this order, each over what is there already.
            px[y * (surf->pitch / 4) + x] = SDL_MapRGBA(surf->format, ToByte(s.color.r), ToByte(s.color.g),
                                                        ToByte(s.color.b), ToByte(s.color.a * cov));
        }
    }
    if (!s.parts.empty()) DrawParts(s, surf);
    if (s.pictogram != Sprite::Pictogram::None) DrawPictogram(s, surf);
    if (!s.label.empty() && m_shaper) {
        const FontAsset* font = AssetCache::DefaultFont();
        // The label is at least 10 pixels high: a shape 40 high with a scale of 0.5 gets 20, one
        // 12 high gets 10.
        if (SDL_Surface* text = m_shaper->Render(*font, std::max(10.0f, h * s.labelScale), s.label, 0)) {
            SDL_SetSurfaceColorMod(text, ToByte(s.labelColor.r), ToByte(s.labelColor.g),
                                   ToByte(s.labelColor.b));
            SDL_Rect dst{(w - text->w) / 2, (h - text->h) / 2, text->w, text->h};
            SDL_BlitSurface(text, nullptr, surf, &dst);
            SDL_FreeSurface(text);
        }
    }
    auto& entry = *m_shapes.try_emplace(key).first;
    m_lastShape = &entry;
    Texture& t = entry.second;
    t = MakeTexture(surf);
    return t.texture ? &t : nullptr;
}

// Returns the picture with the colour worked into its pixels, or null when the caller has to
// modulate. Baking waits for a second frame: a tint first met in frame 10 returns null for all of
// that frame, and in frame 11 it is baked. A colour that lasts a single frame, as in a fade, thus
// costs no new texture.
SdlDrawer::Texture* SdlDrawer::Tinted(Texture& base, std::uint32_t rgba) {
    Tint& tint = m_tints[{base.texture, rgba}];
    const bool seenBefore = tint.lastUse != 0 && tint.lastUse != m_frame;
    tint.lastUse = m_frame;
    if (tint.baked) return tint.texture.texture ? &tint.texture : nullptr;
    if (!seenBefore || !base.pixels) return nullptr;
    // Set before the attempt, so a failed one is not repeated.
    tint.baked = true;
    if (SDL_Surface* s =
            Modulated(base.pixels, rgba >> 24, (rgba >> 16) & 0xFF, (rgba >> 8) & 0xFF, rgba & 0xFF))
        tint.texture = MakeTexture(s);
    return tint.texture.texture ? &tint.texture : nullptr;
}

// Returns a copy of the base with the pixels outside the sector cleared, so a partial radial fill
// can be drawn as one plain quad. The fill amount comes in whole steps, which limits how many
// copies a picture can have. On null the caller draws the mesh instead.
SdlDrawer::Texture* SdlDrawer::RadialTexture(Texture& base, const RadialFill& fill) {
    Tint& entry = m_radials[{base.texture, fill.method, fill.origin, fill.steps, fill.clockwise}];
    entry.lastUse = m_frame;
    if (entry.baked) return entry.texture.texture ? &entry.texture : nullptr;
    entry.baked = true;
    // The cut-out pixels must become transparent, which needs an alpha channel.
    if (!base.pixels || base.pixels->format->BytesPerPixel != 4 || !base.pixels->format->Amask)
        return nullptr;
    SDL_Surface* s = SDL_ConvertSurface(base.pixels, base.pixels->format, 0);
    if (!s) return nullptr;
    const auto sector =
        Image::RadialSector(static_cast<Image::FillMethod>(fill.method), fill.origin, fill.clockwise,
                            static_cast<float>(fill.steps) / RadialFill::kSteps,
                            Rect(0, 0, static_cast<float>(s->w), static_cast<float>(s->h)));
    // The sector has y pointing up, so rows are turned over and tested at their centres: in a
    // picture 64 high, row 0 is tested at 63.5.
    for (int y = 0; y < s->h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x)
            if (!sector.Contains({x + 0.5f, static_cast<float>(s->h) - (y + 0.5f)})) row[x] = 0;
    }
    entry.texture = MakeTexture(s);
    return entry.texture.texture ? &entry.texture : nullptr;
}

void SdlDrawer::DrawText(const DrawCommand& cmd, int screenHeight) {
    if (!m_shaper || !cmd.font || cmd.pixelSize < 1) return;
    // Draws one layer of the text, making its texture on first use. A return inside leaves just
    // this layer, so the letters are still tried when their outline could not be made.
    auto blit = [&](int outline, Color c) {
        const int px = static_cast<int>(std::lround(cmd.pixelSize * 4));  // quarter pixels
        const Uint8 r = ToByte(c.r), g = ToByte(c.g), b = ToByte(c.b), a = ToByte(c.a);
        // The fast path shapes the run in its colour; modulating a white run is SDL's slow blit.
        const std::uint32_t rgb = m_fast ? (std::uint32_t{r} << 16 | std::uint32_t{g} << 8 | b) : 0xFFFFFF;
        // The alpha is left out of the key and set as a modulation below, so a text that fades
        // keeps one texture. Sizes 12.2 and 12.3 both round to 49 quarters and share the run
        // shaped first.
        auto key = std::make_tuple(cmd.text, static_cast<const void*>(cmd.font), px, outline, rgb);
        auto it = m_texts.find(key);
        if (it == m_texts.end()) {
            SDL_Surface* s = m_shaper->Render(*cmd.font, cmd.pixelSize, cmd.text, outline);
            TextTexture tt{nullptr, 0, 0, 0};
            if (s && rgb != 0xFFFFFF) {
                SDL_Surface* coloured = Modulated(s, r, g, b, 255);
                SDL_FreeSurface(s);
                s = coloured;
            }
            if (s) {
                tt = {SDL_CreateTextureFromSurface(m_renderer, s), s->w, s->h, 0};
                SDL_SetTextureBlendMode(tt.texture, SDL_BLENDMODE_BLEND);
                SDL_FreeSurface(s);
            }
            // A run that could not be made is stored as well, with a null texture, and is not
            // shaped again while the entry lives.
            it = m_texts.emplace(key, tt).first;
        }
        it->second.lastUse = m_frame;
        SDL_Texture* t = it->second.texture;
        if (!t) return;
        // Runs that are not white carry their colour in their pixels already; modulating them
        // would apply it twice.
        if (rgb == 0xFFFFFF) SDL_SetTextureColorMod(t, r, g, b);
        SDL_SetTextureAlphaMod(t, a);
        // An outlined run starts further left and up by the outline's width, so that its letters
        // lie under those of the plain run.
        SDL_Rect dst{static_cast<int>(std::lround(cmd.origin.x)) - outline,
                     screenHeight - static_cast<int>(std::lround(cmd.origin.y)) - outline, it->second.w,
                     it->second.h};
        SDL_RenderCopy(m_renderer, t, nullptr, &dst);
    };
    const int outline = static_cast<int>(std::lround(cmd.material.outlineWidth));
    // The outline is drawn first because the letters must lie on top of it. Its alpha is
    // multiplied by the text's, so both fade together.
    if (outline > 0) {
        const auto& o = cmd.material.outlineColor;
        blit(outline, Color(o.r / 255.0f, o.g / 255.0f, o.b / 255.0f, o.a / 255.0f * cmd.color.a));
    }
    blit(0, cmd.color);
}

namespace {

// An axis-aligned quad of one colour, drawn with a plain texture copy. SDL's software geometry rasteriser
// reads past the texture for some full-screen textured quads; the copy path does not.
bool AxisAlignedQuad(const DrawVertex* quad, float& x0, float& y0, float& x1, float& y1, float& u0, float& v0,
                     float& u1, float& v1) {
    // The first pass finds the bounds, the second checks each corner against them. The comparisons
    // are exact: a corner slightly off an edge makes the quad fail and go to the geometry path.
    // The bounds are written even when the answer is false.
    x0 = y0 = u0 = v0 = 1e30f;
    x1 = y1 = u1 = v1 = -1e30f;
    for (const DrawVertex& v : std::span(quad, 4)) {
        x0 = std::min(x0, v.position.x);
        x1 = std::max(x1, v.position.x);
        y0 = std::min(y0, v.position.y);
        y1 = std::max(y1, v.position.y);
        u0 = std::min(u0, v.uv.x);
        u1 = std::max(u1, v.uv.x);
        v0 = std::min(v0, v.uv.y);
        v1 = std::max(v1, v.uv.y);
    }
    const auto& c0 = quad[0].color;
    for (const DrawVertex& v : std::span(quad, 4)) {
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

bool AxisAlignedQuad(const DrawCommand& cmd, float& x0, float& y0, float& x1, float& y1, float& u0, float& v0,
                     float& u1, float& v1) {
    return cmd.vertices.size() == 4 && cmd.indices.size() == 6 &&
           AxisAlignedQuad(cmd.vertices.data(), x0, y0, x1, y1, u0, v0, u1, v1);
}

// SDL's software rasteriser reads out of bounds on non-finite or enormous coordinates.
bool InRange(const DrawVertex& v) {
    return std::isfinite(v.position.x) && std::isfinite(v.position.y) && std::fabs(v.position.x) <= 1e6f &&
           std::fabs(v.position.y) <= 1e6f;
}

// Despite the name this tests the four corners against InRange's limit, not against the visible
// area.
bool OnScreenRange(const DrawVertex* quad) {
    for (const DrawVertex& v : std::span(quad, 4))
        if (!InRange(v)) return false;
    return true;
}

// Half a texel inside the texture: SDL refuses coordinates a rounding error outside it, and its software
// rasteriser reads one texel past the edge for a coordinate of exactly 1.
struct TexelInset {
    float du = 0.0f, dv = 0.0f;
    // For a picture 64 wide du is 1/128, which keeps u between about 0.008 and 0.992. Without a
    // texture the inset stays zero.
    TexelInset(int w, int h) {
        if (w > 0 && h > 0) {
            du = 0.5f / static_cast<float>(w);
            dv = 0.5f / static_cast<float>(h);
        }
    }
    SDL_Vertex operator()(const DrawVertex& v, int height) const {
        return {{v.position.x, static_cast<float>(height) - v.position.y},
                {ToByte(v.color.r), ToByte(v.color.g), ToByte(v.color.b), ToByte(v.color.a)},
                {std::clamp(v.uv.x, du, 1.0f - du), std::clamp(1.0f - v.uv.y, dv, 1.0f - dv)}};
    }
};

const std::vector<int> kTwoTriangles{0, 1, 2, 2, 3, 0};
// Index 4 is the centre that DrawMesh appends after the four corners.
const std::vector<int> kAboutTheCentre{0, 1, 4, 1, 2, 4, 2, 3, 4, 3, 0, 4};

// A quad on screen axes whose texture runs across it turned by a quarter (a sprite rotated by 90 or 270
// degrees). SDL's software renderer takes two triangles that form a rectangle for a copy, which can only
// flip: such a quad would come out mirrored.
bool QuarterTurnedQuad(const std::vector<SDL_Vertex>& v, const std::vector<int>& indices) {
    if (v.size() != 4 || indices != kTwoTriangles) return false;
    // Walks round the four edges and answers at the first one along which the wrong texture
    // coordinate changes. An edge that is slanted or has no length is vertical and horizontal
    // alike in this test, both false or both true, and rules the quad out.
    for (int i = 0; i < 4; ++i) {
        const SDL_Vertex& a = v[i];
        const SDL_Vertex& b = v[(i + 1) % 4];
        const bool vertical = a.position.x == b.position.x, horizontal = a.position.y == b.position.y;
        if (vertical == horizontal) return false;  // not an edge along an axis
        // Along a vertical edge the texture must change in its v, along a horizontal one in its u.
        const bool uChanges = a.tex_coord.x != b.tex_coord.x, vChanges = a.tex_coord.y != b.tex_coord.y;
        if (vertical ? (uChanges && !vChanges) : (vChanges && !uChanges)) return true;
    }
    return false;
}

}  // namespace

// False means that nothing was drawn and the caller must go through SDL. As with tints, the work
// of preparing waits for a second frame: a texture first drawn in frame 5 is refused throughout
// frame 5 and prepared in frame 6.
bool SdlDrawer::CopyDirect(Texture& tex, const SDL_Rect& src, const SDL_Rect& dst, const SDL_Rect* clip) {
    if (!m_target || !tex.pixels) return false;
    if (!tex.image) {
        if (tex.firstDrawn == 0) tex.firstDrawn = m_frame;
        if (tex.firstDrawn == m_frame) return false;
        tex.image = std::make_unique<SoftwareBlitter::Image>();
        // A width of 0 marks a picture that cannot be prepared. It fails the size check below each
        // time, so the attempt is not repeated.
        if (!SoftwareBlitter::Prepare(tex.pixels, *tex.image)) tex.image->w = 0;
    }
    if (tex.image->w != tex.w || tex.image->h != tex.h) return false;
    SDL_RenderFlush(m_renderer);  // what SDL has queued lies below
    const SDL_Rect whole{0, 0, m_target->w, m_target->h};
    return SoftwareBlitter::Copy(*tex.image, src, dst, clip ? *clip : whole, m_target);
}

bool SdlDrawer::DrawTexturedQuad(Texture& base, const DrawCommand& cmd, const SDL_Rect* clip, int height) {
    return cmd.vertices.size() == 4 && cmd.indices.size() == 6 &&
           DrawTexturedQuad(base, cmd.vertices.data(), clip, height);
}

// Draws an upright quad of one colour as a copy, directly into the target where that works and
// through SDL otherwise. False sends the caller to the geometry path.
bool SdlDrawer::DrawTexturedQuad(Texture& base, const DrawVertex* quad, const SDL_Rect* clip, int height) {
    float x0, y0, x1, y1, u0, v0, u1, v1;
    if (!AxisAlignedQuad(quad, x0, y0, x1, y1, u0, v0, u1, v1)) return false;
    const int tw = base.w, th = base.h;
    if (tw <= 0 || th <= 0) return false;
    u0 = std::clamp(u0, 0.0f, 1.0f);
    u1 = std::clamp(u1, 0.0f, 1.0f);
    v0 = std::clamp(v0, 0.0f, 1.0f);
    v1 = std::clamp(v1, 0.0f, 1.0f);
    // Texture v points up while rows count from the top, so the first row comes from v1. In a 64
    // by 64 picture, u from 0.25 to 0.75 and v from 0.5 to 1 give x 16, y 0 and a size of 32 by
    // 32.
    SDL_Rect src{static_cast<int>(std::floor(u0 * tw)), static_cast<int>(std::floor((1.0f - v1) * th)),
                 std::max(1, static_cast<int>(std::lround((u1 - u0) * tw))),
                 std::max(1, static_cast<int>(std::lround((v1 - v0) * th)))};
    // Rounding the start down and the size to the nearest can reach past the last texel, so the
    // size is cut back to the picture.
    src.w = std::min(src.w, tw - src.x);
    src.h = std::min(src.h, th - src.y);
    SDL_FRect dst{x0, static_cast<float>(height) - y1, x1 - x0, y1 - y0};
    const auto& c = quad[0].color;
    const Uint8 r = ToByte(c.r), g = ToByte(c.g), b = ToByte(c.b), a = ToByte(c.a);
    Texture* tex = &base;
    bool modulate = r != 255 || g != 255 || b != 255 || a != 255;
    if (m_fast && modulate) {
        // A board's balls come in a few colours: the last tint is remembered for the frame (a frame's
        // answers for one key are all the same, and the map's entries stay put while it draws).
        const std::uint32_t rgba =
            std::uint32_t{r} << 24 | std::uint32_t{g} << 16 | std::uint32_t{b} << 8 | a;
        if (m_lastTint.base != &base || m_lastTint.rgba != rgba)
            m_lastTint = {&base, rgba, Tinted(base, rgba)};
        // A null answer is remembered too; the quad is then drawn from the base with modulation.
        if (Texture* tinted = m_lastTint.tinted) {
            tex = tinted;
            modulate = false;
        }
    }
    // SDL's software renderer truncates the destination to whole pixels.
    if (m_fast && !modulate &&
        CopyDirect(*tex, src,
                   {static_cast<int>(dst.x), static_cast<int>(dst.y), static_cast<int>(dst.w),
                    static_cast<int>(dst.h)},
                   clip))
        return true;
    // Opaque pixels need no blending: SDL then copies rows.
    const bool copy = m_fast && !modulate && tex->opaque;
    if (modulate) {
        SDL_SetTextureColorMod(tex->texture, r, g, b);
        SDL_SetTextureAlphaMod(tex->texture, a);
    }
    if (copy) SDL_SetTextureBlendMode(tex->texture, SDL_BLENDMODE_NONE);
    int rc = SDL_RenderCopyF(m_renderer, tex->texture, &src, &dst);
    if (copy) SDL_SetTextureBlendMode(tex->texture, SDL_BLENDMODE_BLEND);
    if (modulate) {
        // The texture is shared, and the draws that need no modulation do not set it, so white and
        // full alpha must be restored here.
        SDL_SetTextureColorMod(tex->texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(tex->texture, 255);
    }
    return rc == 0;
}

// Needs a target, which both callers have checked. The flush comes after the cuts, so a fill that
// is wholly clipped away does not break SDL's batch.
void SdlDrawer::FillRect(SDL_Rect rect, const SDL_Rect* clip, const Color& c) {
    const SDL_Rect whole{0, 0, m_target->w, m_target->h};
    if (!SDL_IntersectRect(&rect, &whole, &rect)) return;
    if (clip && !SDL_IntersectRect(&rect, clip, &rect)) return;
    SDL_RenderFlush(m_renderer);  // what SDL has queued lies below
    SoftwareBlitter::Fill(m_target, rect, ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a));
}

namespace {
bool Whole(float v) {
    return v == std::floor(v);
}
bool SameColour(const Color& a, const Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}
}  // namespace

// True means the quad is dealt with, even if the clip hid all of it. Edges between pixels are left
// to SDL, because the fill covers whole pixels.
bool SdlDrawer::BlendColourQuad(const DrawCommand& cmd, const SDL_Rect* clip, int height) {
    if (!m_target || !m_fast) return false;
    float x0, y0, x1, y1, u0, v0, u1, v1;
    if (!AxisAlignedQuad(cmd, x0, y0, x1, y1, u0, v0, u1, v1)) return false;
    if (!Whole(x0) || !Whole(x1) || !Whole(y0) || !Whole(y1)) return false;
    FillRect({static_cast<int>(x0), height - static_cast<int>(y1), static_cast<int>(x1 - x0),
              static_cast<int>(y1 - y0)},
             clip, cmd.vertices[0].color);
    return true;
}

// Handles a rectangular frame, such as a border, as up to four fills. The eight vertices must
// prove that shape first; on any doubt the answer is false and nothing has been drawn.
bool SdlDrawer::BlendColourFrame(const DrawCommand& cmd, const SDL_Rect* clip, int height) {
    if (!m_target || !m_fast || cmd.vertices.size() != 8) return false;
    const Color& c = cmd.vertices[0].color;
    for (const auto& v : cmd.vertices)
        if (!SameColour(v.color, c) || !Whole(v.position.x) || !Whole(v.position.y)) return false;
    // The outer rectangle is the first four corners, the hole the last four.
    float box[2][4];  // x0, y0, x1, y1
    for (int k = 0; k < 2; ++k) {
        float* b = box[k];
        b[0] = b[1] = 1e30f;
        b[2] = b[3] = -1e30f;
        for (int i = 0; i < 4; ++i) {
            const Vector2& p = cmd.vertices[k * 4 + i].position;
            b[0] = std::min(b[0], p.x);
            b[1] = std::min(b[1], p.y);
            b[2] = std::max(b[2], p.x);
            b[3] = std::max(b[3], p.y);
        }
        for (int i = 0; i < 4; ++i) {
            const Vector2& p = cmd.vertices[k * 4 + i].position;
            if ((p.x != b[0] && p.x != b[2]) || (p.y != b[1] && p.y != b[3])) return false;
        }
    }
    const float* o = box[0];
    const float* h = box[1];
    // The hole must lie inside the outer rectangle and must not be empty.
    if (h[0] < o[0] || h[1] < o[1] || h[2] > o[2] || h[3] > o[3] || h[2] <= h[0] || h[3] <= h[1])
        return false;
    // The triangles must cover exactly the frame: their areas add up to it.
    if (cmd.indices.size() % 3 != 0) return false;
    // The cross product gives twice a triangle's area. An outer box of 100 by 50 with a hole of 80
    // by 30 needs a sum of 2600; triangles that also fill the hole would reach 5000 and are
    // refused. The indices can be used unchecked because DrawMesh has tested them.
    double area = 0;
    for (std::size_t i = 0; i + 2 < cmd.indices.size(); i += 3) {
        const Vector2& a = cmd.vertices[cmd.indices[i]].position;
        const Vector2& b = cmd.vertices[cmd.indices[i + 1]].position;
        const Vector2& d = cmd.vertices[cmd.indices[i + 2]].position;
        area += std::fabs((static_cast<double>(b.x) - a.x) * (d.y - a.y) -
                          (static_cast<double>(d.x) - a.x) * (b.y - a.y)) /
                2;
    }
    const double frame = (static_cast<double>(o[2]) - o[0]) * (o[3] - o[1]) -
                         (static_cast<double>(h[2]) - h[0]) * (h[3] - h[1]);
    if (std::fabs(area - frame) > 0.5) return false;
    // The bands do not overlap, so a translucent colour is blended once per pixel. Where the hole
    // touches the outer edge a band is empty and is left out.
    const auto band = [&](float x0, float y0, float x1, float y1) {
        if (x1 > x0 && y1 > y0)
            FillRect({static_cast<int>(x0), height - static_cast<int>(y1), static_cast<int>(x1 - x0),
                      static_cast<int>(y1 - y0)},
                     clip, c);
    };
    band(o[0], h[3], o[2], o[3]);  // above the hole
    band(o[0], o[1], o[2], h[1]);  // below
    band(o[0], h[1], h[0], h[3]);  // left
    band(h[2], h[1], o[2], h[3]);  // right
    return true;
}

// Searches backwards for the last mesh that covers the whole target with opaque pixels; what comes
// before it cannot be seen. Returns 0 when there is none, so that everything is drawn over a
// cleared background.
std::size_t SdlDrawer::FirstVisible(const DrawList& list) {
    for (std::size_t i = list.commands.size(); i-- > 0;) {
        const DrawCommand& cmd = list.commands[i];
        if (cmd.kind != DrawCommand::Kind::Mesh || cmd.clipped) continue;
        float x0, y0, x1, y1, u0, v0, u1, v1;
        if (!AxisAlignedQuad(cmd, x0, y0, x1, y1, u0, v0, u1, v1)) continue;
        if (x0 > 0 || y0 > 0 || x1 < list.width || y1 < list.height) continue;
        // One corner is enough, as AxisAlignedQuad accepts just quads whose corners share a
        // colour.
        if (ToByte(cmd.vertices[0].color.a) != 255) continue;
        if (!cmd.sprite && cmd.textureFile.empty()) return i;  // a plain opaque colour
        Texture* tex = cmd.sprite ? SpriteTexture(cmd) : FileTexture(cmd.textureFile);
        if (tex && tex->opaque) return i;
    }
    return 0;
}

// Runs at the start of a frame, before a pointer into these maps is taken. In frame 10 an entry
// last used in frame 8 stays and one from frame 7 goes. Shapes and files are not evicted.
void SdlDrawer::EvictUnused() {
    // Texts and tints not drawn for a while go, so changing numbers and colours do not pile up textures.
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
    for (auto it = m_radials.begin(); m_radials.size() > 512 && it != m_radials.end();) {
        if (m_frame - it->second.lastUse > 2) {
            // Tints of the texture go with it (they are keyed by it).
            for (auto tint = m_tints.begin(); tint != m_tints.end();) {
                if (tint->first.first == it->second.texture.texture) {
                    Release(tint->second.texture);
                    tint = m_tints.erase(tint);
                } else {
                    ++tint;
                }
            }
            Release(it->second.texture);
            it = m_radials.erase(it);
        } else {
            ++it;
        }
    }
    if (m_tints.size() > 256) {
        for (auto it = m_tints.begin(); it != m_tints.end();) {
            if (m_frame - it->second.lastUse > 2) {
                Release(it->second.texture);
                it = m_tints.erase(it);
            } else {
                ++it;
            }
        }
    }
}

void SdlDrawer::DrawMesh(Texture* tex, const DrawCommand& cmd, const SDL_Rect* clip, int height) {
    // A mesh with coordinates out of SDL's range or bad indices is skipped.
    bool drawable = true;
    for (auto& v : cmd.vertices)
        if (!InRange(v)) drawable = false;
    for (int index : cmd.indices)
        if (index < 0 || index >= static_cast<int>(cmd.vertices.size())) drawable = false;
    if (!drawable) {
        Log::Debug("A mesh with out-of-range vertices was skipped.");
        return;
    }
    // Plain colours can be filled without SDL; both attempts return false before drawing anything,
    // so the paths below can still take the mesh.
    if (!tex && !cmd.sprite && cmd.textureFile.empty() &&
        (BlendColourQuad(cmd, clip, height) || BlendColourFrame(cmd, clip, height)))
        return;
    // Negative steps mean that the command has no radial fill. If the cut picture or its quad
    // cannot be drawn, the command's own triangles are used below.
    if (tex && m_fast && cmd.radial.steps >= 0) {
        if (Texture* filled = RadialTexture(*tex, cmd.radial)) {
            DrawCommand quad;
            quad.vertices = cmd.radial.quad;
            quad.indices = {0, 1, 2, 2, 3, 0};
            if (DrawTexturedQuad(*filled, quad, clip, height)) return;
        }
    }
    if (tex && DrawTexturedQuad(*tex, cmd, clip, height)) return;
    const TexelInset toSdl(tex ? tex->w : 0, tex ? tex->h : 0);
    m_verts.clear();
    for (auto& v : cmd.vertices) m_verts.push_back(toSdl(v, height));
    const std::vector<int>* indices = &cmd.indices;
    if (tex && QuarterTurnedQuad(m_verts, cmd.indices)) {
        // Four triangles about the centre are not taken for a rectangle.
        SDL_Vertex centre;
        const SDL_Color &c0 = m_verts[0].color, &c2 = m_verts[2].color;
        // The centre is the mean of the opposite corners 0 and 2 in colour, position and texture
        // coordinates. The references c0 and c2 point into m_verts and are not valid after the
        // push_back below.
        centre.color = {static_cast<Uint8>((c0.r + c2.r) / 2), static_cast<Uint8>((c0.g + c2.g) / 2),
                        static_cast<Uint8>((c0.b + c2.b) / 2), static_cast<Uint8>((c0.a + c2.a) / 2)};
        centre.position = {(m_verts[0].position.x + m_verts[2].position.x) / 2,
                           (m_verts[0].position.y + m_verts[2].position.y) / 2};
        centre.tex_coord = {(m_verts[0].tex_coord.x + m_verts[2].tex_coord.x) / 2,
                            (m_verts[0].tex_coord.y + m_verts[2].tex_coord.y) / 2};
        m_verts.push_back(centre);
        indices = &kAboutTheCentre;
    }
    if (SDL_RenderGeometry(m_renderer, tex ? tex->texture : nullptr, m_verts.data(),
                           static_cast<int>(m_verts.size()), indices->data(),
                           static_cast<int>(indices->size())) != 0) {
        Log::Debug("A mesh was not drawn: {}", SDL_GetError());
    }
}

// Accepts two or more quads whose indices follow the fixed pattern, so that the vertices can be
// walked four at a time: the second quad must have 4, 5, 6, 6, 7, 4. A batch with a radial fill is
// refused, since m_quad does not carry it over.
bool SdlDrawer::QuadBatch(const DrawCommand& cmd) {
    const std::size_t quads = cmd.vertices.size() / 4;
    if (!cmd.quads || cmd.kind != DrawCommand::Kind::Mesh || quads < 2 || cmd.vertices.size() != quads * 4 ||
        cmd.indices.size() != quads * 6 || cmd.radial.steps >= 0)
        return false;
    for (std::size_t q = 0; q < quads; ++q)
        for (int k = 0; k < 6; ++k)
            if (cmd.indices[q * 6 + k] != static_cast<int>(q * 4) + kTwoTriangles[k]) return false;
    return true;
}

void SdlDrawer::DrawQuadBatch(Texture* tex, const DrawCommand& cmd, const SDL_Rect* clip, int height) {
    // A renderer of its own (no target to copy into) takes the whole batch in one call, unless a quad needs
    // the single-quad handling (off the axes as a quarter turn, or off the screen's range).
    if (!m_target && m_fast && tex && OneGeometryCall(*tex, cmd, height)) return;
    // Into a target, each quad as a command of its own would be: direct copies of the one prepared picture.
    m_quad.sprite = cmd.sprite;
    m_quad.textureFile = cmd.textureFile;
    m_quad.textureSize = cmd.textureSize;
    m_quad.clipped = cmd.clipped;
    m_quad.clip = cmd.clip;
    m_quad.indices = kTwoTriangles;
    for (std::size_t v = 0; v < cmd.vertices.size(); v += 4) {
        const DrawVertex* quad = &cmd.vertices[v];
        // What DrawMesh does first for a textured quad, without copying it out.
        if (tex && OnScreenRange(quad) && DrawTexturedQuad(*tex, quad, clip, height)) continue;
        // A quad the copy refuses goes through DrawMesh alone, so one with coordinates out of
        // range is skipped without losing the rest of the batch.
        m_quad.vertices.assign(quad, quad + 4);
        DrawMesh(tex, m_quad, clip, height);
    }
}

// False comes before anything is drawn, so the caller can start over quad by quad. Once the call
// is made the answer is true even if SDL fails: that is logged and not tried again.
bool SdlDrawer::OneGeometryCall(Texture& tex, const DrawCommand& cmd, int height) {
    const TexelInset toSdl(tex.w, tex.h);
    m_verts.clear();
    for (const auto& v : cmd.vertices) {
        if (!InRange(v)) return false;
        m_verts.push_back(toSdl(v, height));
    }
    m_quadVerts.resize(4);
    for (std::size_t v = 0; v < m_verts.size(); v += 4) {
        std::copy_n(m_verts.begin() + static_cast<std::ptrdiff_t>(v), 4, m_quadVerts.begin());
        if (QuarterTurnedQuad(m_quadVerts, kTwoTriangles)) return false;
    }
    if (SDL_RenderGeometry(m_renderer, tex.texture, m_verts.data(), static_cast<int>(m_verts.size()),
                           cmd.indices.data(), static_cast<int>(cmd.indices.size())) != 0)
        Log::Debug("A batch of quads was not drawn: {}", SDL_GetError());
    return true;
}

void SdlDrawer::Draw(const DrawList& list) {
    ++m_frame;
    // Must be cleared before EvictUnused, which may free the tint it points to.
    m_lastTint = {};
    EvictUnused();
    // Textures are made before drawing starts, so that no texture is created inside a batch.
    for (auto& cmd : list.commands) {
        if (cmd.kind != DrawCommand::Kind::Mesh) continue;
        if (cmd.sprite) {
            SpriteTexture(cmd);
        } else if (!cmd.textureFile.empty()) {
            FileTexture(cmd.textureFile);
        }
    }
    const std::size_t first = m_fast ? FirstVisible(list) : 0;
    m_hidden = static_cast<int>(first);
    const Color& bg = list.clearColor;
    SDL_RenderSetClipRect(m_renderer, nullptr);
    // When commands are skipped, the first one drawn covers the whole target, so clearing would be
    // wasted work.
    if (first == 0) {
        SDL_SetRenderDrawColor(m_renderer, ToByte(bg.r), ToByte(bg.g), ToByte(bg.b), 255);
        SDL_RenderClear(m_renderer);
    }
    for (std::size_t i = first; i < list.commands.size(); ++i) {
        const DrawCommand& cmd = list.commands[i];
        SDL_Rect c{};
        if (cmd.clipped) {
            c = {static_cast<int>(std::floor(cmd.clip.xMin())),
                 list.height - static_cast<int>(std::ceil(cmd.clip.yMax())),
                 static_cast<int>(std::ceil(cmd.clip.width)), static_cast<int>(std::ceil(cmd.clip.height))};
            if (c.w <= 0 || c.h <= 0) continue;
            SDL_RenderSetClipRect(m_renderer, &c);
        } else {
            SDL_RenderSetClipRect(m_renderer, nullptr);
        }
        if (cmd.kind == DrawCommand::Kind::Text) {
            DrawText(cmd, list.height);
            continue;
        }
        // Direct writes bypass SDL and its clip rectangle, so the clip is handed down as well.
        const SDL_Rect* clip = cmd.clipped ? &c : nullptr;
        Texture* tex = cmd.sprite ? SpriteTexture(cmd)
                                  : (!cmd.textureFile.empty() ? FileTexture(cmd.textureFile) : nullptr);
        if (QuadBatch(cmd)) {
            DrawQuadBatch(tex, cmd, clip, list.height);
        } else {
            DrawMesh(tex, cmd, clip, list.height);
        }
    }
    // The renderer is left without a clip for whoever uses it next; presenting is up to the
    // caller.
    SDL_RenderSetClipRect(m_renderer, nullptr);
}

}  // namespace plat
