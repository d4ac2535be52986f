/*
 * On waking, binds the widgets of one equipment entry by name through the UIBehavior found for its
 * object. The names must match those registered there, since nothing else links the two.
 */
#include "GameMain/Scripts/UI/UIShop/UIChestOpenItem.h"

#include "GameMain/Scripts/UI/UIUpgrade/UpgradeScreenKit.h"
#include "GameMain/Scripts/Utility/UIBehavior.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

namespace Varnel {

PLAT_REGISTER_COMPONENT(UIChestOpenItem);

void UIChestOpenItem::Awake() {
    UIBehavior* b = UpgradeScreenKit::Finder(gameObject());
    imgEquipBg = b->FindImage("imgEquipBg");
    imgEquipIcon = b->FindImage("imgEquipIcon");
    textEquipQuality = b->FindTextMeshProUGUI("textEquipQuality");
    textEquipName = b->FindTextMeshProUGUI("textEquipName");
    textEquipSet = b->FindTextMeshProUGUI("textEquipSet");
}

}  // namespace Varnel
