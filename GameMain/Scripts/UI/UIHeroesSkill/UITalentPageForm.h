#pragma once

#include <utility>
#include <vector>

#include "GameMain/Scripts/UI/UIHeroesSkill/HeroSkillPage.h"
#include "platform/engine/Color.h"
#include "platform/engine/Handle.h"

namespace plat {
class Button;
class Text;
class Transform;
}  // namespace plat

namespace Varnel {

enum class HeroSkillType : int { Talent = 0, Skill = 1 };

// The talent page and the skill page of the hero skills screen: the hero's entries of one kind, unlocked
// with hero tokens from the page's hero level on, one of them equipped. Set up by the host, never opened.
class UITalentPageForm : public HeroSkillPage {
    PLAT_COMPONENT("Varnel.UITalentPageForm")
public:
    void SetData(plat::Transform* heroSkillCell, plat::Transform* tokenBarTransform, int currentDisplayId);
    void InitData();
    void InitPageData();
    void OnClose(bool isShutdown, void* userData) override;
    // The two cost colours are settings of the template.
    void Fields(plat::FieldVisitor& v) override;
    // The unlock button: unlocks the bound entry, or equips it once unlocked.
    void OnUnlockBtnClick();

    HeroSkillType currentHeroSkillType = HeroSkillType::Talent;
    plat::Color sufficientColor{1, 1, 1, 1};
    plat::Color insufficientColor{1, 0, 0, 1};

    int BoundSkillId() const { return m_boundId; }
    const std::vector<std::pair<plat::Handle<plat::Transform>, int>>& Skills() const { return skillsDic; }

private:
    void Bind(plat::Transform* cell, int id);
    void RefreshPrice(int id);
    void RefreshButtonText(int id);
    void RefreshLockMarks(plat::Transform* cell, int id);
    std::vector<int> ColumnIds() const;
    int NeededLevel() const;

    plat::Handle<plat::Text> tipText, nameText, descText;
    plat::Handle<plat::Button> unlockBtn;
    std::vector<std::pair<plat::Handle<plat::Transform>, int>> skillsDic;  // entry cell -> skill id
    plat::Handle<plat::Transform> m_boundCell;
    int m_boundId = 0;
    int talentUnlockLevel = 0;
    int skillUnlockLevel = 0;
};

}  // namespace Varnel
