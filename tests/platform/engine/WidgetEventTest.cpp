/*
 * Checks when widgets call their listeners: toggles alone and in a group, clicks on toggles and
 * buttons, slider values, and the event type itself. The toggle tests share a fixture helper whose
 * listener writes the toggle's name with "+" or "-" into a list, so one comparison covers the
 * number of calls, their order and the new states.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineTestSupport.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Toggle.h"
#include "platform/engine/ui/ToggleGroup.h"

using namespace plat;

class WidgetEventTest : public EngineTest {
protected:
    // The listener keeps both the name and the log as plain pointers: pass a string literal, and a
    // log that lives as long as the toggle can fire.
    Toggle* MakeToggle(const char* name, ToggleGroup* group, bool on, std::vector<std::string>* log) {
        GameObject* o = GameObject::Create(name, nullptr, true);
        auto* t = o->AddComponent<Toggle>();
        t->SetIsOn(on);  // before any listener: nothing to call
        // The group is joined before the listener is added, so any change that joining causes
        // stays out of the log.
        if (group) t->SetGroup(group);
        t->onValueChanged.AddListener(
            [log, name](bool v) { log->push_back(std::string(name) + (v ? "+" : "-")); });
        return t;
    }
};

TEST_F(WidgetEventTest, ToggleFiresOnlyOnRealChanges) {
    std::vector<std::string> log;
    Toggle* t = MakeToggle("T", nullptr, true, &log);
    EXPECT_TRUE(t->isOn());
    EXPECT_TRUE(log.empty());
    t->SetIsOn(true);  // no change
    t->SetIsOn(false);
    t->SetIsOn(false);
    t->SetIsOnWithoutNotify(true);
    // The silent call above already switched it on, so this is no change and "T-" stays the only
    // entry.
    t->SetIsOn(true);
    EXPECT_EQ(log, (std::vector<std::string>{"T-"}));
}

TEST_F(WidgetEventTest, ExclusiveGroupRunsBothHandlers) {
    std::vector<std::string> log;
    GameObject* g = GameObject::Create("Group");
    auto* group = g->AddComponent<ToggleGroup>();
    Toggle* a = MakeToggle("A", group, true, &log);
    Toggle* b = MakeToggle("B", group, false, &log);
    Toggle* c = MakeToggle("C", group, false, &log);
    b->SetIsOn(true);
    EXPECT_EQ(log, (std::vector<std::string>{"A-", "B+"}));  // the one going off first, then the new one
    EXPECT_FALSE(a->isOn());
    log.clear();
    b->SetIsOn(false);  // switching off the only one on is refused
    EXPECT_TRUE(b->isOn());
    EXPECT_TRUE(log.empty());
    // With this set, the same call that was refused above goes through and the group may have no
    // toggle on.
    group->allowSwitchOff = true;
    b->SetIsOn(false);
    EXPECT_EQ(log, (std::vector<std::string>{"B-"}));
    EXPECT_FALSE(group->AnyTogglesOn());
    c->SetIsOn(true);
    EXPECT_EQ(group->ActiveToggles(), (std::vector<Toggle*>{c}));
}

TEST_F(WidgetEventTest, ClicksReachToggleAndButtonOnlyWhenInteractable) {
    std::vector<std::string> log;
    Toggle* t = MakeToggle("T", nullptr, false, &log);
    PointerEventData e;
    t->OnPointerClick(e);
    t->SetInteractable(false);
    // The toggle is on by now, so a click that got through would add "T-".
    t->OnPointerClick(e);
    EXPECT_EQ(log, (std::vector<std::string>{"T+"}));

    GameObject* o = GameObject::Create("B", nullptr, true);
    auto* b = o->AddComponent<Button>();
    int clicks = 0;
    const int id = b->onClick.AddListener([&] { ++clicks; });
    b->OnPointerClick(e);
    b->onClick.RemoveListener(id);
    b->OnPointerClick(e);
    // Adding 10 rather than 1 makes a wrongly delivered click stand out. The first click below is
    // stopped by the interactable flag, the second finds no listeners left.
    b->onClick.AddListener([&] { clicks += 10; });
    b->SetInteractable(false);
    b->OnPointerClick(e);
    b->SetInteractable(true);
    b->onClick.RemoveAllListeners();
    b->OnPointerClick(e);
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetEventTest, SliderValueFromCodeFiresWhenItChanges) {
    GameObject* o = GameObject::Create("S", nullptr, true);
    auto* s = o->AddComponent<Slider>();
    s->SetMinValue(10);
    s->SetMaxValue(20);
    std::vector<float> seen;
    // Added after the range is set, so a value moved by the new limits is not recorded.
    s->onValueChanged.AddListener([&](float v) { seen.push_back(v); });
    struct Case {
        float set;
        float expected;
    };
    // With a range of 10 to 20, 5 is clamped to 10 and fires; -3 is clamped to the same 10 and
    // does not; 99 becomes 20 and fires.
    const Case cases[] = {{17.5f, 17.5f}, {17.5f, 17.5f}, {5.0f, 10.0f}, {-3.0f, 10.0f}, {99.0f, 20.0f}};
    for (const Case& c : cases) {
        s->SetValue(c.set);
        EXPECT_FLOAT_EQ(s->value(), c.expected);
    }
    EXPECT_EQ(seen, (std::vector<float>{17.5f, 10.0f, 20.0f}));  // repeats and clamped repeats are silent
    s->SetWholeNumbers(true);
    s->SetValue(13.4f);
    EXPECT_FLOAT_EQ(s->value(), 13.0f);
    s->SetValueWithoutNotify(15);
    // (15 - 10) / (20 - 10) = 0.5.
    EXPECT_FLOAT_EQ(s->normalizedValue(), 0.5f);
    // The listener got the rounded 13, not 13.4, and the silent 15 never reached it.
    EXPECT_EQ(seen.back(), 13.0f);
}

struct Owner {
    int calls = 0;
    void OnClick() { ++calls; }
    // Adds 100 so that a call to it cannot pass for one to OnClick.
    void Other() { calls += 100; }
};

TEST_F(WidgetEventTest, MemberListenersAreRemovedByOwnerAndMethod) {
    UIEvent<> ev;
    Owner a, b;
    ev.AddListener(&a, &Owner::OnClick);
    ev.AddListener(&a, &Owner::Other);
    ev.AddListener(&b, &Owner::OnClick);
    // Owner and method must both match: a keeps its OnClick, and b is not touched.
    ev.RemoveListener(&a, &Owner::Other);
    ev.Invoke();
    EXPECT_EQ(a.calls, 1);
    EXPECT_EQ(b.calls, 1);
    // A listener that removes others while the event runs does not disturb this invocation.
    ev.AddListener([&] { ev.RemoveAllListeners(); });
    // The clearing listener was added last, so a's handler has already run, taking its count to 2;
    // the second call finds nothing to run.
    ev.Invoke();
    ev.Invoke();
    EXPECT_EQ(a.calls, 2);
    EXPECT_EQ(ev.GetListenerCount(), 0);
}
