#pragma once

namespace Varnel::Data {

// The main-screen functions that unlock one after another. Stored as the integer: values must stay stable.
enum class FunctionUnlockType : int {
    Upgrade = 0,
    Shop = 1,
    Gear = 2,
    Hero = 3,
    ChapterChest = 4,
};

}  // namespace Varnel::Data
