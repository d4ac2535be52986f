#pragma once

#include <map>
#include <string>
#include <vector>

#include "GameMain/Scripts/Data/Player/PlayerEnums.h"
#include "GameMain/Scripts/UI/UGuiFormEx.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ui/PointerHandlers.h"

namespace plat {
class Button;
class GameObject;
class Text;
class Toggle;
class Transform;
}  // namespace plat

namespace Varnel {

// The pause screen of a running battle: game time stands still while it is open. It lists the card skills
// picked so far and the hero's stats at the start against now; continue, settings or leave.
class UIBattlePauseForm : public UGuiFormEx, public plat::IPointerClickHandler {
    PLAT_COMPONENT("Varnel.UIBattlePauseForm")
public:
    static constexpr const char* CardQualityBgPath = "ui_heroability_dik_{0}";
    static constexpr int SkillInfoCellCount = 5;

    // How a stat value reads: health, defence and attack as whole numbers, the rest as percentages.
    static std::string StatText(Data::StatsType type, float value);
    // A card description with its value filled in (a "DEF" placeholder takes the chapter's defence).
    static std::string CardDescription(const std::string& format, float effectValue, int currentChapter);
    static bool NearlyEqual(float a, float b);

    int currentWave = 1;
    int currentChapter = 1;

    // What the stat table shows now: the start text and, when the stat changed, the present text.
    std::string StartText(Data::StatsType type) const;
    std::string PresentText(Data::StatsType type) const;  // empty while hidden
    int ShownCardCount(int row) const;                    // row 0 or 1

    void OnInit(void* userData) override;
    void OnOpen(void* userData) override;
    void OnClose(bool isShutdown, void* userData) override;
    void OnPointerClick(plat::PointerEventData& e) override;
    // Sets the words of the current language: the titles, the stat names, the buttons and the shown
    // cards' names and descriptions (also after a language change from the settings above it).
    void InitLocalization();

private:
    struct Cell {
        plat::Handle<plat::GameObject> go, desc;
        plat::Handle<plat::Toggle> toggle;
        int listener = -1;
        int cardId = 0;
    };
    void WriteCardTexts(const Cell& cell);
    void FillCards();
    void FillCell(Cell& cell, int cardId);
    void UpdateStats();
    void WritePresent(Data::StatsType type, const std::string& text);
    void HideAllDescriptions();
    void OnContinueBtnClick();
    void OnSettingsBtnClick();
    void OnLeaveBtnClick();
    void OnBattleStateChanged(void* sender, plat::GameEventArgs& e);

    plat::Handle<plat::Button> ContinueBtn, SettingsBtn, LeaveBtn;
    plat::Handle<plat::Transform> SkillInfo, SkillInfo2, SkillsGroup;
    std::vector<Cell> m_rows[2];
    std::map<Data::StatsType, plat::Handle<plat::Text>> lastStatsTextMap, currentStatsTextMap;
    std::map<Data::StatsType, plat::Handle<plat::GameObject>> m_arrows;
};

}  // namespace Varnel
