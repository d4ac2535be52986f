/*
 * Draws one roulette cell and animates its glow. The form calls selON as the selection reaches the
 * cell; the fade-in then starts the fade-out by itself. Both fades share m_fade, so at most one
 * runs, and a new call cuts off the old one.
 */
#include "GameMain/Scripts/UI/UIUnitPick/UILuckyUnitCell.h"

#include "GameMain/Scripts/Data/Unit/UnitData.h"
#include "GameMain/Scripts/UI/FormLookup.h"
#include "GameMain/Scripts/Utility/SpriteLoadManage.h"
#include "GameMain/Scripts/Utility/UIBehavior.h"
#include "platform/engine/ui/Image.h"
#include "platform/tween/TweenShortcuts.h"

namespace Varnel {

PLAT_REGISTER_COMPONENT(UILuckyUnitCell);

void UILuckyUnitCell::Awake() {
    UIBehavior* b = FormLookup::Behavior(gameObject());
    selectBg = b->FindImage("selectBg");
    unitIcon = b->FindImage("unitIcon");
}

void UILuckyUnitCell::OnDestroy() {
    Stop();
}

void UILuckyUnitCell::Stop() {
    if (m_fade) m_fade->Kill();
    m_fade.reset();
}

void UILuckyUnitCell::ConfigureCell(std::shared_ptr<const Data::UnitData> data) {
    unitData = std::move(data);
    // With null data the previous icon stays on screen.
    if (unitData)
        FormLookup::ShowSprite(unitIcon.get(), SpriteLoadManage::Sprite("UnitIcon", unitData->Icon()));
}

void UILuckyUnitCell::selON(float ontime, float offtime) {
    plat::Image* glow = selectBg.get();
    if (!glow) return;
    Stop();
    // The callback holds a handle, not a bare pointer, so it does nothing if the cell is gone by
    // the time the fade ends.
    plat::Handle<UILuckyUnitCell> self = this;
    m_fade = plat::DOFade(glow, 1.0f, ontime);
    m_fade->SetUpdate(true);
    m_fade->OnComplete([self, offtime] {
        if (UILuckyUnitCell* cell = self.get()) {
            cell->m_fade.reset();  // finished: the fade-out replaces it
            cell->selOff(offtime);
        }
    });
}

void UILuckyUnitCell::selOff(float time) {
    plat::Image* glow = selectBg.get();
    if (!glow) return;
    Stop();
    m_fade = plat::DOFade(glow, 0.0f, time);
    m_fade->SetUpdate(true);
}

}  // namespace Varnel
