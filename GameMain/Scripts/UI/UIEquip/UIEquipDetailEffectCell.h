#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace plat {
class GameObject;
class Image;
class Text;
}  // namespace plat

namespace Varnel {

namespace Data {
class DataAttribute;
class DataEquip;
class DataPlayer;
class EquipData;
}  // namespace Data

// One quality effect row of the equipment detail; it keeps what it is configured with (the detail fills
// its quality rows itself).
class UIEquipDetailEffectCell : public plat::Component {
    PLAT_COMPONENT("Varnel.UIEquipDetailEffectCell")
public:
    void ConfigureCell(int index, int attrIndex, std::shared_ptr<Data::EquipData> equipData, int quality);
    int Index() const { return m_index; }
    int AttrIndex() const { return m_attrIndex; }
    int QualityValue() const { return m_quality; }

protected:
    void Awake() override;

private:
    plat::Handle<plat::Image> quality_icon, lock_icon;
    plat::Handle<plat::Text> effect_des;
    plat::Handle<plat::GameObject> s_icon;
    int m_index = 0;
    int m_attrIndex = 0;
    std::shared_ptr<Data::EquipData> m_equipData;
    int m_quality = 0;
    Data::DataPlayer* dataPlayer = nullptr;
    Data::DataEquip* dataEquip = nullptr;
    Data::DataAttribute* dataAttribute = nullptr;
};

}  // namespace Varnel
