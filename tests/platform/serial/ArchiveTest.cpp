/*
 * Checks that the archive saves a record to JSON and loads it back without loss, and that damaged
 * input harms no more than the part it touches. One Visit method per type names the fields and
 * serves both directions, so saving and loading cannot drift apart. Everything gathers the
 * supported kinds of field; Save and RoundTrip carry it through text and back. The load tests
 * start from hand-written JSON instead, and count the warnings kept in the context.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/core/Log.h"
#include "platform/serial/Archive.h"

namespace {

// The values have gaps and do not start at 0, so a mix-up between a value and its position would
// show.
enum class Colour : int { Red = 1, Green = 2, Blue = 40 };

// The defaults are deliberately not zero or empty, so a member that was left alone can be told
// from one that was cleared.
struct Inner {
    int a = 7;
    std::string s = "x";
    void Visit(plat::Archive& ar) {
        ar.Field("a", a);
        ar.Field("s", s);
    }
    bool operator==(const Inner&) const = default;
};

// Root of the types stored by pointer. The virtual type name lets the archive record which class
// an object really is, and the virtual Visit then reaches that class's fields.
struct Base {
    virtual ~Base() = default;
    int id = 0;
    virtual std::string SerialTypeName() const { return "Test.Base"; }
    virtual void Visit(plat::Archive& ar) { ar.Field("id", id); }
};

struct Derived : Base {
    std::int64_t extra = 0;
    std::string SerialTypeName() const override { return "Test.Derived"; }
    void Visit(plat::Archive& ar) override {
        // The base fields are visited first; without this call the id of a derived object would be
        // neither saved nor loaded.
        Base::Visit(ar);
        ar.Field("extra", extra);
    }
};

// These objects register the types during static initialisation, before a test runs. The names
// repeat what SerialTypeName returns, and both types are registered under Base, the pointer type
// they are loaded through.
const plat::TypeRegistration<Base, Base> kBase("Test.Base");
const plat::TypeRegistration<Derived, Base> kDerived("Test.Derived");

// Lets a DateTime be a dictionary key by hashing its ticks. The kind is left out, so dates that
// differ in kind alone share a hash.
struct TicksHash {
    std::size_t operator()(const plat::DateTime& d) const noexcept {
        return std::hash<std::int64_t>()(d.Ticks());
    }
};

// A member added here is covered only if Visit names it as well; a field left out would silently
// come back as its default.
struct Everything {
    std::int32_t i32 = 0;
    std::int64_t i64 = 0;
    bool flag = false;
    float f = 0;
    double d = 0;
    std::string text;
    Colour colour = Colour::Red;
    plat::BigInteger big;
    plat::DateTime when;
    plat::DateTime whenUtc;
    std::tuple<bool, int, int> triple{};
    std::pair<float, float> pair{};
    std::vector<std::int64_t> list;
    // Left unset by the tests, to keep an absent list distinct from the empty one beside it.
    std::optional<std::vector<int>> nullList;
    std::optional<std::vector<int>> emptyList;
    plat::OrderedDictionary<int, plat::OrderedDictionary<Colour, bool>> nested;
    plat::OrderedDictionary<plat::DateTime, std::vector<Inner>, TicksHash> byDate;
    plat::OrderedDictionary<std::string, int> byText;
    plat::OrderedDictionary<int, std::shared_ptr<Base>> poly;
    std::vector<std::shared_ptr<Inner>> shared;
    Inner inner;

    void Visit(plat::Archive& ar) {
        ar.Field("i32", i32);
        ar.Field("i64", i64);
        ar.Field("flag", flag);
        ar.Field("f", f);
        ar.Field("d", d);
        ar.Field("text", text);
        ar.Field("colour", colour);
        ar.Field("big", big);
        ar.Field("when", when);
        ar.Field("whenUtc", whenUtc);
        ar.Field("triple", triple);
        ar.Field("pair", pair);
        ar.Field("list", list);
        ar.Field("nullList", nullList);
        ar.Field("emptyList", emptyList);
        ar.Field("nested", nested);
        ar.Field("byDate", byDate);
        ar.Field("byText", byText);
        ar.Field("poly", poly);
        ar.Field("shared", shared);
        ar.Field("inner", inner);
    }
};

nlohmann::json Save(Everything& e) {
    plat::Archive::Context c;
    return plat::SerialSave(e, c);
}

// Through text, as the file does.
Everything RoundTrip(Everything& e) {
    // Passing through text matters: an in-memory JSON value can hold an infinity or a NaN, which
    // JSON text has no number for.
    auto text = Save(e).dump();
    Everything back;
    plat::Archive::Context c;
    EXPECT_TRUE(plat::SerialLoad(nlohmann::json::parse(text), back, c));
    // A clean record must load without a warning; a field that quietly kept its default would
    // otherwise be harder to notice.
    EXPECT_EQ(c.warnings, 0);
    return back;
}

// Compares floats by their bytes, because == treats 0.0 and -0.0 as equal and would miss a lost
// sign.
std::uint32_t Bits(float f) {
    std::uint32_t b;
    std::memcpy(&b, &f, sizeof b);
    return b;
}

// The values include both zeros, the smallest denormal, the largest finite numbers and both
// infinities. 16777217 is one past the range where float holds every integer, so the literal
// itself becomes 16777216.
TEST(ArchiveRoundTrip, FloatsComeBackBitExact) {
    const float cases[] = {0.0f,
                           -0.0f,
                           0.1f,
                           -2.5f,
                           1.0f / 3.0f,
                           std::numeric_limits<float>::max(),
                           std::numeric_limits<float>::lowest(),
                           std::numeric_limits<float>::denorm_min(),
                           std::numeric_limits<float>::min(),
                           std::numeric_limits<float>::infinity(),
                           -std::numeric_limits<float>::infinity(),
                           16777217.0f,
                           3e38f};
    for (float f : cases) {
        Everything e;
        e.f = f;
        // The negated copy sends each value through the pair with the opposite sign as well.
        e.pair = {f, -f};
        Everything back = RoundTrip(e);
        EXPECT_EQ(Bits(back.f), Bits(f)) << f;
        EXPECT_EQ(Bits(back.pair.second), Bits(-f)) << f;
    }
    Everything e;
    // A NaN is checked just for being one, since its exact bits are not part of what is promised
    // here.
    e.f = std::numeric_limits<float>::quiet_NaN();
    EXPECT_TRUE(std::isnan(RoundTrip(e).f));
}

TEST(ArchiveRoundTrip, IntegersBigNumbersAndDatesAreExact) {
    struct Case {
        std::int32_t i32;
        std::int64_t i64;
        const char* big;
        std::int64_t ticks;
    };
    // The rows take both integer types to their limits. The big numbers include 2^64 and 2^128 +
    // 1, which a detour through a 64-bit integer or a double could not keep.
    const Case cases[] = {
        {0, 0, "0", 0},
        {std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int64_t>::min(),
         "-123456789012345678901234567890123456789012345678901234567890", 1},
        {std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int64_t>::max(),
         "340282366920938463463374607431768211457", plat::DateTime::MaxTicks},
        {-1, 1700000000, "18446744073709551616", 638451647990000000LL},
    };
    for (const auto& c : cases) {
        Everything e;
        e.i32 = c.i32;
        e.i64 = c.i64;
        e.big = plat::BigInteger::Parse(c.big);
        e.when = plat::DateTime(c.ticks);
        // The same ticks are saved with the Utc kind too, so the kind has to travel along with the
        // number.
        e.whenUtc = plat::DateTime(c.ticks, plat::DateTimeKind::Utc);
        Everything back = RoundTrip(e);
        EXPECT_EQ(back.i32, c.i32);
        EXPECT_EQ(back.i64, c.i64);
        EXPECT_EQ(back.big.ToString(), c.big);
        EXPECT_EQ(back.when.Ticks(), c.ticks);
        EXPECT_EQ(back.whenUtc.Ticks(), c.ticks);
        EXPECT_EQ(back.whenUtc.Kind(), plat::DateTimeKind::Utc);
    }
}

TEST(ArchiveRoundTrip, CollectionsKeepOrderNullnessAndTypes) {
    Everything e;
    e.text = "héllo \"quoted\"\n";
    e.colour = Colour::Blue;
    e.flag = true;
    e.triple = {true, -4, 9};
    e.list = {5, -1, 3};
    e.emptyList = std::vector<int>{};
    // Insertion order that no sort gives, with a freed slot reused.
    e.byText.Add("zeta", 1);
    e.byText.Add("alpha", 2);
    e.byText.Add("mid", 3);
    e.byText.Remove("alpha");
    e.byText.Add("beta", 4);
    // Key 30 goes in before 10, and the nested key Blue (40) before Red (1), so sorting on either
    // level would change the order.
    e.nested[30][Colour::Green] = true;
    e.nested[10][Colour::Blue] = false;
    e.nested[10][Colour::Red] = true;
    e.byDate.Add(plat::DateTime(638713728000000000LL), {Inner{1, "a"}, Inner{2, "b"}});
    // A date with an empty list must come back as a key with no entries, not vanish.
    e.byDate.Add(plat::DateTime(630874944000000000LL), {});
    // A derived object, a plain base object and a null share one dictionary of base pointers, so
    // the type has to be recorded per entry.
    auto chest = std::make_shared<Derived>();
    chest->id = 9001;
    chest->extra = 1234567890123;
    e.poly.Add(9001, chest);
    auto plain = std::make_shared<Base>();
    plain->id = 3;
    e.poly.Add(3, plain);
    e.poly.Add(4, nullptr);
    e.shared = {std::make_shared<Inner>(Inner{5, "five"}), nullptr};

    Everything back = RoundTrip(e);
    EXPECT_EQ(back.text, e.text);
    EXPECT_EQ(back.colour, Colour::Blue);
    EXPECT_TRUE(back.flag);
    EXPECT_EQ(back.triple, e.triple);
    EXPECT_EQ(back.list, e.list);
    // The unset list stays unset, while the empty one below comes back present with no elements.
    EXPECT_FALSE(back.nullList.has_value());
    ASSERT_TRUE(back.emptyList.has_value());
    EXPECT_TRUE(back.emptyList->empty());
    // The key order is compared on its own, so the check does not depend on whether dictionary
    // equality looks at order.
    EXPECT_EQ(back.byText.Keys(), e.byText.Keys());
    EXPECT_TRUE(back.byText == e.byText);
    EXPECT_TRUE(back.nested == e.nested);
    EXPECT_EQ(back.nested.Keys(), (std::vector<int>{30, 10}));
    EXPECT_TRUE(back.byDate == e.byDate);
    ASSERT_EQ(back.poly.Count(), 3u);
    // The cast succeeds only if loading built a Derived; a Base with the right id would give null
    // here.
    auto* d = dynamic_cast<Derived*>(back.poly.At(9001).get());
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->extra, 1234567890123);
    EXPECT_EQ(dynamic_cast<Derived*>(back.poly.At(3).get()), nullptr);
    EXPECT_EQ(back.poly.At(3)->id, 3);
    EXPECT_EQ(back.poly.At(4), nullptr);
    ASSERT_EQ(back.shared.size(), 2u);
    EXPECT_EQ(*back.shared[0], (Inner{5, "five"}));
    EXPECT_EQ(back.shared[1], nullptr);
}

// Loading overwrites field by field: missing fields keep the constructor default, unknown ones are
// ignored, wrong ones keep the default with a warning, and the rest of the record still loads.
TEST(ArchiveLoad, BadOrMissingFieldsKeepDefaults) {
    struct Case {
        const char* json;
        int expectWarnings;
    };
    // 1.5 is not rounded to 1, and 4294967296 is not cut to 32 bits, where it would be 0. The
    // nested entry has three parts instead of a key and a value, and the poly entry names an
    // unregistered type. The last row has three bad fields and so three warnings.
    const Case cases[] = {
        {R"({})", 0},
        {R"({"unknown": [1,2,3], "another": {"x": 1}})", 0},
        {R"({"i32": "seven"})", 1},
        {R"({"i32": 1.5})", 1},
        {R"({"i32": 4294967296})", 1},
        {R"({"flag": 1})", 1},
        {R"({"f": "fast"})", 1},
        {R"({"big": "12x"})", 1},
        {R"({"when": -5})", 1},
        {R"({"list": {"a": 1}})", 1},
        {R"({"inner": 3})", 1},
        {R"({"nested": [[1, 2, 3]]})", 1},
        {R"({"poly": [[1, {"$type": "Test.Nope", "id": 2}]]})", 1},
        {R"({"text": null, "colour": [], "triple": 5})", 3},
    };
    for (const auto& c : cases) {
        Everything e;
        // These differ from the constructor's values, so the checks show that a bad field keeps
        // what the object held before loading: 42 here, not 0.
        e.i32 = 42;
        e.text = "kept";
        e.list = {1};
        e.inner.a = 99;
        plat::LogCapture capture;
        plat::Archive::Context ctx;
        ASSERT_TRUE(plat::SerialLoad(nlohmann::json::parse(c.json), e, ctx)) << c.json;
        EXPECT_EQ(ctx.warnings, c.expectWarnings) << c.json;
        // The log is counted beside the context, so each warning must also have produced one
        // logged line.
        EXPECT_EQ(capture.Count("Saved field"), c.expectWarnings) << c.json;
        EXPECT_EQ(e.i32, 42) << c.json;
        EXPECT_EQ(e.text, "kept") << c.json;
        EXPECT_EQ(e.inner.a, 99) << c.json;
    }
}

TEST(ArchiveLoad, GoodFieldsBesideABadOneStillLoadAndCollectionsReplaceWhole) {
    Everything e;
    e.list = {1, 2, 3, 4};
    e.byText.Add("default", 1);
    plat::Archive::Context ctx;
    auto json = nlohmann::json::parse(
        R"({"i32": "bad", "i64": 5, "list": [9, "x", 8], "byText": [["k", 2], ["k", 3], "junk"]})");
    ASSERT_TRUE(plat::SerialLoad(json, e, ctx));
    EXPECT_EQ(e.i32, 0);
    EXPECT_EQ(e.i64, 5);
    // The four old elements are gone rather than merged, and the bad "x" is skipped without
    // leaving a gap.
    EXPECT_EQ(e.list, (std::vector<std::int64_t>{9, 8}));
    EXPECT_EQ(e.byText.Keys(), (std::vector<std::string>{"k"}));
    // For a key that appears twice the first entry stands, so "k" is 2 and not 3. The earlier
    // "default" key is gone too.
    EXPECT_EQ(e.byText.At("k"), 2);
    // One warning each for i32, the "x" in the list, the second "k" and "junk".
    EXPECT_EQ(ctx.warnings, 4);
}

// The nested record is filled in place: s is replaced, while a keeps the 7 it was constructed
// with.
TEST(ArchiveLoad, MissingMemberOfANestedRecordKeepsItsDefault) {
    Everything e;
    plat::Archive::Context ctx;
    ASSERT_TRUE(plat::SerialLoad(nlohmann::json::parse(R"({"inner": {"s": "new"}})"), e, ctx));
    EXPECT_EQ(e.inner, (Inner{7, "new"}));
}

}  // namespace
