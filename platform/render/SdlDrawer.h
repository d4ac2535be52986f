#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/engine/draw/DrawList.h"
#include "platform/render/SoftwareBlitter.h"

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Vertex;

namespace plat {

class TtfTextShaper;

// Draws draw lists with an SDL renderer: meshes with SDL_RenderGeometry (textures from image files, or
// drawn for shape sprites at the size they are shown), text through the shaper.
// The fast paths keep SDL on its quick blitters: what an opaque quad over the whole screen hides is not
// drawn, a tint used again is baked into a cached copy of the texture (SDL's colour modulation is its
// slow path), opaque quads are copied without blending. With a software target, plain quads (textured,
// colour and a colour mask with a hole) go straight into its pixels (SoftwareBlitter) instead of through
// SDL's per-copy set-up.
class SdlDrawer {
public:
    // `target`: the surface a software renderer draws into (SetTarget).
    SdlDrawer(SDL_Renderer* renderer, std::shared_ptr<TtfTextShaper> shaper, SDL_Surface* target = nullptr);
    ~SdlDrawer();
    void Draw(const DrawList& list);
    // The surface the renderer draws into, where quads are drawn directly: 32-bit RGB with or without
    // alpha; anything else (or null) leaves every command to SDL.
    void SetTarget(SDL_Surface* target);
    // Off: every command drawn by plain SDL calls with modulation and blending (the pictures compare).
    void SetFastPaths(bool on) { m_fast = on; }
    // Commands of the last frame left out because an opaque full-screen quad covered them.
    int hiddenCommands() const { return m_hidden; }

private:
    struct Texture {
        SDL_Texture* texture = nullptr;
        SDL_Surface* pixels = nullptr;  // the texture's pixels, for tinted copies
        int w = 0, h = 0;
        bool opaque = false;  // every pixel has full alpha
        // The pixels for copies straight into the target, made the second frame the texture is drawn
        // (a size seen for one frame of a scale animation stays with SDL).
        std::unique_ptr<SoftwareBlitter::Image> image;
        unsigned firstDrawn = 0;
    };
    struct Tint {
        Texture texture;
        unsigned lastUse = 0;
        bool baked = false;  // a tint is baked the second frame it is drawn, so fades make no copies
    };
    Texture* SpriteTexture(const DrawCommand& cmd);
    Texture* FileTexture(const std::string& file);
    Texture MakeTexture(SDL_Surface* surface);
    // The texture with the colour applied, when it is baked; null while SDL must modulate.
    Texture* Tinted(Texture& base, std::uint32_t rgba);
    // The texture with what a radial fill leaves out cleared, for each step of the amount.
    Texture* RadialTexture(Texture& base, const RadialFill& fill);
    void Release(Texture& t);
    void DrawText(const DrawCommand& cmd, int screenHeight);
    // False when the command is not a plain textured quad (it is then drawn as geometry).
    bool DrawTexturedQuad(Texture& tex, const DrawCommand& cmd, const SDL_Rect* clip, int height);
    bool DrawTexturedQuad(Texture& tex, const DrawVertex* quad, const SDL_Rect* clip, int height);
    // Copies the texture into the target where SDL would put it; false when SDL must draw it.
    bool CopyDirect(Texture& tex, const SDL_Rect& src, const SDL_Rect& dst, const SDL_Rect* clip);
    // The index of the last command that covers the whole screen with opaque pixels, or 0.
    std::size_t FirstVisible(const DrawList& list);
    void EvictUnused();
    // A plain colour quad on whole pixels blended straight into the target with the arithmetic of SDL's
    // rectangle fill (its geometry path rounds some pixels one level lower); false when it is not one.
    bool BlendColourQuad(const DrawCommand& cmd, const SDL_Rect* clip, int height);
    // A plain colour rectangle with a rectangular hole (a mask around what it points at), filled band by
    // band; false when it is not one.
    bool BlendColourFrame(const DrawCommand& cmd, const SDL_Rect* clip, int height);
    void FillRect(SDL_Rect rect, const SDL_Rect* clip, const Color& colour);
    // A mesh as a whole: the fast paths where they apply, else SDL's geometry.
    void DrawMesh(Texture* tex, const DrawCommand& cmd, const SDL_Rect* clip, int height);
    // A command of quads (DrawCommand::quads) with the quad pattern of indices it promises.
    static bool QuadBatch(const DrawCommand& cmd);
    // Each quad as a command of its own into a target; one geometry call for all on a renderer's own.
    void DrawQuadBatch(Texture* tex, const DrawCommand& cmd, const SDL_Rect* clip, int height);
    // False, with nothing drawn, when a quad needs the single-quad handling.
    bool OneGeometryCall(Texture& tex, const DrawCommand& cmd, int height);

    SDL_Renderer* m_renderer;
    SDL_Surface* m_target = nullptr;
    std::shared_ptr<TtfTextShaper> m_shaper;
    std::map<std::tuple<const void*, int, int>, Texture> m_shapes;
    std::pair<const std::tuple<const void*, int, int>, Texture>* m_lastShape = nullptr;
    std::map<std::string, Texture> m_files;
    std::map<std::pair<SDL_Texture*, std::uint32_t>, Tint> m_tints;
    std::map<std::tuple<SDL_Texture*, int, int, int, bool>, Tint> m_radials;
    struct TextTexture {
        SDL_Texture* texture;
        int w, h;
        unsigned lastUse;
    };
    // Shaped runs by (text, font, pixel size, outline, colour); white runs are tinted when drawn.
    std::map<std::tuple<std::string, const void*, int, int, std::uint32_t>, TextTexture> m_texts;
    std::vector<SDL_Vertex> m_verts, m_quadVerts;  // kept between meshes: no allocation per mesh
    DrawCommand m_quad;                            // one quad of a batch
    struct LastTint {
        const Texture* base = nullptr;
        std::uint32_t rgba = 0;
        Texture* tinted = nullptr;
    } m_lastTint;  // this frame's last answer of Tinted
    unsigned m_frame = 0;
    bool m_fast = true;
    int m_hidden = 0;
};

}  // namespace plat
