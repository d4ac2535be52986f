#pragma once

#include <utility>
#include <vector>

#include "GameMain/Scripts/UI/UIHeroesSkill/HeroSkillPage.h"
#include "platform/core/OrderedDictionary.h"
#include "platform/engine/Handle.h"

namespace plat {
class Button;
class Text;
class Transform;
}  // namespace plat

namespace Varnel {

// The perma card page of the hero skills screen: the hero's perma cards, unlocked with hero tokens from
// the configured hero level on; the selected unlocked card is the hero's equipped perma card.
class UIPermaCardForm : public HeroSkillPage {
    PLAT_COMPONENT("Varnel.UIPermaCardForm")
public:
    static constexpr const char* CardQualityBgPath = "ui_quality_{0}";

    void SetData(plat::Transform* heroSkillCell, plat::Transform* tokenBarTransform, int currentDisplayId);
    void OnClose(bool isShutdown, void* userData) override;
    void OnUnlockBtnClick();

    int SelectedCardId() const { return m_selectedId; }
    const std::vector<std::pair<plat::Handle<plat::Transform>, int>>& Cards() const { return permaCardDic; }

private:
    void RefreshCard(plat::Transform* cell, int id);
    void RefreshMaskState(plat::Transform* cell, int id);
    void SelectCard(plat::Transform* cell, int id);
    bool IsUnlocked(int id) const;

    plat::Handle<plat::Button> unlockBtn;
    plat::Handle<plat::Text> tipText;
    std::vector<std::pair<plat::Handle<plat::Transform>, int>> permaCardDic;  // card cell -> card id
    plat::OrderedDictionary<int, int> permaCardCostDic;
    plat::Handle<plat::Transform> m_selectedCell;
    int m_selectedId = 0;
    int permaCardUnlockLevel = 0;
};

}  // namespace Varnel
