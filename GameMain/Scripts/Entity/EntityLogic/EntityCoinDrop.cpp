/*
 * Shows a coin animation with a "+amount" label that fades out, then hides the entity when the
 * animation completes. OnShow fills the label and starts the fade next to the animation, and
 * OnHide makes the label opaque again for the next show. The label is optional: without it the
 * coins still play and hide.
 */
#include "GameMain/Scripts/Entity/EntityLogic/EntityCoinDrop.h"

#include "GameMain/Scripts/Entity/EntityLogic/SpineUtility.h"
#include "GameMain/Scripts/Level/LevelControl.h"
#include "GameMain/Scripts/Utility/IntStringUtility.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/WorldText.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace Varnel {

PLAT_REGISTER_COMPONENT(EntityCoinDrop);

LevelControl* EntityCoinDrop::Control() const {
    return EntityDataCoinDrop ? EntityDataCoinDrop->LevelControl : nullptr;
}

void EntityCoinDrop::OnInit(void* userData) {
    EntityLogicEx::OnInit(userData);
    dropSpine = SpineUtility::Find(transform(), "drop_spine");
    plat::Transform* t = transform()->Find("drop_spine/coin_num");
    coinNum = t ? t->gameObject()->GetComponent<plat::WorldText>() : nullptr;
    pausedSpine = dropSpine;
}

void EntityCoinDrop::OnShow(void* userData) {
    EntityLogicEx::OnShow(userData);
    EntityDataCoinDrop = dynamic_cast<Varnel::EntityDataCoinDrop*>(m_EntityData);
    if (!EntityDataCoinDrop) {
        plat::Log::Error("show entity with EntityDataCoinDrop failed");
        return;
    }
    // Needs the record set above, because Control() finds the controller through it.
    TakeSpeed();
    if (coinNum) {
        coinNum->SetText("+" + IntStringUtility::BIorFToString3(EntityDataCoinDrop->ExtraCoinNum));
        plat::WorldText* text = coinNum;
        // InExpo keeps the amount readable for most of the 0.8 s: halfway, at 0.4 s, progress is
        // about 0.03 and alpha still about 0.97, and the drop to 0 comes near the end.
        plat::Tween::Float(1.0f, 0.0f, 0.8f, [text](float a) {
            text->color.a = a;
        })->SetEase(plat::Ease::InExpo);
    }
    PlayThenHide(dropSpine, "jinbi");
}

void EntityCoinDrop::OnHide(bool isShutdown, void* userData) {
    EntityDormantEffect::OnHide(isShutdown, userData);
    // The fade ends at alpha 0 and OnShow does not set alpha itself, so without this a reused
    // label would begin invisible.
    if (coinNum) coinNum->color.a = 1.0f;
}

}  // namespace Varnel
