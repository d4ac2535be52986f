#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace plat {
class Button;
class Image;
class Text;
}  // namespace plat

namespace Varnel {

namespace Data {
class UnitData;
}

// A cell of the pick-one-unit screen: the unit's icon, name and description; a tap reports the unit.
class UIUnitDetailInfoCell : public plat::Component {
    PLAT_COMPONENT("Varnel.UIUnitDetailInfoCell")
public:
    void ConfigureCell(std::shared_ptr<const Data::UnitData> data);
    void OnClick();
    const std::shared_ptr<const Data::UnitData>& unitData() const { return m_unitData; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    plat::Handle<plat::Button> btnBg;
    plat::Handle<plat::Image> unitIcon;
    plat::Handle<plat::Text> unitName;
    plat::Handle<plat::Text> unitDesText;
    std::shared_ptr<const Data::UnitData> m_unitData;
};

}  // namespace Varnel
