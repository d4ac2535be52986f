#pragma once

#include <functional>
#include <string_view>

#include "GameMain/Scripts/Definition/EnumSound.h"
#include "platform/skeleton/TrackEntry.h"

namespace plat {
class SkeletonAnimation;
class Transform;
}  // namespace plat

namespace Varnel {

// The skeleton and sound steps every battle entity repeats. Null skeletons do nothing.
class SpineUtility {
public:
    // Plays on track 0; `onComplete` runs when this entry completes (every loop end for a loop).
    static plat::TrackEntryHandle Play(plat::SkeletonAnimation* spine, std::string_view name, bool loop,
                                       std::function<void()> onComplete = nullptr);
    // Once, then `then` looping.
    static void PlayThen(plat::SkeletonAnimation* spine, std::string_view name, std::string_view then);
    // Shows the effect skeleton, plays "effect" once and hides it again.
    static void PlayEffectOnce(plat::SkeletonAnimation* spine, std::string_view name = "effect");
    static void SetTimeScale(plat::SkeletonAnimation* spine, float scale);
    static bool HasAnimation(const plat::SkeletonAnimation* spine, std::string_view name);
    static plat::SkeletonAnimation* Find(plat::Transform* root, std::string_view path);
    static void PlaySound(EnumSound sound);
    static void PlaySound(int soundId);
};

}  // namespace Varnel
