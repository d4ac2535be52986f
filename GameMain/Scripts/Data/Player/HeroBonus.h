#pragma once

namespace Varnel::Data {

// What the hero pages' bonuses add to the fighting hero's base attributes, in percent: every bought
// all-hero bonus, and the hero's own unlocked ultimate card. The content check holds the AllHero column to
// the first, so the page shows what the battle grants.
inline constexpr int kAllHeroBonusPercent = 10;
inline constexpr int kUltimateBonusPercent = 25;

}  // namespace Varnel::Data
