#pragma once

#include <map>
#include <utility>
#include <vector>

#include "GameMain/Scripts/UI/UGuiFormEx.h"
#include "GameMain/Scripts/UI/UIBattle/AdRequestToken.h"
#include "GameMain/Scripts/UI/UIBattle/SettlementRewards.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ui/PointerHandlers.h"

namespace plat {
class Button;
class GameObject;
class SkeletonGraphic;
class Text;
class Transform;
}  // namespace plat

namespace Varnel {

// The end of every battle: counts losses and their unlocks, grants the chapter's rewards (scaled down on
// a loss), the blueprint, equipment and key drops, offers to double them for an ad or a ticket; a tap
// (or the double) closes it and the main screen takes over.
class UISettlementForm : public UGuiFormEx, public plat::IPointerClickHandler {
    PLAT_COMPONENT("Varnel.UISettlementForm")

public:
    static constexpr int AllBluePrintCount = SettlementRewards::AllBluePrintCount;

    void OnInit(void* userData) override;
    void OnOpen(void* userData) override;
    void OnClose(bool isShutdown, void* userData) override;
    void OnPointerClick(plat::PointerEventData& e) override;

    void OnAdBtnClick();
    // Closes and announces the battle's end.
    void CloseAndStop();

    bool IsWin() const { return isWin; }
    int CurrentWave() const { return currentWave; }
    const SettlementRewards::Rewards& rewardDic() const { return m_rewardDic; }
    float rewardCoinNum() const { return m_rewardCoinNum; }
    float rewardExpNum() const { return m_rewardExpNum; }
    int epicKeyDropCount() const { return m_epicKeyDropCount; }
    int rareKeyDropCount() const { return m_rareKeyDropCount; }
    const std::map<int, int>& bluePrintCountDict() const { return m_bluePrintCountDict; }
    const std::vector<int>& selectedEquipIdList() const { return m_selectedEquipIdList; }
    // The shown number of each reward cell, in creation order.
    std::vector<std::pair<RewardType, std::string>> CellTexts() const;

private:
    struct Cell {
        RewardType type;
        int key = 0;  // blueprint type or equipment id
        int count = 0;
        plat::Handle<plat::GameObject> object;
    };
    void ComputePlayerFailCount();
    void ParseRewardData();
    void RefreshUI();
    void SetRewardInfo();
    void GetRandomBluePrint(float count);
    void GetRandomEquip(float count);
    void ComputeEquipBuffAward();
    void GrantEquipment(int id, int count);
    void WatchAdSucceed();
    void UpdateRewardCellInfo();
    void CreateRewardCell(RewardType type, int key, int number, const char* atlas, const std::string& icon);
    void SetCellNumber(Cell& cell, float number);
    void ClearCells();
    int AllWaveCount() const;

    plat::Handle<plat::Text> TitleText, WaveText, TipText, CompleteText, DoubleText, CollectText;
    plat::Handle<plat::Transform> RewardContainer, Adapt;
    plat::Handle<plat::GameObject> RewardInfo, WinSpine, ticketInfo, rewardCell;
    plat::Handle<plat::Button> DoubleRewardBtn;

    bool isWin = false;
    int currentWave = 0;
    int currentChapter = 0;
    bool isLeave = false;
    int allWaveCount = 1;
    int tryHeroWaveGroupId = 0;
    SettlementRewards::Rewards m_rewardDic;
    float m_rewardCoinNum = 0;
    float m_rewardExpNum = 0;
    std::map<int, int> m_bluePrintCountDict;
    std::vector<int> m_selectedEquipIdList;
    int m_epicKeyDropCount = 0;
    int m_rareKeyDropCount = 0;
    std::vector<Cell> m_cells;
    bool m_isOpen = false;
    bool m_doubled = false;
    AdRequestToken m_adToken;
};

}  // namespace Varnel
