#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/Vector2.h"
#include "platform/skeleton/SkeletonData.h"

namespace plat {

// The pose side of a skeleton: its skin and the set-up positions of its bones and slots, in skeleton space.
class Skeleton {
public:
    explicit Skeleton(std::shared_ptr<const SkeletonData> data = nullptr);

    const std::shared_ptr<const SkeletonData>& data() const { return m_data; }
    const std::string& skinName() const { return m_skin; }
    // False (logged) when the data has no such skin; the current skin stays.
    bool SetSkin(std::string_view name);
    // Back to the set-up pose; counted so that tests and the renderer can see a refresh happened.
    void SetSlotsToSetupPose() { ++m_setupPoseCount; }
    void SetToSetupPose() { ++m_setupPoseCount; }
    int setupPoseCount() const { return m_setupPoseCount; }

    bool HasSlot(std::string_view name) const;
    // Skeleton-space position of a bone (set-up pose, parents applied).
    Vector2 BonePosition(int bone) const;
    // The position of the slot's bone; nullopt when there is no such slot.
    std::optional<Vector2> SlotPosition(std::string_view slot) const;

    float scaleX = 1.0f;
    float scaleY = 1.0f;

private:
    std::shared_ptr<const SkeletonData> m_data;
    std::string m_skin = "default";
    int m_setupPoseCount = 0;
};

}  // namespace plat
