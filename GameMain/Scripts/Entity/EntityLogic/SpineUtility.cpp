/*
 * Starts skeleton animations and sounds behind null checks, so callers can pass on an unchecked
 * lookup result. Find yields a skeleton, Play puts a clip on it, and PlayThen and PlayEffectOnce
 * chain their second step through Play's completion callback.
 */
#include "GameMain/Scripts/Entity/EntityLogic/SpineUtility.h"

#include <string>

#include "GameMain/Scripts/Base/GameEntry.h"
#include "GameMain/Scripts/Sound/SoundExtension.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/skeleton/SkeletonAnimation.h"

namespace Varnel {

plat::TrackEntryHandle SpineUtility::Play(plat::SkeletonAnimation* spine, std::string_view name, bool loop,
                                          std::function<void()> onComplete) {
    if (!spine) return nullptr;
    plat::TrackEntryHandle entry = spine->state().SetAnimation(0, name, loop);
    if (entry && onComplete) {
        // Bound after SetAnimation because the entry does not exist earlier; with a null entry,
        // onComplete is dropped.
        entry->Complete.Bind(spine, [fn = std::move(onComplete)](plat::TrackEntry&) { fn(); });
    }
    return entry;
}

void SpineUtility::PlayThen(plat::SkeletonAnimation* spine, std::string_view name, std::string_view then) {
    if (!spine) return;
    // The callback runs after this call has returned, so it owns a string copy of `then`; a
    // captured view could dangle by then.
    Play(spine, name, false, [spine, next = std::string(then)] { Play(spine, next, true); });
}

void SpineUtility::PlayEffectOnce(plat::SkeletonAnimation* spine, std::string_view name) {
    if (!spine) return;
    spine->gameObject()->SetActive(true);
    // Hiding waits for completion, so the object stays active while the clip plays.
    Play(spine, name, false, [spine] { spine->gameObject()->SetActive(false); });
}

void SpineUtility::SetTimeScale(plat::SkeletonAnimation* spine, float scale) {
    if (spine) spine->SetTimeScale(scale);
}

bool SpineUtility::HasAnimation(const plat::SkeletonAnimation* spine, std::string_view name) {
    return spine && spine->skeletonData() && spine->skeletonData()->FindAnimation(name);
}

plat::SkeletonAnimation* SpineUtility::Find(plat::Transform* root, std::string_view path) {
    // A null root or an unmatched path ends in null before the component lookup.
    plat::Transform* t = root ? root->Find(path) : nullptr;
    return t ? t->gameObject()->GetComponent<plat::SkeletonAnimation>() : nullptr;
}

void SpineUtility::PlaySound(EnumSound sound) {
    if (sound != EnumSound::None && GameEntry::Sound()) SoundExtension::PlaySound(*GameEntry::Sound(), sound);
}

void SpineUtility::PlaySound(int soundId) {
    if (soundId != 0 && GameEntry::Sound()) SoundExtension::PlaySound(*GameEntry::Sound(), soundId);
}

}  // namespace Varnel
