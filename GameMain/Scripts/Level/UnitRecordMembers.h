/*
 * Builds the repeated parts of a record class from two lists, so a field, its getter, its mutators
 * and the walks stay in step when a row changes. ATTRIBUTES applies a helper macro to (type, name)
 * rows, MUTATORS to (kind, mutator, name) rows. The helpers stand after the macro that uses them,
 * which works because their names are looked up where a class expands it. The attribute list must
 * hold a MaxHealth row, as ClampToMaxHealth reads m_MaxHealth.
 */
#pragma once

// The members a unit record makes from its two lists (see BattlingUnitAttributes.h): the fields (private),
// the mutator kinds, the attribute count, one getter per attribute, the mutators, and the walks over both
// lists. The expansion ends in a public section.
#define VARNEL_UNIT_RECORD_MEMBERS(ATTRIBUTES, MUTATORS)                                                  \
private:                                                                                                  \
    ATTRIBUTES(VARNEL_UNIT_RECORD_FIELD)                                                                  \
    template <class T>                                                                                    \
    static void Store(T& field, T value) {                                                                \
        field = value;                                                                                    \
    }                                                                                                     \
    template <class T>                                                                                    \
    static void Add(T& field, T value) {                                                                  \
        field += value;                                                                                   \
    }                                                                                                     \
    void ClampToMaxHealth(float& field, float value) {                                                    \
        field = value < m_MaxHealth ? value : m_MaxHealth;                                                \
    }                                                                                                     \
    /* Every field as (name, reference), in declaration order; for the constructors. */                   \
    template <class Visitor>                                                                              \
    void ForEachAttributeField(Visitor&& visit) {                                                         \
        ATTRIBUTES(VARNEL_UNIT_RECORD_VISIT)                                                              \
    }                                                                                                     \
                                                                                                          \
public:                                                                                                   \
    static constexpr int AttributeCount = 0 ATTRIBUTES(VARNEL_UNIT_RECORD_COUNT);                         \
    ATTRIBUTES(VARNEL_UNIT_RECORD_GETTER)                                                                 \
    MUTATORS(VARNEL_UNIT_RECORD_MUTATOR)                                                                  \
    /* Every attribute as (name, value), in declaration order. */                                         \
    template <class Visitor>                                                                              \
    void ForEachAttribute(Visitor&& visit) const {                                                        \
        ATTRIBUTES(VARNEL_UNIT_RECORD_VISIT)                                                              \
    }                                                                                                     \
    /* Every mutator as (mutator name, attribute name, current value, the call), in declaration order. */ \
    template <class Visitor>                                                                              \
    void ForEachMutator(Visitor&& visit) {                                                                \
        MUTATORS(VARNEL_UNIT_RECORD_VISIT_MUTATOR)                                                        \
    }

// The empty braces start numbers at 0 and bools at false. The semicolon belongs to the helper, so
// list rows need no separators.
#define VARNEL_UNIT_RECORD_FIELD(type, name) type m_##name{};
// Each row adds one term: three rows expand to 0 +1 +1 +1, an AttributeCount of 3.
#define VARNEL_UNIT_RECORD_COUNT(type, name) +1
// The getter has the bare attribute name, which is how UnitRecordText::DebugText reads a record.
#define VARNEL_UNIT_RECORD_GETTER(type, name) \
    type name() const {                       \
        return m_##name;                      \
    }
// The kind is the name of the function to call: Store, Add or ClampToMaxHealth. With decltype the
// argument has the field's own type; Store and Add deduce one T from both arguments and would not
// compile on a mix such as float and int. The clamp has an upper bound alone: with m_MaxHealth at
// 100, 120 is stored as 100 and -5 stays -5.
#define VARNEL_UNIT_RECORD_MUTATOR(kind, mutator, name) \
    void mutator(decltype(m_##name) value) {            \
        kind(m_##name, value);                          \
    }
// Serves both attribute walks, so each must call its parameter `visit`. The field is writable in
// the non-const walk and const in the other.
#define VARNEL_UNIT_RECORD_VISIT(type, name) visit(#name, m_##name);
// The call handed out goes through the mutator, so its kind still applies. It captures `this`: a
// visitor that keeps it must not use it after the record is gone or has moved.
#define VARNEL_UNIT_RECORD_VISIT_MUTATOR(kind, mutator, name) \
    visit(#mutator, #name, m_##name, [this](decltype(m_##name) value) { this->mutator(value); });
