#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "platform/host/HostObject.h"
#include "platform/host/HostValue.h"

namespace plat {

class MainLoop;

// A host class reached by static calls by method name.
class HostClass {
public:
    virtual ~HostClass() = default;
    // Throws HostException for a method the class does not have or arguments it does not take.
    virtual HostValue CallStatic(const std::string& method, const HostArgs& args) = 0;
};

// The game's door to the host it runs in: static calls on host classes by class and method name with
// boxed arguments, the host's activity, and the host's messages to named scene objects. On the desktop
// the classes are ours, registered at start; a class that is not registered fails the call as a missing
// class does on a real host. Handles count while open so that leaks show in tests.
class HostInterop {
public:
    static HostInterop& Instance();

    void RegisterClass(const std::string& name, std::shared_ptr<HostClass> hostClass);
    void UnregisterClass(const std::string& name);
    bool HasClass(const std::string& name) const;

    // The object the host gives as its activity; one is made on first use.
    void SetActivity(HostObjectRef activity);

    // An open handle on a class; released when destroyed.
    class ClassHandle {
    public:
        ClassHandle(ClassHandle&& other) noexcept;
        ClassHandle& operator=(ClassHandle&&) = delete;
        ~ClassHandle();
        HostValue CallStatic(const std::string& method, const HostArgs& args = {}) const;
        const std::string& name() const { return m_name; }

    private:
        friend class HostInterop;
        ClassHandle(std::string name, std::shared_ptr<HostClass> cls);
        std::string m_name;
        std::shared_ptr<HostClass> m_class;
    };
    // An open handle on a host object (the activity); released when destroyed.
    class ObjectHandle {
    public:
        ObjectHandle(ObjectHandle&& other) noexcept;
        ObjectHandle& operator=(ObjectHandle&&) = delete;
        ~ObjectHandle();
        const HostObjectRef& get() const { return m_object; }

    private:
        friend class HostInterop;
        explicit ObjectHandle(HostObjectRef object);
        HostObjectRef m_object;
    };

    // Throws HostException when no class of that name is known.
    ClassHandle OpenClass(const std::string& name) const;
    ObjectHandle CurrentActivity();
    // Handles of classes and objects not yet released.
    int OpenHandles() const { return s_openHandles.load(); }

    // Host messages: a method name and at most one text for the scene object of that name. Callable from
    // any thread; the message is delivered on the main thread of `loop` at its next frame, in sending
    // order. Without a loop the message is dropped with an error.
    void SetMainLoop(MainLoop* loop);
    void SendMessage(const std::string& objectName, const std::string& method,
                     std::optional<std::string> text = std::nullopt);
    // Delivers at once on the calling (main) thread: the engine's own delivery.
    static void Deliver(const std::string& objectName, const std::string& method,
                        const std::optional<std::string>& text);

private:
    HostInterop() = default;
    mutable std::mutex m_mutex;
    std::map<std::string, std::shared_ptr<HostClass>> m_classes;
    HostObjectRef m_activity;
    MainLoop* m_loop = nullptr;
    static std::atomic<int> s_openHandles;
};

}  // namespace plat
