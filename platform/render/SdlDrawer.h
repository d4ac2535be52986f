#pragma once

#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "platform/engine/draw/DrawList.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace plat {

class TtfTextShaper;

// Draws draw lists with an SDL renderer: meshes with SDL_RenderGeometry (textures from image files, or
// drawn for shape sprites at the size they are shown), text through the shaper.
class SdlDrawer {
public:
    SdlDrawer(SDL_Renderer* renderer, std::shared_ptr<TtfTextShaper> shaper);
    ~SdlDrawer();
    void Draw(const DrawList& list);

private:
    SDL_Texture* SpriteTexture(const DrawCommand& cmd);
    SDL_Texture* FileTexture(const std::string& file);
    void DrawText(const DrawCommand& cmd, int screenHeight);
    // False when the command is not a plain textured quad (it is then drawn as geometry).
    bool DrawTexturedQuad(SDL_Texture* tex, const DrawCommand& cmd, int height);
    SDL_Renderer* m_renderer;
    std::shared_ptr<TtfTextShaper> m_shaper;
    std::map<std::tuple<const void*, int, int>, SDL_Texture*> m_shapes;
    std::map<std::string, SDL_Texture*> m_files;
    struct TextTexture {
        SDL_Texture* texture;
        int w, h;
        unsigned lastUse;
    };
    // Shaped runs by (text, font, pixel size, outline); tinted when drawn.
    std::map<std::tuple<std::string, const void*, int, int>, TextTexture> m_texts;
    unsigned m_frame = 0;
};

}  // namespace plat
