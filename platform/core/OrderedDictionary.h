#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/FrameworkException.h"

namespace plat {

// A hash map that enumerates its entries in the order a .NET Dictionary does, which saved data and the battle
// rules depend on: entries live in slots; a new entry takes the most recently freed slot if there is one,
// otherwise it is appended; removing an entry frees its slot; enumeration goes over the slots in order.
// Overwriting the value of an existing key keeps its slot. Clear() empties everything (the next entry takes
// slot 0).
//
// References and pointers to values stay valid until that entry is removed or the dictionary is cleared or
// destroyed; adding entries never moves existing ones. Iterators are invalidated by Add (as in .NET);
// removing entries while iterating is allowed (the iterator skips freed slots).
//
// Keys are found through an open-addressed table of slot numbers (each slot holds its key): no heap block
// per entry, which tables of thousands of rows made at start-up.
template <class K, class V, class Hash = std::hash<K>, class Eq = std::equal_to<K>>
class OrderedDictionary {
public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<const K, V>;

private:
    using Slot = std::optional<value_type>;
    using Slots = std::deque<Slot>;

    template <class SlotIt, class Ref>
    class Iter {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = OrderedDictionary::value_type;
        using difference_type = std::ptrdiff_t;
        using reference = Ref;
        using pointer = std::remove_reference_t<Ref>*;

        Iter() = default;
        Iter(SlotIt it, SlotIt end) : m_it(it), m_end(end) { Skip(); }
        reference operator*() const { return **m_it; }
        pointer operator->() const { return &**m_it; }
        Iter& operator++() {
            ++m_it;
            Skip();
            return *this;
        }
        Iter operator++(int) {
            Iter old = *this;
            ++*this;
            return old;
        }
        friend bool operator==(const Iter& a, const Iter& b) { return a.m_it == b.m_it; }

    private:
        void Skip() {
            while (m_it != m_end && !m_it->has_value()) ++m_it;
        }
        SlotIt m_it{};
        SlotIt m_end{};
    };

public:
    using iterator = Iter<typename Slots::iterator, value_type&>;
    using const_iterator = Iter<typename Slots::const_iterator, const value_type&>;

    OrderedDictionary() = default;
    OrderedDictionary(const OrderedDictionary&) = default;
    OrderedDictionary(OrderedDictionary&& other) noexcept
        : m_slots(std::move(other.m_slots)),
          m_table(std::move(other.m_table)),
          m_free(std::move(other.m_free)),
          m_count(std::exchange(other.m_count, 0)),
          m_bits(std::exchange(other.m_bits, 0)) {
        other.m_table.clear();
    }
    // By copy and swap: the entries hold const keys, which can be copied but not assigned to.
    OrderedDictionary& operator=(OrderedDictionary other) noexcept {
        Swap(other);
        return *this;
    }
    void Swap(OrderedDictionary& other) noexcept {
        m_slots.swap(other.m_slots);
        m_table.swap(other.m_table);
        m_free.swap(other.m_free);
        std::swap(m_count, other.m_count);
        std::swap(m_bits, other.m_bits);
    }
    OrderedDictionary(std::initializer_list<std::pair<K, V>> init) {
        for (auto& [k, v] : init) Add(k, v);
    }

    std::size_t Count() const { return m_count; }
    bool Empty() const { return m_count == 0; }
    // Room for `count` keys without rehashing (the order of entries is unaffected).
    void Reserve(std::size_t count) {
        if (count * 2 > m_table.size()) Rehash(count);
    }

    bool ContainsKey(const K& key) const { return Locate(key) != kNowhere; }

    // A key already present is a programming error, as in .NET.
    V& Add(const K& key, V value) {
        if (ContainsKey(key)) {
            throw FrameworkException("An item with the same key has already been added. Key: " +
                                     KeyText(key));
        }
        return Insert(key, std::move(value));
    }

    // False (and nothing changed) when the key is present.
    bool TryAdd(const K& key, V value) {
        if (ContainsKey(key)) return false;
        Insert(key, std::move(value));
        return true;
    }

    // Inserts or overwrites (the indexer's setter). An overwritten key keeps its slot.
    V& Set(const K& key, V value) {
        if (V* existing = Find(key)) {
            *existing = std::move(value);
            return *existing;
        }
        return Insert(key, std::move(value));
    }

    // Inserts a default value when the key is missing (C++ map semantics).
    V& operator[](const K& key) {
        if (V* existing = Find(key)) return *existing;
        return Insert(key, V{});
    }

    // The indexer's getter: a missing key is a programming error, as in .NET.
    V& At(const K& key) {
        if (V* existing = Find(key)) return *existing;
        throw FrameworkException("The given key '" + KeyText(key) + "' was not present in the dictionary.");
    }
    const V& At(const K& key) const { return const_cast<OrderedDictionary*>(this)->At(key); }

    V* Find(const K& key) {
        const std::size_t at = Locate(key);
        return at == kNowhere ? nullptr : &m_slots[m_table[at]]->second;
    }
    const V* Find(const K& key) const { return const_cast<OrderedDictionary*>(this)->Find(key); }

    bool TryGetValue(const K& key, V& out) const {
        const V* found = Find(key);
        if (!found) return false;
        out = *found;
        return true;
    }

    bool Remove(const K& key) {
        const std::size_t at = Locate(key);
        if (at == kNowhere) return false;
        const std::size_t slot = m_table[at];
        EraseAt(at);
        m_slots[slot].reset();
        m_free.push_back(slot);
        return true;
    }

    bool Remove(const K& key, V& removed) {
        V* found = Find(key);
        if (!found) return false;
        removed = std::move(*found);
        return Remove(key);
    }

    void Clear() {
        m_slots.clear();
        std::fill(m_table.begin(), m_table.end(), kEmpty);
        m_count = 0;
        m_free.clear();
    }

    std::vector<K> Keys() const {
        std::vector<K> keys;
        keys.reserve(Count());
        for (const auto& [k, v] : *this) keys.push_back(k);
        return keys;
    }
    std::vector<V> Values() const {
        std::vector<V> values;
        values.reserve(Count());
        for (const auto& [k, v] : *this) values.push_back(v);
        return values;
    }

    iterator begin() { return iterator(m_slots.begin(), m_slots.end()); }
    iterator end() { return iterator(m_slots.end(), m_slots.end()); }
    const_iterator begin() const { return const_iterator(m_slots.cbegin(), m_slots.cend()); }
    const_iterator end() const { return const_iterator(m_slots.cend(), m_slots.cend()); }

    // Same entries in the same enumeration order.
    friend bool operator==(const OrderedDictionary& a, const OrderedDictionary& b) {
        if (a.Count() != b.Count()) return false;
        auto ib = b.begin();
        for (const auto& entry : a) {
            if (!(entry.first == ib->first) || !(entry.second == ib->second)) return false;
            ++ib;
        }
        return true;
    }

private:
    V& Insert(const K& key, V&& value) {
        // Grown first: the new entry's slot is placed once, below.
        if ((m_count + 1) * 2 > m_table.size()) Rehash(m_count + 1);
        std::size_t slot;
        if (!m_free.empty()) {
            slot = m_free.back();
            m_free.pop_back();
            m_slots[slot].emplace(key, std::move(value));
        } else {
            slot = m_slots.size();
            m_slots.emplace_back(std::in_place, key, std::move(value));
        }
        Place(static_cast<std::uint32_t>(slot));
        ++m_count;
        return m_slots[slot]->second;
    }

    static constexpr std::uint32_t kEmpty = ~std::uint32_t{0};
    static constexpr std::size_t kNowhere = ~std::size_t{0};

    // Where a key's search starts: the hash spread over the table's bits (ids in runs or in steps of a
    // power of two would crowd a masked identity hash).
    std::size_t Home(const K& key) const {
        const std::uint64_t h = static_cast<std::uint64_t>(Hash{}(key)) * 0x9E3779B97F4A7C15ull;
        return static_cast<std::size_t>(h >> (64 - m_bits));
    }
    std::size_t Mask() const { return m_table.size() - 1; }

    // The table position holding the key's slot, or kNowhere.
    std::size_t Locate(const K& key) const {
        if (m_count == 0) return kNowhere;
        for (std::size_t at = Home(key);; at = (at + 1) & Mask()) {
            const std::uint32_t slot = m_table[at];
            if (slot == kEmpty) return kNowhere;
            if (Eq{}(m_slots[slot]->first, key)) return at;
        }
    }

    void Place(std::uint32_t slot) {
        std::size_t at = Home(m_slots[slot]->first);
        while (m_table[at] != kEmpty) at = (at + 1) & Mask();
        m_table[at] = slot;
    }

    // Removes the table entry at `at`, moving later entries of the same run back so that every search
    // still ends at the first empty position after its key.
    void EraseAt(std::size_t at) {
        const std::size_t mask = Mask();
        for (std::size_t next = (at + 1) & mask; m_table[next] != kEmpty; next = (next + 1) & mask) {
            const std::size_t home = Home(m_slots[m_table[next]]->first);
            if (((next - home) & mask) >= ((next - at) & mask)) {
                m_table[at] = m_table[next];
                at = next;
            }
        }
        m_table[at] = kEmpty;
        --m_count;
    }

    // A table at most half full with `count` keys; every live slot placed anew.
    void Rehash(std::size_t count) {
        int bits = 3;
        while ((std::size_t{1} << bits) < count * 2) ++bits;
        m_bits = bits;
        m_table.assign(std::size_t{1} << bits, kEmpty);
        for (std::size_t slot = 0; slot < m_slots.size(); ++slot)
            if (m_slots[slot].has_value()) Place(static_cast<std::uint32_t>(slot));
    }

    static std::string KeyText(const K& key) {
        if constexpr (std::is_convertible_v<const K&, std::string>) {
            return std::string(key);
        } else if constexpr (std::is_arithmetic_v<K>) {
            return std::to_string(key);
        } else if constexpr (std::is_enum_v<K>) {
            return std::to_string(static_cast<long long>(key));
        } else {
            return "?";
        }
    }

    Slots m_slots;
    std::vector<std::uint32_t> m_table;  // slot numbers, kEmpty where none; a power of two long, or empty
    std::vector<std::size_t> m_free;     // most recently freed last
    std::size_t m_count = 0;
    int m_bits = 0;  // log2 of the table's length
};

}  // namespace plat
