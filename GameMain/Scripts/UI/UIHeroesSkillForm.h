#pragma once

#include <utility>
#include <vector>

#include "GameMain/Scripts/UI/UGuiFormEx.h"
#include "platform/engine/Handle.h"

namespace plat {
class Button;
class SkeletonGraphic;
class Transform;
}  // namespace plat

class UIBehavior;

namespace Varnel {

namespace Data {
class DataCard;
class DataCharacter;
class DataPlayer;
class DataSkill;
}  // namespace Data

// The hero skills screen: the hero's preview, level and hero tokens over a row of five page cells
// (talents, skills, perma cards, all-hero bonuses, ultimate card) and the page each cell switches on.
class UIHeroesSkillForm : public UGuiFormEx {
    PLAT_COMPONENT("Varnel.UIHeroesSkillForm")
public:
    static constexpr const char* GreyIcon = "ui_jnxz_quan_3";
    static constexpr const char* BrownIcon = "ui_jnxz_quan_2";
    static constexpr const char* HeroLevelText = "Level {0}";
    static constexpr const char* PageNames[5] = {"TalentPage", "SkillPage", "PermaCardPage", "AllHeroesPage",
                                                 "UltimatePage"};

    void OnInit(void* userData) override;
    void OnOpen(void* userData) override;
    void OnClose(bool isShutdown, void* userData) override;
    void OnCloseBtnClick();
    // Debug aid: 10000 hero tokens.
    void AddHeroToken();

    int CurrentDisplayHeroId() const { return currentDisplayHeroId; }
    plat::Transform* PageCell(int index) const;
    plat::Transform* Page(int index) const;
    const std::vector<int>& UnlockLevels() const { return unlockLevelList; }

private:
    void RefreshPageCell(plat::Transform* cell);
    void SwitchPage(plat::Transform* cell);
    void SetUpPage(plat::Transform* cell, plat::Transform* page);

    plat::Handle<UIBehavior> uiBehavior;
    int currentDisplayHeroId = 1;
    std::vector<std::pair<plat::Handle<plat::Transform>, plat::Handle<plat::Transform>>> heroSkillDic;
    std::vector<int> unlockLevelList;
    int talentUnlockLevel = 0, skillUnlockLevel = 0, permaCardUnlockLevel = 0, allHeroesUnlockLevel = 0,
        ultimateUnlockLevel = 0;
    plat::Handle<plat::Button> closeBtn;
    plat::Handle<plat::Transform> heroSkills, tokenBar;
    plat::Handle<plat::Transform> pages[5];
    plat::Handle<plat::SkeletonGraphic> heroSpine;
    Data::DataPlayer* dataPlayer = nullptr;
    Data::DataCharacter* dataCharacter = nullptr;
    Data::DataSkill* dataSkill = nullptr;
    Data::DataCard* dataCard = nullptr;
};

}  // namespace Varnel
