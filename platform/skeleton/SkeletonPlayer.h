#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/Skeleton.h"

namespace plat {

class FieldVisitor;

// What the world and UI skeleton components share: the data, its pose, its animation state, the
// per-skeleton time scale and the template settings.
class SkeletonPlayer {
public:
    // Loads the data named by the template (if not set directly) and resets pose and tracks; with
    // `overwrite` false an initialised player is left alone.
    void Initialize(bool overwrite);
    void SetData(std::shared_ptr<const SkeletonData> data);
    bool valid() const { return m_data != nullptr; }
    const std::shared_ptr<const SkeletonData>& data() const { return m_data; }

    // Advances by `gameElapsed` seconds times the skeleton's time scale.
    void Advance(float gameElapsed);

    AnimationState& state() { return m_state; }
    Skeleton& skeleton() { return m_skeleton; }
    // The name of track 0's current animation, empty when none.
    std::string CurrentAnimationName() const;

    float timeScale = 1.0f;
    std::string dataPath;
    std::string startingAnimation;
    bool startingLoop = false;
    std::string initialSkinName;

    // Template fields: skeletonData, animationName, loop, timeScale, initialSkinName.
    void Fields(FieldVisitor& v);

private:
    std::shared_ptr<const SkeletonData> m_data;
    Skeleton m_skeleton;
    AnimationState m_state;
    bool m_initialized = false;
};

}  // namespace plat
