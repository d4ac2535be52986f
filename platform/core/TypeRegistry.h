#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/FrameworkException.h"

namespace plat {

// Factories by full type name ("Game.ProcedureLaunch", "Game.Data.DataPlayer"), so that names read
// from content and scenes can be turned into objects. Register from a static initialiser:
//     static plat::TypeRegistration<ProcedureLaunch, ProcedureBase> reg("Game.ProcedureLaunch");
class TypeRegistry {
public:
    using Factory = std::function<void*()>;

    template <class Base>
    static void Register(const std::string& name, std::function<std::unique_ptr<Base>()> factory) {
        Table()[Key<Base>()][name] = [factory]() -> void* { return factory().release(); };
    }

    template <class Base>
    static bool Has(const std::string& name) {
        auto& byBase = Table()[Key<Base>()];
        return byBase.find(name) != byBase.end();
    }

    // Null when the name is unknown.
    template <class Base>
    static std::unique_ptr<Base> TryCreate(const std::string& name) {
        auto& byBase = Table()[Key<Base>()];
        auto it = byBase.find(name);
        if (it == byBase.end()) return nullptr;
        return std::unique_ptr<Base>(static_cast<Base*>(it->second()));
    }

    // The maker of a name, looked up once for many objects (the rows of a table); empty when unknown.
    template <class Base>
    static std::function<std::unique_ptr<Base>()> Maker(const std::string& name) {
        auto& byBase = Table()[Key<Base>()];
        auto it = byBase.find(name);
        if (it == byBase.end()) return {};
        const Factory* factory = &it->second;  // map entries stay where they are
        return [factory] { return std::unique_ptr<Base>(static_cast<Base*>((*factory)())); };
    }

    // An unknown name is a programming or content error that must name the type.
    template <class Base>
    static std::unique_ptr<Base> Create(const std::string& name) {
        auto made = TryCreate<Base>(name);
        if (!made) throw FrameworkException("Can not find type '" + name + "'.");
        return made;
    }

    template <class Base>
    static std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (auto& [name, f] : Table()[Key<Base>()]) names.push_back(name);
        return names;
    }

private:
    template <class Base>
    static const void* Key() {
        static const char tag = 0;
        return &tag;
    }
    static std::map<const void*, std::map<std::string, Factory>>& Table() {
        static std::map<const void*, std::map<std::string, Factory>> table;
        return table;
    }
};

template <class T, class Base>
struct TypeRegistration {
    explicit TypeRegistration(const std::string& name) {
        TypeRegistry::Register<Base>(name, [] { return std::unique_ptr<Base>(new T()); });
    }
};

}  // namespace plat
