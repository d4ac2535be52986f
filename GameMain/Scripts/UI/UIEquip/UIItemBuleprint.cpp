/*
 * Fills a pooled cell with the icon of one kind of goods and a count, both taken from the
 * parameter that OnShow receives and keeps.
 */
#include "GameMain/Scripts/UI/UIEquip/UIItemBuleprint.h"

#include "GameMain/Scripts/Data/Goods/DataGoods.h"
#include "GameMain/Scripts/Data/Player/DataPlayer.h"
#include "GameMain/Scripts/Extension/DataExtension.h"
#include "GameMain/Scripts/UI/FormLookup.h"
#include "GameMain/Scripts/UI/UIOpenParam/UIItemBuleprintParam.h"
#include "GameMain/Scripts/Utility/SpriteLoadManage.h"
#include "GameMain/Scripts/Utility/UIBehavior.h"
#include "platform/core/DotNetFormat.h"
#include "platform/core/Log.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

namespace Varnel {

PLAT_REGISTER_COMPONENT(UIItemBuleprint);

void UIItemBuleprint::OnInit(void* userData) {
    ItemLogicEx::OnInit(userData);
    UIBehavior* b = FormLookup::Behavior(gameObject());
    icon = b->FindImage("icon");
    num_text = b->FindTextMeshProUGUI("num_text");
}

void UIItemBuleprint::OnShow(void* userData) {
    ItemLogicEx::OnShow(userData);
    // The static_cast is unchecked, so callers must pass an IReference pointer; the dynamic_cast
    // then turns a parameter of another kind into null.
    m_param = dynamic_cast<UIItemBuleprintParam*>(static_cast<plat::IReference*>(userData));
    if (!userData || !m_param) {
        m_param = nullptr;
        plat::Log::Error("UIItemBuleprintParam userData is nil");
        return;
    }
    auto* goods = FindData<Data::DataGoods>();
    auto row = goods ? goods->GetGoodsData(m_param->GoodsId) : nullptr;
    // Goods without a row get a null sprite, so a reused cell does not keep the icon of its last
    // use.
    if (plat::Image* i = icon.get())
        i->SetSprite(row ? SpriteLoadManage::Sprite(row->Atlas(), row->Icon()) : nullptr);
    auto* player = FindData<Data::DataPlayer>();
    // A positive Num is shown as given; otherwise the owned amount is used. Num 5 shows x5, Num 0
    // with 12 owned shows x12, and without player data it shows x0.
    const int count = m_param->Num > 0 ? m_param->Num : (player ? player->GetItemNum(m_param->GoodsId) : 0);
    if (plat::Text* t = num_text.get()) t->SetText(plat::NetFormat("x{0}", count));
}

}  // namespace Varnel
