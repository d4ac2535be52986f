#pragma once

#include <memory>
#include <vector>

#include "GameMain/Scripts/UI/UGuiFormEx.h"
#include "platform/engine/Handle.h"

namespace plat {
class GameEventArgs;
class Transform;
}  // namespace plat

namespace Varnel::Data {

class UnitData;

// Lists unit kinds and closes when one is tapped. Nothing opens it (it has no screen id).
class UIChooseUnitForm : public UGuiFormEx {
    PLAT_COMPONENT("Varnel.Data.UIChooseUnitForm")

public:
    using UnitList = std::vector<std::shared_ptr<const UnitData>>;

    void OnInit(void* userData) override;
    // userData: a UnitList (not owned), one entry per cell of "unitContent".
    void OnOpen(void* userData) override;
    void OnClose(bool isShutdown, void* userData) override;
    void OnChooseUnitCell(void* sender, plat::GameEventArgs& e);

    const UnitList& unitDatas() const { return m_unitDatas; }

private:
    plat::Handle<plat::Transform> unitContent;
    UnitList m_unitDatas;
};

}  // namespace Varnel::Data
