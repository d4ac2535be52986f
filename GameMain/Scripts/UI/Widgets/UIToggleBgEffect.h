/*
 * Drives two images and one content object from a toggle's value, through a listener held from
 * Awake to OnDestroy.
 */
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/ui/PointerHandlers.h"

namespace plat {
class Image;
class Toggle;
}  // namespace plat

namespace Varnel {

// Shows a toggle's selected look while it is on.
class UIToggleBgEffect : public plat::Component, public plat::IPointerDownHandler {
    PLAT_COMPONENT("Varnel.UIToggleBgEffect")
public:
    plat::Handle<plat::Image> toggleBaseImg;
    plat::Handle<plat::Image> toggleBg;
    plat::Handle<plat::GameObject> goInToggle;

    void SelectUI();
    void RecoveryUI();
    void OnPointerDown(plat::PointerEventData& e) override;
    void Fields(plat::FieldVisitor& v) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    plat::Handle<plat::Toggle> toggle;
    // Resting position of goInToggle, saved in Awake before SelectUI can move it.
    plat::Vector3 goInTogglelocalPosition;
    // Identifies the subscription for removal; 0 means none was made.
    int m_listener = 0;
};

}  // namespace Varnel
