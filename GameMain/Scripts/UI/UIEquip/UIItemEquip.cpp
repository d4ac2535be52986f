/*
 * Shows the level and four state marks of one equipment cell and passes its clicks on. OnShow
 * keeps the parameter as a plain pointer that OnClick reads later, so the parameter has to stay
 * alive for as long as the cell can be clicked.
 */
#include "GameMain/Scripts/UI/UIEquip/UIItemEquip.h"

#include "GameMain/Scripts/Data/EquipQuality/DataEquipQuality.h"
#include "GameMain/Scripts/Extension/DataExtension.h"
#include "GameMain/Scripts/UI/FormLookup.h"
#include "GameMain/Scripts/UI/UIOpenParam/UIItemEquipParam.h"
#include "GameMain/Scripts/Utility/UIBehavior.h"
#include "platform/core/DotNetFormat.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

namespace Varnel {

PLAT_REGISTER_COMPONENT(UIItemEquip);

namespace {
// Switches the whole game object, so the children of a mark go with it; a null component is
// skipped.
void Show(plat::Component* c, bool shown) {
    if (c) c->gameObject()->SetActive(shown);
}
}  // namespace

void UIItemEquip::OnInit(void* userData) {
    ItemLogicEx::OnInit(userData);
    dataEquipQuality = FindData<Data::DataEquipQuality>();
    UIBehavior* b = FormLookup::Behavior(gameObject());
    icon = b->FindImage("icon");
    level_text = b->FindTextMeshProUGUI("level_text");
    item_bg = b->FindImage("item_bg");
    type_bg = b->FindImage("type_bg");
    type_icon = b->FindImage("type_icon");
    redpoint_img = b->FindImage("redpoint_img");
    upgrade_tip = b->FindGameObject("upgrade_tip");
    select = b->FindImage("select");
    lockflag = b->FindImage("lockflag");
    discounts_icon = b->FindImage("discounts_icon");
    star_bg = b->FindImage("star_bg");
    star_num = b->FindTextMeshProUGUI("star_num");
}

void UIItemEquip::OnShow(void* userData) {
    ItemLogicEx::OnShow(userData);
    // Callers must pass an IReference pointer, as the static_cast is unchecked. A parameter of
    // another kind becomes null, which also makes OnClick do nothing.
    m_param = dynamic_cast<UIItemEquipParam*>(static_cast<plat::IReference*>(userData));
    if (!userData || !m_param) {
        m_param = nullptr;
        plat::Log::Error("UIItemEquipParam userData is nil");
        return;
    }
    if (plat::Text* t = level_text.get()) t->SetText(plat::NetFormat("Lv.{0}", m_param->Equip.level));
    // Each mark is written whether on or off, because a pooled cell may still carry the marks of
    // the item it showed before.
    Show(redpoint_img.get(), m_param->RedPoint);
    FormLookup::SetActive(upgrade_tip, m_param->isUpgrade);
    Show(select.get(), m_param->IsSelect);
    Show(lockflag.get(), m_param->IsLock);
}

void UIItemEquip::OnClick() {
    // The action gets the parameter rather than the cell, so one handler can serve many cells and
    // tell them apart by it.
    if (m_param && m_param->CanClick && m_param->ClickAction) m_param->ClickAction(m_param);
}

}  // namespace Varnel
