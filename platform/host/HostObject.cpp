/*
 * Default answers to calls by method name: a plain host object refuses each name, a proxy refuses
 * those its Invoke answers false to.
 */
#include "platform/host/HostObject.h"

#include "platform/host/HostException.h"

namespace plat {

HostValue HostObject::Call(const std::string& method, const HostArgs&) {
    throw HostException("No method '" + method + "' on host object of class '" + m_className + "'");
}

HostValue HostProxy::Call(const std::string& method, const HostArgs& args) {
    if (!Invoke(method, args))
        throw HostException("Proxy of '" + interfaceName() + "' has no method '" + method + "'");
    return {};
}

}  // namespace plat
