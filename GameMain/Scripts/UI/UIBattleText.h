#pragma once

#include "GameMain/Scripts/Data/Player/PlayerEnums.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace plat {
class Animator;
class Text;
}  // namespace plat

namespace Varnel {

// A battle text with an animator; its effect operation does nothing. Nothing places it.
class UIBattleText : public plat::Component {
    PLAT_COMPONENT("Varnel.UIBattleText")

public:
    void PlayEffect(Data::EnumEffectType effectType);
    plat::Text* text() const { return m_text.get(); }
    plat::Animator* animator() const { return m_animator.get(); }

protected:
    void Awake() override;

private:
    plat::Handle<plat::Text> m_text;
    plat::Handle<plat::Animator> m_animator;
};

}  // namespace Varnel
