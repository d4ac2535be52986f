#pragma once

#include <optional>

#include "platform/engine/Component.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/draw/WorldDrawable.h"
#include "platform/skeleton/SkeletonPlayer.h"

namespace plat {

// A skeleton in the world. It advances on game time (so a global time scale of 0 freezes it) while its
// object is active and it is enabled; an inactive skeleton neither advances nor notifies. Drawn as its
// attachments posed by track 0's animation, or, without attachments, as its bounds in the data's colour.
class SkeletonAnimation : public Component, public WorldDrawable {
    PLAT_COMPONENT("SkeletonAnimation")
public:
    AnimationState& state() { return m_player.state(); }
    Skeleton& skeleton() { return m_player.skeleton(); }
    const std::shared_ptr<const SkeletonData>& skeletonData() const { return m_player.data(); }
    float timeScale() const { return m_player.timeScale; }
    void SetTimeScale(float scale) { m_player.timeScale = scale; }
    void SetSkeletonData(std::shared_ptr<const SkeletonData> data) { m_player.SetData(std::move(data)); }
    void Initialize(bool overwrite) { m_player.Initialize(overwrite); }
    std::string CurrentAnimationName() const { return m_player.CurrentAnimationName(); }
    // World position of a slot's bone; nullopt when the skeleton has no such slot.
    std::optional<Vector3> SlotWorldPosition(std::string_view slot) const;
    // The placeholder drawing: the data's bounds in its colour, in this object's space.
    Rect bounds() const;
    Color color() const;

    // Track 0's current animation and its time within it; null when nothing plays.
    const SkeletonData::Animation* CurrentAnimation(float& time) const;

    int sortingOrder = 0;
    std::string sortingLayerName = "Default";
    Color tint = Color::white();  // multiplies every drawn part
    // Tweens and delayed calls started from this skeleton's notifications belong to this owner (an entity
    // logic), so they go when it does.
    const void* callbackOwner = nullptr;

    void Fields(FieldVisitor& v) override;

    const std::string& drawSortingLayer() const override { return sortingLayerName; }
    int drawSortingOrder() const override { return sortingOrder; }
    void DrawWorld(const Camera& camera, DrawList& out) const override;

protected:
    void Awake() override { m_player.Initialize(false); }
    void Update() override;

private:
    mutable SkeletonPlayer m_player;
};

}  // namespace plat
