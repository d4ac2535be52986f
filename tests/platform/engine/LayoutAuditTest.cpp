#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineTestSupport.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/framework/ui/LayoutAudit.h"

using namespace plat;

namespace {

class LayoutAuditTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        screen = GameObject::Create("Screen", nullptr, true);
        screen->AddComponent<Canvas>();
    }
    GameObject* Box(const char* name, Transform* parent, Vector2 pos, Vector2 size) {
        GameObject* o = GameObject::Create(name, parent ? parent : screen->transform(), true);
        o->rectTransform()->SetAnchoredPosition(pos);
        o->rectTransform()->SetSizeDelta(size);
        return o;
    }
    Button* AddButton(const char* name, Vector2 pos, Vector2 size) {
        GameObject* o = Box(name, nullptr, pos, size);
        o->AddComponent<Image>()->color = {0.2f, 0.6f, 0.2f, 1};
        return o->AddComponent<Button>();
    }
    Text* AddText(const char* name, Transform* parent, Vector2 pos, Vector2 size, std::string text) {
        auto* t = Box(name, parent, pos, size)->AddComponent<Text>();
        t->SetFontSize(30);
        t->SetText(std::move(text));
        return t;
    }
    std::vector<std::string> Audit() {
        Frame();
        return LayoutAudit::Check({screen});
    }
    GameObject* screen = nullptr;
};

std::string Joined(const std::vector<std::string>& faults) {
    std::string all;
    for (const auto& f : faults) all += f + "\n";
    return all;
}

}  // namespace

// A label that fits inside its own button, and one beside the buttons, are no fault; each way a player
// sees a screen badly is one fault naming the objects: a text past its box, a text over a button it is no
// part of, a button partly off the screen. What is not drawn counts for nothing.
TEST_F(LayoutAuditTest, NamesEachTextPastItsBoxOverAButtonAndEachButtonOffTheScreen) {
    Button* ok = AddButton("OkBtn", {0, 0}, {300, 100});
    AddText("OkText", ok->transform(), {0, 0}, {280, 90}, "OK");
    AddText("Title", nullptr, {0, 400}, {600, 90}, "Title");
    EXPECT_EQ(Joined(Audit()), "");

    AddText("Long", nullptr, {0, 600}, {120, 40}, "A sentence far too long for its box");
    AddText("Over", nullptr, {0, 30}, {200, 40}, "Over");
    AddButton("LowBtn", {0, -760}, {300, 100});
    const std::string faults = Joined(Audit());
    EXPECT_NE(faults.find("Screen: text 'Long'"), std::string::npos) << faults;
    EXPECT_NE(faults.find("in a box of 120 x 40"), std::string::npos) << faults;
    EXPECT_NE(faults.find("text 'Over' \"Over\" runs over the button 'OkBtn'"), std::string::npos) << faults;
    EXPECT_NE(faults.find("button 'LowBtn' lies partly off the screen"), std::string::npos) << faults;
    EXPECT_EQ(Audit().size(), 3u) << faults;

    // Hidden, the same objects show nothing wrong.
    for (const char* name : {"Long", "Over", "LowBtn"})
        screen->transform()->Find(name)->gameObject()->SetActive(false);
    EXPECT_EQ(Joined(Audit()), "");
}
