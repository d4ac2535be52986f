#pragma once

namespace Varnel::Data {

// A result of the chest-equipment draws.
struct EquipInfo {
    int equipId = 0;
    int rarityId = 0;
};

}  // namespace Varnel::Data
