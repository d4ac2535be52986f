/*
 * Names the stages of an item's life, each stored in one byte.
 */
#pragma once

#include <cstdint>

namespace Varnel {

enum class ItemStatus : std::uint8_t {
    Unknown = 0,
    WillInit = 1,
    Inited = 2,
    WillShow = 3,
    Showed = 4,
    WillHide = 5,
    Hidden = 6,
    WillRecycle = 7,
    Recycled = 8
};

}  // namespace Varnel
