#pragma once

#include <memory>
#include <stack>
#include <string>
#include <vector>

#include "GameMain/Scripts/Data/Player/ChestEquip.h"
#include "GameMain/Scripts/Data/Player/ItemInfo.h"
#include "GameMain/Scripts/UI/UGuiFormEx.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ui/PointerHandlers.h"

class UIBehavior;

namespace Varnel::Data {
class UserData;
}

namespace plat {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace plat

namespace Varnel {

// The rewards of one claim, shown one at a time; each is granted when it is shown. A tap shows the next,
// the tap after the last closes the screen; skip-all grants every reward not yet shown and closes. Both
// ends fire UserBuyShopItemEventArgs, on which the shop refreshes.
class UIAwardForm : public UGuiFormEx, public plat::IPointerClickHandler {
    PLAT_COMPONENT("Varnel.UIAwardForm")
public:
    static constexpr int KeyChestShopItemA = 9001;
    static constexpr int KeyChestShopItemB = 9002;

    void OnInit(void* userData) override;
    void OnOpen(void* userData) override;
    void OnClose(bool isShutdown, void* userData) override;
    void OnPointerClick(plat::PointerEventData& e) override;

    void OnTap();
    void OnClickClose();

    int AllAwardCount() const { return allAwardCount; }
    int ItemRemainingCount() const { return itemRemainingCount; }
    int RandomHeroId() const { return randomHeroId; }
    int GrantedCount() const { return m_granted; }
    bool SkipAllShown() const;

private:
    void ShowNextReward();
    // Grants one reward (the hero choice, the grant, the daily-shop and one-time marks); answers the title
    // to show. A shown reward also announces a bought daily-shop item.
    std::string Grant(const Data::ItemInfo& info, bool shown);
    static bool IsDailyShopItem(const Data::UserData& user, int id);
    void ShowPicture(const Data::ItemInfo& info);
    void ShowHeroCell(int heroId, bool unlockBar);
    void RefreshRemaining();
    void Finish();
    const ChestEquip* ChestEquipAt(int index) const;
    int ChestIndex() const { return allAwardCount - 1 - itemRemainingCount; }

    plat::Handle<UIBehavior> m_behavior;
    plat::Handle<plat::Button> SkipAllBtn;
    plat::Handle<plat::GameObject> skipAllObject, itemRemaining, rewardIcon, heroCell, equipCell, barBg,
        unlockBarBg;
    plat::Handle<plat::Text> SkipAllText, RemainingNum, RemainingText, RewardTitle, RewardNum, LevelText;
    plat::Handle<plat::Image> rewardIconImage, heroIcon, equipBg, equipIcon;

    std::stack<Data::ItemInfo> m_items;
    std::vector<ChestEquip> m_equips;
    bool m_hasEquipList = false;
    int allAwardCount = 0;
    int itemRemainingCount = 0;
    int shopItemId = 0;
    int randomHeroId = 0;
    int m_granted = 0;
    bool m_finished = false;
};

}  // namespace Varnel
