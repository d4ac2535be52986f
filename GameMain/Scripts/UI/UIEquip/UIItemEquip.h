#pragma once

#include "GameMain/Scripts/Item/ItemLogicEx.h"
#include "platform/engine/Handle.h"

namespace plat {
class GameObject;
class Image;
class Text;
}  // namespace plat

namespace Varnel {

namespace Data {
class DataEquipQuality;
}
class UIItemEquipParam;

// An equipment cell as a pooled item: level label and the red-point, upgrade, selection and lock marks.
class UIItemEquip : public ItemLogicEx {
    PLAT_COMPONENT("Varnel.UIItemEquip")
public:
    void OnInit(void* userData) override;
    void OnShow(void* userData) override;
    // Passes the click on when the parameter allows it.
    void OnClick();
    UIItemEquipParam* Param() const { return m_param; }

private:
    Data::DataEquipQuality* dataEquipQuality = nullptr;
    plat::Handle<plat::Image> icon;
    plat::Handle<plat::Text> level_text;
    plat::Handle<plat::Image> item_bg, type_bg, type_icon, redpoint_img;
    plat::Handle<plat::GameObject> upgrade_tip;
    plat::Handle<plat::Image> select, lockflag, discounts_icon, star_bg;
    plat::Handle<plat::Text> star_num;
    UIItemEquipParam* m_param = nullptr;
};

}  // namespace Varnel
