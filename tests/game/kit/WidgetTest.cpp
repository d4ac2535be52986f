// Widgets on real objects: hold repeats, slider values, toggle looks, press logging, popups.
#include <gtest/gtest.h>

#include <vector>

#include "GameMain/Scripts/UI/Widgets/UIBtnHold.h"
#include "GameMain/Scripts/UI/Widgets/UIBtnScaleEffect.h"
#include "GameMain/Scripts/UI/Widgets/UICustomSlider.h"
#include "GameMain/Scripts/UI/Widgets/UIPopupClose.h"
#include "GameMain/Scripts/UI/Widgets/UIToggleBgEffect.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/TemplateReader.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/PointerEventData.h"
#include "platform/engine/ui/Toggle.h"
#include "platform/uiform/FrameworkTestSupport.h"

namespace {

using namespace Varnel;
using Widgets = FrameworkTest;

plat::GameObject* MakeButton(bool interactable) {
    plat::GameObject* go = plat::GameObject::Create("Btn", nullptr, true);
    go->AddComponent<plat::Button>()->SetInteractable(interactable);
    return go;
}

TEST_F(Widgets, AHeldButtonRepeatsOneDelayAndThenOnePeriodAfterThePress) {
    struct Case {
        const char* name;
        bool interactable;
        int ticks;  // of 1/64 s
        int repeats;
    };
    const std::vector<Case> cases = {
        {"released at 0.55 s", true, 35, 0},
        {"released at 0.75 s", true, 48, 2},
        {"not interactable", false, 48, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        plat::GameObject* go = MakeButton(c.interactable);
        auto* hold = go->AddComponent<UIBtnHold>();
        int repeats = 0;
        hold->SetHoldBtn([&] { ++repeats; }, 0.1f);
        plat::PointerEventData e;
        hold->OnPointerDown(e);
        for (int i = 0; i < c.ticks; ++i) hold->Tick(1.0f / 64.0f);
        hold->OnPointerUp(e);
        for (int i = 0; i < 64; ++i) hold->Tick(1.0f / 64.0f);
        EXPECT_EQ(repeats, c.repeats);
        EXPECT_FALSE(hold->isHolding);
    }
}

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
        e.position = {c.screenX, 780.0f};
        slider->OnPointerDown(e);
        EXPECT_FLOAT_EQ(slider->value, c.value);
        ASSERT_FALSE(reported.empty());
        EXPECT_FLOAT_EQ(reported.back(), c.value);
    }
}

TEST_F(Widgets, ASliderWithEqualBoundsSitsAtItsMinimumInsteadOfDividingByZero) {
    plat::GameObject* root = plat::TemplateReader::Instantiate("tests/data/kit/Widgets/Slider.json");
    auto* slider = root->transform()->Find("Bg")->GetComponent<UICustomSlider>();
    slider->minValue = slider->maxValue = 5.0f;
    slider->SetValue(7.0f);
    EXPECT_FLOAT_EQ(slider->value, 5.0f);
    EXPECT_FLOAT_EQ(slider->NormalizedValue(), 0.0f);
    EXPECT_FLOAT_EQ(slider->fillRect->anchorMax().x, 0.0f);
}

TEST_F(Widgets, AToggleThatStartsOnShowsItsSelectedLookAtOnce) {
    plat::GameObject* tab = plat::TemplateReader::Instantiate("tests/data/kit/Widgets/Toggle.json");
    ASSERT_NE(tab, nullptr);
    auto find = [&](const char* n) { return tab->transform()->Find(n)->gameObject(); };
    EXPECT_FALSE(find("Base")->activeSelf());
    EXPECT_TRUE(find("Selected")->activeSelf());
    EXPECT_FLOAT_EQ(find("Icon")->transform()->localPosition().y, -8.0f);
    tab->GetComponent<plat::Toggle>()->SetIsOn(false);
    EXPECT_TRUE(find("Base")->activeSelf());
    EXPECT_FALSE(find("Selected")->activeSelf());
    EXPECT_FLOAT_EQ(find("Icon")->transform()->localPosition().y, 0.0f);
}

TEST_F(Widgets, APressScaleLogsAtDebugLevelOnlyAndANonInteractableButtonDoesNotScale) {
    plat::GameObject* go = MakeButton(false);
    auto* effect = go->AddComponent<UIBtnScaleEffect>();
    plat::LogCapture log;
    plat::PointerEventData e;
    effect->OnPointerDown(e);
    effect->OnPointerUp(e);
    EXPECT_TRUE(log.Contains(plat::LogLevel::Debug, "pointerDown!"));
    EXPECT_FALSE(log.Contains(plat::LogLevel::Info, "pointerDown!"));
    EXPECT_FALSE(log.Contains(plat::LogLevel::Info, "pointerUp!"));
    Frames(20);
    EXPECT_FLOAT_EQ(go->transform()->localScale().x, 1.0f);
}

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
        plat::Input::QueuePointer({10.0f, 10.0f}, true);
        Frames(1);
        plat::Input::QueuePointer({10.0f, 10.0f}, false);
        Frames(1);
        EXPECT_EQ(go->activeSelf(), c.staysOpen);
    }
}

}  // namespace
