#pragma once

#include <vector>

#include "platform/engine/Component.h"

namespace plat {
class SkeletonAnimation;
}

namespace Varnel {

// Starts a scene's decorative skeletons out of step: each loops its first animation after a random
// delay of up to a second.
class SceneSpineAnimMananger : public plat::Component {
public:
    PLAT_COMPONENT("Varnel.SceneSpineAnimMananger")

    std::vector<plat::SkeletonAnimation*> skeletonAnimations;

protected:
    void Start() override;
};

}  // namespace Varnel
