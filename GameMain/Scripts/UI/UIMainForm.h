#pragma once

#include <array>
#include <string>

#include "GameMain/Scripts/Definition/EnumFunction.h"
#include "GameMain/Scripts/Definition/EnumUIForm.h"
#include "GameMain/Scripts/Definition/FunctionUnlockType.h"
#include "GameMain/Scripts/Level/BattleState.h"
#include "GameMain/Scripts/UI/MainFormToggleType.h"
#include "GameMain/Scripts/UI/UGuiFormEx.h"
#include "GameMain/Scripts/Utility/BIorF.h"
#include "platform/core/OrderedDictionary.h"
#include "platform/engine/Handle.h"

namespace plat {
class Button;
class Canvas;
class GameEventArgs;
class GameObject;
class Image;
class Text;
class Toggle;
class Transform;
}  // namespace plat

class UIBehavior;

namespace Varnel {

namespace Data {
class DataLevel;
class DataPlayer;
}  // namespace Data
class UIMainParam;

// The frame of the game between battles: five bottom tabs, the coin and gem counters, the hero avatar and
// player level bar, the settings button, the tabs' lock covers and red points. The player level rises
// only here.
class UIMainForm : public UGuiFormEx {
    PLAT_COMPONENT("Varnel.UIMainForm")
public:
    static constexpr int TabCount = 5;
    // What each tab opens and which blocks of the top bar it shows.
    struct TabSpec {
        MainFormToggleType type;
        const char* objectName;
        EnumUIForm screen;
        bool heroInfo, settingBtn, rightTopInfo;
        int redPoint;  // RedPointTypeEnum, 0 for none
    };
    static const std::array<TabSpec, 5> TabSpecs;
    struct Tab {
        TabSpec look{};
        plat::Handle<plat::Toggle> toggle;
        plat::Handle<plat::Canvas> canvas;
        plat::Handle<plat::Transform> toggleInfo;
        plat::Handle<plat::Transform> icon;
        plat::Handle<plat::GameObject> redPointObject;
        plat::Handle<plat::GameObject> unlockMask;
        bool raised = false;
    };

    void OnInit(void* userData) override;
    void OnOpen(void* userData) override;
    void OnClose(bool isShutdown, void* userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    // A counter hidden by a fly animation comes back after this many real seconds without a step, so a
    // fly screen that was refused or never finished cannot hide it for the rest of the run.
    static constexpr float CounterHiddenTimeout = 3.0f;

    void InitLocalization();
    void functionUnlockPoint(EnumFunction function, bool flag);
    // GM operations, reachable only with the developer tools on.
    void OnAddGemBtnClick();
    void OnAddCoinBtnClick();
    void OnAddDungeonKeyClick();

    const Tab& GetTab(MainFormToggleType type) const { return m_tabs[Index(type)]; }
    BattleState LastBattleState() const { return m_battleState; }
    // The counter text of a coin count: compact, and beyond 64 bits the large-number text.
    static std::string CoinText(const BIorF& coins);
    // The player level reached with `exp` from `level` and the bar's fill, by the level table.
    struct LevelProgress {
        int level;
        float fill;
    };
    static LevelProgress ComputeLevel(int level, float exp,
                                      const plat::OrderedDictionary<int, int>& levelExp);

private:
    static int Index(MainFormToggleType type) { return static_cast<int>(type) - 1; }
    void WireEvents();
    void AddTabListeners();
    void OnToggle(int index, bool isOn);
    void OnShopToggle(bool isOn) { OnToggle(0, isOn); }
    void OnGearToggle(bool isOn) { OnToggle(1, isOn); }
    void OnBattleToggle(bool isOn) { OnToggle(2, isOn); }
    void OnHeroesToggle(bool isOn) { OnToggle(3, isOn); }
    void OnUpgradeToggle(bool isOn) { OnToggle(4, isOn); }
    void ApplyToggleLook(Tab& tab, bool isOn);
    void SwitchTabOn(MainFormToggleType type);
    void OnSettingBtnClick();

    void RefreshRedPoints();
    void RefreshRedPoint(Tab& tab);
    void RefreshCounters();
    void RefreshGemCounter();
    void RefreshHeroInfo();
    void SeedFunctionUnlocks();
    void CheckFunctionUnlocks();
    void OpenUnlockPopup(Data::FunctionUnlockType type, Tab& tab);
    void ApplyLock(Tab& tab, bool unlocked, bool interactable);

    void OnPlayerDiamondChange(void* sender, plat::GameEventArgs& e);
    void OnPlayerCoinChange(void* sender, plat::GameEventArgs& e);
    void OnBattleStateChanged(void* sender, plat::GameEventArgs& e);
    void OnAwardIconChange(void* sender, plat::GameEventArgs& e);
    void OnBattlePrepareToggle(void* sender, plat::GameEventArgs& e);
    void OnResetMainForm(void* sender, plat::GameEventArgs& e);
    void OnRefreshRedPoint(void* sender, plat::GameEventArgs& e);
    void OnItemUIChange(void* sender, plat::GameEventArgs& e);
    void OnGemsShortage(void* sender, plat::GameEventArgs& e);
    void OnItemUIChange2(void* sender, plat::GameEventArgs& e);
    void OnUpdateHeroInfo(void* sender, plat::GameEventArgs& e);
    void OnOpenHeroPage(void* sender, plat::GameEventArgs& e);
    void OnBottomToggleOrderChange(void* sender, plat::GameEventArgs& e);

    std::array<Tab, TabCount> m_tabs;
    plat::Handle<UIBehavior> m_behavior;
    // The main screen's one background, behind every tab; hidden while a battle shows.
    plat::Handle<plat::GameObject> mainBg;
    plat::Handle<plat::GameObject> bottom_toggles, top_info, heroInfo, rightTopInfo, coinGroup, gemGroup,
        gmTools;
    plat::Handle<plat::Text> gem_num, coin_num, levelText;
    plat::Handle<plat::Button> setting_btn, gmAddGemBtn, gmAddCoinBtn;
    plat::Handle<plat::Image> heroIcon;
    plat::Handle<plat::Transform> levelFill;
    std::array<plat::Handle<plat::Text>, TabCount> m_tabTexts;
    Data::DataPlayer* m_dataPlayer = nullptr;
    Data::DataLevel* m_dataLevel = nullptr;
    UIMainParam* m_param = nullptr;
    BattleState m_battleState = BattleState::Stop;
    bool m_tabListenersAdded = false;
    float m_coinHiddenFor = -1;  // real seconds since the last step while hidden; negative when shown
    float m_gemHiddenFor = -1;
};

}  // namespace Varnel
