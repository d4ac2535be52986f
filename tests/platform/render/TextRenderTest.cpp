/*
 * Exercises text through the real shaper: font fallback across scripts, finding the link under a
 * point, and shrinking text to fit its box. The first test calls the shaper directly. The other
 * two put labels under a canvas, run Frame(), and then read the layout and drawn size from each
 * Text. Both construct the back end before any label, since its construction installs the shaper
 * that measures them. The last test also builds a draw list, to check that the fitted size reaches
 * the drawing commands.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "../engine/EngineTestSupport.h"
#include "platform/engine/AssetCache.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/draw/SceneRenderer.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Text.h"
#include "platform/render/SoftwareRenderBackend.h"
#include "platform/render/TtfTextShaper.h"
#include "platform/text/FontAsset.h"

using namespace plat;

class TextRenderTest : public EngineTest {};

// Every script the game shows has a font in the chain, and the shaper gives it real width.
TEST_F(TextRenderTest, FallbackCoversEveryScript) {
    TtfTextShaper shaper;
    const FontAsset* font = AssetCache::GetFont("tests/data/engine/SampleFont.json");
    ASSERT_NE(font, nullptr);
    EXPECT_GE(font->files().size(), 3u);
    EXPECT_NE(font->GetMaterial("Sample Outline"), nullptr);
    EXPECT_FLOAT_EQ(font->GetMaterial("Sample Outline")->outlineWidth, 2.0f);
    EXPECT_EQ(font->GetMaterial("No Such Material"), nullptr);
    for (const char* text : {"Hello", "مرحبا", "नमस्ते", "你好", "Tiếng Việt"}) {
        EXPECT_GT(shaper.Measure(*font, 32, text), 20.0f) << text;
        SDL_Surface* s = shaper.Render(*font, 32, text, 0);
        EXPECT_NE(s, nullptr) << text;
        // The surface belongs to the caller. EXPECT_NE lets the loop go on after a failure, hence
        // the null check before freeing.
        if (s) SDL_FreeSurface(s);
    }
    // Arabic letters join when shaped: the word is narrower than its letters apart.
    const float word = shaper.Measure(*font, 32, "سلام");
    const float apart = shaper.Measure(*font, 32, "س") + shaper.Measure(*font, 32, "ل") +
                        shaper.Measure(*font, 32, "ا") + shaper.Measure(*font, 32, "م");
    EXPECT_LT(word, apart);
}

TEST_F(TextRenderTest, LinkIdAtScreenPoint) {
    SoftwareRenderBackend backend;  // installs the real shaper
    GameObject* root = GameObject::Create("Root", nullptr, true);
    root->AddComponent<Canvas>();
    GameObject* o = GameObject::Create("Label", root->transform(), true);
    o->rectTransform()->SetSizeDelta({600, 100});
    auto* text = o->AddComponent<Text>();
    text->SetFontSize(40);
    text->SetText("Read the <link=\"terms\">terms</link> and <link=\"privacy\">privacy</link>");
    Frame();
    const auto& line = text->layout().lines.at(0);
    // Gives the world position of the middle of the first piece with this link id. Piece x counts
    // from the rect's left edge; 20 below the top is half the font size of 40, so the point falls
    // within the first line.
    auto centreOf = [&](const char* id) {
        for (auto& p : line.pieces) {
            if (p.link == id) {
                const Rect r = o->rectTransform()->rect();
                const Vector3 w =
                    o->transform()->TransformPoint({r.xMin() + p.x + p.width / 2, r.yMax() - 20, 0});
                return Vector2(w.x, w.y);
            }
        }
        return Vector2(-1, -1);
    };
    EXPECT_EQ(text->FindLinkAt(centreOf("terms"), nullptr), "terms");
    EXPECT_EQ(text->FindLinkAt(centreOf("privacy"), nullptr), "privacy");
    // In a 600 by 100 rect centred on its pivot, this is 5 in from the left edge and 20 below the
    // top, the same height centreOf uses.
    const Vector3 start = o->transform()->TransformPoint({-295, 30, 0});
    EXPECT_EQ(text->FindLinkAt({start.x, start.y}, nullptr), "");  // "Read" carries no link
}

// An auto-sized label shrinks until a long word fits its width and wrapped lines fit its height, and is drawn
// at that size; a short text, or a label without auto-sizing, keeps its own size.
TEST_F(TextRenderTest, AutoSizingShrinksATextToItsBoxAndDrawsItThere) {
    SoftwareRenderBackend backend;  // the real shaper measures
    GameObject* root = GameObject::Create("Root", nullptr, true);
    root->AddComponent<Canvas>();
    auto label = [&](const char* name, Vector2 box, const char* words, bool autoSize) {
        GameObject* o = GameObject::Create(name, root->transform(), true);
        o->rectTransform()->SetSizeDelta(box);
        auto* text = o->AddComponent<Text>();
        text->SetFontSize(40);
        text->SetText(words);
        // Checked before SetAutoSizing, which would hide the default.
        EXPECT_FALSE(text->content().enableAutoSizing) << "off unless the template asks";
        if (autoSize) text->SetAutoSizing(true, 10);
        return text;
    };
    Text* word = label("Word", {150, 60}, "Amélioration", true);
    Text* lines = label("Lines", {150, 60}, "Damage Reduction", true);
    Text* shortText = label("Short", {150, 60}, "Shop", true);
    Text* fixed = label("Fixed", {150, 60}, "Amélioration", false);
    Frame();
    EXPECT_LE(word->layout().width, 150.5f);
    // Below 40 proves that the text shrank; 10 is the minimum given to SetAutoSizing.
    EXPECT_LT(word->drawnFontSize(), 40.0f);
    EXPECT_GE(word->drawnFontSize(), 10.0f);
    EXPECT_LE(lines->layout().height, 60.5f) << "two lines of 40 do not fit 60; smaller ones do";
    EXPECT_LT(lines->drawnFontSize(), 40.0f);
    // Auto-sizing is on here too, but "Shop" already fits at 40, so the size must stay as set.
    EXPECT_FLOAT_EQ(shortText->drawnFontSize(), 40.0f);
    EXPECT_GT(fixed->layout().width, 150.0f) << "the same word overflows without auto-sizing";
    EXPECT_FLOAT_EQ(fixed->drawnFontSize(), 40.0f);
    DrawList list;
    SceneRenderer::Build(list);
    // Zero means not found yet. Two labels share the same words, so only order tells them apart:
    // the first match fills drawnWord, the next drawnFixed. This relies on "Word" being created,
    // and so drawn, before "Fixed".
    float drawnWord = 0, drawnFixed = 0;
    for (const DrawCommand& c : list.commands) {
        if (c.kind != DrawCommand::Kind::Text || c.text != "Amélioration") continue;
        (drawnWord == 0 ? drawnWord : drawnFixed) = c.pixelSize;
    }
    EXPECT_FLOAT_EQ(drawnWord, word->drawnFontSize()) << "drawn at the fitted size";
    EXPECT_FLOAT_EQ(drawnFixed, 40.0f);
}
