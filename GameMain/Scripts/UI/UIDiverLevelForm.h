#pragma once

#include <vector>

#include "GameMain/Scripts/UI/UGuiFormEx.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/ui/IRecyclableScrollRectDataSource.h"

namespace plat {
class Button;
class GameObject;
class RecyclableScrollRect;
class RectTransform;
class Text;
}  // namespace plat

class UIBehavior;

namespace Varnel {

namespace Data {
class DataDiverLevel;
class DataPlayer;
class UserData;
}  // namespace Data
class UIDiverLevelCell;

// The diver level track: a ladder of steps climbed one at a time for coins once a level is reached.
class UIDiverLevelForm : public UGuiFormEx, public plat::IRecyclableScrollRectDataSource {
    PLAT_COMPONENT("Varnel.UIDiverLevelForm")
public:
    // The tooltip's lock line, "Unlock in level {0}", from the dictionary.
    static constexpr const char* UnlockInLevelKey = "Diver.UnlockInLevel";
    void OnInit(void* userData) override;
    void OnOpen(void* userData) override;
    void OnClose(bool isShutdown, void* userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

    int GetItemCount() override { return static_cast<int>(Levels.size()); }
    void SetCell(plat::RectTransform* cell, int index) override;
    void ShowAttrTips(bool show, UIDiverLevelCell* cell);
    void OnCloseBtnClick();
    void OnAttrUnlockBtnClick();
    void OnBeginDrag();

    // The level the steps ask for. The profile's own level never rises, so the player level (which does)
    // counts too.
    static int ReachedLevel(const Data::UserData& user);
    int IndexOfId(int id) const;
    plat::RecyclableScrollRect* List() const { return list.get(); }
    UIDiverLevelCell* SelectCell() const { return selectCell.get(); }
    plat::GameObject* TipsNode() const { return attr_itps_node.get(); }
    plat::GameObject* UnlockButtonObject() const { return attr_tips_unlock_btn.get(); }
    plat::Text* CostText() const { return attr_tips_unlock_cost.get(); }

private:
    void ScrollToReached();

    plat::Handle<UIBehavior> uIBehavior;
    plat::Handle<UIBehavior> uIBehaviorCell;
    plat::Handle<UIBehavior> uIBehaviorCurrentCell;
    plat::Handle<plat::Button> close_btn;
    std::vector<int> Levels;
    Data::DataDiverLevel* dataDiverLevel = nullptr;
    Data::DataPlayer* dataPlayer = nullptr;
    plat::Handle<plat::RecyclableScrollRect> list;
    plat::Handle<UIDiverLevelCell> CurrentCell;
    int currentId = 0;
    plat::Handle<plat::RectTransform> Level_Slider;
    plat::Handle<UIDiverLevelCell> selectCell;
    plat::Handle<plat::GameObject> attr_tips_lock_text;
    plat::Handle<plat::GameObject> attr_tips_unlock_btn;
    plat::Handle<plat::Text> attr_tips_unlock_cost;
    plat::Handle<plat::Text> attr_tips_des;
    plat::Handle<plat::Text> attr_tips_title;
    plat::Handle<plat::GameObject> attr_itps_node;
    plat::Vector3 rootScale{1, 1, 1};
};

}  // namespace Varnel
