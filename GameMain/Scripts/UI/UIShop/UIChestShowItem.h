#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace plat {
class Image;
class Text;
}  // namespace plat

namespace Varnel {

// The opened-chest screen's equipment widget of its list page.
class UIChestShowItem : public plat::Component {
    PLAT_COMPONENT("Varnel.UIChestShowItem")
public:
    void SetData(int, int) {}

protected:
    void Awake() override;

private:
    plat::Handle<plat::Image> v, imgEquipIcon;
    plat::Handle<plat::Text> textEquipName;
};

}  // namespace Varnel
