/*
 * Checks that OrderedDictionary enumerates by slot, the way a .NET Dictionary does, while lookups,
 * references and copies stay correct. Short scripted sequences pin the order in which freed slots
 * are reused. Other tests cover the error rules, stable addresses of values, and copies that take
 * the free slots along. The last test runs long random sequences beside a simple model and
 * compares the two after each step.
 */
#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/FrameworkException.h"
#include "platform/core/OrderedDictionary.h"

using plat::OrderedDictionary;

namespace {

// One step of a sequence: add (key, value), remove key, set (key, value), or clear.
struct Step {
    char op;  // 'a' add, 'r' remove, 's' set, 'c' clear
    int key;
    int value;
};

// Goes through the public iterator, so both the contents and the order are compared.
std::vector<std::pair<int, int>> Entries(const OrderedDictionary<int, int>& d) {
    std::vector<std::pair<int, int>> out;
    for (const auto& [k, v] : d) out.emplace_back(k, v);
    return out;
}

}  // namespace

// Enumeration order as a .NET Dictionary gives it: a new entry reuses the most recently freed slot, else
// appends.
TEST(OrderedDictionary, EnumerationOrderFollowsFreedSlots) {
    // Take the row "most recently freed first": keys 1 to 4 fill slots 0 to 3, and removing 1 and
    // then 3 frees slots 0 and 2. Key 5 takes slot 2, the last one freed, key 6 takes slot 0, and
    // key 7 is appended, which reads 6, 2, 5, 4, 7. Clear also forgets the freed slots, so entries
    // added after it start from the front.
    struct Case {
        const char* name;
        std::vector<Step> steps;
        std::vector<std::pair<int, int>> order;
    } cases[] = {
        {"appends in order", {{'a', 3, 30}, {'a', 1, 10}, {'a', 2, 20}}, {{3, 30}, {1, 10}, {2, 20}}},
        {"new entry takes the freed slot",
         {{'a', 1, 10}, {'a', 2, 20}, {'a', 3, 30}, {'r', 2, 0}, {'a', 4, 40}},
         {{1, 10}, {4, 40}, {3, 30}}},
        {"most recently freed first",
         {{'a', 1, 1},
          {'a', 2, 2},
          {'a', 3, 3},
          {'a', 4, 4},
          {'r', 1, 0},
          {'r', 3, 0},
          {'a', 5, 5},
          {'a', 6, 6},
          {'a', 7, 7}},
         {{6, 6}, {2, 2}, {5, 5}, {4, 4}, {7, 7}}},
        {"re-adding a removed key does not restore its place unless the slot is reused",
         {{'a', 1, 1}, {'a', 2, 2}, {'r', 1, 0}, {'a', 3, 3}, {'a', 1, 9}},
         {{3, 3}, {2, 2}, {1, 9}}},
        {"overwriting keeps the slot",
         {{'a', 1, 1}, {'a', 2, 2}, {'s', 1, 5}, {'s', 3, 3}},
         {{1, 5}, {2, 2}, {3, 3}}},
        {"clear starts over",
         {{'a', 1, 1}, {'a', 2, 2}, {'r', 1, 0}, {'c', 0, 0}, {'a', 8, 8}, {'a', 9, 9}},
         {{8, 8}, {9, 9}}},
        {"removing everything then adding",
         {{'a', 1, 1}, {'a', 2, 2}, {'r', 1, 0}, {'r', 2, 0}, {'a', 3, 3}, {'a', 4, 4}, {'a', 5, 5}},
         {{4, 4}, {3, 3}, {5, 5}}},
        {"removing a missing key changes nothing", {{'a', 1, 1}, {'r', 7, 0}, {'a', 2, 2}}, {{1, 1}, {2, 2}}},
    };
    for (const auto& c : cases) {
        OrderedDictionary<int, int> d;
        for (const Step& s : c.steps) {
            // Add throws on a key that is present, so the sequences use 'a' for absent keys and
            // 's' where a key may exist.
            if (s.op == 'a')
                d.Add(s.key, s.value);
            else if (s.op == 'r')
                d.Remove(s.key);
            else if (s.op == 's')
                d.Set(s.key, s.value);
            else
                d.Clear();
        }
        EXPECT_EQ(Entries(d), c.order) << c.name;
        EXPECT_EQ(d.Count(), c.order.size()) << c.name;
        // Enumeration and lookup are separate paths into the same entries, so a correct order
        // alone does not show that each key can be found.
        for (const auto& [k, v] : c.order) {
            int out = -1;
            EXPECT_TRUE(d.TryGetValue(k, out)) << c.name;
            EXPECT_EQ(out, v) << c.name;
        }
    }
}

TEST(OrderedDictionary, LookupsAndErrors) {
    OrderedDictionary<std::string, int> d;
    d.Add("coin", 5);
    EXPECT_TRUE(d.ContainsKey("coin"));
    EXPECT_FALSE(d.ContainsKey("gem"));
    // Add treats a present key as an error, while TryAdd reports it by returning false. Neither
    // changes the stored value: coin is still 5 in the list of values at the end.
    EXPECT_THROW(d.Add("coin", 6), plat::FrameworkException);
    EXPECT_EQ(d.At("coin"), 5);
    EXPECT_THROW(d.At("gem"), plat::FrameworkException);
    EXPECT_FALSE(d.TryAdd("coin", 7));
    EXPECT_TRUE(d.TryAdd("gem", 7));
    int out = 0;
    EXPECT_FALSE(d.TryGetValue("key", out));
    EXPECT_EQ(out, 0);
    // The new int starts at 0, so adding 2 gives 2.
    d["key"] += 2;  // the C++ indexer inserts a default
    EXPECT_EQ(d.At("key"), 2);
    int removed = 0;
    // This overload hands out the removed value, which is gone from the dictionary afterwards.
    EXPECT_TRUE(d.Remove("gem", removed));
    EXPECT_EQ(removed, 7);
    EXPECT_FALSE(d.Remove("gem"));
    // key was added while gem still held its slot, so it sits after the gap, and enumeration skips
    // the gap.
    EXPECT_EQ(d.Keys(), (std::vector<std::string>{"coin", "key"}));
    EXPECT_EQ(d.Values(), (std::vector<int>{5, 2}));
    EXPECT_EQ(d.Find("none"), nullptr);
}

TEST(OrderedDictionary, ValuesStayPutWhileOthersAreAddedOrRemoved) {
    OrderedDictionary<int, std::string> d;
    // Callers may keep references to values, so growth must not move them. Nearly five thousand
    // further adds would expose storage that reallocates.
    std::string& first = d.Add(1, "one");
    for (int i = 2; i < 5000; ++i) d.Add(i, std::to_string(i));
    // Removing the even keys leaves the 2500 odd ones from 1 to 4999.
    for (int i = 2; i < 5000; i += 2) d.Remove(i);
    EXPECT_EQ(&first, d.Find(1));
    EXPECT_EQ(first, "one");

    // Removing during enumeration is allowed; the removed entries are skipped.
    int seen = 0;
    for (auto it = d.begin(); it != d.end(); ++it) {
        ++seen;
        // The removed key lies ahead of the iterator because the slots are in ascending key order:
        // at 3 the loop removes 5, and at 9 it removes 11. Those entries must not be visited, so
        // fewer than 2500 are seen.
        if (it->first % 3 == 0) d.Remove(it->first + 2);
    }
    EXPECT_LT(static_cast<std::size_t>(seen), 2500u);
    // The iterator has to skip as many gaps as Count leaves out.
    EXPECT_EQ(static_cast<std::size_t>(std::distance(d.begin(), d.end())), d.Count());
}

TEST(OrderedDictionary, CopiesAndEquality) {
    OrderedDictionary<int, int> a{{1, 1}, {2, 2}, {3, 3}};
    // Leaves a free slot between 1 and 3, which the copies below must take along, or their new
    // entry would land at the end.
    a.Remove(2);
    OrderedDictionary<int, int> b = a;
    b.Add(9, 9);  // the copy reuses the same freed slot
    EXPECT_EQ(Entries(b), (std::vector<std::pair<int, int>>{{1, 1}, {9, 9}, {3, 3}}));
    OrderedDictionary<int, int> assigned{{5, 5}};
    assigned = a;  // the freed slot travels with the assignment too
    assigned.Add(8, 8);
    EXPECT_EQ(Entries(assigned), (std::vector<std::pair<int, int>>{{1, 1}, {8, 8}, {3, 3}}));
    OrderedDictionary<int, int> moved;
    // The target takes over all three entries; the source is not used again.
    moved = std::move(assigned);
    EXPECT_EQ(moved.Count(), 3u);
    OrderedDictionary<int, int> c{{1, 1}, {3, 3}};
    // One side has a gap where 2 was and the other has none. Equality looks at the entries in
    // order, not at the slots.
    EXPECT_TRUE(a == c);
    OrderedDictionary<int, int> d{{3, 3}, {1, 1}};
    EXPECT_FALSE(c == d);  // same entries, other order
}

// Long runs of adds, removes, sets, clears and copies against a plain model of the slots (a key found by a
// scan), over keys that crowd a hash table: a small range, steps of a power of two, negatives. Every key of
// the range is looked up after each step, so a search that stops early or a lost entry shows at once.
TEST(OrderedDictionary, ManyChangesFindEveryKeyAsAScanDoes) {
    // The model keeps an empty optional for each freed slot and a stack of freed positions. Having
    // no hashing at all, it cannot share a lookup mistake with the dictionary.
    struct Model {
        std::vector<std::optional<std::pair<int, int>>> slots;
        std::vector<std::size_t> free;
        std::optional<int> Find(int key) const {
            for (const auto& s : slots)
                if (s && s->first == key) return s->second;
            return std::nullopt;
        }
        std::size_t Count() const {
            std::size_t n = 0;
            for (const auto& s : slots) n += s.has_value();
            return n;
        }
        // Expects the key to be absent and does not check, so callers look first. The position
        // freed last is taken first, and only without a free one does the list grow.
        void Add(int key, int value) {
            if (!free.empty()) {
                slots[free.back()].emplace(key, value);
                free.pop_back();
            } else {
                slots.emplace_back(std::in_place, key, value);
            }
        }
        // A present key keeps its slot and gets the new value; an absent one is placed as by Add.
        void Set(int key, int value) {
            for (auto& s : slots)
                if (s && s->first == key) {
                    s->second = value;
                    return;
                }
            Add(key, value);
        }
        void Remove(int key) {
            for (std::size_t i = 0; i < slots.size(); ++i)
                if (slots[i] && slots[i]->first == key) {
                    // The slot is emptied but not erased, since erasing would shift later entries
                    // and invalidate the stored positions.
                    slots[i].reset();
                    free.push_back(i);
                }
        }
        std::vector<std::pair<int, int>> Entries() const {
            std::vector<std::pair<int, int>> out;
            for (const auto& s : slots)
                if (s) out.push_back(*s);
            return out;
        }
    };
    // Multiples of 1024 share their low ten bits, so a table that picks places by the low bits
    // alone would pile them up. The small range instead makes the same keys come and go often.
    const struct {
        const char* name;
        int (*key)(int);
        int range;
    } families[] = {
        {"small range", [](int i) { return i; }, 40},
        {"steps of 1024", [](int i) { return i * 1024; }, 100},
        {"steps of 65536 plus one", [](int i) { return i * 65536 + 1; }, 100},
        {"negatives", [](int i) { return -7 * i; }, 100},
    };
    for (const auto& family : families) {
        SCOPED_TRACE(family.name);
        // The fixed seed gives the same sequence on each run, so the step number in a failure
        // message is enough to reach it again.
        std::mt19937 random(7);
        OrderedDictionary<int, int> d;
        Model model;
        for (int step = 0; step < 4000; ++step) {
            const int key = family.key(static_cast<int>(random() % family.range));
            // Out of 100 draws, 45 add, 40 remove, 12 set, 2 copy and 1 clears. Removes nearly
            // match adds, which keeps the free list busy, and rare clears let long histories build
            // up.
            const unsigned op = random() % 100;
            if (op < 45) {
                // Asked before either side changes, because TryAdd must succeed exactly when the
                // key was absent.
                const bool had = model.Find(key).has_value();
                EXPECT_EQ(d.TryAdd(key, step), !had);
                if (!had) model.Add(key, step);
            } else if (op < 85) {
                EXPECT_EQ(d.Remove(key), model.Find(key).has_value());
                model.Remove(key);
            } else if (op < 97) {
                // Values from Set are negative and those from TryAdd positive, apart from step 0,
                // so a stale value stands out.
                d.Set(key, -step);
                model.Set(key, -step);
            } else if (op < 99) {
                // The model stays as it is: the copy must behave like the original in later steps,
                // including which slot it fills next.
                d = OrderedDictionary<int, int>(d);  // a copy keeps the slots and the free list
            } else {
                d.Clear();
                model = Model{};
            }
            // These are ASSERTs because once the two differ, each later step would only repeat the
            // failure.
            ASSERT_EQ(d.Count(), model.Count()) << "step " << step;
            ASSERT_EQ(Entries(d), model.Entries()) << "step " << step;
            // Absent keys are looked up too, so a removed entry that can still be found fails just
            // as a lost one does.
            for (int i = 0; i < family.range; ++i) {
                const int k = family.key(i);
                const auto want = model.Find(k);
                const int* got = d.Find(k);
                ASSERT_EQ(got != nullptr, want.has_value()) << "step " << step << " key " << k;
                if (got) ASSERT_EQ(*got, *want);
            }
        }
    }
}
