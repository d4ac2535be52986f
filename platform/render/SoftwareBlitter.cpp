/*
 * Copies pictures and fills rectangles directly in the pixels of a 32-bit surface. Prepare turns a
 * surface into an Image once: tightly packed ARGB8888 pixels, an index of runs with visible
 * pixels, and two flags. Copy then uses these to choose between a flat blend, a run-by-run copy
 * and scaled sampling. Copy clips to the target itself, while BlendUniform and Fill write the
 * rectangle as given, so it must already lie inside the target. Those two also round differently
 * and cannot be swapped without shifting colours.
 */
#include "platform/render/SoftwareBlitter.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstring>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace plat {

namespace {

// SDL's blend of a 32-bit texel with per-pixel alpha: colour d + (s - d) * a / 256 (floor), alpha
// a + d * (255 - a) / 256; opaque texels are copied.
inline std::uint32_t BlendTexel(std::uint32_t s, std::uint32_t d) {
    // With a = 128, a channel of 200 over 100 gives (100 * 128 + 200 * 128) >> 8 = 150. Alpha over
    // an opaque pixel gives 128 + (255 * 127 >> 8) = 254, so the result can end slightly below
    // full alpha.
    const std::uint32_t a = s >> 24;
    if (a == 0) return d;
    if (a == 255) return s;
    const std::uint32_t keep = 256 - a;
    const std::uint32_t r = (((d >> 16) & 0xFF) * keep + ((s >> 16) & 0xFF) * a) >> 8;
    const std::uint32_t g = (((d >> 8) & 0xFF) * keep + ((s >> 8) & 0xFF) * a) >> 8;
    const std::uint32_t b = ((d & 0xFF) * keep + (s & 0xFF) * a) >> 8;
    const std::uint32_t da = a + (((d >> 24) * (255 - a)) >> 8);
    return da << 24 | r << 16 | g << 8 | b;
}

std::uint32_t* Row(SDL_Surface* s, int y) {
    // The pitch counts bytes and may include padding, so the offset is added before the cast to
    // 32-bit pixels.
    return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) + y * s->pitch);
}

bool Inside(const SDL_Rect& inner, const SDL_Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

// Rewrites every pixel of the rectangle: four at a time with `wide` (16-bit channels) where SSE2 is
// there, the rest one by one with `one`.
template <class Wide, class One>
void EachPixel(SDL_Surface* target, const SDL_Rect& rect, [[maybe_unused]] Wide wide, One one) {
    // Nothing is clipped here. `wide` and `one` must give identical results, or the last rect.w %
    // 4 columns would show a different shade.
    for (int y = rect.y; y < rect.y + rect.h; ++y) {
        std::uint32_t* row = Row(target, y) + rect.x;
        int x = 0;
#if defined(__SSE2__)
        const __m128i zero = _mm_setzero_si128();
        for (; x + 4 <= rect.w; x += 4) {
            const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x));
            // Each half holds two pixels widened to 16 bits per channel, leaving room for an 8-bit
            // by 8-bit product before packing back to bytes.
            const __m128i lo = wide(_mm_unpacklo_epi8(d, zero)), hi = wide(_mm_unpackhi_epi8(d, zero));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x), _mm_packus_epi16(lo, hi));
        }
#endif
        for (; x < rect.w; ++x) row[x] = one(row[x]);
    }
}

}  // namespace

bool SoftwareBlitter::Prepare(SDL_Surface* source, Image& out) {
    // The conversion makes a separate surface, freed below once its rows are copied; the source
    // stays with the caller.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(source, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!s) return false;
    out = {};
    out.w = s->w;
    out.h = s->h;
    out.pixels.resize(static_cast<std::size_t>(s->w) * s->h);
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y)
        std::memcpy(&out.pixels[static_cast<std::size_t>(y) * s->w], Row(s, y), s->w * 4u);
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
    out.uniform = true;
    out.opaque = true;
    // Row y owns runs[rowRuns[y]] up to, but not including, runs[rowRuns[y + 1]]. The extra entry
    // pushed after the loop closes the last row.
    out.rowRuns.reserve(out.h + 1);
    for (int y = 0; y < out.h; ++y) {
        out.rowRuns.push_back(static_cast<std::uint32_t>(out.runs.size()));
        const std::uint32_t* row = &out.pixels[static_cast<std::size_t>(y) * out.w];
        // Splits the row into stretches that are fully transparent, fully opaque or in between,
        // and stores only the last two. Alphas 0, 0, 255, 255, 128, 90 give the runs (2, length 2,
        // opaque) and (4, length 2, blended).
        for (int x = 0; x < out.w;) {
            const std::uint32_t a = row[x] >> 24;
            int end = x + 1;
            const auto kind = [](std::uint32_t alpha) { return alpha == 0 ? 0 : alpha == 255 ? 1 : 2; };
            while (end < out.w && kind(row[end] >> 24) == kind(a)) ++end;
            if (a != 0)
                out.runs.push_back(
                    {static_cast<std::uint16_t>(x), static_cast<std::uint16_t>(end - x), a == 255});
            if (a != 255) out.opaque = false;
            x = end;
        }
        // Compares whole pixels, alpha included, with the first pixel of the image, and stops for
        // good at the first difference.
        for (int x = 0; x < out.w && out.uniform; ++x)
            if (row[x] != out.pixels[0]) out.uniform = false;
    }
    out.rowRuns.push_back(static_cast<std::uint32_t>(out.runs.size()));
    // Runs keep their start and length in 16 bits, so a wider image is refused; `out` has been
    // filled by then but its runs must not be used.
    return out.w > 0 && out.h > 0 && out.w <= 65535;
}

void SoftwareBlitter::BlendUniform(SDL_Surface* target, const SDL_Rect& rect, std::uint32_t pixel) {
    const std::uint32_t a = pixel >> 24;
    if (a == 0) return;
    if (a == 255) {
        for (int y = rect.y; y < rect.y + rect.h; ++y) std::fill_n(Row(target, y) + rect.x, rect.w, pixel);
        return;
    }
    // Per channel (d * mul + pre) >> 8, then + post: the colour d * (256 - a) + s * a, the alpha
    // a + d * (255 - a) / 256. Every product stays below 65536.
    const auto one = [pixel](std::uint32_t d) { return BlendTexel(pixel, d); };
#if defined(__SSE2__)
    // Products above 32767 turn negative as a short, but the bits are the same, and the low
    // multiply, the add and the logical shift below treat them as unsigned.
    const auto c = [&](int shift) { return static_cast<short>(((pixel >> shift) & 0xFF) * a); };
    const auto keep = static_cast<short>(256 - a), keepA = static_cast<short>(255 - a);
    // _mm_set_epi16 takes the highest lane first, so each group of four reads alpha, red, green,
    // blue, the order of an unpacked ARGB pixel.
    const __m128i mul = _mm_set_epi16(keepA, keep, keep, keep, keepA, keep, keep, keep);
    const __m128i pre = _mm_set_epi16(0, c(16), c(8), c(0), 0, c(16), c(8), c(0));
    const __m128i post = _mm_set_epi16(static_cast<short>(a), 0, 0, 0, static_cast<short>(a), 0, 0, 0);
    EachPixel(
        target, rect,
        [&](__m128i d16) {
            return _mm_add_epi16(_mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(d16, mul), pre), 8), post);
        },
        one);
#else
    EachPixel(target, rect, 0, one);
#endif
}

void SoftwareBlitter::Fill(SDL_Surface* target, const SDL_Rect& rect, std::uint8_t r, std::uint8_t g,
                           std::uint8_t b, std::uint8_t a) {
    if (a == 0 || rect.w <= 0 || rect.h <= 0) return;
    if (a == 255) {
        const std::uint32_t p = 0xFF000000u | std::uint32_t{r} << 16 | std::uint32_t{g} << 8 | b;
        for (int y = rect.y; y < rect.y + rect.h; ++y) std::fill_n(Row(target, y) + rect.x, rect.w, p);
        return;
    }
    const unsigned inva = 255 - a;
    // Colour is premultiplied and truncated here, and the destination's share is truncated
    // separately. With a = 128, 200 over 100 gives 100 + 49 = 149, where BlendTexel gives 150.
    const unsigned pr = r * a / 255u, pg = g * a / 255u, pb = b * a / 255u;
    std::uint8_t scaled[256];
    for (unsigned v = 0; v < 256; ++v) scaled[v] = static_cast<std::uint8_t>(inva * v / 255);
    const auto one = [&](std::uint32_t d) {
        // No channel can carry into its neighbour: the scaled part is at most 255 - a and the
        // added part at most a. An opaque destination keeps alpha 255.
        return (scaled[d >> 24] + a) << 24 | (scaled[(d >> 16) & 0xFF] + pr) << 16 |
               (scaled[(d >> 8) & 0xFF] + pg) << 8 | (scaled[d & 0xFF] + pb);
    };
#if defined(__SSE2__)
    // d * inva / 255 (truncated) is ((d * inva + 1) * 257) >> 16 for every product up to 255 * 255.
    const __m128i mul = _mm_set1_epi16(static_cast<short>(inva));
    const __m128i one1 = _mm_set1_epi16(1), m257 = _mm_set1_epi16(257);
    const __m128i add = _mm_set_epi16(static_cast<short>(a), static_cast<short>(pr), static_cast<short>(pg),
                                      static_cast<short>(pb), static_cast<short>(a), static_cast<short>(pr),
                                      static_cast<short>(pg), static_cast<short>(pb));
    EachPixel(
        target, rect,
        [&](__m128i d16) {
            return _mm_add_epi16(_mm_mulhi_epu16(_mm_add_epi16(_mm_mullo_epi16(d16, mul), one1), m257), add);
        },
        one);
#else
    EachPixel(target, rect, 0, one);
#endif
}

bool SoftwareBlitter::Copy(const Image& image, const SDL_Rect& src, const SDL_Rect& dst, const SDL_Rect& clip,
                           SDL_Surface* target) {
    // False means nothing was written and the caller has to draw the copy another way; true also
    // covers a copy that is entirely clipped away.
    if (src.w <= 0 || src.h <= 0 || dst.w <= 0 || dst.h <= 0 || src.x < 0 || src.y < 0 ||
        src.x + src.w > image.w || src.y + src.h > image.h)
        return false;
    const SDL_Rect whole{0, 0, target->w, target->h};
    SDL_Rect area;
    if (!SDL_IntersectRect(&dst, &whole, &area) || !SDL_IntersectRect(&area, &clip, &area)) return true;
    if (image.uniform) {  // where each texel lands does not matter
        BlendUniform(target, area, image.pixels[0]);
        return true;
    }
    const bool scaled = src.w != dst.w || src.h != dst.h;
    if (!scaled) {
        // Adding dx and dy to a target position gives the image position: with src.x = 10 and
        // dst.x = 100, dx is -90 and target column 105 reads image column 15.
        const int dx = src.x - dst.x, dy = src.y - dst.y;
        for (int y = area.y; y < area.y + area.h; ++y) {
            const int sy = y + dy;
            const std::uint32_t* from = &image.pixels[static_cast<std::size_t>(sy) * image.w];
            std::uint32_t* row = Row(target, y);
            const int x0 = area.x + dx, x1 = area.x + area.w + dx;  // in the image
            for (std::uint32_t i = image.rowRuns[sy]; i < image.rowRuns[sy + 1]; ++i) {
                const Image::Run& run = image.runs[i];
                // Cuts the run to the visible columns. Transparent stretches have no run, so the
                // target under them is never touched.
                const int a = std::max<int>(run.x, x0), b = std::min<int>(run.x + run.length, x1);
                if (a >= b) continue;
                if (run.opaque) {
                    std::memcpy(row + a - dx, from + a, static_cast<std::size_t>(b - a) * 4);
                } else {
                    for (int x = a; x < b; ++x) row[x - dx] = BlendTexel(from[x], row[x - dx]);
                }
            }
        }
        return true;
    }
    // Scaled: SDL steps through the source in 16.16 fixed point from half a step in; a copy it clips
    // samples differently, so only whole copies are drawn here.
    if (!Inside(dst, whole) || !Inside(dst, clip)) return false;
    // For 3 texels over 4 pixels the step is 49152, and starting from 24576 the columns are 0, 1,
    // 1, 2. The half-step start keeps the last sample inside the source, and the width limit in
    // Prepare keeps the shift within 32 bits.
    const std::uint32_t incx = (static_cast<std::uint32_t>(src.w) << 16) / dst.w;
    const std::uint32_t incy = (static_cast<std::uint32_t>(src.h) << 16) / dst.h;
    // Kept per thread so that repeated copies reuse the memory; every entry in use is rewritten
    // below.
    thread_local std::vector<int> columns;
    columns.resize(dst.w);
    for (int i = 0; i < dst.w; ++i) columns[i] = src.x + static_cast<int>((incx / 2 + i * incx) >> 16);
    // An opaque picture drawn a little smaller or larger than it is copies runs of neighbouring texels.
    thread_local std::vector<std::pair<int, int>> spans;  // (first pixel, length) of consecutive columns
    spans.clear();
    if (image.opaque) {
        // Columns 0, 1, 1, 2 split into the spans (0, 2) and (2, 2), because a repeated or skipped
        // texel ends a span.
        for (int i = 0; i < dst.w;) {
            int end = i + 1;
            while (end < dst.w && columns[end] == columns[end - 1] + 1) ++end;
            spans.push_back({i, end - i});
            i = end;
        }
    }
    // Spans are used only when they average more than 8 pixels; with shorter ones the copy goes
    // pixel by pixel.
    const bool runs = image.opaque && spans.size() * 8 < static_cast<std::size_t>(dst.w);
    for (int j = 0; j < dst.h; ++j) {
        const int sy = src.y + static_cast<int>((incy / 2 + j * incy) >> 16);
        const std::uint32_t* from = &image.pixels[static_cast<std::size_t>(sy) * image.w];
        std::uint32_t* row = Row(target, dst.y + j) + dst.x;
        if (runs) {
            for (const auto& [i, n] : spans)
                std::memcpy(row + i, from + columns[i], static_cast<std::size_t>(n) * 4);
        } else if (image.opaque) {
            for (int i = 0; i < dst.w; ++i) row[i] = from[columns[i]];
        } else {
            // Transparent texels pass through here too, since the run index describes unscaled
            // rows; BlendTexel then returns the target pixel unchanged.
            for (int i = 0; i < dst.w; ++i) row[i] = BlendTexel(from[columns[i]], row[i]);
        }
    }
    return true;
}

}  // namespace plat
