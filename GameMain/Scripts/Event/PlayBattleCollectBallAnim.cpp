/*
 * Builds the pooled event that carries a show flag and the dropped balls, which are keyed by an
 * int.
 */
#include "GameMain/Scripts/Event/PlayBattleCollectBallAnim.h"

#include "platform/core/ReferencePool.h"

namespace Varnel {

PlayBattleCollectBallAnim* PlayBattleCollectBallAnim::Create(
    bool isShow, std::map<int, ::Varnel::EntityBall*>* dropBallsDic) {
    auto* e = plat::ReferencePool::Acquire<PlayBattleCollectBallAnim>();
    e->IsShow = isShow;
    e->DropBallsDic = dropBallsDic;
    return e;
}

}  // namespace Varnel
