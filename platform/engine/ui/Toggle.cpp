/*
 * Switches a control on and off and keeps the toggles of a group exclusive. A click or SetIsOn
 * reaches Toggle::Set, which asks the group whether a switch-off may stand, or has it turn the
 * others off, before showing the state and notifying. The group knows only registered toggles:
 * they join in OnEnable or SetGroup and leave in OnDisable or OnDestroy.
 */
#include "platform/engine/ui/Toggle.h"

#include <algorithm>

#include "platform/engine/FieldVisitor.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TemplateReader.h"
#include "platform/engine/ui/ToggleGroup.h"

namespace plat {

PLAT_REGISTER_COMPONENT(Toggle);
PLAT_REGISTER_COMPONENT(ToggleGroup);

void Toggle::Set(bool value, bool sendCallback) {
    if (m_isOn == value) return;
    m_isOn = value;
    ToggleGroup* g = m_group.get();
    // A disabled toggle is not registered, so it changes without consulting the group.
    if (g && isActiveAndEnabled()) {
        // m_isOn already holds the new value here, so AnyTogglesOn does not count this toggle when
        // it is being switched off. If no other is on and switch-off is not allowed, it goes back
        // on.
        if (m_isOn || (!g->AnyTogglesOn() && !g->allowSwitchOff)) {
            m_isOn = true;
            g->NotifyToggleOn(this, sendCallback);
        }
    }
    ShowState();
    // A group that refused the switch-off leaves the value as it was: no change, no notification.
    if (m_isOn != value && !value) return;
    if (sendCallback) onValueChanged.Invoke(m_isOn);
}

void Toggle::ShowState() {
    if (Graphic* g = graphic.get()) g->gameObject()->SetActive(m_isOn);
}

void Toggle::SetGroup(ToggleGroup* g) {
    if (ToggleGroup* old = m_group.get()) old->UnregisterToggle(this);
    m_group.Reset(g);
    if (g && isActiveAndEnabled()) {
        g->RegisterToggle(this);
        if (m_isOn) g->NotifyToggleOn(this);
    }
}

void Toggle::OnEnable() {
    if (ToggleGroup* g = m_group.get()) {
        g->RegisterToggle(this);
        // Enabling settles the group silently; the others go off without their handlers running.
        if (m_isOn) g->NotifyToggleOn(this, false);
    }
    ShowState();
}

void Toggle::OnDisable() {
    Selectable::OnDisable();
    if (ToggleGroup* g = m_group.get()) g->UnregisterToggle(this);
}

void Toggle::OnDestroy() {
    if (ToggleGroup* g = m_group.get()) g->UnregisterToggle(this);
}

void Toggle::LateUpdate() {
    Selectable::LateUpdate();
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!m_isOn);
}

void Toggle::Fields(FieldVisitor& v) {
    v.Field("isOn", m_isOn);
    v.Ref("graphic", graphic);
    v.Ref("group", m_group);
    Selectable::Fields(v);
}

void ToggleGroup::RegisterToggle(Toggle* t) {
    if (std::find(m_toggles.begin(), m_toggles.end(), t) == m_toggles.end()) m_toggles.push_back(t);
}

void ToggleGroup::UnregisterToggle(Toggle* t) {
    std::erase(m_toggles, t);
}

void ToggleGroup::NotifyToggleOn(Toggle* on, bool sendCallback) {
    // Handlers may enable or disable toggles, which edits m_toggles, so the loop walks a copy.
    auto snapshot = m_toggles;
    for (Toggle* t : snapshot) {
        if (t == on || !t->m_isOn) continue;
        // Written directly instead of through Set, so the group is not entered again for each
        // toggle.
        t->m_isOn = false;
        t->ShowState();
        if (sendCallback) t->onValueChanged.Invoke(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(m_toggles.begin(), m_toggles.end(), [](Toggle* t) { return t->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (Toggle* t : m_toggles) {
        if (t->isOn()) out.push_back(t);
    }
    return out;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    const bool old = allowSwitchOff;
    // Without this the last toggle still on would refuse to go off. The previous setting returns
    // after the loop.
    allowSwitchOff = true;
    auto snapshot = m_toggles;
    for (Toggle* t : snapshot) t->Set(false, sendCallback);
    allowSwitchOff = old;
}

void ToggleGroup::EnsureValidState() {
    if (!allowSwitchOff && !AnyTogglesOn() && !m_toggles.empty()) {
        m_toggles.front()->SetIsOn(true);
        NotifyToggleOn(m_toggles.front());
    }
    auto on = ActiveToggles();
    // Starts at 1 to keep the earliest registered toggle that is on; this trimming runs even when
    // allowSwitchOff is true.
    for (size_t i = 1; i < on.size(); ++i) on[i]->SetIsOnWithoutNotify(false);
}

void ToggleGroup::Fields(FieldVisitor& v) {
    v.Field("allowSwitchOff", allowSwitchOff);
    Component::Fields(v);
}

}  // namespace plat
