#pragma once

#include <string>
#include <unordered_map>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"

namespace plat {
class Button;
class Image;
class InputField;
class RawImage;
class ScrollRect;
class SkeletonAnimation;
class SkeletonGraphic;
class Slider;
class Text;
class Toggle;
class WorldText;
}  // namespace plat

// Finds the widgets below an object by object name. The index is built once, when the component is
// created (the object and its descendants, inactive ones too, depth first); the first object of a name
// wins. Lookups answer null for an unknown name or a missing component.
class UIBehavior : public plat::Component {
    PLAT_COMPONENT("UIBehavior")
public:
    plat::Transform* FindTransForm(const std::string& name) const;
    plat::RectTransform* FindRectTransForm(const std::string& name) const;
    plat::GameObject* FindGameObject(const std::string& name) const;
    template <class T>
    T* Find(const std::string& name) const {
        plat::Transform* t = FindTransForm(name);
        return t ? t->gameObject()->GetComponent<T>() : nullptr;
    }
    plat::Image* FindImage(const std::string& name) const;
    plat::RawImage* FindRawImage(const std::string& name) const;
    plat::Text* FindTextMeshProUGUI(const std::string& name) const;
    plat::WorldText* FindTextMeshPro(const std::string& name) const;
    plat::Button* FindButton(const std::string& name) const;
    plat::Toggle* FindToggle(const std::string& name) const;
    plat::Slider* FindSlider(const std::string& name) const;
    plat::InputField* FindInputField(const std::string& name) const;
    plat::ScrollRect* FindScrollRect(const std::string& name) const;
    plat::SkeletonAnimation* FindSkeletonAnimation(const std::string& name) const;
    plat::SkeletonGraphic* FindSkeletonGraphic(const std::string& name) const;

    // Builds the index now if the component has not yet been woken (components added by code).
    void EnsureIndexed();

protected:
    void Awake() override { EnsureIndexed(); }
    void OnDestroy() override { dicObject.clear(); }

private:
    void Index(plat::GameObject* go);
    std::unordered_map<std::string, plat::Handle<plat::Transform>> dicObject;
    bool m_indexed = false;
};
