#pragma once

namespace Varnel {

// The main screen's bottom tabs.
enum class MainFormToggleType : int { Shop = 1, Gear = 2, Battle = 3, Heroes = 4, Upgrade = 5 };

}  // namespace Varnel
