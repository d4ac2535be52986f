#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/FontMaterial.h"

namespace plat {

// A font as the game names it: a TTF file, the files to fall back on for scripts it lacks, and its
// materials by name. Read from JSON:
//   {"name": "Main", "file": "DejaVuSans.ttf", "fallbacks": ["wqy-microhei.ttc"],
//    "materials": [{"name": "Main Outline", "color": "#ffffff", "outline": 2, "outlineColor": "#000"}]}
// Files are looked up beside the JSON first, then in the system font folders.
class FontAsset {
public:
    using Resolver = std::function<std::string(const std::string& relativeFile)>;

    // Null (logged, naming the file) when the text is not a valid font description.
    static std::unique_ptr<FontAsset> Parse(std::string_view jsonText, const std::string& assetPath,
                                            const Resolver& resolveBeside);
    // A font with only the system chain (tests and defaults).
    static std::unique_ptr<FontAsset> SystemDefault();
    // Full paths of the system fonts used as the last fallbacks: Latin/Arabic/Vietnamese, CJK, Devanagari.
    static const std::vector<std::string>& SystemFallbacks();
    // A file name searched in the system font folders; empty when absent.
    static std::string FindSystemFont(const std::string& fileName);

    const std::string& name() const { return m_name; }
    const std::string& path() const { return m_path; }
    // The primary file first, then the fallbacks, then the system chain; all existing files.
    const std::vector<std::string>& files() const { return m_files; }
    const std::vector<FontMaterial>& materials() const { return m_materials; }
    // Null when the font has no material of that name.
    const FontMaterial* GetMaterial(std::string_view name) const;
    // The first material, the font's own look.
    const FontMaterial& defaultMaterial() const { return m_materials.front(); }

private:
    void AppendSystemChain();
    std::string m_name;
    std::string m_path;
    std::vector<std::string> m_files;
    std::vector<FontMaterial> m_materials;
};

}  // namespace plat
