/*
 * Fills a small goods widget from a param and the goods table. OnInit looks the child widgets up
 * by name; OnShow then puts the optional parts back to a neutral state, finds the goods row by the
 * param's id and sets sprites, count, level and badge from it. The item is reused, so what one
 * showing turns on has to be reset at the start of the next.
 */
#include "GameMain/Scripts/UI/UIItem/UIItemGoods.h"

#include "GameMain/Scripts/Data/Goods/DataGoods.h"
#include "GameMain/Scripts/Extension/DataExtension.h"
#include "GameMain/Scripts/UI/FormLookup.h"
#include "GameMain/Scripts/UI/UIOpenParam/UIItemGoodsParam.h"
#include "GameMain/Scripts/Utility/IntStringUtility.h"
#include "GameMain/Scripts/Utility/SpriteLoadManage.h"
#include "GameMain/Scripts/Utility/UIBehavior.h"
#include "platform/core/DotNetFormat.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

namespace Varnel {

PLAT_REGISTER_COMPONENT(UIItemGoods);

namespace {

void SetActive(plat::Component* c, bool active) {
    if (c) c->gameObject()->SetActive(active);
}
// Changes the sprite alone and leaves the image's visibility as it is, unlike ShowSprite below; an
// empty name clears the sprite without a lookup.
void SetSprite(plat::Image* image, const std::string& atlas, const std::string& name) {
    if (image) image->SetSprite(name.empty() ? nullptr : SpriteLoadManage::Sprite(atlas, name));
}
// The icon and the frame: hidden when there is no sprite for them.
void ShowSprite(plat::Image* image, const std::string& atlas, const std::string& name) {
    FormLookup::ShowSprite(image, name.empty() ? nullptr : SpriteLoadManage::Sprite(atlas, name));
}

}  // namespace

void UIItemGoods::OnInit(void* userData) {
    ItemLogicEx::OnInit(userData);
    UIBehavior* b = FormLookup::Behavior(gameObject());
    icon = b->FindImage("icon");
    num_text = b->FindTextMeshProUGUI("num_text");
    item_bg = b->FindImage("item_bg");
    s_icon = b->FindGameObject("s_icon");
    level_text = b->FindTextMeshProUGUI("level_text");
    redpoint_img = b->FindGameObject("redpoint_img");
    type_bg = b->FindImage("type_bg");
    type_icon = b->FindImage("type_icon");
    star_bg = b->FindGameObject("star_bg");
    star_num = b->FindTextMeshProUGUI("star_num");
}

void UIItemGoods::OnShow(void* userData) {
    ItemLogicEx::OnShow(userData);
    // The pointer is read as an IReference first, so that dynamic_cast can check the real type: a
    // null or a different reference type ends in the error branch, before any widget is touched.
    m_param = dynamic_cast<UIItemGoodsParam*>(static_cast<plat::IReference*>(userData));
    if (!userData || !m_param) {
        m_param = nullptr;
        plat::Log::Error("UIItemGoodsParam userData is nil");
        return;
    }
    // Undoes what an earlier goods row may have left on, such as a level text in place of the
    // count.
    FormLookup::SetActive(s_icon, false);
    SetActive(type_bg.get(), false);
    SetActive(level_text.get(), false);
    FormLookup::SetActive(redpoint_img, false);
    FormLookup::SetActive(star_bg, false);
    SetActive(num_text.get(), true);

    auto* goodsModule = FindData<Data::DataGoods>();
    auto goods = goodsModule ? goodsModule->GetGoodsData(m_param->GoodsId) : nullptr;
    if (!goods) {
        // A neutral look: no icon, no frame, the count only.
        plat::Log::Error("UIItemGoods: no goods row {}.", m_param->GoodsId);
        ShowSprite(icon.get(), "", "");
        ShowSprite(item_bg.get(), "", "");
        if (plat::Text* t = num_text.get()) t->SetText("x" + IntStringUtility::IntToString(m_param->Num));
        return;
    }
    ShowSprite(icon.get(), goods->Atlas(), goods->Icon());
    if (plat::Text* t = num_text.get()) t->SetText("x" + IntStringUtility::IntToString(m_param->Num));
    SetActive(item_bg.get(), true);
    ShowSprite(item_bg.get(), "Equip", goods->QualityIcon(m_param->Quality));
    // The badge background gets its quality sprite here but stays hidden unless a branch below
    // turns it on.
    if (type_bg.get()) SetSprite(type_bg.get(), "Equip", goods->QualityTypeIcon(m_param->Quality));
    const int type = goods->EnumType();
    // Type 101 shows a level where the count would be: Level 12 gives "Lv.12".
    if (type == 101) {
        SetActive(type_bg.get(), true);
        SetActive(num_text.get(), false);
        SetActive(level_text.get(), true);
        if (plat::Text* t = level_text.get()) t->SetText(plat::NetFormat("Lv.{0}", m_param->Level));
    } else if (type == 103 || type == 104 || type == 105) {
        // These types show neither count nor level, just a badge whose icon depends on the type.
        SetActive(num_text.get(), false);
        SetActive(type_bg.get(), true);
        SetSprite(type_icon.get(), "Equip",
                  type == 103   ? "zb_chongwuicon"
                  : type == 104 ? "zb_zuoqiicon"
                                : "zb_pifuicon");
    } else if (goods->Id() >= 95 && goods->Id() <= 100) {
        // Reached only by ids 95 to 100 whose type took no branch above; a fixed sprite replaces
        // the quality frame.
        ShowSprite(item_bg.get(), "Icons", "zhuangbeisuipian");
    }
}

}  // namespace Varnel
