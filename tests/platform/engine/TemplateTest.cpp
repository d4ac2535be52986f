/*
 * Feeds small JSON templates to the reader, from text in the test or from files, and checks both
 * outcomes. A bad template gives null, an error in the log and no leftover objects; a good one
 * gives a tree with its fields, references and layout in place. The text cases share one helper
 * that parses the JSON and hands it over under a fixed file name, which the error checks then look
 * for. A log capture has to exist before the reader runs, since the messages are checked through
 * it.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "EngineTestSupport.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/TemplateReader.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Toggle.h"

using namespace plat;

namespace {
// Text that is not valid JSON throws in the parse here, before the reader sees it, so the cases
// must be well-formed JSON with wrong content. The path is the name that errors are expected to
// carry.
GameObject* FromText(const char* text) {
    auto doc = std::make_shared<const nlohmann::json>(nlohmann::json::parse(text));
    return TemplateReader::InstantiateJson(doc, "Assets/GameMain/UI/Test.json");
}
}  // namespace

class TemplateTest : public EngineTest {};

// Bad templates fail as a whole with one error that names the file and what is wrong.
TEST_F(TemplateTest, ErrorsNameFileAndField) {
    struct Case {
        const char* json;
        // Text expected in the log. Where it names a field, it gives the object path, the
        // component type and the field, as in "A/B Image.fillAmount" for a child B of A.
        const char* mustMention;
    };
    const Case cases[] = {
        {R"({"name": "A", "components": [{"type": "Imagee"}]})", "unknown component type \"Imagee\""},
        {R"({"name": "A", "rect": true, "components": [{"type": "Image", "colour": "#fff"}]})",
         "A Image.colour: unknown field"},
        {R"({"name": "A", "rect": true, "components": [{"type": "Image", "color": 12}]})",
         "A Image.color: not a colour"},
        {R"({"name": "A", "children": [{"name": "B", "rect": true,
             "components": [{"type": "Image", "fillAmount": "half"}]}]})",
         "A/B Image.fillAmount"},
        {R"({"name": "A", "rect": true, "components": [{"type": "Toggle", "group": "Nowhere"}]})",
         "no object at path \"Nowhere\""},
        {R"({"name": "A", "rect": true, "components": [{"type": "Toggle", "graphic": ""}]})",
         "has no Graphic"},
        {R"({"name": "A", "rect": true, "components": [{"type": "Image", "sprite": "x.json#y"}]})", "sprite"},
        {R"({"name": "A", "components": [{"color": "#fff"}]})", "needs a \"type\""},
    };
    for (const Case& c : cases) {
        // A new capture for each case, so an error logged by an earlier one cannot satisfy this
        // check.
        LogCapture capture;
        EXPECT_EQ(FromText(c.json), nullptr) << c.json;
        EXPECT_TRUE(capture.Contains(LogLevel::Error, "Assets/GameMain/UI/Test.json")) << c.json;
        EXPECT_TRUE(capture.Contains(c.mustMention)) << c.json << " should mention " << c.mustMention;
    }
    EXPECT_EQ(World::Instance().activeScene()->rootCount(), 0);  // nothing half-built is left
}

TEST_F(TemplateTest, FieldsReferencesAndActivation) {
    // "Check" starts inactive, so only the toggle, which is on, can account for it being active
    // later. It is also a sibling of "Box", which shows that the path in "graphic" is not looked
    // up below the toggle's own object.
    GameObject* root = FromText(R"({"name": "Root", "rect": true, "tag": "Panel", "layer": 5, "children": [
        {"name": "Check", "active": false, "rect": true, "components": [{"type": "Image", "color": "#ff0000"}]},
        {"name": "Box", "rect": true, "components": [
            {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-20, -20]},
            {"type": "Toggle", "isOn": true, "graphic": "Check"}]}]})");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->tag(), "Panel");
    EXPECT_EQ(root->layer(), 5);
    Toggle* t = root->transform()->Find("Box")->gameObject()->GetComponent<Toggle>();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->graphic.get(), root->transform()->Find("Check")->gameObject()->GetComponent<Image>());
    // The toggle woke with every field set: it showed its check mark.
    EXPECT_TRUE(root->transform()->Find("Check")->gameObject()->activeSelf());
    EXPECT_EQ(root->transform()->Find("Check")->gameObject()->GetComponent<Image>()->color,
              Color(1, 0, 0, 1));
    // "Box" stretches over its whole parent with a size delta of -20, so its width follows the
    // root: 300 - 20 = 280.
    root->rectTransform()->SetSizeDelta({300, 200});
    EXPECT_FLOAT_EQ(root->transform()->Find("Box")->gameObject()->rectTransform()->rect().width, 280);
}

TEST_F(TemplateTest, CloneOfTemplateChildAndNestedTemplates) {
    GameObject* screen = TemplateReader::Instantiate("tests/data/engine/SampleScreen.json");
    ASSERT_NE(screen, nullptr);
    Transform* content = screen->transform()->Find("List/Viewport/Content");
    GameObject* first = content->GetChild(0)->gameObject();
    EXPECT_EQ(first->name(), "Item0");  // the including node names the nested template
    GameObject* copy = GameObject::Instantiate(first, content);
    ASSERT_NE(copy, nullptr);
    // Eight items come from the template, and the copy makes nine.
    EXPECT_EQ(content->childCount(), 9);
    EXPECT_NE(copy->transform()->Find("Label"), nullptr);
    EXPECT_NE(copy->GetComponent<Image>(), nullptr);
    EXPECT_EQ(copy->GetComponent<Image>()->sprite(), first->GetComponent<Image>()->sprite());
}

TEST_F(TemplateTest, MissingAndMalformedFiles) {
    LogCapture capture;
    EXPECT_EQ(TemplateReader::Instantiate("tests/data/engine/DoesNotExist.json"), nullptr);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "DoesNotExist.json"));
    // A path that climbs out with ".." has to fail in the same way, with null.
    EXPECT_EQ(TemplateReader::Instantiate("../etc/passwd"), nullptr);
    EXPECT_EQ(World::Instance().LoadScene("tests/data/engine/DoesNotExist.json"), nullptr);
    // A failed load must not leave the world without an active scene.
    EXPECT_NE(World::Instance().activeScene(), nullptr);
}
