/*
 * Queues one looping animation on track 0 of each listed skeleton at start, passing over null
 * entries and skeletons without data or animations, because front() needs a list that is not
 * empty.
 */
#include "GameMain/Scripts/Level/Decoration/SceneSpineAnimMananger.h"

#include "GameMain/Scripts/Utility/RandomUtility.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonData.h"

namespace Varnel {

PLAT_REGISTER_COMPONENT(SceneSpineAnimMananger);

void SceneSpineAnimMananger::Start() {
    for (plat::SkeletonAnimation* anim : skeletonAnimations) {
        if (!anim || !anim->skeletonData() || anim->skeletonData()->animations().empty()) continue;
        anim->state().AddAnimation(0, anim->skeletonData()->animations().front().name, true,
                                   RandomUtility::RandomFloat(0.0f, 1.0f));
    }
}

}  // namespace Varnel
