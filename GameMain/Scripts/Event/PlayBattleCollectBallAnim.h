#pragma once

#include <map>

#include "platform/framework/event/GameEventArgs.h"

namespace Varnel {

class EntityBall;

// The dropped balls are to fly into the cup. The map is the controller's own.
class PlayBattleCollectBallAnim : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::plat::GameEventId("Varnel.PlayBattleCollectBallAnim");

    bool IsShow = false;
    std::map<int, ::Varnel::EntityBall*>* DropBallsDic = nullptr;

    static PlayBattleCollectBallAnim* Create(bool isShow,
                                             std::map<int, ::Varnel::EntityBall*>* dropBallsDic) {
        auto* e = plat::ReferencePool::Acquire<PlayBattleCollectBallAnim>();
        e->IsShow = isShow;
        e->DropBallsDic = dropBallsDic;
        return e;
    }

    int Id() const override { return EventId; }
    void Clear() override {}
};

}  // namespace Varnel
