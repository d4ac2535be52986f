/*
 * Binds the images and the name text of one equipment entry when the component awakes; the lookup
 * names must stay in step with its UIBehavior.
 */
#include "GameMain/Scripts/UI/UIShop/UIChestShowItem.h"

#include "GameMain/Scripts/UI/UIUpgrade/UpgradeScreenKit.h"
#include "GameMain/Scripts/Utility/UIBehavior.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

namespace Varnel {

PLAT_REGISTER_COMPONENT(UIChestShowItem);

void UIChestShowItem::Awake() {
    UIBehavior* b = UpgradeScreenKit::Finder(gameObject());
    v = b->FindImage("v");
    imgEquipIcon = b->FindImage("imgEquipIcon");
    textEquipName = b->FindTextMeshProUGUI("textEquipName");
}

}  // namespace Varnel
