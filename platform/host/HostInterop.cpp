/*
 * Keeps the registry of host classes, the activity and the main loop behind one mutex, and carries
 * traffic both ways. Calls go out through counted handles from OpenClass and CurrentActivity;
 * messages come in through SendMessage, which posts Deliver to the loop so that scene objects are
 * touched there.
 */
#include "platform/host/HostInterop.h"

#include "platform/core/Log.h"
#include "platform/core/MainLoop.h"
#include "platform/engine/GameObject.h"
#include "platform/host/HostException.h"

namespace plat {

// Both handle kinds share this count. It is atomic because handles come and go without holding
// m_mutex.
std::atomic<int> HostInterop::s_openHandles{0};

HostInterop& HostInterop::Instance() {
    static HostInterop instance;
    return instance;
}

void HostInterop::RegisterClass(const std::string& name, std::shared_ptr<HostClass> hostClass) {
    std::lock_guard lock(m_mutex);
    m_classes[name] = std::move(hostClass);
}

void HostInterop::UnregisterClass(const std::string& name) {
    std::lock_guard lock(m_mutex);
    m_classes.erase(name);
}

bool HostInterop::HasClass(const std::string& name) const {
    std::lock_guard lock(m_mutex);
    return m_classes.count(name) > 0;
}

void HostInterop::SetActivity(HostObjectRef activity) {
    std::lock_guard lock(m_mutex);
    m_activity = std::move(activity);
}

HostInterop::ClassHandle::ClassHandle(std::string name, std::shared_ptr<HostClass> cls)
    : m_name(std::move(name)), m_class(std::move(cls)) {
    ++s_openHandles;
}

// The count stays as it is: the moved-from pointer is now null, so the other handle's destructor
// skips its decrement and the pair still counts as one.
HostInterop::ClassHandle::ClassHandle(ClassHandle&& other) noexcept
    : m_name(std::move(other.m_name)), m_class(std::move(other.m_class)) {}

HostInterop::ClassHandle::~ClassHandle() {
    if (m_class) --s_openHandles;
}

HostValue HostInterop::ClassHandle::CallStatic(const std::string& method, const HostArgs& args) const {
    if (!m_class) throw HostException("Call on a released class handle");
    return m_class->CallStatic(method, args);
}

HostInterop::ObjectHandle::ObjectHandle(HostObjectRef object) : m_object(std::move(object)) {
    ++s_openHandles;
}

HostInterop::ObjectHandle::ObjectHandle(ObjectHandle&& other) noexcept
    : m_object(std::move(other.m_object)) {}

HostInterop::ObjectHandle::~ObjectHandle() {
    if (m_object) --s_openHandles;
}

// The shared pointer is copied under the lock, so a handle keeps its class alive even if
// UnregisterClass or a replacement drops it from the map.
HostInterop::ClassHandle HostInterop::OpenClass(const std::string& name) const {
    std::shared_ptr<HostClass> cls;
    {
        std::lock_guard lock(m_mutex);
        auto it = m_classes.find(name);
        if (it != m_classes.end()) cls = it->second;
    }
    if (!cls) throw HostException("Host class not found: " + name);
    return ClassHandle(name, std::move(cls));
}

HostInterop::ObjectHandle HostInterop::CurrentActivity() {
    std::lock_guard lock(m_mutex);
    // Made under the lock, so two first callers on different threads get the same object.
    if (!m_activity) m_activity = std::make_shared<HostObject>("desktop.Activity");
    return ObjectHandle(m_activity);
}

void HostInterop::SetMainLoop(MainLoop* loop) {
    std::lock_guard lock(m_mutex);
    m_loop = loop;
}

void HostInterop::SendMessage(const std::string& objectName, const std::string& method,
                              std::optional<std::string> text) {
    MainLoop* loop = nullptr;
    {
        std::lock_guard lock(m_mutex);
        // A loop set by SetMainLoop wins; a null one falls back to the current loop.
        loop = m_loop ? m_loop : MainLoop::Current();
    }
    if (!loop) {
        Log::Error("Host message {} to '{}' dropped: no main loop", method, objectName);
        return;
    }
    loop->Post([objectName, method, text = std::move(text)] { Deliver(objectName, method, text); });
}

void HostInterop::Deliver(const std::string& objectName, const std::string& method,
                          const std::optional<std::string>& text) {
    // The name is looked up at delivery, so an object created after sending can still receive the
    // message.
    GameObject* target = GameObject::Find(objectName);
    if (!target) {
        Log::Warning("Host message {} has no object '{}'", method, objectName);
        return;
    }
    target->SendMessage(method, text);
}

}  // namespace plat
