#pragma once

namespace Varnel::Data {

// The tutorial steps whose pointer is shown once (keys of the profile's GuideInfo). Stored as the integer:
// values must stay stable.
enum class GuideStep : int {
    Battle = 1,
    SummonUnit = 2,
    UpgradeUnlock = 3,
    CardSkillUnlock = 4,
    DungeonUnlock = 5,
    ResearchShow = 6,
};

}  // namespace Varnel::Data
