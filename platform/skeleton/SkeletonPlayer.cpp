#include "platform/skeleton/SkeletonPlayer.h"

#include <nlohmann/json.hpp>

#include "platform/engine/TemplateReader.h"

namespace plat {

void SkeletonPlayer::SetData(std::shared_ptr<const SkeletonData> data) {
    m_data = std::move(data);
    m_initialized = false;
    Initialize(true);
}

void SkeletonPlayer::Initialize(bool overwrite) {
    if (m_initialized && !overwrite) return;
    if (!m_data && !dataPath.empty()) m_data = SkeletonData::Load(dataPath);
    m_state.SetData(m_data);
    m_skeleton = Skeleton(m_data);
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

std::optional<bool> SkeletonPlayer::ReadField(std::string_view field, const nlohmann::json& value,
                                              TemplateReader& reader) {
    if (field == "skeletonData") return reader.Read(value, dataPath);
    if (field == "animationName") return reader.Read(value, startingAnimation);
    if (field == "loop") return reader.Read(value, startingLoop);
    if (field == "timeScale") return reader.Read(value, timeScale);
    if (field == "initialSkinName") return reader.Read(value, initialSkinName);
    return std::nullopt;
}

}  // namespace plat
