/*
 * Gives the hero pages their common setup: FetchData stores the data modules in the base class's
 * fields, and ResetUnlockButton hands out the button ready for a new listener.
 */
#include "GameMain/Scripts/UI/UIHeroesSkill/HeroSkillPage.h"

#include "GameMain/Scripts/Base/GameEntry.h"
#include "GameMain/Scripts/Data/Card/DataCard.h"
#include "GameMain/Scripts/Data/Character/DataCharacter.h"
#include "GameMain/Scripts/Data/Player/DataPlayer.h"
#include "GameMain/Scripts/Data/Skill/DataSkill.h"
#include "GameMain/Scripts/UI/UIHeroesSkill/HeroScreenKit.h"
#include "framework-additions/data/DataComponent.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"

namespace Varnel {

// Without a data component the pointers keep their earlier values. One missing module makes the
// result false, yet those found stay set, so a caller that ignores the result must test the
// pointers it uses.
bool HeroSkillPage::FetchData() {
    if (::DataComponent* data = GameEntry::Data()) {
        dataPlayer = data->GetData<Data::DataPlayer>();
        dataCharacter = data->GetData<Data::DataCharacter>();
        dataCard = data->GetData<Data::DataCard>();
        dataSkill = data->GetData<Data::DataSkill>();
    }
    const bool ready = dataPlayer && dataCharacter && dataCard && dataSkill;
    if (!ready) plat::Log::Error("Hero page {}: the data modules are missing.", gameObject()->name());
    return ready;
}

plat::Button* HeroSkillPage::ResetUnlockButton() {
    plat::GameObject* go = HeroScreenKit::Child(transform(), "UnlockBtn");
    plat::Button* button = go ? go->GetComponent<plat::Button>() : nullptr;
    // Pages are set up again for another hero, and listeners left from before would add up.
    if (button) button->onClick.RemoveAllListeners();
    return button;
}

}  // namespace Varnel
