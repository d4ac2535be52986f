#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "GameMain/Scripts/Data/Player/PlayerEnums.h"
#include "GameMain/Scripts/UI/UIHeroesSkill/HeroSkillPage.h"
#include "platform/core/OrderedDictionary.h"
#include "platform/engine/Handle.h"

namespace plat {
class Button;
class Text;
class Transform;
}  // namespace plat

namespace Varnel {

// The all-heroes bonus page: up to three bonuses of the hero (attack, defence, health), each bought once
// with hero tokens from the configured hero level on; every bought bonus helps whichever hero fights.
class AllHeroesPageForm : public HeroSkillPage {
    PLAT_COMPONENT("Varnel.AllHeroesPageForm")
public:
    static constexpr const char* AllHeroesDescText = "All heroes Base {0} +{1}%";

    struct Bonus {
        std::string key;
        int value = 0;
    };

    void SetData(plat::Transform* heroSkillCell, plat::Transform* tokenBarTransform, int currentDisplayId);
    void InitData();
    void InitHeroAttrMap();
    void InitPageData();
    // Nothing calls it; shows the cell's icon.
    void ChangeHeroSkillIcon(plat::Transform* skillCell, int id);
    void OnUnlockBtnClick();

    // The hero's AllHero column as (key, value); malformed entries are logged and skipped.
    static std::vector<Bonus> ParseBonuses(const std::string& column);

    int BoundIndex() const { return m_boundIndex; }

private:
    void Bind(plat::Transform* cell, int index);
    void RefreshLockState(plat::Transform* cell, Data::AllHeroAttrType attr);
    bool IsUnlocked(Data::AllHeroAttrType attr) const;
    const int* CostAt(int index) const;

    plat::Handle<plat::Text> tipText;
    plat::Handle<plat::Button> unlockBtn;
    std::vector<std::pair<plat::Handle<plat::Transform>, Bonus>> allHeroesDic;  // bonus cell -> entry
    std::map<std::string, std::string> heroAttrTypeDic;
    std::map<std::string, Data::AllHeroAttrType> heroAttrTypeDic2;
    plat::OrderedDictionary<int, int> allHeroesCostDic;  // entry index -> cost
    plat::Handle<plat::Transform> m_boundCell;
    int m_boundIndex = -1;
    int allHeroesUnlockLevel = 0;
};

}  // namespace Varnel
