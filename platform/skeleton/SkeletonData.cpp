/*
 * Builds read-only skeleton descriptions from JSON and shares them by asset path. Parse reads
 * bones, slots, animations and attachments in that order because later sections name things from
 * earlier ones, and it turns those names into indices that the posing and drawing code uses
 * directly. A broken structure or an unknown reference logs an error and yields null for the whole
 * skeleton, while a missing or mistyped number quietly takes a default. Load puts the cache in
 * front of Parse, and the lookups at the end serve both Parse itself and later users.
 */
#include "platform/skeleton/SkeletonData.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>

#include "platform/core/JsonReader.h"
#include "platform/core/Log.h"
#include "platform/engine/AssetCache.h"
#include "platform/engine/AssetSource.h"

namespace plat {

namespace {

// The transparent std::less<> lets Load search with a string_view without building a string first.
std::map<std::string, std::shared_ptr<const SkeletonData>, std::less<>>& Cache() {
    static std::map<std::string, std::shared_ptr<const SkeletonData>, std::less<>> cache;
    return cache;
}

// Besides missing and non-number values, non-finite ones take the fallback, so the clamps and
// sorts on key times never meet a NaN.
float Num(const nlohmann::json& o, const char* key, float fallback) {
    auto it = o.find(key);
    if (it == o.end() || !it->is_number()) return fallback;
    float v = it->get<float>();
    return std::isfinite(v) ? v : fallback;
}

// Missing, mistyped and empty texts all come back empty, so callers that require a name test only
// for that.
std::string Str(const nlohmann::json& o, const char* key) {
    auto it = o.find(key);
    return (it != o.end() && it->is_string()) ? it->get<std::string>() : std::string{};
}

// Leaves the verdict to the caller: a bad tint or attachment colour fails the parse, a bad skin
// colour is skipped.
std::optional<Color> ColorOf(const nlohmann::json& v) {
    return v.is_string() ? Color::Parse(v.get<std::string>()) : std::nullopt;
}

template <class Key>
void SortByTime(std::vector<Key>& keys) {
    // Stability matters for keys at the same time: their file order decides which value holds at
    // that instant and which one follows it.
    std::stable_sort(keys.begin(), keys.end(), [](const Key& x, const Key& y) { return x.time < y.time; });
}

}  // namespace

std::shared_ptr<const SkeletonData> SkeletonData::Parse(std::string_view text, std::string source) {
    nlohmann::json root = JsonReader::ParseOrDiscard(text, source);
    auto fail = [&](const std::string& why) -> std::shared_ptr<const SkeletonData> {
        Log::Error("Skeleton data '{}' is invalid: {}", source, why);
        return nullptr;
    };
    if (root.is_discarded() || !root.is_object()) return fail("not a JSON object");
    auto data = std::make_shared<SkeletonData>();
    data->m_source = source;
    data->m_name = Str(root, "name");
    if (auto it = root.find("color"); it != root.end()) {
        auto c = it->is_string() ? Color::Parse(it->get<std::string>()) : std::nullopt;
        if (!c) return fail("\"color\" is not a colour");
        data->m_color = *c;
    }
    if (auto it = root.find("bounds"); it != root.end()) {
        if (!it->is_array() || it->size() != 4) return fail("\"bounds\" must be [x, y, width, height]");
        for (const auto& v : *it) {
            if (!v.is_number()) return fail("\"bounds\" must hold numbers");
        }
        // A negative size becomes 0 and the corner stays put, so [1, 1, -2, 3] gives an empty
        // width at x = 1 rather than a box reaching left.
        data->m_bounds = Rect((*it)[0].get<float>(), (*it)[1].get<float>(),
                              std::max(0.0f, (*it)[2].get<float>()), std::max(0.0f, (*it)[3].get<float>()));
    } else {
        // One unit square standing on the origin: x from -0.5 to 0.5, y from 0 to 1.
        data->m_bounds = Rect(-0.5f, 0.0f, 1.0f, 1.0f);
    }
    if (auto it = root.find("bones"); it != root.end()) {
        if (!it->is_array()) return fail("\"bones\" must be a list");
        for (const auto& b : *it) {
            if (!b.is_object() || Str(b, "name").empty()) return fail("a bone without a name");
            Bone bone;
            bone.name = Str(b, "name");
            std::string parent = Str(b, "parent");
            if (!parent.empty()) {
                // FindBone sees only the bones pushed so far, so a bone can't name itself or a
                // later one. ComputePose depends on this order, as it reads the parent's finished
                // matrix while filling the child's.
                bone.parent = data->FindBone(parent);
                // Parents come first, so the chain has no cycles.
                if (bone.parent < 0) return fail("bone '" + bone.name + "' names an unknown or later parent");
            }
            bone.x = Num(b, "x", 0);
            bone.y = Num(b, "y", 0);
            bone.rotation = Num(b, "rotation", 0);
            bone.scaleX = Num(b, "scaleX", 1);
            bone.scaleY = Num(b, "scaleY", 1);
            data->m_bones.push_back(bone);
        }
    }
    // With at least one bone present, a file that lists none can still attach its slots to "root".
    if (data->m_bones.empty()) data->m_bones.push_back(Bone{"root"});
    if (auto it = root.find("slots"); it != root.end()) {
        if (!it->is_array()) return fail("\"slots\" must be a list");
        for (const auto& s : *it) {
            if (!s.is_object() || Str(s, "name").empty()) return fail("a slot without a name");
            int bone = data->FindBone(Str(s, "bone"));
            if (bone < 0) return fail("slot '" + Str(s, "name") + "' names an unknown bone");
            data->m_slots.push_back(Slot{Str(s, "name"), bone});
        }
    }
    if (auto it = root.find("skins"); it != root.end()) {
        if (!it->is_array()) return fail("\"skins\" must be a list");
        for (const auto& s : *it) {
            if (!s.is_string()) return fail("skin names must be texts");
            data->m_skins.push_back(s.get<std::string>());
        }
    }
    // Skeleton starts out with the skin name "default", so it has to exist in each data set even
    // when the file doesn't list it.
    if (std::find(data->m_skins.begin(), data->m_skins.end(), "default") == data->m_skins.end()) {
        data->m_skins.insert(data->m_skins.begin(), "default");
    }
    if (auto it = root.find("animations"); it != root.end()) {
        if (!it->is_array()) return fail("\"animations\" must be a list");
        for (const auto& a : *it) {
            if (!a.is_object() || Str(a, "name").empty()) return fail("an animation without a name");
            Animation anim;
            anim.name = Str(a, "name");
            if (data->FindAnimation(anim.name)) return fail("animation '" + anim.name + "' is listed twice");
            // Must be settled before the events and keys below, which are clamped to it; keeping
            // it at 0 or more also keeps std::clamp's bounds in order.
            anim.duration = std::max(0.0f, Num(a, "duration", 0));
            if (auto ev = a.find("events"); ev != a.end()) {
                if (!ev->is_array()) return fail("events of '" + anim.name + "' must be a list");
                for (const auto& e : *ev) {
                    if (!e.is_object() || Str(e, "name").empty()) return fail("an event without a name");
                    // An event at 5 in an animation lasting 2 moves to 2, so it still lies within
                    // the animation. The "int" value loses its fraction: 2.9 becomes 2.
                    EventKey key{Str(e, "name"), std::clamp(Num(e, "time", 0), 0.0f, anim.duration),
                                 static_cast<int>(Num(e, "int", 0)), Num(e, "float", 0), Str(e, "string")};
                    anim.events.push_back(key);
                }
                // Events at the same time keep their file order.
                std::stable_sort(anim.events.begin(), anim.events.end(),
                                 [](const EventKey& x, const EventKey& y) { return x.time < y.time; });
            }
            if (auto bones = a.find("bones"); bones != a.end()) {
                if (!bones->is_object()) return fail("bones of '" + anim.name + "' must be an object");
                for (auto& [boneName, keys] : bones->items()) {
                    BoneTimeline line;
                    line.bone = data->FindBone(boneName);
                    if (line.bone < 0 || !keys.is_array())
                        return fail("animation '" + anim.name + "' keys an unknown bone '" + boneName + "'");
                    for (const auto& k : keys) {
                        if (!k.is_object()) return fail("a bone key of '" + anim.name + "' is not an object");
                        // Missing fields default to no change: 0 where ComputePose adds the key, 1
                        // where it multiplies.
                        line.keys.push_back({std::clamp(Num(k, "time", 0), 0.0f, anim.duration),
                                             Num(k, "x", 0), Num(k, "y", 0), Num(k, "rotation", 0),
                                             Num(k, "scaleX", 1), Num(k, "scaleY", 1)});
                    }
                    SortByTime(line.keys);
                    // An empty timeline must not be stored, because Sample reads the first and
                    // last key without checking. The bone then poses as if it weren't animated.
                    if (!line.keys.empty()) anim.bones.push_back(std::move(line));
                }
            }
            if (auto tint = a.find("tint"); tint != a.end()) {
                if (!tint->is_array()) return fail("tint of '" + anim.name + "' must be a list");
                for (const auto& k : *tint) {
                    // The contains test has to come first: indexing a const JSON object with a
                    // missing key is not allowed.
                    auto c = k.is_object() && k.contains("color") ? ColorOf(k["color"]) : std::nullopt;
                    if (!c) return fail("a tint key of '" + anim.name + "' has no colour");
                    anim.tint.push_back({std::clamp(Num(k, "time", 0), 0.0f, anim.duration), *c});
                }
                // An empty tint list may stay, unlike an empty bone timeline, since TintAt tests
                // for it.
                SortByTime(anim.tint);
            }
            data->m_animations.push_back(std::move(anim));
        }
    }
    if (auto it = root.find("attachments"); it != root.end()) {
        if (!it->is_array()) return fail("\"attachments\" must be a list");
        for (const auto& a : *it) {
            if (!a.is_object()) return fail("an attachment is not an object");
            Attachment part;
            part.slot = data->FindSlot(Str(a, "slot"));
            if (part.slot < 0) return fail("an attachment names an unknown slot '" + Str(a, "slot") + "'");
            const std::string shape = Str(a, "shape");
            // A missing or unknown shape is not an error; it becomes a box.
            part.shape = shape == "ellipse"    ? Shape::Ellipse
                         : shape == "triangle" ? Shape::Triangle
                                               : Shape::Box;
            // A sprite overrides "shape", so a part with both "ellipse" and a sprite is drawn as
            // the sprite's rectangle.
            if (const std::string sprite = Str(a, "sprite"); !sprite.empty()) {
                part.sprite = AssetCache::GetSprite(sprite);
                if (!part.sprite) return fail("an attachment names an unknown sprite '" + sprite + "'");
                part.shape = Shape::Sprite;
            }
            part.x = Num(a, "x", 0);
            part.y = Num(a, "y", 0);
            part.width = std::max(0.0f, Num(a, "w", 0.2f));
            part.height = std::max(0.0f, Num(a, "h", 0.2f));
            part.rotation = Num(a, "rotation", 0);
            if (a.contains("color")) {
                auto c = ColorOf(a["color"]);
                if (!c) return fail("an attachment colour is not a colour");
                part.color = *c;
            }
            // Skin names here aren't compared with the "skins" list. An entry whose colour can't
            // be read is left out, and ColorFor then gives the part's own colour for that skin.
            if (auto skins = a.find("skins"); skins != a.end() && skins->is_object()) {
                for (auto& [skin, value] : skins->items()) {
                    if (auto c = ColorOf(value)) part.skinColors.emplace_back(skin, *c);
                }
            }
            data->m_attachments.push_back(std::move(part));
        }
    }
    return data;
}

std::shared_ptr<const SkeletonData> SkeletonData::Load(std::string_view assetPath) {
    auto& cache = Cache();
    // The path is the key exactly as given, so two spellings of one path are parsed and stored
    // separately.
    if (auto it = cache.find(assetPath); it != cache.end()) return it->second;
    auto text = AssetSource::Current().ReadText(assetPath);
    if (!text) {
        Log::Error("Skeleton data '{}' not found.", assetPath);
        return nullptr;
    }
    auto data = Parse(*text, std::string(assetPath));
    // Failures aren't stored, so the next Load of the same path reads and parses again.
    if (data) cache.emplace(std::string(assetPath), data);
    return data;
}

void SkeletonData::ClearCache() {
    // Drops only the cache's own references: skeletons still holding data keep it, and the next
    // Load builds a new object beside it.
    Cache().clear();
}

// The pointer leads into m_animations, so it is good only while the SkeletonData lives; whoever
// keeps it must keep the data too.
const SkeletonData::Animation* SkeletonData::FindAnimation(std::string_view name) const {
    for (const auto& a : m_animations) {
        if (a.name == name) return &a;
    }
    return nullptr;
}

// Bone names aren't checked for duplicates, so with two alike the first one wins for parents,
// slots and timelines.
int SkeletonData::FindBone(std::string_view name) const {
    for (std::size_t i = 0; i < m_bones.size(); ++i) {
        if (m_bones[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

// As with bones, the first of two equal names wins; -1 means none and must be tested before
// indexing slots().
int SkeletonData::FindSlot(std::string_view name) const {
    for (std::size_t i = 0; i < m_slots.size(); ++i) {
        if (m_slots[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

// Returns a reference into this attachment, so it lasts no longer than the attachment does.
const Color& SkeletonData::Attachment::ColorFor(std::string_view skin) const {
    for (const auto& [name, c] : skinColors) {
        if (name == skin) return c;
    }
    return color;
}

bool SkeletonData::HasSkin(std::string_view name) const {
    return std::find(m_skins.begin(), m_skins.end(), name) != m_skins.end();
}

}  // namespace plat
