#pragma once

#include "GameMain/Scripts/Item/ItemLogicEx.h"
#include "platform/engine/Handle.h"

namespace plat {
class GameObject;
class Image;
class Text;
}  // namespace plat

namespace Varnel {

class UIItemGoodsParam;

// One goods row as a small pooled item: icon, count or level, quality frame and a type badge.
class UIItemGoods : public ItemLogicEx {
    PLAT_COMPONENT("Varnel.UIItemGoods")
public:
    void OnInit(void* userData) override;
    void OnShow(void* userData) override;

    UIItemGoodsParam* uiItemGoodsParam() const { return m_param; }

private:
    UIItemGoodsParam* m_param = nullptr;
    plat::Handle<plat::Image> icon, item_bg, type_bg, type_icon;
    plat::Handle<plat::Text> num_text, level_text, star_num;
    plat::Handle<plat::GameObject> s_icon, redpoint_img, star_bg;
};

}  // namespace Varnel
