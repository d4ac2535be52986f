/*
 * Fits an overlay to one guide row each time it opens: it copies the parameter, places the
 * description, lets GuideHoleTarget set the mask's hole, then sizes and centers the hint image on
 * that hole. The close callback taken at opening runs when the form closes.
 */
#include "GameMain/Scripts/UI/UIGuide/UIGuideHintForm.h"

#include "GameMain/Scripts/UI/FormLookup.h"
#include "GameMain/Scripts/UI/UIGuide/GuideHollowOut.h"
#include "GameMain/Scripts/UI/UIOpenParam/UIGuideParam.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransformUtility.h"
#include "platform/engine/ui/Text.h"

namespace Varnel {

PLAT_REGISTER_COMPONENT(UIGuideHintForm);

void UIGuideHintForm::OnInit(void* userData) {
    UGuiFormEx::OnInit(userData);
    UIBehavior* b = FormLookup::Behavior(gameObject());
    if (plat::Transform* mask = b->FindTransForm("Mask"))
        Mask = mask->gameObject()->GetComponent<GuideHollowOut>();
    Hint = b->FindImage("Hint");
    Des = b->FindTextMeshProUGUI("Des");
    desGg = b->FindTransForm("desGg");
    // Kept from before the first opening, so each PlaceDescription call gets the same starting
    // position, wherever the box stands by then.
    if (plat::Transform* box = desGg.get()) desDefaultPosition = box->localPosition();
}

void UIGuideHintForm::OnOpen(void* userData) {
    UGuiFormEx::OnOpen(userData);
    auto* param = static_cast<UIGuideParam*>(userData);
    if (!param) {
        // Clearing these keeps a reused form from running the previous opening's callback when it
        // closes.
        m_row.reset();
        m_closeCallBack = nullptr;
        m_skipCallBack = nullptr;
        plat::Log::Error("UIGuideParam is nil");
        return;
    }
    m_row = param->GuideData;
    m_closeCallBack = param->CloseCallBack;
    m_skipCallBack = param->SkipCallBack;
    GuideHoleTarget::PlaceDescription(Des.get(), desGg.get(), desDefaultPosition, m_row.get());
    GuideHollowOut* mask = Mask.get();
    m_hole.SetHole(mask, param->Target.get(), m_row.get());
    plat::Image* hint = Hint.get();
    // Read after SetHole, which is given this mask to work on; without a hole the image keeps its
    // old frame.
    plat::RectTransform* hole = mask ? mask->inner_trans.get() : nullptr;
    if (!hint || !hole) return;
    // Extents are half sizes, hence the doubling below: extents of 60 by 40 make an image of 120
    // by 80.
    const plat::Bounds b =
        plat::RectTransformUtility::CalculateRelativeRectTransformBounds(mask->transform(), hole);
    if (auto* rect = dynamic_cast<plat::RectTransform*>(hint->transform()))
        rect->SetSizeDelta({2 * b.extents.x, 2 * b.extents.y});
    hint->transform()->SetLocalPosition(b.center);
}

void UIGuideHintForm::OnClose(bool isShutdown, void* userData) {
    UGuiFormEx::OnClose(isShutdown, userData);
    if (m_closeCallBack) m_closeCallBack();
}

void UIGuideHintForm::OnMaskButtonClick() {
    Close();
}

}  // namespace Varnel
