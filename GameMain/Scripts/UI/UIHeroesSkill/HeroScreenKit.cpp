/*
 * Static helpers that keep no state of their own and spare the hero pages repeated null checks.
 * The child lookups build on Child, which answers null for a missing parent or path, and the text,
 * image and active-state helpers go through it. The number helpers fall back to a default or skip
 * a piece instead of failing.
 */
#include "GameMain/Scripts/UI/UIHeroesSkill/HeroScreenKit.h"

#include <algorithm>

#include "GameMain/Scripts/Base/GameEntry.h"
#include "GameMain/Scripts/Data/CellText.h"
#include "GameMain/Scripts/Data/Player/UserData.h"
#include "GameMain/Scripts/Definition/EnumUIForm.h"
#include "GameMain/Scripts/Extension/UIExtension.h"
#include "GameMain/Scripts/UI/FormLookup.h"
#include "GameMain/Scripts/UI/UIOpenParam/UIAdNotReadyParam.h"
#include "GameMain/Scripts/UI/UIUpgrade/UpgradeScreenKit.h"
#include "GameMain/Scripts/Utility/SpriteLoadManage.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Toggle.h"
#include "platform/framework/config/ConfigManager.h"
#include "platform/framework/ui/UIModule.h"

namespace Varnel {

// The fallback of 1 keeps level checks meaningful for a hero without an entry: it passes a
// required level of 1 and fails one of 2.
int HeroScreenKit::HeroLevel(const Data::UserData& profile, int hero) {
    const int* level = profile.heroLevelDic.Find(hero);
    return level ? *level : 1;
}

// The fallback also covers a missing config component, so callers get a number in every case and
// cannot tell an absent setting from a stored one of the same value.
int HeroScreenKit::ConfigInt(const char* key, int fallback) {
    auto* config = GameEntry::Config();
    return config ? config->GetInt(key, fallback) : fallback;
}

void HeroScreenKit::ShowLockedNotice(int level) {
    if (plat::UIModule* ui = GameEntry::UI())
        UIExtension::OpenUIForm(*ui, EnumUIForm::UIAdNotReadyForm, UIAdNotReadyParam::Create(true, level));
}

// Draws the number it is given, so callers pass the balance read after a payment.
void HeroScreenKit::ShowTokens(plat::Transform* tokenBar, int tokens) {
    UpgradeScreenKit::SetText(ChildText(tokenBar, "TokenNum"), std::to_string(tokens));
}

// "3|x|7" gives 3 and 7: the bad piece leaves no gap, so later ids move up one place. Repeated ids
// are kept.
std::vector<int> HeroScreenKit::ParseIds(std::string_view column) {
    std::vector<int> ids;
    for (const auto& piece : Data::CellText::Split(column, '|')) {
        int id = 0;
        if (Data::CellText::TryParseInt(piece, id)) ids.push_back(id);
    }
    return ids;
}

// The path is relative to t, and a nested one such as "Bg/Mask" reaches a grandchild.
plat::GameObject* HeroScreenKit::Child(plat::Transform* t, std::string_view path) {
    plat::Transform* child = t ? t->Find(path) : nullptr;
    return child ? child->gameObject() : nullptr;
}

plat::Image* HeroScreenKit::ChildImage(plat::Transform* t, std::string_view path) {
    plat::GameObject* go = Child(t, path);
    return go ? go->GetComponent<plat::Image>() : nullptr;
}

plat::Text* HeroScreenKit::ChildText(plat::Transform* t, std::string_view path) {
    plat::GameObject* go = Child(t, path);
    return go ? go->GetComponent<plat::Text>() : nullptr;
}

// Looks on the object itself, not among its children: the toggle sits on the cell's root.
plat::Toggle* HeroScreenKit::ToggleOf(plat::Transform* t) {
    return t ? t->gameObject()->GetComponent<plat::Toggle>() : nullptr;
}

void HeroScreenKit::SetChildActive(plat::Transform* t, std::string_view path, bool active) {
    UpgradeScreenKit::SetActive(Child(t, path), active);
}

void HeroScreenKit::ShowChildSprite(plat::Transform* t, std::string_view path, const std::string& atlas,
                                    const std::string& sprite) {
    FormLookup::ShowSprite(ChildImage(t, path), SpriteLoadManage::Sprite(atlas, sprite));
}

void HeroScreenKit::ScaleFill(plat::Transform* fill, int have, int need) {
    if (!fill) return;
    // The cast avoids integer division: 30 of 40 gives 0.75, where ints would give 0. 50 of 40 is
    // held at 1, and a need of 0 or less counts as full, which also avoids dividing by zero.
    const float ratio =
        need > 0 ? std::clamp(static_cast<float>(have) / static_cast<float>(need), 0.0f, 1.0f) : 1.0f;
    // Only x changes; the height and depth set in the layout are kept.
    plat::Vector3 s = fill->localScale();
    s.x = ratio;
    fill->SetLocalScale(s);
}

}  // namespace Varnel
