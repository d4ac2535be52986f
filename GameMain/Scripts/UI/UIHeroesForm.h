#pragma once

#include <map>
#include <memory>
#include <vector>

#include "GameMain/Scripts/UI/UGuiFormEx.h"
#include "platform/engine/Color.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ui/PointerHandlers.h"

namespace plat {
class Button;
class GameEventArgs;
class GameObject;
class ScrollRect;
class SkeletonGraphic;
class Text;
class Toggle;
class Transform;
}  // namespace plat

class UIBehavior;

namespace Varnel {

namespace Data {
class DataCharacter;
class DataPlayer;
class DataWave;
class UnitData;
}  // namespace Data

// The hero roster behind the Heroes tab: one cell per hero in an unlocked and a locked area, and the
// displayed hero's preview, stats and actions (level up, select, buy, try, skills, abilities).
class UIHeroesForm : public UGuiFormEx, public plat::IPointerClickHandler {
    PLAT_COMPONENT("Varnel.UIHeroesForm")
public:
    static constexpr int HeroMaxCount = 10;
    static constexpr const char* HeroCountText = "{0}/{1}";
    static constexpr const char* HeroCardNumText = "{0}/{1}";
    static constexpr const char* HeroLevelText = "Level {0}";

    void OnInit(void* userData) override;
    void OnOpen(void* userData) override;
    void OnClose(bool isShutdown, void* userData) override;
    void OnPointerClick(plat::PointerEventData& e) override;
    // The two cost colours are settings of the template.
    void Fields(plat::FieldVisitor& v) override;

    void OnUpgradeBtnClick();
    void OnBuyBtnClick();
    void OnSelectHeroBtnClick();
    void OnTryBtnClick();
    void OnAbilitiesBtnClick();
    void OnSkillsBtnClick();
    // The card-skill collection and the list of unit kinds open over the roster.
    void OnCardsBtnClick();
    void OnUnitsBtnClick();
    // Debug aid: 10000 hero tokens.
    void OnAddHeroTokenBtnClick();

    int CurrentDisplayUnitId() const { return currentDisplayUnitId; }
    plat::Transform* HeroCell(int hero) const;
    plat::Transform* UnlockHeroArea() const { return unlockHeroArea.get(); }
    plat::Transform* LockedHeroArea() const { return lockedHeroArea.get(); }

    plat::Color sufficientColor{1, 1, 1, 1};
    plat::Color insufficientColor{1, 0, 0, 1};

private:
    // Shrinks "Adapt" on screens shorter than the layout's shape; the roster does not call it.
    void Adapt();
    void SelectCell(int hero);
    void RefreshDisplayedHero();
    void RefreshStats();
    void RefreshGains();
    void RefreshActionButtons();
    void RefreshCosts();
    void RefreshUpgradeButtonState();
    void RefreshPreview();
    void RefreshHeroTexts();
    void RefreshBuyPrice();
    void RefreshCell(int hero, bool unlocked);
    void MoveToUnlockedArea(int hero);
    void TryAutoUnlock(int hero);
    void RebuildScroll();
    void ShowTokens();
    void ShowGems();
    void OnWeaponToggle(bool on);
    void OnDiamondChange(void* sender, plat::GameEventArgs& e);
    void OnMainFormToggle(void* sender, plat::GameEventArgs& e);
    void ListenToCells(bool listen);
    bool IsUnlocked(int hero) const;

    plat::Handle<UIBehavior> uiBehavior;
    std::map<int, plat::Handle<plat::Transform>> heroCellUnitIdMap;
    std::map<int, int> m_cellListeners;  // hero -> its toggle's listener
    plat::Handle<plat::Transform> unlockHeroArea, lockedHeroArea;
    plat::Handle<plat::ScrollRect> heroes;
    plat::Handle<plat::Text> heroesCountText, heroName, heroLevelText, weaponNameText;
    plat::Handle<plat::Text> atkValueText, defValueText, hpValueText;
    plat::Handle<plat::Text> atkAddedValueText, defAddedValueText, hpAddedValueText;
    plat::Handle<plat::Text> upgradeTokenNumText, upgradeCardNumText, gemNum, tokenNum, buyPriceText;
    plat::Handle<plat::Toggle> heroWeaponToggle;
    plat::Handle<plat::GameObject> descPopup;
    plat::Handle<plat::SkeletonGraphic> heroSpine, upgradeSpine;
    plat::Handle<plat::Button> upgradeBtn, selectHeroBtn, buyBtn, tryBtn, abilitiesBtn, skillsBtn;
    plat::Handle<plat::Button> cardsBtn, unitsBtn;
    plat::Handle<plat::Transform> adapt;
    // The unit list's open data, kept while that screen may still read it.
    std::vector<std::shared_ptr<const Data::UnitData>> m_units;
    Data::DataCharacter* dataCharacter = nullptr;
    Data::DataPlayer* dataPlayer = nullptr;
    Data::DataWave* dataWave = nullptr;
    int startUnitId = 1;
    int currentDisplayUnitId = 1;
    int heroLevel = 1;
    int tryHeroWaveGroupId = 0;
    int heroMaxLevel = 0;
};

}  // namespace Varnel
