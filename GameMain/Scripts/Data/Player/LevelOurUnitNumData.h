/*
 * A plain record of one unit type's remaining, dead and total numbers, with a one-line text form.
 */
#pragma once

#include <fmt/format.h>

#include <string>

namespace Varnel::Data {

// Per-unit battle tallies; nothing reads them.
struct LevelOurUnitNumData {
    int unitId = 0;
    std::string unit_name;
    int my_unit_residue_num = 0;
    int my_unit_deaths_num = 0;
    int my_unit_total_num = 0;

    // Leaves out unitId and ends with a space, so several records can be joined directly.
    std::string ToString() const {
        return fmt::format("unit_name:{} my_unit_residue_num:{} my_unit_deaths_num:{} my_unit_total_num:{} ",
                           unit_name, my_unit_residue_num, my_unit_deaths_num, my_unit_total_num);
    }
};

}  // namespace Varnel::Data
