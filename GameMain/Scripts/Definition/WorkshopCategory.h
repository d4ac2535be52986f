#pragma once

namespace Varnel::Data {

// The category of a workshop group and the tab of the workshop screen. Stored as the integer: values must
// stay stable.
enum class WorkshopCategory : int {
    Attack = 1,
    Defense = 2,
    Income = 3,
};

}  // namespace Varnel::Data
