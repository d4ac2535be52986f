/*
 * Shows a list of units in ready-made cells and waits for one to be picked. Opening copies the
 * caller's list, hands one unit to each cell and subscribes to the pick event; a tapped cell fires
 * that event, and the handler here closes the form. The spin button instead passes the same units
 * to the turntable form. What opening attaches, closing detaches, so the form can be opened again.
 */
#include "GameMain/Scripts/UI/UIUnitPick/UIChooseUnitForm.h"

#include "GameMain/Scripts/Base/GameEntry.h"
#include "GameMain/Scripts/Data/Unit/UnitData.h"
#include "GameMain/Scripts/Event/ChooseUnitCellEventArgs.h"
#include "GameMain/Scripts/Extension/UIExtension.h"
#include "GameMain/Scripts/UI/FormLookup.h"
#include "GameMain/Scripts/UI/UIBattle/BattleScreenKit.h"
#include "GameMain/Scripts/UI/UIUnitPick/UIUnitDetailInfoCell.h"
#include "GameMain/Scripts/Utility/UIBehavior.h"
#include "platform/core/Log.h"
#include "platform/core/MainLoop.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"

namespace Varnel::Data {

PLAT_REGISTER_COMPONENT(UIChooseUnitForm);

void UIChooseUnitForm::OnInit(void* userData) {
    UGuiFormEx::OnInit(userData);
    unitContent = FormLookup::Behavior(gameObject())->FindTransForm("unitContent");
    spinBtn = FormLookup::Behavior(gameObject())->FindButton("SpinBtn");
}

void UIChooseUnitForm::OnOpen(void* userData) {
    UGuiFormEx::OnOpen(userData);
    // The list belongs to the caller, so it is copied; the spin button reads it long after this
    // call. Null user data gives an empty list.
    m_unitDatas = userData ? *static_cast<UnitList*>(userData) : UnitList{};
    if (plat::Transform* content = unitContent.get()) {
        // The screen expects a unit for every cell; cells without one are left as they are.
        for (int i = 0; i < content->childCount() && i < static_cast<int>(m_unitDatas.size()); ++i)
            if (auto* cell = content->GetChild(i)->gameObject()->GetComponent<UIUnitDetailInfoCell>())
                cell->ConfigureCell(m_unitDatas[static_cast<std::size_t>(i)]);
    }
    Subscribe(ChooseUnitCellEventArgs::EventId,
              plat::EventHandler::Of(this, &UIChooseUnitForm::OnChooseUnitCell));
    if (plat::Button* b = spinBtn.get()) b->onClick.AddListener(this, &UIChooseUnitForm::OnSpinBtnClick);
    if (auto* title = FormLookup::Behavior(gameObject())->FindTextMeshProUGUI("title_text"))
        BattleScreenKit::SetText(title, title->text());
}

void UIChooseUnitForm::OnClose(bool isShutdown, void* userData) {
    if (plat::Button* b = spinBtn.get()) b->onClick.RemoveListener(this, &UIChooseUnitForm::OnSpinBtnClick);
    UnSubscribe(ChooseUnitCellEventArgs::EventId,
                plat::EventHandler::Of(this, &UIChooseUnitForm::OnChooseUnitCell));
    UGuiFormEx::OnClose(isShutdown, userData);
}

void UIChooseUnitForm::OnSpinBtnClick() {
    BattleScreenKit::PlaySound(EnumSound::Sound_UI_Tap);
    // Rebuilt on each tap and keyed by unit id, so the turntable gets the units in id order and
    // without repeats: ids 7, 3, 7 become 3, 7. Null entries are left out.
    m_wheel.clear();
    for (const auto& unit : m_unitDatas)
        if (unit) m_wheel[unit->Id()] = unit;
    if (plat::UIModule* ui = GameEntry::UI())
        UIExtension::OpenUIForm(*ui, EnumUIForm::UILuckyUnitForm, &m_wheel);
}

void UIChooseUnitForm::OnChooseUnitCell(void*, plat::GameEventArgs& e) {
    auto* args = dynamic_cast<ChooseUnitCellEventArgs*>(&e);
    if (!args) {
        plat::Console::LogError("错误的参数!!!");
        return;
    }
    // The turntable sets the time scale to 0 while it is open, so a pick puts the game back to
    // normal speed.
    if (plat::MainLoop* loop = plat::MainLoop::Current()) loop->SetTimeScale(1);
    plat::Console::Log("unitID111: {}", args->UnitId);
    Close();
}

}  // namespace Varnel::Data
