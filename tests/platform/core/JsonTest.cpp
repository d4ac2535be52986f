/*
 * Checks reading and writing of structs through their JsonFields functions, and the reader that
 * keeps object members in file order. Inner and Record list their fields once, and that one list
 * serves JsonRead and JsonWrite alike. The tests separate two kinds of failure: a value of the
 * wrong type costs one field and a warning, whereas unusable text fails the whole read with an
 * error. JsonOrderedReader works without a struct and additionally reports repeated keys.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/core/JsonFields.h"
#include "platform/core/JsonOrderedReader.h"
#include "platform/core/Log.h"

namespace {

enum class Mode { Package = 0, Updatable = 1 };

struct Inner {
    // The default differs from 0, so a missing level can be told from a zeroed one.
    int level = 1;
    std::vector<float> weights;
    // The visitor gets each name with a reference to the member, so a reader can store into it and
    // a writer can take from it. A new member has to be added here too or it is neither read nor
    // written.
    template <class V>
    void JsonFields(V& v) {
        v("level", level);
        v("weights", weights);
    }
};

// Covers the range of field types: narrow and wide integers, an enum, a nested struct, lists, a
// sorted map and a dictionary that keeps insertion order. The initial values are what remains when
// the text has no usable value.
struct Record {
    std::string GameVersion = "0.0";
    int InternalGameVersion = 0;
    long long Length = -1;
    bool ForceUpdateGame = false;
    float Scale = 1.0f;
    double Ratio = 0.5;
    std::uint8_t Small = 3;
    Mode mode = Mode::Package;
    Inner inner;
    std::vector<Inner> list;
    std::map<std::string, int> counts;
    plat::OrderedDictionary<std::string, std::string> dic;

    template <class V>
    void JsonFields(V& v) {
        // The order of these calls is the order of the members in the written text, and the
        // strings are the JSON keys.
        v("GameVersion", GameVersion);
        v("InternalGameVersion", InternalGameVersion);
        v("Length", Length);
        v("ForceUpdateGame", ForceUpdateGame);
        v("Scale", Scale);
        v("Ratio", Ratio);
        v("Small", Small);
        v("mode", mode);
        v("inner", inner);
        v("list", list);
        v("counts", counts);
        v("dic", dic);
    }
};

}  // namespace

TEST(JsonFields, ReadsFieldsByNameAndKeepsDefaults) {
    // The text leaves out some fields, includes an unknown one and has an empty object in the
    // list. Unknown members are ignored, and the empty object still makes an element, with level
    // at its default of 1. Length needs more than 32 bits.
    Record r;
    const char* text = R"({"GameVersion":"1.2.3","Length":12345678901,"Scale":2.5,"mode":1,
        "inner":{"level":7,"weights":[0.5,1]},"list":[{"level":2},{}],"counts":{"a":1,"b":2},
        "dic":{"z":"last","a":"first"},"Unknown":[1,2,3]})";
    ASSERT_TRUE(plat::JsonRead(text, r, "Record"));
    EXPECT_EQ(r.GameVersion, "1.2.3");
    EXPECT_EQ(r.InternalGameVersion, 0);  // missing: default kept
    EXPECT_EQ(r.Length, 12345678901LL);
    EXPECT_FALSE(r.ForceUpdateGame);
    EXPECT_EQ(r.Scale, 2.5f);
    EXPECT_EQ(r.Ratio, 0.5);
    EXPECT_EQ(r.mode, Mode::Updatable);
    EXPECT_EQ(r.inner.level, 7);
    EXPECT_EQ(r.inner.weights, (std::vector<float>{0.5f, 1.0f}));
    ASSERT_EQ(r.list.size(), 2u);
    EXPECT_EQ(r.list[0].level, 2);
    EXPECT_EQ(r.list[1].level, 1);
    EXPECT_EQ(r.counts.at("b"), 2);
    EXPECT_EQ(r.dic.Keys(), (std::vector<std::string>{"z", "a"}));  // file order
}

TEST(JsonFields, WrongTypesKeepDefaultsWithAWarning) {
    struct Case {
        const char* text;
        const char* field;
    } cases[] = {
        {R"({"InternalGameVersion":"7"})", "InternalGameVersion"},
        {R"({"InternalGameVersion":3000000000})", "InternalGameVersion"},
        {R"({"InternalGameVersion":1.5})", "InternalGameVersion"},
        {R"({"Small":300})", "Small"},
        {R"({"ForceUpdateGame":1})", "ForceUpdateGame"},
        {R"({"GameVersion":5})", "GameVersion"},
        {R"({"list":{}})", "list"},
        {R"({"inner":[1]})", "inner"},
        {R"({"inner":{"weights":[1,"x"]}})", "weights[1]"},
    };
    for (const auto& c : cases) {
        // A fresh capture and record for each row keep one row's warning or value from satisfying
        // the next row's checks.
        plat::LogCapture log;
        Record r;
        ASSERT_TRUE(plat::JsonRead(c.text, r, "Record")) << c.text;
        EXPECT_EQ(r.InternalGameVersion, 0);
        EXPECT_EQ(r.Small, 3);
        EXPECT_EQ(r.GameVersion, "0.0");
        EXPECT_TRUE(r.list.empty());
        EXPECT_TRUE(log.Contains(plat::LogLevel::Warning, c.field)) << c.text;
    }
    Record whole;
    ASSERT_TRUE(plat::JsonRead(R"({"InternalGameVersion":4.0})", whole));
    EXPECT_EQ(whole.InternalGameVersion, 4);  // a whole number written as a fraction is fine
}

TEST(JsonFields, MalformedTextIsAnErrorNotAThrow) {
    // An array and null are valid JSON but cannot fill a record, so they fail like broken text.
    // The last entry is a byte that is not valid UTF-8.
    const char* texts[] = {"", "{", "{\"a\":}", "[1,2]", "null", "{\"GameVersion\":\"x\"} trailing", "\xff"};
    for (const char* text : texts) {
        plat::LogCapture log;
        Record r;
        // 9 is not the default, so the check below shows that a failed read neither fills nor
        // resets the record.
        r.InternalGameVersion = 9;
        EXPECT_FALSE(plat::JsonRead(text, r, "BuildInfo")) << text;
        EXPECT_EQ(r.InternalGameVersion, 9);
        EXPECT_TRUE(log.Contains(plat::LogLevel::Error, "BuildInfo")) << text;
    }
}

TEST(JsonFields, WriteThenReadGivesTheSameRecord) {
    Record r;
    r.GameVersion = "2.0";
    r.Length = -5;
    r.mode = Mode::Updatable;
    r.list = {Inner{4, {1.5f, 0.1f}}};
    r.Scale = 0.3f;
    r.dic.Add("b", "x");
    r.dic.Add("a", "y");
    std::string text = plat::JsonWrite(r);
    // Position 1 is directly after the opening brace, so the first field is written first and
    // without white space.
    EXPECT_EQ(text.find("\"GameVersion\""), 1u);                        // fields in declaration order
    // Widened to double, 0.3f is about 0.30000001192; the comma in the pattern makes sure no such
    // digits follow the 3.
    EXPECT_NE(text.find("\"Scale\":0.3,"), std::string::npos) << text;  // floats by their shortest text
    Record back;
    ASSERT_TRUE(plat::JsonRead(text, back));
    EXPECT_EQ(back.GameVersion, "2.0");
    EXPECT_EQ(back.Length, -5);
    EXPECT_EQ(back.mode, Mode::Updatable);
    ASSERT_EQ(back.list.size(), 1u);
    EXPECT_EQ(back.list[0].weights, (std::vector<float>{1.5f, 0.1f}));
    EXPECT_EQ(back.Scale, 0.3f);
    // This equality includes the order, so "b" must still come before "a" after the round trip.
    EXPECT_TRUE(back.dic == r.dic);
}

// Enumeration yields a repeated key as often as it occurs, here b, a, b. Duplicates lists the
// later occurrences as slash-separated paths from the root, with array positions as numbers, so
// /0/dic/b is key b in the dic of the first element.
TEST(JsonOrderedReader, MembersInFileOrderWithRepeatsReported) {
    plat::JsonOrderedReader reader;
    ASSERT_TRUE(reader.Parse(R"([{"language":"English","dic":{"b":"1","a":"2","b":"3"}},
                                 {"language":"French","dic":{"x":"1"}, "language":"again"}])"));
    const auto& root = reader.Root();
    ASSERT_TRUE(root.is_array());
    std::vector<std::pair<std::string, std::string>> members;
    for (const auto& [k, v] : root[0]["dic"].items()) members.emplace_back(k, v.get<std::string>());
    EXPECT_EQ(members,
              (std::vector<std::pair<std::string, std::string>>{{"b", "1"}, {"a", "2"}, {"b", "3"}}));
    EXPECT_EQ(root[0]["dic"]["b"], "1");  // lookups see the first
    EXPECT_EQ(reader.Duplicates(), (std::vector<std::string>{"/0/dic/b", "/1/language"}));
    EXPECT_EQ(root[1]["dic"]["x"], "1");

    // Parsing again with the same reader replaces both the root and the list of duplicates;
    // nothing of the first text is left.
    ASSERT_TRUE(reader.Parse(R"({"k~/":1, "n": {"deep": [1, {"a":1,"a":2}]}})"));
    EXPECT_EQ(reader.Duplicates(), (std::vector<std::string>{"/n/deep/1/a"}));
    // A bare number is accepted as a root here, whereas JsonRead insists on an object.
    ASSERT_TRUE(reader.Parse("42"));
    EXPECT_EQ(reader.Root(), 42);
    EXPECT_TRUE(reader.Duplicates().empty());
}

// After a failure the reader has an error text and a null root, and the log entry carries the name
// passed to Parse. A second document after the first counts as malformed.
TEST(JsonOrderedReader, MalformedText) {
    const char* texts[] = {"", "{\"a\":1", "[1,,2]", "{\"a\" 1}", "{} {}"};
    for (const char* text : texts) {
        plat::LogCapture log;
        plat::JsonOrderedReader reader;
        EXPECT_FALSE(reader.Parse(text, "Default")) << text;
        EXPECT_FALSE(reader.Error().empty());
        EXPECT_TRUE(reader.Root().is_null());
        EXPECT_TRUE(log.Contains(plat::LogLevel::Error, "Default")) << text;
    }
}
