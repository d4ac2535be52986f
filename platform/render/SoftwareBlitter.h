#pragma once

#include <cstdint>
#include <vector>

struct SDL_Rect;
struct SDL_Surface;

namespace plat {

// Copies, blends and fills straight into an ARGB8888 software surface, without a renderer call per quad.
// SDL's software renderer spends microseconds on each copy it is given (command queue, blit set-up,
// pixel format conversion); a board of small sprites or a screen of large panels mostly pays for that.
// The results are SDL's own: a texel lands where SDL's nearest-neighbour copy puts it, opaque texels are
// copied, partly transparent ones blended with the arithmetic of SDL's blit of a 32-bit texture with
// per-pixel alpha, and fills blend like SDL's rectangle fill.
class SoftwareBlitter {
public:
    // A picture's pixels as ARGB8888 with the runs of each row sorted into transparent, opaque and
    // partly transparent ones, so that copies skip, copy rows or blend.
    struct Image {
        struct Run {
            std::uint16_t x = 0, length = 0;
            bool opaque = false;  // else partly transparent; fully transparent runs are not listed
        };
        int w = 0, h = 0;
        std::vector<std::uint32_t> pixels;
        std::vector<Run> runs;
        std::vector<std::uint32_t> rowRuns;  // runs of row y: rowRuns[y] .. rowRuns[y + 1]
        bool uniform = false;                // every pixel the same (pixels[0])
        bool opaque = false;                 // every pixel fully opaque
    };
    // False when the surface cannot be converted.
    static bool Prepare(SDL_Surface* source, Image& out);

    // Draws `src` of the image into `dst` of the target (scaled, nearest texel, when the sizes differ),
    // inside `clip`. False, with nothing drawn, for a scaled copy that the clip or the target's edge cuts:
    // SDL then shifts the sampling, so such copies stay with SDL.
    static bool Copy(const Image& image, const SDL_Rect& src, const SDL_Rect& dst, const SDL_Rect& clip,
                     SDL_Surface* target);
    // SDL's blended rectangle fill: the colour premultiplied by its alpha, then d = s + d * (255 - a) / 255
    // for every channel, alpha included; alpha 255 fills.
    static void Fill(SDL_Surface* target, const SDL_Rect& rect, std::uint8_t r, std::uint8_t g,
                     std::uint8_t b, std::uint8_t a);

private:
    static void BlendUniform(SDL_Surface* target, const SDL_Rect& rect, std::uint32_t pixel);
};

}  // namespace plat
