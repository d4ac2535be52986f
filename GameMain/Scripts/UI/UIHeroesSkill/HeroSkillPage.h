#pragma once

#include "GameMain/Scripts/UI/UGuiFormEx.h"
#include "platform/engine/Handle.h"

namespace plat {
class Button;
class Transform;
}  // namespace plat

namespace Varnel {

namespace Data {
class DataCard;
class DataCharacter;
class DataPlayer;
class DataSkill;
}  // namespace Data

// What every page of the hero skills screen holds: the host's cell of the page and its token bar, which
// the page writes into, the hero shown and the data modules. The host sets a page up; it is never opened.
class HeroSkillPage : public UGuiFormEx {
public:
    plat::Handle<plat::Transform> heroSkill;
    plat::Handle<plat::Transform> tokenBar;
    int currentDisplayHeroId = 1;

protected:
    // False when a module is missing: the page then shows nothing.
    bool FetchData();
    // The page's "UnlockBtn", its listeners removed.
    plat::Button* ResetUnlockButton();

    Data::DataPlayer* dataPlayer = nullptr;
    Data::DataCharacter* dataCharacter = nullptr;
    Data::DataCard* dataCard = nullptr;
    Data::DataSkill* dataSkill = nullptr;
};

}  // namespace Varnel
