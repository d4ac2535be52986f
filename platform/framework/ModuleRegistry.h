#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "platform/core/FrameworkException.h"
#include "platform/framework/FrameworkModule.h"

namespace plat {

class MainLoop;

// Holds the framework's modules of one run. A module is looked up by its type (an interface or a concrete
// class) and created on first request: from a factory registered for that type, else by default
// construction. Modules update once per frame in ModulePriority order (higher first, then creation order)
// and shut down in the reverse order. Main-thread only.
//
// Each registry is an instance: the game makes one, tests make fresh ones. Current() is the most recently
// created registry still alive (what GameEntry reads).
class ModuleRegistry {
public:
    using Factory = std::function<std::unique_ptr<FrameworkModule>()>;

    ModuleRegistry();
    ~ModuleRegistry();  // shuts down what is still running
    ModuleRegistry(const ModuleRegistry&) = delete;
    ModuleRegistry& operator=(const ModuleRegistry&) = delete;

    static ModuleRegistry* Current();
    // The current registry; throws FrameworkException when there is none.
    static ModuleRegistry& Require();

    // Process-wide factory for an interface, used by every registry (register from a static initialiser).
    template <class Interface, class Impl = Interface>
    static void RegisterFactory() {
        static_assert(std::is_base_of_v<Interface, Impl>);
        GlobalFactories()[std::type_index(typeid(Interface))] = [] {
            return std::unique_ptr<FrameworkModule>(new Impl());
        };
    }
    // Factory for this registry only (tests put stand-ins in here); wins over the process-wide one.
    template <class Interface>
    void SetFactory(std::function<std::unique_ptr<Interface>()> factory) {
        m_factories[std::type_index(typeid(Interface))] = [factory] {
            return std::unique_ptr<FrameworkModule>(factory().release());
        };
    }

    // The module for T, made on first request. Throws FrameworkException when T can not be made.
    template <class T>
    T& Get() {
        static_assert(std::is_base_of_v<FrameworkModule, T>);
        std::type_index key(typeid(T));
        if (FrameworkModule* found = FindModule(key)) return *static_cast<T*>(found);
        std::unique_ptr<FrameworkModule> made = MakeFromFactory(key);
        if (!made) {
            if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
                made = std::make_unique<T>();
            } else {
                throw FrameworkException(std::string("Can not create framework module '") + typeid(T).name() +
                                         "': no factory registered.");
            }
        }
        T* typed = dynamic_cast<T*>(made.get());
        if (!typed)
            throw FrameworkException(std::string("Factory for '") + typeid(T).name() +
                                     "' made another type.");
        Insert(key, std::move(made));
        return *typed;
    }

    // Null when not made yet; never makes one.
    template <class T>
    T* Find() const {
        return static_cast<T*>(FindModule(std::type_index(typeid(T))));
    }
    template <class T>
    bool Has() const {
        return Find<T>() != nullptr;
    }

    // Installs a ready module under T (replacing none: a second install of T is a programming error).
    template <class T>
    T& Install(std::unique_ptr<T> module) {
        static_assert(std::is_base_of_v<FrameworkModule, T>);
        std::type_index key(typeid(T));
        if (FindModule(key))
            throw FrameworkException(std::string("Module already made: ") + typeid(T).name());
        T& ref = *module;
        Insert(key, std::move(module));
        return ref;
    }

    // Does nothing once shut down.
    void Update(float elapsed, float realElapsed);
    // Runs every module's Shutdown in reverse update order, once. The modules stay allocated until Clear
    // (or the registry's destruction), so that objects going away after them may still reach them.
    void Shutdown();
    bool IsShutDown() const { return m_shutDown; }
    // Shuts down if needed, then frees the modules in reverse order; the registry can be used afresh.
    void Clear();

    // Updates the modules from the loop's Modules phase until Detach or destruction.
    void Attach(MainLoop& loop);
    void Detach();

    std::size_t ModuleCount() const { return m_order.size(); }

private:
    struct Slot {
        std::type_index key;
        std::unique_ptr<FrameworkModule> module;
        int priority;
        std::int64_t sequence;
    };
    FrameworkModule* FindModule(std::type_index key) const;
    std::unique_ptr<FrameworkModule> MakeFromFactory(std::type_index key) const;
    void Insert(std::type_index key, std::unique_ptr<FrameworkModule> module);
    static std::unordered_map<std::type_index, Factory>& GlobalFactories();

    std::unordered_map<std::type_index, Factory> m_factories;
    std::unordered_map<std::type_index, FrameworkModule*> m_byType;
    std::vector<std::unique_ptr<Slot>> m_order;  // update order
    std::int64_t m_sequence = 0;
    MainLoop* m_loop = nullptr;
    int m_loopHandle = 0;
    bool m_shuttingDown = false;
    bool m_shutDown = false;
    ModuleRegistry* m_previous = nullptr;
};

// Registers Impl as the module made for Interface, from a static initialiser.
template <class Interface, class Impl>
struct ModuleFactoryRegistration {
    ModuleFactoryRegistration() { ModuleRegistry::RegisterFactory<Interface, Impl>(); }
};

}  // namespace plat
