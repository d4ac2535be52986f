#pragma once

#include <functional>
#include <vector>

#include "platform/core/ReferencePool.h"
#include "platform/engine/Vector3.h"

namespace Varnel {

// Opens the flying-items screen: `ItemCount` icons of one kind fly along a track, then the callback runs.
class UIItemsFlyParam : public plat::IReference {
public:
    // The kind of a flying item; the flying-item events carry it too.
    enum class ItemType : int {
        FREE = 0,
        AD = 1,
        GEM = 2,
        COIN = 3,
        CURRENCY = 4,
        HEROUNLOCKCARD = 5,
        HEROUPGRADECARD = 6,
        RARECHESTKEY = 7,
        EPICCHESTKEY = 8,
        UNLOCKNEWHERO = 9,
        HEROTOKEN = 10,
        GEAR = 11,
        DESIGN = 12,
        TALENT = 13,
        DUNGEONKEY = 14,
        BATTLECOIN = 15,
        ADTICKET = 16,
        REDBOTTLE = 17,
        Food = 18,
        BattleGem = 19
    };
    enum class FlyTrackType : int { PointExplosion_PointBack = 0, PointToPoint = 1, SceneDropCoin = 2 };

    std::vector<plat::Vector3> PassPointsInPath;
    ItemType FlyItemType = ItemType::FREE;
    FlyTrackType FlyType = FlyTrackType::PointExplosion_PointBack;
    int ItemCount = 0;
    std::function<void()> competedCallback;

    static UIItemsFlyParam* Create(ItemType itemType, FlyTrackType flyType, int count,
                                   std::function<void()> completedCallback,
                                   std::vector<plat::Vector3> passPointsInPath);
    void Clear() override {}
};

}  // namespace Varnel
