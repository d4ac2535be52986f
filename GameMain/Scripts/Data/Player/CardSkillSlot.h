#pragma once

#include "GameMain/Scripts/Data/Player/PlayerEnums.h"
#include "platform/serial/Archive.h"

namespace Varnel::Data {

// A card-skill slot, copied by value.
struct CardSkillSlot {
    SkillSlotState skillSlotState = SkillSlotState::Lock;
    EnumCard equippedSkill = EnumCard::None;  // None when the slot is not equipped

    CardSkillSlot() = default;
    CardSkillSlot(SkillSlotState ss, EnumCard es) : skillSlotState(ss), equippedSkill(es) {}

    void Visit(plat::Archive& ar) {
        ar.Field("skillSlotState", skillSlotState);
        ar.Field("equippedSkill", equippedSkill);
    }
    bool operator==(const CardSkillSlot&) const = default;
};

}  // namespace Varnel::Data
