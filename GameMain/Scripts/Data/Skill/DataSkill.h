/*
 * Declares the Skill table's module: loading fills one dictionary of records, and the sound
 * getters build on the same lookup by id.
 */
#pragma once

#include <memory>

#include "GameMain/Scripts/Data/DataBase.h"
#include "GameMain/Scripts/Data/Skill/SkillData.h"

namespace Varnel::Data {

// The hero talents and skills and their sounds.
class DataSkill : public DataBase {
public:
    std::shared_ptr<SkillData> GetSkillData(int skillId) const { return FindRecord(skillDataDic, skillId); }
    // An id without a row logs a warning and yields EnumSound::None.
    EnumSound GetSkillAtkSfx(int skillId) const;
    EnumSound GetSkillHitSfx(int skillId) const;

protected:
    void OnPreload() override;
    void OnLoad() override;

private:
    DataTableRef<DRSkill> drSkill;
    RecordDic<SkillData> skillDataDic;
};

}  // namespace Varnel::Data
