#pragma once

#include <string>

#include "platform/host/HostValue.h"

namespace plat {

// An object living on the host side, handed to the game as a handle: the host's activity, or a proxy
// the game made. `Call` runs one of its methods by name.
class HostObject {
public:
    explicit HostObject(std::string className) : m_className(std::move(className)) {}
    virtual ~HostObject() = default;
    const std::string& className() const { return m_className; }
    // Throws HostException when the object has no such method.
    virtual HostValue Call(const std::string& method, const HostArgs& args);

private:
    std::string m_className;
};

// A game object that implements a host interface by name: the host calls `Call` with the interface's
// method names, possibly from one of its own threads.
class HostProxy : public HostObject {
public:
    explicit HostProxy(std::string interfaceName) : HostObject(std::move(interfaceName)) {}
    const std::string& interfaceName() const { return className(); }
    HostValue Call(const std::string& method, const HostArgs& args) override;

protected:
    // Answer false when the interface has no such method.
    virtual bool Invoke(const std::string& method, const HostArgs& args) = 0;
};

}  // namespace plat
