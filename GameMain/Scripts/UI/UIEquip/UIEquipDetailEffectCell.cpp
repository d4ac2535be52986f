/*
 * Caches the row's widgets by name in Awake and stores what ConfigureCell is given, without
 * drawing any of it. ConfigureCell looks up the player, equip and attribute data again on each
 * call, so a reused row does not keep pointers from its previous use.
 */
#include "GameMain/Scripts/UI/UIEquip/UIEquipDetailEffectCell.h"

#include "GameMain/Scripts/Data/Attribute/DataAttribute.h"
#include "GameMain/Scripts/Data/Equip/DataEquip.h"
#include "GameMain/Scripts/Data/Player/DataPlayer.h"
#include "GameMain/Scripts/Extension/DataExtension.h"
#include "GameMain/Scripts/UI/UIUpgrade/UpgradeScreenKit.h"
#include "GameMain/Scripts/Utility/UIBehavior.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

namespace Varnel {

PLAT_REGISTER_COMPONENT(UIEquipDetailEffectCell);

void UIEquipDetailEffectCell::Awake() {
    UIBehavior* b = UpgradeScreenKit::Finder(gameObject());
    quality_icon = b->FindImage("quality_icon");
    lock_icon = b->FindImage("lock_icon");
    effect_des = b->FindTextMeshProUGUI("effect_des");
    s_icon = b->FindGameObject("s_icon");
}

void UIEquipDetailEffectCell::ConfigureCell(int index, int attrIndex,
                                            std::shared_ptr<Data::EquipData> equipData, int quality) {
    m_index = index;
    m_attrIndex = attrIndex;
    // The row shares ownership of the equip data, so it stays alive for as long as the row holds
    // it.
    m_equipData = std::move(equipData);
    m_quality = quality;
    dataPlayer = FindData<Data::DataPlayer>();
    dataEquip = FindData<Data::DataEquip>();
    dataAttribute = FindData<Data::DataAttribute>();
}

}  // namespace Varnel
