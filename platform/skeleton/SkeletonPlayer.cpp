/*
 * Sets up and advances one skeleton's animation. Initialize hands the same data to the animation
 * state and to a fresh Skeleton, then applies the initial skin and starting animation, so it must
 * run before Advance has anything to move.
 */
#include "platform/skeleton/SkeletonPlayer.h"

#include <nlohmann/json.hpp>

#include "platform/engine/FieldVisitor.h"
#include "platform/engine/TemplateReader.h"

namespace plat {

void SkeletonPlayer::SetData(std::shared_ptr<const SkeletonData> data) {
    m_data = std::move(data);
    m_initialized = false;
    Initialize(true);
}

void SkeletonPlayer::Initialize(bool overwrite) {
    if (m_initialized && !overwrite) return;
    // Data set directly wins over the template's path.
    if (!m_data && !dataPath.empty()) m_data = SkeletonData::Load(dataPath);
    m_state.SetData(m_data);
    m_skeleton = Skeleton(m_data);
    // Set even when no data was found, so a later Initialize(false) does not try the load again;
    // Initialize(true) does.
    m_initialized = true;
    if (!m_data) return;
    if (!initialSkinName.empty() && m_skeleton.SetSkin(initialSkinName)) m_skeleton.SetSlotsToSetupPose();
    if (!startingAnimation.empty()) m_state.SetAnimation(0, startingAnimation, startingLoop);
}

void SkeletonPlayer::Advance(float gameElapsed) {
    if (!m_data) return;
    m_state.Update(gameElapsed * timeScale);
}

std::string SkeletonPlayer::CurrentAnimationName() const {
    auto entry = m_state.GetCurrent(0);
    return entry ? entry->name() : std::string{};
}

void SkeletonPlayer::Fields(FieldVisitor& v) {
    v.Field("skeletonData", dataPath);
    v.Field("animationName", startingAnimation);
    v.Field("loop", startingLoop);
    v.Field("timeScale", timeScale);
    v.Field("initialSkinName", initialSkinName);
}

}  // namespace plat
