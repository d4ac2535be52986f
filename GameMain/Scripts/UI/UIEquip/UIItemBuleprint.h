#pragma once

#include "GameMain/Scripts/Item/ItemLogicEx.h"
#include "platform/engine/Handle.h"

namespace plat {
class Image;
class Text;
}  // namespace plat

namespace Varnel {

class UIItemBuleprintParam;

// A blueprint or goods icon with its count, as a pooled item.
class UIItemBuleprint : public ItemLogicEx {
    PLAT_COMPONENT("Varnel.UIItemBuleprint")
public:
    void OnInit(void* userData) override;
    void OnShow(void* userData) override;
    UIItemBuleprintParam* Param() const { return m_param; }

private:
    UIItemBuleprintParam* m_param = nullptr;
    plat::Handle<plat::Image> icon;
    plat::Handle<plat::Text> num_text;
};

}  // namespace Varnel
