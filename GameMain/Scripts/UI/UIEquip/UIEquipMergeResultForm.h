#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "GameMain/Scripts/UI/UGuiFormEx.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ui/PointerHandlers.h"

namespace plat {
class Button;
}

class UIBehavior;

namespace Varnel {

namespace Data {
class Equipment;
}

// The items a merge made, one per tap; after the last (or on skip) the merge screen opens again.
class UIEquipMergeResultForm : public UGuiFormEx, public plat::IPointerClickHandler {
    PLAT_COMPONENT("Varnel.UIEquipMergeResultForm")
public:
    void OnInit(void* userData) override;
    void OnOpen(void* userData) override;
    void OnClose(bool isShutdown, void* userData) override;
    void OnPointerClick(plat::PointerEventData& e) override;
    void OnSkillAllBtnClick();
    int RemainingNum() const { return remainingNum; }

private:
    void SetCounter();
    void ShowNext();
    void BackToMerge();

    plat::Handle<UIBehavior> uIBehavior;
    std::vector<std::shared_ptr<Data::Equipment>> mergedEquips;
    std::deque<std::shared_ptr<Data::Equipment>> mergedEquipsQueue;
    int remainingNum = 0;
    plat::Handle<plat::Button> SkipAllBtn;
};

}  // namespace Varnel
