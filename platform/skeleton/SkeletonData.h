#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/Rect.h"

namespace plat {

class Sprite;

// Skeleton content, read from JSON:
//   {"name": "hero", "color": "#4080ff", "bounds": [x, y, w, h],
//    "bones": [{"name": "root"}, {"name": "gun", "parent": "root", "x": 0.4, "y": 1.1, "rotation": 0}],
//    "slots": [{"name": "bullet", "bone": "gun"}],
//    "skins": ["default", "01", "02"],
//    "attachments": [{"slot": "body", "shape": "box", "x": 0, "y": 0, "w": 0.5, "h": 0.8, "rotation": 0,
//                     "color": "#4080ff", "skins": {"01": "#ff8040"}}],
//    "animations": [{"name": "idle", "duration": 1.0,
//                    "events": [{"name": "attack", "time": 0.3, "int": 0, "float": 0, "string": ""}],
//                    "bones": {"gun": [{"time": 0, "rotation": 0}, {"time": 0.3, "rotation": -40, "x":
//                    0.1}]}, "tint": [{"time": 0, "color": "#ffffff"}, {"time": 0.1, "color": "#ff8080"}]}]}
// Animations keep their file order (the first is the data's first animation). Attachments are the drawn
// parts: shapes (box, ellipse, triangle) or textured sprites ("sprite": "atlas#name") on slots, drawn in list
// order; bone keys are offsets from the set-up pose (x, y and rotation added, scales multiplied),
// interpolated linearly.
class SkeletonData {
public:
    struct Bone {
        std::string name;
        int parent = -1;
        float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
    };
    struct Slot {
        std::string name;
        int bone = 0;
    };
    struct EventKey {
        std::string name;
        float time = 0;
        int intValue = 0;
        float floatValue = 0;
        std::string stringValue;
    };
    struct BoneKey {
        float time = 0;
        float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
    };
    struct BoneTimeline {
        int bone = 0;
        std::vector<BoneKey> keys;  // sorted by time
    };
    struct ColorKey {
        float time = 0;
        Color color = Color::white();
    };
    struct Animation {
        std::string name;
        float duration = 0;
        std::vector<EventKey> events;  // sorted by time
        std::vector<BoneTimeline> bones;
        std::vector<ColorKey> tint;  // multiplies every attachment's colour; sorted by time
    };
    enum class Shape { Box, Ellipse, Triangle, Sprite };
    struct Attachment {
        int slot = 0;
        Shape shape = Shape::Box;
        float x = 0, y = 0, width = 0.2f, height = 0.2f, rotation = 0;
        Color color = Color::white();
        const plat::Sprite* sprite = nullptr;  // the texture of a Sprite part ("sprite": "atlas#name")
        std::vector<std::pair<std::string, Color>> skinColors;  // colour by skin name
        const Color& ColorFor(std::string_view skin) const;
    };

    // Null, with an error naming `source`, when the text is not valid skeleton data.
    static std::shared_ptr<const SkeletonData> Parse(std::string_view json, std::string source);
    // Through the current asset source; one copy per path.
    static std::shared_ptr<const SkeletonData> Load(std::string_view assetPath);
    static void ClearCache();

    const std::string& name() const { return m_name; }
    const std::string& source() const { return m_source; }
    Color color() const { return m_color; }
    const Rect& bounds() const { return m_bounds; }
    const std::vector<Bone>& bones() const { return m_bones; }
    const std::vector<Slot>& slots() const { return m_slots; }
    const std::vector<std::string>& skins() const { return m_skins; }
    const std::vector<Animation>& animations() const { return m_animations; }
    const std::vector<Attachment>& attachments() const { return m_attachments; }

    const Animation* FindAnimation(std::string_view name) const;
    int FindBone(std::string_view name) const;
    int FindSlot(std::string_view name) const;
    bool HasSkin(std::string_view name) const;

private:
    std::string m_name;
    std::string m_source;
    Color m_color{0.6f, 0.6f, 0.9f, 1.0f};
    Rect m_bounds;
    std::vector<Bone> m_bones;
    std::vector<Slot> m_slots;
    std::vector<std::string> m_skins;
    std::vector<Animation> m_animations;
    std::vector<Attachment> m_attachments;
};

}  // namespace plat
