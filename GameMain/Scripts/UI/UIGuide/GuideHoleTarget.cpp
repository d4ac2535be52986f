#include "GameMain/Scripts/UI/UIGuide/GuideHoleTarget.h"

#include "GameMain/Scripts/Data/Guide/GuideData.h"
#include "GameMain/Scripts/UI/UIGuide/GuideHollowOut.h"
#include "GameMain/Scripts/UI/UIText.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Text.h"

namespace Varnel {

void GuideHoleTarget::PlaceDescription(plat::Text* des, plat::Transform* desGg,
                                       plat::Vector3 desDefaultPosition, const Data::GuideData* row) {
    const std::string text = row ? row->GuideDes() : std::string();
    UIText::Set(des, text);
    if (!desGg) return;
    const int y = row ? row->GuideDesPositionY() : 0;
    // A y of 0 means the default position. With y at -200 the text goes to (0, -200, 0), so the
    // default's x and z are not kept.
    desGg->SetLocalPosition(y != 0 ? plat::Vector3{0, static_cast<float>(y), 0} : desDefaultPosition);
    desGg->gameObject()->SetActive(!text.empty());
}

plat::RectTransform* GuideHoleTarget::SetHole(GuideHollowOut* mask, plat::Transform* target,
                                              const Data::GuideData* row) {
    if (!mask || !target) return nullptr;
    if (auto* rect = dynamic_cast<plat::RectTransform*>(target)) {
        // The mask gets the target's own rectangle, not a copy, so no size from the row is needed.
        mask->inner_trans = rect;
        return rect;
    }
    // A world object: a rectangle of the row's size, made once, at the object's screen point.
    plat::RectTransform* hole = m_worldHole.get();
    if (!hole) {
        plat::GameObject* go = plat::GameObject::Create("WorldTargetHole", mask->transform(), true);
        hole = go ? dynamic_cast<plat::RectTransform*>(go->transform()) : nullptr;
        m_worldHole = hole;
    }
    if (!hole) return nullptr;
    if (row)
        hole->SetSizeDelta({static_cast<float>(row->RectWidth()), static_cast<float>(row->RectHeight())});
    // The screen point is taken once per call; if the object or the camera moves, SetHole has to
    // be called again.
    if (plat::Camera* camera = plat::Camera::main()) {
        const plat::Vector3 screen = camera->WorldToScreenPoint(target->position());
        hole->SetPosition({screen.x, screen.y, 0});
    }
    mask->inner_trans = hole;
    // Null although the mask now has its hole: a rectangle is returned just for UI targets, so
    // callers can't read null as failure.
    return nullptr;
}

}  // namespace Varnel
