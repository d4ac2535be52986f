#pragma once

namespace KestrunSDKNS {

// Where a banner sits; travels to the SDK as its number.
enum class BannerPos { TOP = 0, BOTTOM = 1, SAFE_TOP = 2, SAFE_BOTTOM = 3 };

}  // namespace KestrunSDKNS
