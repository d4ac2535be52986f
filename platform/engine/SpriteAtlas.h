#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Sprite.h"

namespace plat {

// A named set of sprites read from JSON:
//   {"name": "Common", "sprites": [
//      {"name": "btn", "size": [200, 80], "color": "#3a8", "shape": "roundrect", "radius": 16, "label":
//      "OK"},
//      {"name": "icon", "size": [64, 64], "file": "icon.png"}]}
// Files are relative to the atlas file's folder.
class SpriteAtlas {
public:
    // Null (logged, naming the file) when the text is not a valid atlas.
    static std::unique_ptr<SpriteAtlas> Parse(std::string_view jsonText, const std::string& assetPath);

    const std::string& name() const { return m_name; }
    const std::string& path() const { return m_path; }
    // Null when the atlas has no sprite of that name.
    const Sprite* GetSprite(std::string_view name) const;
    int spriteCount() const { return static_cast<int>(m_sprites.size()); }
    const std::vector<std::unique_ptr<Sprite>>& sprites() const { return m_sprites; }

private:
    std::string m_name;
    std::string m_path;
    std::vector<std::unique_ptr<Sprite>> m_sprites;
};

}  // namespace plat
