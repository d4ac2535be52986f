#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/text/TextShaper.h"

struct _TTF_Font;
struct SDL_Surface;

namespace plat {

// Shapes text with SDL_ttf (HarfBuzz): the string is split into runs by the first font of the chain
// that has each character, and each run is shaped with its script and direction.
class TtfTextShaper : public TextShaper {
public:
    TtfTextShaper();
    ~TtfTextShaper() override;

    float Measure(const FontAsset& font, float pixelSize, std::string_view utf8) override;
    float LineHeight(const FontAsset& font, float pixelSize) override;
    // The run drawn white-on-transparent (tinted by the caller); null when nothing can be drawn.
    SDL_Surface* Render(const FontAsset& font, float pixelSize, std::string_view utf8, int outline);

private:
    struct Run {
        _TTF_Font* font;
        std::string text;
    };
    _TTF_Font* Open(const std::string& file, int px);
    std::vector<Run> Runs(const FontAsset& font, int px, std::string_view utf8);
    void Prepare(_TTF_Font* f, std::string_view text, int outline);
    std::map<std::pair<std::string, int>, _TTF_Font*> m_fonts;
    bool m_ok = false;
};

}  // namespace plat
