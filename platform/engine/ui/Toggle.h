#pragma once

#include "platform/engine/ui/Selectable.h"
#include "platform/engine/ui/UIEvent.h"

namespace plat {

class ToggleGroup;

// An on/off control. onValueChanged runs only on a real change; in a group, turning one on turns the
// others off first (their handlers run too).
class Toggle : public Selectable, public IPointerClickHandler {
    PLAT_COMPONENT("Toggle")
public:
    UIEvent<bool> onValueChanged;
    Handle<Graphic> graphic;  // the check mark, shown while on

    bool isOn() const { return m_isOn; }
    void SetIsOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }
    ToggleGroup* group() const { return m_group.get(); }
    void SetGroup(ToggleGroup* g);

    void OnPointerClick(PointerEventData& e) override;
    void Fields(FieldVisitor& v) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void LateUpdate() override;

private:
    friend class ToggleGroup;
    void Set(bool value, bool sendCallback);
    void ShowState();
    bool m_isOn = false;
    Handle<ToggleGroup> m_group;
};

}  // namespace plat
