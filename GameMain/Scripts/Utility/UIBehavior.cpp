/*
 * Indexes an object tree by name once and answers widget lookups from that map. EnsureIndexed
 * starts the recursive walk, FindTransForm reads the map, and the other finders build on it to
 * reach an object or one of its components. Lookups do not build the index themselves, so before
 * Awake or EnsureIndexed they find nothing. Objects added or renamed after the walk are not picked
 * up.
 */
#include "GameMain/Scripts/Utility/UIBehavior.h"

#include "platform/engine/WorldText.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/RawImage.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Toggle.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonGraphic.h"

PLAT_REGISTER_COMPONENT(UIBehavior);

void UIBehavior::EnsureIndexed() {
    if (m_indexed) return;
    // Awake comes through here too, so the flag stops a second walk after an early call by code.
    // OnDestroy empties the map but leaves the flag set.
    m_indexed = true;
    Index(gameObject());
}

void UIBehavior::Index(plat::GameObject* go) {
    // try_emplace leaves an existing entry alone. As a parent is entered before its children, an
    // object named "Icon" hides a descendant of the same name.
    dicObject.try_emplace(go->name(), go->transform());
    for (auto& child : go->children()) Index(child.get());
}

plat::Transform* UIBehavior::FindTransForm(const std::string& name) const {
    auto it = dicObject.find(name);
    return it == dicObject.end() ? nullptr : it->second.get();
}

plat::RectTransform* UIBehavior::FindRectTransForm(const std::string& name) const {
    plat::Transform* t = FindTransForm(name);
    return t ? t->gameObject()->rectTransform() : nullptr;
}

plat::GameObject* UIBehavior::FindGameObject(const std::string& name) const {
    plat::Transform* t = FindTransForm(name);
    return t ? t->gameObject() : nullptr;
}

plat::Image* UIBehavior::FindImage(const std::string& name) const {
    // The template is instantiated here, where the widget headers are included, so the class
    // header can do with forward declarations. The finders below follow the same pattern.
    return Find<plat::Image>(name);
}
plat::RawImage* UIBehavior::FindRawImage(const std::string& name) const {
    return Find<plat::RawImage>(name);
}
plat::Text* UIBehavior::FindTextMeshProUGUI(const std::string& name) const {
    return Find<plat::Text>(name);
}
plat::Button* UIBehavior::FindButton(const std::string& name) const {
    return Find<plat::Button>(name);
}
plat::Toggle* UIBehavior::FindToggle(const std::string& name) const {
    return Find<plat::Toggle>(name);
}
plat::Slider* UIBehavior::FindSlider(const std::string& name) const {
    return Find<plat::Slider>(name);
}
plat::ScrollRect* UIBehavior::FindScrollRect(const std::string& name) const {
    return Find<plat::ScrollRect>(name);
}
plat::WorldText* UIBehavior::FindTextMeshPro(const std::string& name) const {
    // This asks for WorldText, whereas FindTextMeshProUGUI asks for Text, so the two are not
    // interchangeable.
    return Find<plat::WorldText>(name);
}
plat::InputField* UIBehavior::FindInputField(const std::string& name) const {
    return Find<plat::InputField>(name);
}
plat::SkeletonAnimation* UIBehavior::FindSkeletonAnimation(const std::string& name) const {
    return Find<plat::SkeletonAnimation>(name);
}
plat::SkeletonGraphic* UIBehavior::FindSkeletonGraphic(const std::string& name) const {
    return Find<plat::SkeletonGraphic>(name);
}
