/*
 * Presents one unit as a tappable cell. ConfigureCell fills in the icon and texts and keeps the
 * unit; a tap then fires an event with that unit's id, so the cell needs no link to the form that
 * listens. The button listener lives as long as the cell, from Awake to OnDestroy, which lets the
 * cell be configured again without touching it.
 */
#include "GameMain/Scripts/UI/UIUnitPick/UIUnitDetailInfoCell.h"

#include "GameMain/Scripts/Data/Unit/UnitData.h"
#include "GameMain/Scripts/Event/ChooseUnitCellEventArgs.h"
#include "GameMain/Scripts/UI/FormLookup.h"
#include "GameMain/Scripts/UI/UIUpgrade/UpgradeScreenKit.h"
#include "GameMain/Scripts/Utility/SpriteLoadManage.h"
#include "GameMain/Scripts/Utility/UIBehavior.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

namespace Varnel {

PLAT_REGISTER_COMPONENT(UIUnitDetailInfoCell);

using Kit = UpgradeScreenKit;

void UIUnitDetailInfoCell::Awake() {
    UIBehavior* b = FormLookup::Behavior(gameObject());
    btnBg = b->FindButton("btnBg");
    unitIcon = b->FindImage("unitIcon");
    unitName = b->FindTextMeshProUGUI("unitName");
    unitDesText = b->FindTextMeshProUGUI("unitDesText");
    if (plat::Button* button = btnBg.get()) button->onClick.AddListener(this, &UIUnitDetailInfoCell::OnClick);
}

void UIUnitDetailInfoCell::OnDestroy() {
    if (plat::Button* button = btnBg.get())
        button->onClick.RemoveListener(this, &UIUnitDetailInfoCell::OnClick);
}

void UIUnitDetailInfoCell::ConfigureCell(std::shared_ptr<const Data::UnitData> data) {
    m_unitData = std::move(data);
    // Null data leaves the old icon and texts in place, but the cell no longer reacts to taps.
    if (!m_unitData) return;
    FormLookup::ShowSprite(unitIcon.get(), SpriteLoadManage::Sprite("UnitIcon", m_unitData->Icon()));
    Kit::SetText(unitName.get(), m_unitData->Name());
    Kit::SetText(unitDesText.get(), m_unitData->Description());
}

void UIUnitDetailInfoCell::OnClick() {
    // A cell that was never given a unit has no id to report, so its tap is silent.
    if (!m_unitData) return;
    Kit::PlaySound(EnumSound::Sound_UI_Tap);
    Kit::Fire(ChooseUnitCellEventArgs::Create(m_unitData->Id()));
}

}  // namespace Varnel
