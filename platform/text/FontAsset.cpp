/*
 * Builds fonts from JSON or from the system fonts alone. Parse resolves the primary file and its
 * fallbacks to full paths, appends the system chain behind them, then reads the materials after a
 * built-in plain one. The order of the file list is the order of preference, and a file that
 * cannot be found is logged and left out without failing the font.
 */
#include "platform/text/FontAsset.h"

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "platform/core/JsonReader.h"
#include "platform/core/Log.h"

namespace plat {

namespace {
const char* const kSystemFolders[] = {"/usr/share/fonts/truetype", "/usr/share/fonts/opentype",
                                      "/usr/local/share/fonts"};
}

std::string FontAsset::FindSystemFont(const std::string& fileName) {
    if (fileName.empty()) return {};
    std::error_code ec;
    // Only an absolute path to an existing file is returned as given. Other input is compared with
    // bare file names, so a relative path with a folder in it finds nothing.
    if (fileName.front() == '/' && std::filesystem::is_regular_file(fileName, ec)) return fileName;
    for (const char* folder : kSystemFolders) {
        if (!std::filesystem::is_directory(folder, ec)) continue;
        // The error_code forms keep an unreadable folder from throwing; the walk of that folder
        // ends and the next one is tried.
        for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
             it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
            if (ec) break;
            if (it->path().filename() == fileName) return it->path().string();
        }
    }
    return {};
}

const std::vector<std::string>& FontAsset::SystemFallbacks() {
    // The folders are walked once, on the first call, and the result is kept for the process, so
    // fonts installed later are not noticed.
    static const std::vector<std::string> chain = [] {
        std::vector<std::string> out;
        for (const char* f : {"DejaVuSans.ttf", "wqy-microhei.ttc", "Lohit-Devanagari.ttf"}) {
            std::string p = FindSystemFont(f);
            if (p.empty()) {
                Log::Warning("System font {} is not installed; its scripts will not draw.", f);
            } else {
                out.push_back(p);
            }
        }
        return out;
    }();
    return chain;
}

void FontAsset::AppendSystemChain() {
    for (auto& f : SystemFallbacks()) {
        // A file the font already lists keeps its earlier, preferred place and is not added twice.
        if (std::find(m_files.begin(), m_files.end(), f) == m_files.end()) m_files.push_back(f);
    }
}

std::unique_ptr<FontAsset> FontAsset::SystemDefault() {
    auto font = std::make_unique<FontAsset>();
    font->m_name = "Default";
    font->AppendSystemChain();
    // defaultMaterial() takes the front of the list, so a font needs at least one material.
    font->m_materials.push_back({"Default Material", {}, {0, 0, 0, 255}, 0.0f});
    return font;
}

std::unique_ptr<FontAsset> FontAsset::Parse(std::string_view jsonText, const std::string& assetPath,
                                            const Resolver& resolveBeside) {
    auto doc = JsonReader::ParseOrDiscard(jsonText, assetPath);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("file") || !doc["file"].is_string()) {
        Log::Error("Font '{}' is not valid JSON with a \"file\".", assetPath);
        return nullptr;
    }
    auto font = std::make_unique<FontAsset>();
    font->m_path = assetPath;
    font->m_name = doc.value("name", std::string{});
    // Asks the caller's resolver first, then searches the system folders by the last path part
    // only: "fonts/Main.ttf" is looked up there as "Main.ttf". An empty result means not found.
    auto resolve = [&](const std::string& f) {
        std::string p = resolveBeside ? resolveBeside(f) : std::string{};
        if (p.empty()) p = FindSystemFont(std::filesystem::path(f).filename().string());
        if (p.empty()) Log::Error("Font '{}': file '{}' not found.", assetPath, f);
        return p;
    };
    if (auto p = resolve(doc["file"].get<std::string>()); !p.empty()) font->m_files.push_back(p);
    if (doc.contains("fallbacks") && doc["fallbacks"].is_array()) {
        for (auto& f : doc["fallbacks"]) {
            if (!f.is_string()) continue;
            if (auto p = resolve(f.get<std::string>()); !p.empty()) font->m_files.push_back(p);
        }
    }
    // Must follow the font's own files, which take precedence over the system ones.
    font->AppendSystemChain();
    FontMaterial base{font->m_name + " Material", {}, {0, 0, 0, 255}, 0.0f};
    // Goes in ahead of the listed materials so that it is the default. GetMaterial returns the
    // first match, so a listed material with this same name would be hidden behind it.
    font->m_materials.push_back(base);
    if (doc.contains("materials") && doc["materials"].is_array()) {
        for (auto& m : doc["materials"]) {
            if (!m.is_object() || !m.contains("name") || !m["name"].is_string()) {
                Log::Error("Font '{}': a material without a name is skipped.", assetPath);
                continue;
            }
            FontMaterial mat;
            mat.name = m["name"].get<std::string>();
            if (m.contains("color") && m["color"].is_string()) {
                // A colour that does not parse leaves the FontMaterial default in place.
                if (auto c = Rgba::Parse(m["color"].get<std::string>())) mat.faceColor = *c;
            }
            if (m.contains("outlineColor") && m["outlineColor"].is_string()) {
                if (auto c = Rgba::Parse(m["outlineColor"].get<std::string>())) mat.outlineColor = *c;
            }
            mat.outlineWidth = m.value("outline", 0.0f);
            font->m_materials.push_back(mat);
        }
    }
    return font;
}

// The pointer refers into this font's own list, so it must not outlive the font.
const FontMaterial* FontAsset::GetMaterial(std::string_view name) const {
    for (auto& m : m_materials) {
        if (m.name == name) return &m;
    }
    return nullptr;
}

}  // namespace plat
