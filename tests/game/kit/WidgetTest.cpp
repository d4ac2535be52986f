// Widgets on real objects: hold repeats, slider values, toggle looks, press logging, popups.
#include <gtest/gtest.h>

#include <vector>

#include "GameMain/Scripts/UI/Widgets/UIBtnHold.h"
#include "GameMain/Scripts/UI/Widgets/UIBtnScaleEffect.h"
#include "GameMain/Scripts/UI/Widgets/UICustomSlider.h"
#include "GameMain/Scripts/UI/Widgets/UIPopupClose.h"
#include "GameMain/Scripts/UI/Widgets/UIToggleBgEffect.h"
#include "GameMain/Scripts/Utility/UIBehavior.h"
#include "GameMain/Scripts/Utility/UISefaAreaAdapt.h"
#include "GameMain/Scripts/Utility/UIUtility.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TemplateReader.h"
#include "platform/engine/WorldText.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/ContentSizeFitter.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/PointerEventData.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Toggle.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/uiform/FrameworkTestSupport.h"

namespace {

using namespace Varnel;
using Widgets = FrameworkTest;

// Builds a parentless object with a Button already on it, so that a widget added later finds the
// Button and its interactable flag.
plat::GameObject* MakeButton(bool interactable) {
    plat::GameObject* go = plat::GameObject::Create("Btn", nullptr, true);
    go->AddComponent<plat::Button>()->SetInteractable(interactable);
    return go;
}

// The first repeat comes half a second plus one period after the press: with a 0.1 s period that
// is 0.6 s, then 0.7 s and so on. Releasing before 0.6 s gives no repeat. The ticks are fed by
// hand, so the elapsed time is known to the step.
TEST_F(Widgets, AHeldButtonRepeatsOneDelayAndThenOnePeriodAfterThePress) {
    struct Case {
        const char* name;
        bool interactable;
        int ticks;
        int repeats;
        // A step of 1/64 s is exact in binary floating point, so adding it up brings no rounding
        // into the short cases. The 1/60 s case overrides it because that step is not exact.
        float tick = 1.0f / 64.0f;
    };
    // 35 ticks are 0.547 s, short of the first repeat at 0.6 s. 48 ticks are 0.75 s, past 0.6 and
    // 0.7 but not 0.8, hence 2. 90 ticks of 1/60 s are 1.5 s, hence 10; restarting the timer from
    // zero at each repeat would lose the remainder and drift behind.
    const std::vector<Case> cases = {
        {"released at 0.55 s", true, 35, 0},
        {"released at 0.75 s", true, 48, 2},
        {"not interactable", false, 48, 0},
        // Frames of 1/60 s: still every 0.1 s (0.6 s, 0.7 s, ... 1.5 s), not every seventh frame.
        {"held 1.5 s at 60 frames a second", true, 90, 10, 1.0f / 60.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        plat::GameObject* go = MakeButton(c.interactable);
        auto* hold = go->AddComponent<UIBtnHold>();
        int repeats = 0;
        hold->SetHoldBtn([&] { ++repeats; }, 0.1f);
        plat::PointerEventData e;
        hold->OnPointerDown(e);
        for (int i = 0; i < c.ticks; ++i) hold->Tick(c.tick);
        hold->OnPointerUp(e);
        // One more second passes after the release. A hold that was still running would add about
        // ten repeats here and break the count below.
        for (int i = 0; i < 64; ++i) hold->Tick(1.0f / 64.0f);
        EXPECT_EQ(repeats, c.repeats);
        EXPECT_FALSE(hold->isHolding);
    }
}

// The value is the minimum plus the share of the width pressed times the range. At x = 475 the
// press is 300 of 400 units in, a share of 0.75, and with bounds 10 and 20 that gives 17.5.
// Presses beyond either edge are clamped to the nearer bound.
TEST_F(Widgets, ASliderMapsThePressAcrossItsBackgroundToItsBounds) {
    plat::GameObject* root = plat::TemplateReader::Instantiate("tests/data/kit/Widgets/Slider.json");
    ASSERT_NE(root, nullptr);
    Frames(1);
    auto* slider = root->transform()->Find("Bg")->GetComponent<UICustomSlider>();
    std::vector<float> reported;
    slider->OnValueChanged.AddListener([&](float v) { reported.push_back(v); });
    struct Case {
        const char* name;
        float screenX;
        float value;
    };
    // The background is 400 wide, centred on a 750 wide screen: its left edge is at 175.
    const std::vector<Case> cases = {
        {"three quarters", 475.0f, 17.5f},
        {"left of it", 20.0f, 10.0f},
        {"right of it", 740.0f, 20.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        plat::PointerEventData e;
        // Only x differs between the cases, so the height stays fixed for all three presses.
        e.position = {c.screenX, 780.0f};
        slider->OnPointerDown(e);
        EXPECT_FLOAT_EQ(slider->value, c.value);
        // Calling back() on an empty vector is undefined, so this has to stop the test. The list
        // is not cleared between cases, but neighbouring cases expect different values, so a press
        // that reported nothing would still fail on the stale last entry.
        ASSERT_FALSE(reported.empty());
        EXPECT_FLOAT_EQ(reported.back(), c.value);
    }
}

TEST_F(Widgets, ASliderWithEqualBoundsSitsAtItsMinimumInsteadOfDividingByZero) {
    plat::GameObject* root = plat::TemplateReader::Instantiate("tests/data/kit/Widgets/Slider.json");
    auto* slider = root->transform()->Find("Bg")->GetComponent<UICustomSlider>();
    // With both bounds at 5 the range is 0, and a plain (value - min) / (max - min) would be 0 /
    // 0. The 7 set next is clamped to 5, and the share is defined as 0, which also leaves the fill
    // with its right anchor at 0.
    slider->minValue = slider->maxValue = 5.0f;
    slider->SetValue(7.0f);
    EXPECT_FLOAT_EQ(slider->value, 5.0f);
    EXPECT_FLOAT_EQ(slider->NormalizedValue(), 0.0f);
    EXPECT_FLOAT_EQ(slider->fillRect->anchorMax().x, 0.0f);
}

// No frame runs between creating the object and the first checks, so the selected look has to be
// applied during instantiation. A look applied only on a later change or frame would fail here.
TEST_F(Widgets, AToggleThatStartsOnShowsItsSelectedLookAtOnce) {
    plat::GameObject* tab = plat::TemplateReader::Instantiate("tests/data/kit/Widgets/Toggle.json");
    ASSERT_NE(tab, nullptr);
    // The result of the lookup is dereferenced without a check, so each name passed in must exist
    // in the template.
    auto find = [&](const char* n) { return tab->transform()->Find(n)->gameObject(); };
    EXPECT_FALSE(find("Base")->activeSelf());
    EXPECT_TRUE(find("Selected")->activeSelf());
    // The icon is shifted down by 8 while the toggle is on and goes back to 0 when it is switched
    // off.
    EXPECT_FLOAT_EQ(find("Icon")->transform()->localPosition().y, -8.0f);
    // Switching off from code must update all three children through the change itself, again
    // without waiting for a frame.
    tab->GetComponent<plat::Toggle>()->SetIsOn(false);
    EXPECT_TRUE(find("Base")->activeSelf());
    EXPECT_FALSE(find("Selected")->activeSelf());
    EXPECT_FLOAT_EQ(find("Icon")->transform()->localPosition().y, 0.0f);
}

// The press is still logged on a button that is not interactable; only the scaling is held back.
// The release text is checked only for its absence at Info level.
TEST_F(Widgets, APressScaleLogsAtDebugLevelOnlyAndANonInteractableButtonDoesNotScale) {
    plat::GameObject* go = MakeButton(false);
    auto* effect = go->AddComponent<UIBtnScaleEffect>();
    // The capture has to exist before the press, since the lines checked below are written during
    // the two pointer calls.
    plat::LogCapture log;
    plat::PointerEventData e;
    effect->OnPointerDown(e);
    effect->OnPointerUp(e);
    EXPECT_TRUE(log.Contains(plat::LogLevel::Debug, "pointerDown!"));
    EXPECT_FALSE(log.Contains(plat::LogLevel::Info, "pointerDown!"));
    EXPECT_FALSE(log.Contains(plat::LogLevel::Info, "pointerUp!"));
    // A scale effect that runs over several frames would not show straight after the press, so
    // twenty frames pass before the scale is compared with 1.
    Frames(20);
    EXPECT_FLOAT_EQ(go->transform()->localScale().x, 1.0f);
}

// Both cases press at the same screen point. What separates them is whether the popup received a
// pointer enter first, so the inside state comes from that event and not from comparing the
// position with the popup's rectangle.
TEST_F(Widgets, APopupClosesOnAPressOutsideAndStaysOnAPressInside) {
    struct Case {
        const char* name;
        bool inside;
        bool staysOpen;
    };
    for (const Case& c : std::vector<Case>{{"outside", false, false}, {"inside", true, true}}) {
        SCOPED_TRACE(c.name);
        plat::GameObject* go = plat::GameObject::Create("Popup", nullptr, true);
        auto* popup = go->AddComponent<UIPopupClose>();
        plat::PointerEventData e;
        if (c.inside) popup->OnPointerEnter(e);
        // Queued input takes effect when a frame runs. Press and release each get their own frame,
        // so the popup sees them as two separate changes.
        plat::Input::QueuePointer({10.0f, 10.0f}, true);
        Frames(1);
        plat::Input::QueuePointer({10.0f, 10.0f}, false);
        Frames(1);
        // Closing is observed as the object being deactivated.
        EXPECT_EQ(go->activeSelf(), c.staysOpen);
    }
}

}  // namespace

// The finders index the object and its descendants depth first, inactive ones included, the object itself
// first: of two namesakes the first met wins, even when the other is nearer the top.
TEST_F(Widgets, UIBehaviorFindsEachKindByNameAndTheFirstOfTwoNamesakesWins) {
    // One Label sits three levels down under Panel and Inner, the other directly under Root. Panel
    // was created first, so a depth-first walk reaches the deep Label before the near one, while a
    // breadth-first walk would pick the other.
    plat::GameObject* root = plat::GameObject::Create("Root", nullptr, true);
    plat::GameObject* panel = plat::GameObject::Create("Panel", root->transform(), true);
    plat::GameObject* deep = plat::GameObject::Create("Inner", panel->transform(), true);
    plat::GameObject* first = plat::GameObject::Create("Label", deep->transform(), true);
    plat::GameObject* second = plat::GameObject::Create("Label", root->transform(), true);
    plat::GameObject* again = plat::GameObject::Create("Root", root->transform(), true);
    auto* label = first->AddComponent<plat::Text>();
    // The second Label gets a Text as well, so the text lookup has two real candidates and cannot
    // succeed just because only one of them has the component.
    second->AddComponent<plat::Text>();
    plat::GameObject* field = plat::GameObject::Create("NameInput", root->transform(), true);
    auto* input = field->AddComponent<plat::InputField>();
    field->SetActive(false);
    plat::GameObject* hero = plat::GameObject::Create("Hero", root->transform());
    auto* heroSkeleton = hero->AddComponent<plat::SkeletonAnimation>();
    // Hero carries two kinds of component under one name, which shows that each finder looks the
    // name up for its own kind.
    auto* damage = hero->AddComponent<plat::WorldText>();
    plat::GameObject* pet = plat::GameObject::Create("PetPortrait", root->transform(), true);
    auto* petSkeleton = pet->AddComponent<plat::SkeletonGraphic>();
    // The behavior is added last, because objects created after the indexing are not found.
    auto* behavior = root->AddComponent<UIBehavior>();

    EXPECT_EQ(behavior->FindTransForm("Label"), first->transform());
    EXPECT_EQ(behavior->FindTextMeshProUGUI("Label"), label);
    EXPECT_EQ(behavior->FindGameObject("Root"), root) << "the object itself counts first";
    EXPECT_NE(behavior->FindGameObject("Root"), again);
    EXPECT_EQ(behavior->FindInputField("NameInput"), input) << "inactive objects are indexed";
    EXPECT_EQ(behavior->FindSkeletonAnimation("Hero"), heroSkeleton);
    EXPECT_EQ(behavior->FindTextMeshPro("Hero"), damage);
    EXPECT_EQ(behavior->FindSkeletonGraphic("PetPortrait"), petSkeleton);
    // A name that is not there, or an object without the component: null.
    EXPECT_EQ(behavior->FindTransForm("Nobody"), nullptr);
    // Label exists and has a Text but no InputField, so the kind decides and not the name alone.
    // The same goes for the two lookups below: a Text is no WorldText.
    EXPECT_EQ(behavior->FindInputField("Label"), nullptr);
    EXPECT_EQ(behavior->FindSkeletonGraphic("Hero"), nullptr);
    EXPECT_EQ(behavior->FindTextMeshPro("Label"), nullptr);
    // Indexed once: an object added later is not found.
    plat::GameObject::Create("Later", root->transform(), true);
    EXPECT_EQ(behavior->FindTransForm("Later"), nullptr);
}

// The panel takes the safe area in canvas units: on a 1080 x 2340 screen matched by height to 750 x 1560,
// a 100-pixel notch at the top and 60 pixels at the bottom become 66.67 and 40 units.
TEST_F(Widgets, TheSafeAreaPanelFitsTheSafeAreaAndRefitsOnlyWhenItsSizeChanges) {
    // Matching by height makes one canvas unit 2340 / 1560 = 1.5 pixels. The safe area starts at
    // 60 and is 2180 high, so it ends at 2240 and leaves 100 pixels above it: 60 / 1.5 = 40 and
    // 100 / 1.5 = 66.67.
    plat::Screen::SetSize(1080, 2340);
    plat::Screen::SetSafeArea({0, 60, 1080, 2180});
    plat::GameObject* root = plat::GameObject::Create("UI", nullptr, true);
    auto* scaler = root->AddComponent<plat::CanvasScaler>();
    scaler->referenceResolution = {750, 1560};
    scaler->matchWidthOrHeight = 1.0f;
    plat::GameObject* panel = plat::GameObject::Create("SafePanel", root->transform(), true);
    auto* adapt = panel->AddComponent<UISefaAreaAdapt>();
    // The scaler is handed over before the first frame, since the panel needs it to turn pixels
    // into canvas units.
    adapt->scaler.Reset(scaler);
    Frames(1);
    auto* rect = panel->rectTransform();
    EXPECT_EQ(rect->anchorMin(), plat::Vector2(0, 0));
    EXPECT_EQ(rect->anchorMax(), plat::Vector2(1, 1));
    EXPECT_NEAR(rect->offsetMin().x, 0, 1e-3);
    EXPECT_NEAR(rect->offsetMin().y, 40, 1e-3);
    EXPECT_NEAR(rect->offsetMax().x, 0, 1e-3);
    // With the anchors stretched to the corners, the top offset is measured from the parent's top
    // edge, so an inset there is negative.
    EXPECT_NEAR(rect->offsetMax().y, -66.667, 1e-2);

    plat::Screen::SetSafeArea({0, 0, 1080, 2180});  // moved, same size: left as it is
    Frames(1);
    // A refit to the moved area would have put the bottom offset at 0. The 40 that remains shows
    // that only the size is compared.
    EXPECT_NEAR(rect->offsetMin().y, 40, 1e-3);
    plat::Screen::SetSafeArea({0, 0, 1080, 2340});  // no notch any more
    Frames(1);
    EXPECT_NEAR(rect->offsetMin().y, 0, 1e-3);
    EXPECT_NEAR(rect->offsetMax().y, 0, 1e-2);

    plat::LogCapture log;
    plat::GameObject* orphan = plat::GameObject::Create("NoScaler", root->transform(), true);
    // Without a scaler the component logs an error when the frame runs.
    orphan->AddComponent<UISefaAreaAdapt>();
    Frames(1);
    EXPECT_TRUE(log.Contains(plat::LogLevel::Error, "scaler 未找到"));
    // The screen is static state shared between tests, and the slider test counts on a width of
    // 750.
    plat::Screen::SetSize(750, 1560);
}

TEST_F(Widgets, ContentFittersAreRebuiltAtOnceOnlyWhereTheObjectsAreActive) {
    plat::GameObject* root = plat::GameObject::Create("List", nullptr, true);
    // Wrapping is off so that the preferred width is that of the whole label on one line and does
    // not depend on the current width of the rectangle.
    auto make = [&](const char* name) {
        plat::GameObject* o = plat::GameObject::Create(name, root->transform(), true);
        auto* text = o->AddComponent<plat::Text>();
        o->AddComponent<plat::ContentSizeFitter>()->horizontalFit =
            plat::ContentSizeFitter::FitMode::PreferredSize;
        text->SetEnableWordWrapping(false);
        text->SetText("A rather long label");
        return text;
    };
    plat::Text* shown = make("Shown");
    plat::Text* hidden = make("Hidden");
    hidden->gameObject()->SetActive(false);
    // Read after the object is deactivated and before the refresh, so any later difference could
    // only come from the refresh.
    const float before = hidden->rectTransform()->sizeDelta().x;
    // No frame runs before the checks, so the new width must come from this call and not from the
    // regular layout pass.
    UIUtility::RefreshContentFitters(root->transform());
    EXPECT_FLOAT_EQ(shown->rectTransform()->sizeDelta().x, shown->preferredWidth());
    // Rules out a trivial match in which both the width and the preferred width are 0.
    EXPECT_GT(shown->preferredWidth(), 100.0f);
    EXPECT_FLOAT_EQ(hidden->rectTransform()->sizeDelta().x, before) << "an inactive object is skipped";
    UIUtility::RefreshContentFitters(nullptr);  // nothing to do
}

// The bar's height lies along the line, and an unrotated bar points straight down. Angles grow
// counter-clockwise, so right is 90, left is -90 and up is 180. For distinct points this agrees
// with atan2(dx, -dy): from (5, 5) to (5, 15) it is atan2(0, -10), which is 180 degrees.
TEST_F(Widgets, DrawLineMakesABlackBarFromStartToEnd) {
    struct Case {
        plat::Vector3 from, to;
        float angle, length;
    } cases[] = {
        {{0, 0, 0}, {0, -10, 0}, 0, 10},    // straight down
        {{0, 0, 0}, {10, 0, 0}, 90, 10},    // right
        {{0, 0, 0}, {-10, 0, 0}, -90, 10},  // left
        {{5, 5, 0}, {5, 15, 0}, 180, 10},   // up
        {{1, 1, 0}, {1, 1, 0}, 0, 1},       // one point: no angle, at least 1 long
    };
    for (const Case& c : cases) {
        plat::GameObject* line = plat::GameObject::Create("Line", nullptr, true);
        // The object comes without an Image, so DrawLine has to add one and give it a sprite.
        UIUtility::DrawLine(line, c.from, c.to);
        auto* image = line->GetComponent<plat::Image>();
        ASSERT_NE(image, nullptr);
        ASSERT_NE(image->sprite(), nullptr);
        EXPECT_EQ(image->sprite()->size, plat::Vector2(1, 1));
        EXPECT_EQ(image->color, plat::Color::black());
        EXPECT_NEAR(line->transform()->localRotationZ(), c.angle, 1e-3) << c.to.x << "," << c.to.y;
        // The thickness is 4 whatever the length, even for a single point.
        EXPECT_FLOAT_EQ(line->rectTransform()->rect().width, 4);
        EXPECT_FLOAT_EQ(line->rectTransform()->rect().height, c.length);
    }
}
