// Templates nested without end (written so, or including one another) fail as a whole, with an error,
// instead of exhausting the stack.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "EngineTestSupport.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TemplateReader.h"
#include "support/TempFolder.h"
#include "support/TestFiles.h"

using namespace plat;

class TemplateDepthTest : public EngineTest {};

TEST_F(TemplateDepthTest, DeepOrCyclicTemplatesFailWithAnError) {
    // 20,000 levels of children, built without a parser.
    auto deep = std::make_shared<nlohmann::json>(nlohmann::json::object());
    // Walks down the tree as it grows, always pointing at the innermost object.
    nlohmann::json* at = deep.get();
    for (int i = 0; i < 20000; ++i) {
        (*at)["name"] = "N";
        (*at)["children"] = nlohmann::json::array({nlohmann::json::object()});
        // The pointer stays valid because the array holding this child is not changed again.
        at = &(*at)["children"][0];
    }
    {
        LogCapture log;
        EXPECT_EQ(TemplateReader::InstantiateJson(deep, "Deep.json"), nullptr);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "nested deeper than 64 levels"));
    }
    // Exactly at the bound still builds.
    auto fits = std::make_shared<nlohmann::json>(nlohmann::json::object());
    at = fits.get();
    // Counting starts at 1 because the root is itself a level: a bound of 64 gives 63 nested
    // children, 64 levels in all.
    for (int i = 1; i < TemplateReader::MaxDepth; ++i) {
        (*at)["children"] = nlohmann::json::array({nlohmann::json::object()});
        at = &(*at)["children"][0];
    }
    EXPECT_NE(TemplateReader::InstantiateJson(fits, "Fits.json"), nullptr);

    TempFolder dir("varnel-template-depth");
    // The nested "template" names below are relative, so the content root has to be this folder
    // for them to be found.
    AssetSource::SetContentRoot(dir.Path().string());
    WriteFileBytes(dir.Path() / "Loop.json", R"({"name": "Loop", "children": [{"template": "Loop.json"}]})");
    // A and B include each other, a cycle that a check for a file naming itself would miss.
    WriteFileBytes(dir.Path() / "A.json", R"({"name": "A", "children": [{"template": "B.json"}]})");
    WriteFileBytes(dir.Path() / "B.json", R"({"name": "B", "children": [{"template": "A.json"}]})");
    std::string text;
    // The brackets are never closed, so the depth has to be noticed before the end of the text, or
    // the error would be about broken JSON instead.
    for (int i = 0; i < 20000; ++i) text += R"({"name": "N", "children": [)";
    WriteFileBytes(dir.Path() / "DeepText.json", text);
    for (const char* file : {"Loop.json", "A.json", "DeepText.json"}) {
        SCOPED_TRACE(file);
        LogCapture log;
        EXPECT_EQ(TemplateReader::Instantiate(file), nullptr);
        // Either wording passes: what matters is that the error is about depth, not which stage
        // reports it.
        EXPECT_TRUE(log.Contains(LogLevel::Error, "nested deeper") ||
                    log.Contains(LogLevel::Error, "too deeply nested"));
    }
}
