/*
 * Exposes one Skill row, held by shared pointer, to DataSkill and its callers. Display texts are
 * localized on each call; the remaining strings are references into the row.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "GameMain/Scripts/Data/DataText.h"
#include "GameMain/Scripts/DataTable/DRSkill.h"

namespace Varnel::Data {

// One Skill row as the game reads it.
class SkillData {
public:
    explicit SkillData(std::shared_ptr<const DRSkill> row) : m_row(std::move(row)) {}

    int Id() const { return m_row->Id(); }
    int Chara() const { return m_row->Chara(); }
    int Type() const { return m_row->Type(); }
    // The raw column; SkillName is the localized one.
    const std::string& Name() const { return m_row->Name(); }
    std::string SkillName() const { return DataText::Localized(m_row->SkillName()); }
    std::string Desc() const { return DataText::Localized(m_row->Desc()); }
    int UnlockCost() const { return m_row->UnlockCost(); }
    const std::string& Icon() const { return m_row->Icon(); }
    // Sound as text; DataSkill::GetSkillAtkSfx turns it into an EnumSound through SoundByName.
    const std::string& SkillAtkSfx() const { return m_row->AtkSfx(); }
    const std::string& SkillHitSfx() const { return m_row->HitSfx(); }

    const DRSkill& Row() const { return *m_row; }

private:
    std::shared_ptr<const DRSkill> m_row;
};

}  // namespace Varnel::Data
