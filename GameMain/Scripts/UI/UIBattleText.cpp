/*
 * Caches an animator from its hierarchy and the text on its child named "text" when it wakes;
 * without that child the text handle stays empty.
 */
#include "GameMain/Scripts/UI/UIBattleText.h"

#include "platform/engine/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/Text.h"

namespace Varnel {

PLAT_REGISTER_COMPONENT(UIBattleText);

void UIBattleText::Awake() {
    m_animator = gameObject()->GetComponentInChildren<plat::Animator>();
    if (plat::Transform* t = transform()->Find("text")) m_text = t->gameObject()->GetComponent<plat::Text>();
}

void UIBattleText::PlayEffect(Data::EnumEffectType) {}

}  // namespace Varnel
