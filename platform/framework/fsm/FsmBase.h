#pragma once

#include <string>
#include <typeindex>

namespace plat {

// What the Fsm module needs of any state machine, whatever its owner type.
class FsmBase {
public:
    virtual ~FsmBase() = default;
    const std::string& Name() const { return m_name; }
    virtual std::type_index OwnerType() const = 0;
    virtual bool IsRunning() const = 0;
    virtual bool IsDestroyed() const = 0;
    virtual std::string CurrentStateName() const = 0;
    virtual int StateCount() const = 0;
    // Seconds spent in the current state (game time).
    virtual float CurrentStateTime() const = 0;

    virtual void Update(float elapsed, float realElapsed) = 0;
    // Leaves the current state (as a shutdown) and destroys every state.
    virtual void Shutdown() = 0;

protected:
    explicit FsmBase(std::string name) : m_name(std::move(name)) {}
    std::string m_name;
};

}  // namespace plat
