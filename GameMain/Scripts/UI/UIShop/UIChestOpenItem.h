#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace plat {
class Image;
class Text;
}  // namespace plat

namespace Varnel {

// The opened-chest screen's equipment widget of its open page; it shows what its layout holds.
class UIChestOpenItem : public plat::Component {
    PLAT_COMPONENT("Varnel.UIChestOpenItem")
public:
    void SetData(int, int) {}

protected:
    void Awake() override;

private:
    plat::Handle<plat::Image> imgEquipBg, imgEquipIcon;
    plat::Handle<plat::Text> textEquipQuality, textEquipName, textEquipSet;
};

}  // namespace Varnel
