#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "GameMain/Scripts/UI/UGuiFormEx.h"
#include "platform/engine/Handle.h"
#include "platform/tween/Tween.h"

namespace plat {
class Button;
class GameEventArgs;
class Text;
class Transform;
}  // namespace plat

namespace Varnel {
class UILuckyUnitCell;
}

namespace Varnel::Data {

class UnitData;

// A turntable over unit kinds: it spins to a random cell (the game stands still meanwhile) and blinks
// the result; once it has stopped, the continue button closes it and the game runs again. Opened from
// the unit list.
class UILuckyUnitForm : public UGuiFormEx {
    PLAT_COMPONENT("Varnel.Data.UILuckyUnitForm")

public:
    using UnitMap = std::map<int, std::shared_ptr<const UnitData>>;
    static constexpr const char* RotateTweenId = "Rotate";

    void OnInit(void* userData) override;
    // userData: a UnitMap (not owned).
    void OnOpen(void* userData) override;
    void OnClose(bool isShutdown, void* userData) override;
    void OnContinueBtnClick();
    // After the spin: close.
    void OnContinueAfterSpinClick();
    void OnChooseUnitCell(void* sender, plat::GameEventArgs& e);

    int SelIndex() const { return m_selIndex; }
    void SetSelIndex(int index);
    int resultIndex() const { return m_resultIndex; }
    int cellsCount() const { return m_cellsCount; }
    const std::vector<UILuckyUnitCell*>& cells() const { return uILuckyUnitCells; }

    float onTime = 0.5f;
    float offTime = 0.2f;
    float animTime = 5.0f;
    int laps = 1;

private:
    void FillCells();
    void Spin();
    void Finish();

    plat::Handle<plat::Transform> turntable;
    plat::Handle<plat::Button> continueBtn;
    plat::Handle<plat::Text> endText;
    std::string m_stopLabel;  // the continue button's text while the turntable spins
    UnitMap unitDatas;
    std::vector<UILuckyUnitCell*> uILuckyUnitCells;
    int m_resultIndex = 0;
    int m_selIndex = 0;
    int m_cellsCount = 0;
    plat::TweenHandle tween;
};

}  // namespace Varnel::Data
