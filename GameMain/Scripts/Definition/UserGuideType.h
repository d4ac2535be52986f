#pragma once

namespace Varnel::Data {

// The one-time tutorial overlays (keys of the profile's userGuideDic). Stored as the integer: values must
// stay stable.
enum class UserGuideType : int {
    None = 0,
    Battle = 1,
    DropBall = 2,
    CollectBall = 3,
    UpgradeUnlock = 4,
    ShopUnlock = 5,
    HeroesUnlock = 6,
    GearUnlock = 7,
};

}  // namespace Varnel::Data
