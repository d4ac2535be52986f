#pragma once

#include <functional>
#include <map>

#include "platform/core/ReferencePool.h"

namespace Varnel {

class EntityBall;

// Opens the collect-ball tutorial on the battle controller's own map of dropped balls.
class UIGuideCollectBallParam : public plat::IReference {
public:
    std::map<int, ::Varnel::EntityBall*>* DropBallDic = nullptr;
    std::function<void()> CollectBallCompleteCallback;

    static UIGuideCollectBallParam* Create(std::map<int, ::Varnel::EntityBall*>* dropBallDic,
                                           std::function<void()> collectBallCompleteCallback);
    // Drops the references only: the map is the battle controller's, which still needs it.
    void Clear() override;
};

}  // namespace Varnel
