#pragma once

#include <map>

#include "GameMain/Scripts/Event/GameEventId.h"
#include "platform/framework/GameEventArgs.h"

namespace Varnel {

class EntityBall;

// The dropped balls are to fly into the cup. The map is the controller's own.
class PlayBattleCollectBallAnim : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::Varnel::GameEventId("Varnel.PlayBattleCollectBallAnim");

    bool IsShow = false;
    std::map<int, ::Varnel::EntityBall*>* DropBallsDic = nullptr;

    static PlayBattleCollectBallAnim* Create(bool isShow, std::map<int, ::Varnel::EntityBall*>* dropBallsDic);

    int Id() const override { return EventId; }
    void Clear() override {}
};

}  // namespace Varnel
