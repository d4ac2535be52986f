/*
 * Runs one state machine: the constructor fixes the set of states, Start enters one, ChangeState
 * moves between them, and Shutdown leaves the current one and calls OnDestroy on each. A state
 * named by type or by registered name is first resolved to an entry in m_states, and the private
 * Start and ChangeTo then work on that entry. m_current points into m_states, so the vector must
 * not change after construction.
 */
#pragma once

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "platform/core/FrameworkException.h"
#include "platform/framework/fsm/FsmBase.h"
#include "platform/framework/fsm/FsmState.h"

namespace plat {

// A state machine owned by a T: a fixed set of states (one per type), at most one current, and named
// integer values that states leave for each other. Made by the FsmManager, main-thread only.
template <class T>
class Fsm final : public FsmBase {
public:
    struct StateEntry {
        // Lookup key; it must be the exact class of the object in state, because GetState casts to
        // the requested type on the strength of this match alone.
        std::type_index type;
        std::string name;  // the registered type name, when there is one
        std::unique_ptr<FsmState<T>> state;
    };

    Fsm(std::string name, T* owner, std::vector<StateEntry> states)
        : FsmBase(std::move(name)), m_owner(owner) {
        if (!owner) throw FrameworkException("FSM owner is invalid.");
        if (states.empty()) throw FrameworkException("FSM states is invalid.");
        // Entries move over one by one, so FindEntry sees just the earlier ones and catches a
        // second state of the same type.
        for (auto& entry : states) {
            if (!entry.state) throw FrameworkException("FSM states is invalid.");
            if (FindEntry(entry.type))
                throw FrameworkException("FSM '" + m_name + "' state '" + entry.name + "' is already exist.");
            m_states.push_back(std::move(entry));
        }
        // A separate pass, so an OnInit can already find the other states through GetState.
        for (auto& entry : m_states) entry.state->OnInit(*this);
    }

    T& Owner() const { return *m_owner; }
    std::type_index OwnerType() const override { return std::type_index(typeid(T)); }
    bool IsRunning() const override { return m_current != nullptr; }
    bool IsDestroyed() const override { return m_destroyed; }
    int StateCount() const override { return static_cast<int>(m_states.size()); }
    float CurrentStateTime() const override { return m_currentTime; }
    std::string CurrentStateName() const override { return m_current ? m_current->name : std::string(); }
    FsmState<T>* CurrentState() const { return m_current ? m_current->state.get() : nullptr; }

    template <class TState>
    TState* GetState() const {
        const StateEntry* e = FindEntry(std::type_index(typeid(TState)));
        return e ? static_cast<TState*>(e->state.get()) : nullptr;
    }
    template <class TState>
    bool HasState() const {
        return GetState<TState>() != nullptr;
    }
    std::vector<FsmState<T>*> GetAllStates() const {
        std::vector<FsmState<T>*> all;
        for (auto& e : m_states) all.push_back(e.state.get());
        return all;
    }

    template <class TState>
    void Start() {
        Start(Require(std::type_index(typeid(TState))));
    }
    void Start(std::string_view stateName) { Start(RequireNamed(stateName)); }

    // The leave of the current state and the enter of the next one both run inside this call.
    template <class TState>
    void ChangeState() {
        ChangeTo(Require(std::type_index(typeid(TState))));
    }
    void ChangeState(std::string_view stateName) { ChangeTo(RequireNamed(stateName)); }

    // Named integers on the machine.
    void SetData(const std::string& name, int value) { m_data[name] = value; }
    bool HasData(const std::string& name) const { return m_data.count(name) != 0; }
    // 0 when absent.
    int GetData(const std::string& name) const {
        auto it = m_data.find(name);
        return it == m_data.end() ? 0 : it->second;
    }
    bool RemoveData(const std::string& name) { return m_data.erase(name) != 0; }

    void Update(float elapsed, float realElapsed) override {
        if (!m_current) return;
        // The time is added first, so a newly entered state reads 0.02 in its first OnUpdate of a
        // 0.02 s frame. A change made inside OnUpdate resets it to 0, and the new state waits for
        // the next Update.
        m_currentTime += elapsed;
        m_current->state->OnUpdate(*this, elapsed, realElapsed);
    }

    void Shutdown() override {
        if (m_destroyed) return;
        if (m_current) {
            StateEntry* leaving = m_current;
            // Cleared before the hook, so IsRunning is false inside OnLeave and a ChangeState made
            // there throws.
            m_current = nullptr;
            leaving->state->OnLeave(*this, true);
        }
        for (auto& e : m_states) e.state->OnDestroy(*this);
        // Cleared after the hooks, so OnLeave and OnDestroy can still read the named values.
        m_data.clear();
        m_destroyed = true;
    }

private:
    const StateEntry* FindEntry(std::type_index type) const {
        for (auto& e : m_states)
            if (e.type == type) return &e;
        return nullptr;
    }
    StateEntry& Require(std::type_index type) {
        for (auto& e : m_states)
            if (e.type == type) return e;
        throw FrameworkException("FSM '" + m_name + "' can not find state '" + type.name() + "'.");
    }
    StateEntry& RequireNamed(std::string_view name) {
        for (auto& e : m_states)
            if (e.name == name) return e;
        throw FrameworkException("FSM '" + m_name + "' can not find state '" + std::string(name) + "'.");
    }
    void Start(StateEntry& entry) {
        if (m_destroyed) throw FrameworkException("FSM '" + m_name + "' is destroyed.");
        if (m_current) throw FrameworkException("FSM '" + m_name + "' is running, can not start again.");
        // Set before OnEnter, because ChangeTo refuses to run without a current state and OnEnter
        // may change state at once.
        m_current = &entry;
        m_currentTime = 0.0f;
        entry.state->OnEnter(*this);
    }
    // The caller has already resolved the target, so an unknown state throws before anything is
    // left. OnLeave still sees the old state as current, with its time. OnEnter comes last so that
    // changes can nest: going from A to B, whose OnEnter changes to C, runs A leave, B enter, B
    // leave, C enter and ends in C. Naming the current state leaves and re-enters it.
    void ChangeTo(StateEntry& entry) {
        if (!m_current) throw FrameworkException("Current state is invalid.");
        m_current->state->OnLeave(*this, false);
        m_current = &entry;
        m_currentTime = 0.0f;
        entry.state->OnEnter(*this);
    }

    T* m_owner;
    std::vector<StateEntry> m_states;
    StateEntry* m_current = nullptr;
    float m_currentTime = 0.0f;
    bool m_destroyed = false;
    std::map<std::string, int> m_data;
};

}  // namespace plat
