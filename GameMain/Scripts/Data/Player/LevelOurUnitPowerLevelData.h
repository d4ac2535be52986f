/*
 * Holds one unit's level-up counters as plain values and renders them as a line of text; unitId is
 * left out of that text, so the name alone identifies the unit there.
 */
#pragma once

#include <fmt/format.h>

#include <string>

namespace Varnel::Data {

struct LevelOurUnitPowerLevelData {
    int unitId = 0;
    std::string unitName;
    int unit_sum_levelup = 0;
    int unit_attack_levelup = 0;
    int unit_hp_levelup = 0;
    int unit_speed_levelup = 0;

    std::string ToString() const {
        return fmt::format(
            "unit_name:{} unit_sum_levelup:{} unit_attack_levelup:{} unit_hp_levelup:{} "
            "unit_speed_levelup:{} ",
            unitName, unit_sum_levelup, unit_attack_levelup, unit_hp_levelup, unit_speed_levelup);
    }
};

}  // namespace Varnel::Data
