#pragma once

#include <map>

#include "platform/framework/event/GameEventArgs.h"

namespace Varnel {

class EntityBall;

// The dropped balls are to fly into the cup. The record keeps its own copy of the map: it is delivered
// a frame later, when the controller's table may be gone with a cleared battle.
class PlayBattleCollectBallAnim : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::plat::GameEventId("Varnel.PlayBattleCollectBallAnim");

    bool IsShow = false;
    std::map<int, ::Varnel::EntityBall*>* DropBallsDic = nullptr;

    static PlayBattleCollectBallAnim* Create(bool isShow,
                                             std::map<int, ::Varnel::EntityBall*>* dropBallsDic) {
        auto* e = plat::ReferencePool::Acquire<PlayBattleCollectBallAnim>();
        e->IsShow = isShow;
        e->m_DropBalls = dropBallsDic ? *dropBallsDic : std::map<int, ::Varnel::EntityBall*>{};
        e->DropBallsDic = &e->m_DropBalls;
        return e;
    }

    int Id() const override { return EventId; }
    void Clear() override {
        IsShow = false;
        m_DropBalls.clear();
        DropBallsDic = nullptr;
    }

private:
    std::map<int, ::Varnel::EntityBall*> m_DropBalls;
};

}  // namespace Varnel
