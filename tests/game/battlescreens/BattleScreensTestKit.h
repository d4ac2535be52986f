#pragma once

// What the in-process battle screen tests share: the profile, the revive offer, a form's children by name,
// taps on them, and the hero of the running battle.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "GameMain/Scripts/Base/GameEntry.h"
#include "GameMain/Scripts/Definition/EnumUIForm.h"
#include "GameMain/Scripts/Entity/EntityLogic/EntityUnit/EntityUnitLogicBase.h"
#include "GameMain/Scripts/Level/BattlingUnit.h"
#include "GameMain/Scripts/UI/UIReviveForm.h"
#include "GameMain/Scripts/Utility/UIBehavior.h"
#include "game/ui/InProcessGame.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Transform.h"
#include "platform/engine/autoplay/AutoplayScript.h"
#include "platform/framework/entity/Entity.h"
#include "platform/framework/entity/EntityModule.h"

namespace BattleScreensTestKit {

inline Varnel::Data::UserData& User() {
    return *InProcessGame::Player()->userData;
}

inline Varnel::UIReviveForm* Revive() {
    return dynamic_cast<Varnel::UIReviveForm*>(InProcessGame::Open(Varnel::EnumUIForm::UIReviveForm));
}

// An object of the form by name, or by a path below it ("a/b").
inline plat::GameObject* Child(Varnel::UGuiForm* form, const std::string& name) {
    if (!form) return nullptr;
    if (plat::Transform* t = form->transform()->Find(name)) return t->gameObject();
    auto* b = form->gameObject()->GetComponent<::UIBehavior>();
    const auto slash = name.find('/');
    plat::GameObject* first = b ? b->FindGameObject(name.substr(0, slash)) : nullptr;
    if (!first || slash == std::string::npos) return first;
    plat::Transform* below = first->transform()->Find(name.substr(slash + 1));
    return below ? below->gameObject() : nullptr;
}

inline void Tap(const plat::GameObject* object) {
    ASSERT_NE(object, nullptr);
    ASSERT_TRUE(object->activeInHierarchy());
    plat::Input::QueueTap(plat::AutoplayScript::ScreenPointOf(object));
}

// The player's hero while it stands, else null.
inline Varnel::EntityUnitLogicBase* Hero() {
    plat::Entity* e = Varnel::GameEntry::Entity()->GetEntity(User().playerEntityId);
    auto* hero = e ? dynamic_cast<Varnel::EntityUnitLogicBase*>(e->Logic()) : nullptr;
    return hero && hero->unitData() && hero->health.f > 0 ? hero : nullptr;
}

// One hit from the next enemy ends the hero.
inline void Weaken(Varnel::EntityUnitLogicBase* hero) {
    hero->health.f = 1;
    hero->maxHealth.f = 1;
    hero->unitData()->SetDefense(0);
}

// Runs the battle until its hero has walked in (its id kept in `heroId`, the hero weakened) and the revive
// offer that follows its fall has opened.
inline void UntilTheReviveOffer(InProcessGame& game, const std::shared_ptr<int>& heroId) {
    game.Until("the hero walks in", [heroId] {
        Varnel::EntityUnitLogicBase* hero = Hero();
        if (!hero) return false;
        *heroId = hero->Id();
        Weaken(hero);
        return true;
    });
    game.Until(
        "the revive offer opens", [] { return Revive() != nullptr; }, 3600);
    game.Wait(10);
}

}  // namespace BattleScreensTestKit
