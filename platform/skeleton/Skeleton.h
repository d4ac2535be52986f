#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Matrix2D.h"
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

    // Skeleton-space matrix of every bone, posed by `animation` at `time` (null: the set-up pose), with
    // the skeleton's scale applied; written into `out` (one per bone).
    void ComputePose(const SkeletonData::Animation* animation, float time, std::vector<Matrix2D>& out) const;
    // A part's outline in skeleton space, placed by its bone's matrix from ComputePose.
    static void PartPolygon(const SkeletonData::Attachment& part, const Matrix2D& bone,
                            std::vector<Vector2>& out);
    // The animation's tint at `time` (white without tint keys).
    static Color TintAt(const SkeletonData::Animation* animation, float time);

    float scaleX = 1.0f;
    float scaleY = 1.0f;

private:
    std::shared_ptr<const SkeletonData> m_data;
    std::string m_skin = "default";
    int m_setupPoseCount = 0;
};

}  // namespace plat
