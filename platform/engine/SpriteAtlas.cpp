/*
 * Builds an atlas of sprites from JSON text and looks them up by name. Parse rejects a document
 * without a sprite list, then reads the entries one by one; the helpers above it check JSON types
 * and leave defaults in place when a value does not fit. Errors inside an entry are logged, and an
 * entry without a name is dropped while one with a bad size, image or pictogram is kept. The
 * finished atlas owns its sprites, and GetSprite lends out pointers to them.
 */
#include "platform/engine/SpriteAtlas.h"

#include <algorithm>
#include <optional>

#include <nlohmann/json.hpp>

#include "platform/core/JsonReader.h"
#include "platform/core/Log.h"
#include "platform/engine/AssetSource.h"
#include "platform/engine/PictogramShape.h"

namespace plat {

namespace {
bool ReadVec(const nlohmann::json& j, Vector2& out) {
    // Both elements are checked before anything is written, so on failure `out` keeps its former
    // value.
    if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number()) return false;
    out = {j[0].get<float>(), j[1].get<float>()};
    return true;
}

Sprite::Shape ShapeNamed(const std::string& shape) {
    // Matching is exact, and an unknown or empty name falls through to a plain rectangle.
    return shape == "roundrect"  ? Sprite::Shape::RoundRect
           : shape == "circle"   ? Sprite::Shape::Circle
           : shape == "triangle" ? Sprite::Shape::Triangle
                                 : Sprite::Shape::Rect;
}

// Empty when the key is absent, is not a string or does not parse as a colour, which lets callers
// chain defaults with value_or.
std::optional<Color> ColorAt(const nlohmann::json& j, const char* key) {
    if (!j.contains(key) || !j[key].is_string()) return std::nullopt;
    return Color::Parse(j[key].get<std::string>());
}

// The shapes of a drawn picture; a part with a bad box is skipped with an error.
void ReadParts(const nlohmann::json& s, Sprite& sprite, const std::string& assetPath) {
    if (!s.contains("parts")) return;
    if (!s["parts"].is_array()) {
        Log::Error("Sprite atlas '{}': sprite '{}' has parts that are not a list.", assetPath, sprite.name);
        return;
    }
    for (const auto& p : s["parts"]) {
        // The object check comes first because value() throws on other JSON types. A missing box
        // becomes null and fails the array test below.
        const auto& box = p.is_object() ? p.value("box", nlohmann::json()) : nlohmann::json();
        if (!box.is_array() || box.size() != 4 ||
            !std::all_of(box.begin(), box.end(), [](const auto& v) { return v.is_number(); })) {
            Log::Error("Sprite atlas '{}': a part of sprite '{}' has no box of four numbers.", assetPath,
                       sprite.name);
            continue;
        }
        Sprite::Part part;
        part.shape =
            ShapeNamed(p.contains("shape") && p["shape"].is_string() ? p["shape"].get<std::string>() : "");
        part.box = {box[0].get<float>(), box[1].get<float>(), box[2].get<float>(), box[3].get<float>()};
        part.color = ColorAt(p, "color").value_or(Color::white());
        // Falls back to the part's own first colour, so a part that gives one colour is filled
        // evenly instead of fading to white.
        part.color2 = ColorAt(p, "color2").value_or(part.color);
        if (p.contains("radius") && p["radius"].is_number()) part.radius = p["radius"].get<float>();
        part.flip = p.contains("flip") && p["flip"].is_boolean() && p["flip"].get<bool>();
        sprite.parts.push_back(part);
    }
}

// A share of the sprite's size; a missing or non-number value keeps the default.
void ReadShare(const nlohmann::json& sprite, const char* key, float& out) {
    if (sprite.contains(key) && sprite[key].is_number())
        out = std::clamp(sprite[key].get<float>(), 0.05f, 1.0f);
}
}  // namespace

std::unique_ptr<SpriteAtlas> SpriteAtlas::Parse(std::string_view jsonText, const std::string& assetPath) {
    auto doc = JsonReader::ParseOrDiscard(jsonText, assetPath);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("sprites") || !doc["sprites"].is_array()) {
        Log::Error("Sprite atlas '{}' is not valid JSON with a \"sprites\" list.", assetPath);
        return nullptr;
    }
    auto atlas = std::make_unique<SpriteAtlas>();
    atlas->m_path = assetPath;
    // Must be set before the loop, since each sprite copies it into atlasName.
    atlas->m_name = doc.value("name", std::string{});
    // Keeps the trailing slash so that file names can be appended directly: "ui/icons.json" gives
    // "ui/", and a path without a slash gives an empty folder.
    const std::string folder =
        assetPath.substr(0, assetPath.rfind('/') == std::string::npos ? 0 : assetPath.rfind('/') + 1);
    for (auto& s : doc["sprites"]) {
        if (!s.is_object() || !s.contains("name") || !s["name"].is_string()) {
            Log::Error("Sprite atlas '{}': a sprite without a name is skipped.", assetPath);
            continue;
        }
        auto sp = std::make_unique<Sprite>();
        sp->name = s["name"].get<std::string>();
        sp->atlasName = atlas->m_name;
        // A bad size is reported and the default of 64 x 64 stays; a bad pivot keeps its default
        // without a message.
        if (s.contains("size") && !ReadVec(s["size"], sp->size)) {
            Log::Error("Sprite atlas '{}': sprite '{}' has a bad size.", assetPath, sp->name);
        }
        if (s.contains("pivot")) ReadVec(s["pivot"], sp->pivot);
        sp->pixelsPerUnit = s.value("pixelsPerUnit", 100.0f);
        if (s.contains("file") && s["file"].is_string()) {
            // Image names are relative to the atlas's folder. When the file cannot be resolved,
            // `file` stays empty, which marks a drawn shape, so the sprite falls back to its shape
            // and colour.
            sp->file = AssetSource::Current().ResolveFile(folder + s["file"].get<std::string>());
            if (sp->file.empty()) {
                Log::Error("Sprite atlas '{}': image '{}' of sprite '{}' is missing.", assetPath,
                           s["file"].get<std::string>(), sp->name);
            }
        }
        if (s.contains("color") && s["color"].is_string()) {
            if (auto c = Color::Parse(s["color"].get<std::string>())) sp->color = *c;
        }
        const std::string shape = s.value("shape", std::string("rect"));
        sp->shape = ShapeNamed(shape);
        // Depends on the shape being read first: a rounded rectangle without a radius gets 12
        // pixels, other shapes get 0.
        sp->radius = s.value("radius", sp->shape == Sprite::Shape::RoundRect ? 12.0f : 0.0f);
        ReadParts(s, *sp, assetPath);
        if (s.contains("pictogram")) {
            const std::string name = s.value("pictogram", std::string{});
            sp->pictogram = PictogramShape::FromName(name);
            // FromName returns None for a name it does not know, so the sprite is kept without a
            // pictogram. An entry that writes "none" is reported too; leaving the key out is the
            // silent way to have no pictogram.
            if (sp->pictogram == Sprite::Pictogram::None)
                Log::Error("Sprite atlas '{}': sprite '{}' names an unknown pictogram '{}'.", assetPath,
                           sp->name, name);
        }
        if (s.contains("pictogramColor") && s["pictogramColor"].is_string()) {
            if (auto c = Color::Parse(s["pictogramColor"].get<std::string>())) sp->pictogramColor = *c;
        }
        ReadShare(s, "pictogramScale", sp->pictogramScale);
        sp->label = s.value("label", std::string{});
        if (s.contains("labelColor") && s["labelColor"].is_string()) {
            if (auto c = Color::Parse(s["labelColor"].get<std::string>())) sp->labelColor = *c;
        }
        ReadShare(s, "labelScale", sp->labelScale);
        atlas->m_sprites.push_back(std::move(sp));
    }
    return atlas;
}

const Sprite* SpriteAtlas::GetSprite(std::string_view name) const {
    // A linear search in file order. Parse does not reject duplicate names, so the first sprite of
    // that name wins. The returned pointer belongs to the atlas and must not outlive it.
    for (auto& s : m_sprites) {
        if (s->name == name) return s.get();
    }
    return nullptr;
}

}  // namespace plat
