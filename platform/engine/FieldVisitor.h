#pragma once

#include <nlohmann/json.hpp>

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/engine/TemplateReader.h"

namespace plat {

// A component's template fields, listed once in its Fields(v): each call names a field and the member it
// sets. The template reader passes a visitor that reads the one field a template names; a listing
// visitor collects the names (what a type accepts); a slot visitor collects the members themselves, so that
// values read once can be copied into the next object made from the same template. Within one list the
// first entry of a name wins.
class FieldVisitor {
public:
    // A listed field: a plain value (copied as it is), an asset (read again: the asset cache may replace
    // it) or one with a reading of its own (references, custom readers: never copied).
    struct Slot {
        enum class Kind { Plain, Asset, Own };
        const char* name;
        Kind kind;
        void* member;
        const std::type_info* type;
        void (*assign)(void* to, const void* from);
        std::shared_ptr<void> (*keep)(const void* value);
    };

    // Reads `key` from `value` with `reader` at the entry named so.
    FieldVisitor(std::string_view key, const nlohmann::json& value, TemplateReader& reader)
        : m_key(key), m_value(&value), m_reader(&reader) {}
    // Collects every field name into `names`, reading nothing.
    explicit FieldVisitor(std::vector<std::string>& names) : m_names(&names) {}
    // Collects every field's slot into `slots`, reading nothing.
    explicit FieldVisitor(std::vector<Slot>& slots) : m_slots(&slots) {}

    // A plain value (number, integer, flag, text, vector, colour, rect, list of texts or numbers).
    template <class T>
    FieldVisitor& Field(const char* name, T& member) {
        if (m_slots) return Add(name, Slot::Kind::Plain, member);
        if (Take(name)) m_ok = m_reader->Read(*m_value, member);
        return *this;
    }
    // "atlasPath#spriteName", or null for none.
    FieldVisitor& Sprite(const char* name, const plat::Sprite*& member) {
        if (m_slots) return Add(name, Slot::Kind::Asset, member);
        if (Take(name)) m_ok = m_reader->ReadSprite(*m_value, member);
        return *this;
    }
    FieldVisitor& Font(const char* name, const FontAsset*& member) {
        if (m_slots) return Add(name, Slot::Kind::Asset, member);
        if (Take(name)) m_ok = m_reader->ReadFont(*m_value, member);
        return *this;
    }
    template <class E>
    FieldVisitor& Enum(const char* name, E& member, std::initializer_list<std::pair<const char*, E>> names) {
        if (m_slots) return Add(name, Slot::Kind::Plain, member);
        if (Take(name)) m_ok = m_reader->ReadEnum(*m_value, member, names);
        return *this;
    }
    // A path to an object of the template, resolved once the whole tree exists.
    template <class T>
    FieldVisitor& Ref(const char* name, Handle<T>& member) {
        if (m_slots) return Own(name);
        if (Take(name)) m_ok = m_reader->ReadRef(*m_value, member);
        return *this;
    }
    template <class T>
    FieldVisitor& Refs(const char* name, std::vector<Handle<T>>& member) {
        if (m_slots) return Own(name);
        if (Take(name)) m_ok = m_reader->ReadRefs(*m_value, member);
        return *this;
    }
    // A field with its own reading (shorthands, clamped values, lists of records):
    // read(const nlohmann::json&, TemplateReader&) answers whether the value was good.
    template <class Read>
    FieldVisitor& Custom(const char* name, Read&& read) {
        if (m_slots) return Own(name);
        if (Take(name)) m_ok = read(*m_value, *m_reader);
        return *this;
    }

    // Whether this visit reads the field `name` (a type that reacts to a base class's field).
    bool Reads(std::string_view name) const {
        if (m_slots) m_reacts = true;
        return !m_names && !m_slots && m_key == name;
    }

    // After a reading visit: whether a field of the name was listed, and whether its value was good.
    bool found() const { return m_found; }
    bool ok() const { return m_ok; }
    // After a slot visit: whether the type reacts to the reading of a field (Reads), so that copied
    // values would miss the reaction.
    bool reacts() const { return m_reacts; }

private:
    template <class T>
    FieldVisitor& Add(const char* name, Slot::Kind kind, T& member) {
        m_slots->push_back(
            {name, kind, &member, &typeid(T),
             [](void* to, const void* from) { *static_cast<T*>(to) = *static_cast<const T*>(from); },
             [](const void* value) -> std::shared_ptr<void> {
                 return std::make_shared<T>(*static_cast<const T*>(value));
             }});
        return *this;
    }
    FieldVisitor& Own(const char* name) {
        m_slots->push_back({name, Slot::Kind::Own, nullptr, nullptr, nullptr, nullptr});
        return *this;
    }

    bool Take(const char* name) {
        if (m_names) {
            m_names->emplace_back(name);
            return false;
        }
        if (m_found || m_key != name) return false;
        m_found = true;
        return true;
    }

    std::string_view m_key;
    const nlohmann::json* m_value = nullptr;
    TemplateReader* m_reader = nullptr;
    std::vector<std::string>* m_names = nullptr;
    std::vector<Slot>* m_slots = nullptr;
    mutable bool m_reacts = false;
    bool m_found = false;
    bool m_ok = false;
};

}  // namespace plat
