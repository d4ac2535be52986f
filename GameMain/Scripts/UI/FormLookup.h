#pragma once

#include "GameMain/Scripts/Utility/UIBehavior.h"
#include "platform/core/ReferencePool.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ui/Image.h"

namespace Varnel {

// What every screen does with its template: the name index of its objects, and showing or hiding an
// object it may not have.
class FormLookup {
public:
    // The object's UIBehavior (added when the template has none), indexed.
    static UIBehavior* Behavior(plat::GameObject* go) {
        UIBehavior* b = go->GetComponent<UIBehavior>();
        if (!b) b = go->AddComponent<UIBehavior>();
        b->EnsureIndexed();
        return b;
    }
    static void SetActive(const plat::Handle<plat::GameObject>& go, bool active) {
        if (plat::GameObject* g = go.get()) g->SetActive(active);
    }
    // An image without a sprite would draw a blank box: it is hidden instead.
    static void ShowSprite(plat::Image* image, const plat::Sprite* sprite) {
        if (!image) return;
        image->SetSprite(sprite);
        image->gameObject()->SetActive(sprite != nullptr);
    }
    // The open parameter when it is a record of type P; none for no parameter or a record of another type.
    template <class P>
    static P* Param(void* userData) {
        return userData ? dynamic_cast<P*>(static_cast<plat::IReference*>(userData)) : nullptr;
    }
};

}  // namespace Varnel
