// Objects made again from a template node take the values its first reading gave: each one must end up
// as a fresh reading of the template would leave it.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "EngineTestSupport.h"
#include "platform/core/Log.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TemplateReader.h"

using namespace plat;

namespace {

enum class Mood { Calm, Busy };

int g_customReads = 0;

class ValueProbe : public Component {
    PLAT_COMPONENT("Test.ValueProbe")
public:
    float f = 0.5f;
    int i = 1;
    bool b = false;
    std::string s = "none";
    Vector2 v2{1, 2};
    Vector3 v3{1, 2, 3};
    Color c{1, 1, 1, 1};
    Rect r{0, 0, 1, 1};
    std::vector<std::string> texts;
    std::vector<float> numbers;
    Mood mood = Mood::Calm;
    int custom = 0;
    void Fields(FieldVisitor& v) override {
        v.Field("f", f).Field("i", i).Field("b", b).Field("s", s).Field("v2", v2).Field("v3", v3);
        v.Field("c", c).Field("r", r).Field("texts", texts).Field("numbers", numbers);
        v.Enum("mood", mood, {{"Calm", Mood::Calm}, {"Busy", Mood::Busy}});
        v.Custom("custom", [this](const nlohmann::json& value, TemplateReader&) {
            ++g_customReads;
            custom = value.get<int>() * 10;
            return value.is_number_integer();
        });
        Component::Fields(v);
    }
};
PLAT_REGISTER_COMPONENT(ValueProbe);

// Reacts to a field's reading with a member no field names.
class ReactingProbe : public ValueProbe {
    PLAT_COMPONENT("Test.ReactingProbe")
public:
    int reactions = 0;
    void Fields(FieldVisitor& v) override {
        if (v.Reads("f")) ++reactions;
        ValueProbe::Fields(v);
    }
};
PLAT_REGISTER_COMPONENT(ReactingProbe);

std::vector<std::string> Values(const ValueProbe* p) {
    const auto num = [](float x) { return std::to_string(x); };
    std::string texts, numbers;
    for (const auto& t : p->texts) texts += t + ",";
    for (float n : p->numbers) numbers += num(n) + ",";
    return {num(p->f),
            std::to_string(p->i),
            std::to_string(p->b),
            p->s,
            num(p->v2.x) + " " + num(p->v2.y),
            num(p->v3.x) + " " + num(p->v3.y) + " " + num(p->v3.z),
            num(p->c.r) + " " + num(p->c.g) + " " + num(p->c.b) + " " + num(p->c.a),
            num(p->r.x) + " " + num(p->r.y) + " " + num(p->r.width) + " " + num(p->r.height),
            texts,
            numbers,
            std::to_string(static_cast<int>(p->mood)),
            std::to_string(p->custom),
            std::to_string(p->enabled())};
}

}  // namespace

class TemplateCopyTest : public EngineTest {};

// Each template made four times, the first object changed at once: every object holds what the template
// says, nodes with their own readings read them each time, and two documents never share values.
TEST_F(TemplateCopyTest, EveryObjectMadeFromANodeIsAFreshReadingOfIt) {
    struct Case {
        const char* name;
        const char* json;
        int customReadsEach;
    };
    const Case cases[] = {
        {"plain values",
         R"({"name": "P", "components": [{"type": "Test.ValueProbe", "f": 2.5, "i": 7, "b": true, "s": "x",
             "v2": [3, 4], "v3": [5, 6, 7], "c": "#102030", "r": [1, 2, 3, 4], "texts": ["a", "b"],
             "numbers": [0.25, 8], "mood": "Busy"}]})",
         0},
        {"defaults only", R"({"name": "P", "components": [{"type": "Test.ValueProbe"}]})", 0},
        {"the same shape, other values",
         R"({"name": "P", "components": [{"type": "Test.ValueProbe", "f": -1, "i": 9, "s": "y"}]})", 0},
        {"a field with its own reading",
         R"({"name": "P", "components": [{"type": "Test.ValueProbe", "f": 4, "custom": 3}]})", 1},
        {"disabled", R"({"name": "P", "components": [{"type": "Test.ValueProbe", "enabled": false}]})", 0},
        {"in a child, beside a transform",
         R"({"name": "P", "children": [{"name": "C", "components": [{"type": "Transform",
             "localPosition": [1, 2, 0]}, {"type": "Test.ValueProbe", "i": 4, "texts": ["t"]}]}]})",
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto doc = std::make_shared<const nlohmann::json>(nlohmann::json::parse(c.json));
        // A fresh document of the same text: read on its own, as the reference.
        const auto reference = std::make_shared<const nlohmann::json>(nlohmann::json::parse(c.json));
        g_customReads = 0;
        std::vector<GameObject*> made;
        for (int n = 0; n < 4; ++n) {
            made.push_back(TemplateReader::InstantiateJson(doc, "Probe.json"));
            ASSERT_NE(made.back(), nullptr);
            auto* first = made.front()->GetComponentInChildren<ValueProbe>(true);
            // What the program does with an object afterwards never reaches the next ones.
            first->f = 99.0f;
            first->texts.push_back("changed");
            first->custom = -5;
        }
        EXPECT_EQ(g_customReads, 4 * c.customReadsEach);
        GameObject* fresh = TemplateReader::InstantiateJson(reference, "Probe.json");
        const std::vector<std::string> want = Values(fresh->GetComponentInChildren<ValueProbe>(true));
        for (std::size_t n = 1; n < made.size(); ++n) {
            EXPECT_EQ(Values(made[n]->GetComponentInChildren<ValueProbe>(true)), want) << "object " << n;
            EXPECT_EQ(made[n]->transform()->childCount() > 0
                          ? made[n]->transform()->GetChild(0)->localPosition()
                          : Vector3{},
                      fresh->transform()->childCount() > 0 ? fresh->transform()->GetChild(0)->localPosition()
                                                           : Vector3{});
        }
    }
}

// A type that reacts to a field's reading reacts for every object made.
TEST_F(TemplateCopyTest, ATypeThatReactsToReadingsReactsEachTime) {
    const auto doc = std::make_shared<const nlohmann::json>(
        nlohmann::json::parse(R"({"name": "R", "components": [{"type": "Test.ReactingProbe", "f": 3}]})"));
    for (int n = 0; n < 3; ++n) {
        GameObject* o = TemplateReader::InstantiateJson(doc, "Reacting.json");
        ASSERT_NE(o, nullptr);
        auto* p = o->GetComponent<ReactingProbe>();
        EXPECT_EQ(p->reactions, 1) << "object " << n;
        EXPECT_EQ(p->f, 3.0f);
    }
}

// A bad value fails every object made from the node, not only the first.
TEST_F(TemplateCopyTest, ABadNodeFailsEachTime) {
    const auto doc = std::make_shared<const nlohmann::json>(
        nlohmann::json::parse(R"({"name": "B", "components": [{"type": "Test.ValueProbe", "i": "seven"}]})"));
    for (int n = 0; n < 3; ++n) {
        LogCapture log;
        EXPECT_EQ(TemplateReader::InstantiateJson(doc, "Bad.json"), nullptr);
        EXPECT_TRUE(log.Contains("B Test.ValueProbe.i")) << "object " << n;
    }
}
