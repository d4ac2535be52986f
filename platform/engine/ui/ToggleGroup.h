#pragma once

#include <vector>

#include "platform/engine/Component.h"

namespace plat {

class Toggle;

// At most one toggle of the group is on; with `allowSwitchOff` false, exactly one once any is.
class ToggleGroup : public Component {
    PLAT_COMPONENT("ToggleGroup")
public:
    bool allowSwitchOff = false;

    void RegisterToggle(Toggle* t);
    void UnregisterToggle(Toggle* t);
    // Turns every other toggle off (with their notifications when `sendCallback`).
    void NotifyToggleOn(Toggle* on, bool sendCallback = true);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    void SetAllTogglesOff(bool sendCallback = true);
    // With switch-off not allowed: the first toggle goes on when none is, and extra ones go off.
    void EnsureValidState();
    const std::vector<Toggle*>& toggles() const { return m_toggles; }

    void Fields(FieldVisitor& v) override;

protected:
    void Start() override { EnsureValidState(); }

private:
    std::vector<Toggle*> m_toggles;
};

}  // namespace plat
