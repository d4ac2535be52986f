#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "GameMain/Scripts/Data/Player/DataPlayer.h"
#include "GameMain/Scripts/Extension/UIExtension.h"
#include "GameMain/Scripts/UI/UGuiForm.h"
#include "GameMain/Scripts/Utility/UIBehavior.h"
#include "game/ui/InProcessGame.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/autoplay/AutoplayScript.h"
#include "platform/engine/ui/Text.h"

// Small helpers of the equipment and card-skill screen tests over the real game in process.
namespace equip_test {

using namespace Varnel;
using Data::Equipment;
using Data::EquipQuality;

inline Data::UserData& User() {
    return *InProcessGame::Player()->userData;
}

inline UIBehavior* Finder(EnumUIForm form) {
    UGuiForm* f = InProcessGame::Open(form);
    return f ? f->gameObject()->GetComponent<UIBehavior>() : nullptr;
}

inline plat::GameObject* Object(EnumUIForm form, const std::string& name) {
    UIBehavior* b = Finder(form);
    return b ? b->FindGameObject(name) : nullptr;
}

inline void Tap(plat::GameObject* object) {
    // A fatal assertion returns from this helper alone; the step that called it carries on.
    ASSERT_NE(object, nullptr);
    plat::Input::QueueTap(plat::AutoplayScript::ScreenPointOf(object));
}

inline void Tap(plat::Transform* t) {
    ASSERT_NE(t, nullptr);
    Tap(t->gameObject());
}

inline std::string TextOf(plat::Transform* t) {
    auto* text = t ? t->gameObject()->GetComponent<plat::Text>() : nullptr;
    return text ? text->text() : "<none>";
}

inline std::string TextOf(EnumUIForm form, const std::string& name) {
    UIBehavior* b = Finder(form);
    return TextOf(b ? b->FindTransForm(name) : nullptr);
}

// The player gets the same object that is returned, so a test can follow later changes of level or
// worn state through it. Dividing the id by 100 gives 1 for 101 to 106 and 2 for 201.
inline std::shared_ptr<Equipment> Give(int id, int level, EquipQuality quality, bool worn = false) {
    auto item = std::make_shared<Equipment>(id, level, id / 100, quality, worn);
    InProcessGame::Player()->AddEquipment(item);
    return item;
}

// A type without an entry counts as 0.
inline float BluePrints(Data::BluePrintType type) {
    const float* held = User().bluePrintDic.Find(type);
    return held ? *held : 0.0f;
}

// As the Gear tab would, the battle tab goes before a screen opens over it.
inline void OpenForm(EnumUIForm form, void* param = nullptr) {
    if (UGuiForm* tab = InProcessGame::Open(EnumUIForm::UIBattlePrepareForm)) UIExtension::CloseUIForm(tab);
    UIExtension::OpenUIForm(*GameEntry::UI(), form, param);
}

}  // namespace equip_test
