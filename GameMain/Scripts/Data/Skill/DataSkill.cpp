#include "GameMain/Scripts/Data/Skill/DataSkill.h"

#include "platform/core/FrameworkException.h"
#include "platform/core/Log.h"

namespace Varnel::Data {

namespace {
plat::TypeRegistration<DataSkill, ::Data> s_registration("Varnel.Data.DataSkill");
}

void DataSkill::OnPreload() {
    LoadDataTable("Skill");
}

void DataSkill::OnLoad() {
    // A missing table used to leave the module "loaded" with empty lookups; it is a failed load.
    drSkill = GetDataTable<DRSkill>();
    if (!drSkill) {
        plat::Console::LogError("Can not load skill data table.");
        throw plat::FrameworkException("Can not get data table Skill");
    }
    IndexRows(drSkill, skillDataDic);
}

EnumSound DataSkill::GetSkillAtkSfx(int skillId) const {
    auto skill = GetSkillData(skillId);
    if (!skill) {
        // The battle asks for its skills' sounds by fixed ids: a table without one plays nothing.
        plat::Console::LogWarning("GetSkillAtkSfx: no Skill row {}.", skillId);
        return EnumSound::None;
    }
    return SoundByName(skill->SkillAtkSfx());
}

EnumSound DataSkill::GetSkillHitSfx(int skillId) const {
    auto skill = GetSkillData(skillId);
    if (!skill) {
        plat::Console::LogWarning("GetSkillHitSfx: no Skill row {}.", skillId);
        return EnumSound::None;
    }
    return SoundByName(skill->SkillHitSfx());
}

}  // namespace Varnel::Data
