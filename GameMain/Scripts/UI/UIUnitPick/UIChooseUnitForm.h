#pragma once

#include <map>
#include <memory>
#include <vector>

#include "GameMain/Scripts/UI/UGuiFormEx.h"
#include "platform/engine/Handle.h"

namespace plat {
class Button;
class GameEventArgs;
class Transform;
}  // namespace plat

namespace Varnel::Data {

class UnitData;

// Lists unit kinds and closes when one is tapped; its spin button opens the turntable over the same
// kinds. Opened from the hero roster.
class UIChooseUnitForm : public UGuiFormEx {
    PLAT_COMPONENT("Varnel.Data.UIChooseUnitForm")

public:
    using UnitList = std::vector<std::shared_ptr<const UnitData>>;

    void OnInit(void* userData) override;
    // userData: a UnitList (not owned), one entry per cell of "unitContent".
    void OnOpen(void* userData) override;
    void OnClose(bool isShutdown, void* userData) override;
    void OnChooseUnitCell(void* sender, plat::GameEventArgs& e);
    void OnSpinBtnClick();

    const UnitList& unitDatas() const { return m_unitDatas; }

private:
    plat::Handle<plat::Transform> unitContent;
    plat::Handle<plat::Button> spinBtn;
    UnitList m_unitDatas;
    // The turntable's open data, kept while that screen may still read it.
    std::map<int, std::shared_ptr<const UnitData>> m_wheel;
};

}  // namespace Varnel::Data
