#pragma once

#include <optional>

#include "platform/engine/Vector3.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/skeleton/SkeletonPlayer.h"

namespace plat {

// A skeleton inside a canvas: its parts posed by track 0's animation, fitted into its rectangle with the
// skeleton's bounds standing on the rectangle's bottom (without parts, the rectangle in the data's colour);
// advances like SkeletonAnimation, on game time while active and enabled.
class SkeletonGraphic : public Graphic {
    PLAT_COMPONENT("SkeletonGraphic")
public:
    AnimationState& state() { return m_player.state(); }
    Skeleton& skeleton() { return m_player.skeleton(); }
    const std::shared_ptr<const SkeletonData>& skeletonData() const { return m_player.data(); }
    float timeScale() const { return m_player.timeScale; }
    void SetTimeScale(float scale) { m_player.timeScale = scale; }
    void SetSkeletonData(std::shared_ptr<const SkeletonData> data);
    void Initialize(bool overwrite);
    std::string CurrentAnimationName() const { return m_player.CurrentAnimationName(); }
    std::optional<Vector3> SlotWorldPosition(std::string_view slot) const;

    void Fields(FieldVisitor& v) override;
    void OnPopulateMesh(VertexHelper& vh) override;

protected:
    void Awake() override { Initialize(false); }
    void Update() override;

private:
    void TakeColour();
    mutable SkeletonPlayer m_player;
    bool m_colourSet = false;  // the template set a colour of its own
};

}  // namespace plat
