/*
 * Drives two item widgets directly, without a form around them, inside one step of an in-process
 * game. Each widget is instantiated from its template, initialised once and then shown repeatedly
 * with different parameters, so the checks also cover what a later show does to an earlier one.
 * The parameters stay alive until the last show and then go back to the pool.
 */
#include <gtest/gtest.h>

#include "GameMain/Scripts/UI/UIEquip/UIItemBuleprint.h"
#include "GameMain/Scripts/UI/UIEquip/UIItemEquip.h"
#include "GameMain/Scripts/UI/UIOpenParam/UIItemBuleprintParam.h"
#include "GameMain/Scripts/UI/UIOpenParam/UIItemEquipParam.h"
#include "game/equip/EquipScreenHelpers.h"
#include "platform/core/Log.h"
#include "platform/engine/TemplateReader.h"

using namespace equip_test;

// The two equipment item widgets on their templates: a blueprint count of 0 shows the player's own count,
// the equipment widget passes a click on only when allowed, and the wrong user data logs and leaves the
// widget as its layout draws it.
TEST(EquipItemWidgets, CountsClicksAndWrongUserData) {
    InProcessGame game("equip-widgets");
    game.Do("widgets", [] {
        // Created before the widgets, so the messages logged by both wrong shows below are
        // captured.
        plat::LogCapture log;
        plat::GameObject* bp =
            plat::TemplateReader::Instantiate("Assets/GameMain/UI/UIItems/UIItemBuleprint.prefab");
        ASSERT_NE(bp, nullptr);
        auto* blueprint = bp->GetComponent<UIItemBuleprint>();
        blueprint->OnInit(nullptr);
        auto* own = UIItemBuleprintParam::Create(1, 0);
        blueprint->OnShow(own);
        EXPECT_EQ(TextOf(bp->transform()->Find("num_text")), "x0") << "the player holds none";
        auto* five = UIItemBuleprintParam::Create(1, 5);
        blueprint->OnShow(five);
        EXPECT_EQ(TextOf(bp->transform()->Find("num_text")), "x5");
        // The widget still holds the count of 5 here, so this also checks that a failed show drops
        // the old parameter.
        blueprint->OnShow(nullptr);
        EXPECT_TRUE(log.Contains("UIItemBuleprintParam userData is nil"));
        EXPECT_EQ(blueprint->Param(), nullptr);

        plat::GameObject* eq =
            plat::TemplateReader::Instantiate("Assets/GameMain/UI/UIItems/UIItemEquip.prefab");
        ASSERT_NE(eq, nullptr);
        auto* widget = eq->GetComponent<UIItemEquip>();
        widget->OnInit(nullptr);
        int clicks = 0;
        // The last four flags are the reverse of those in the second parameter below, so the
        // second show has to redraw what this one drew.
        auto* off = UIItemEquipParam::Create(
            nullptr, Data::Equip(1, 101, 7, 2), false, [&](UIItemEquipParam*) { ++clicks; }, true, false,
            true, false);
        widget->OnShow(off);
        EXPECT_EQ(TextOf(eq->transform()->Find("level_text")), "Lv.7");
        EXPECT_TRUE(eq->transform()->Find("select")->gameObject()->activeSelf());
        EXPECT_TRUE(eq->transform()->Find("redpoint_img")->gameObject()->activeSelf());
        EXPECT_FALSE(eq->transform()->Find("lockflag")->gameObject()->activeSelf());
        widget->OnClick();
        EXPECT_EQ(clicks, 0) << "CanClick false ignores clicks";
        auto* on = UIItemEquipParam::Create(
            nullptr, Data::Equip(1, 101, 3, 2), true, [&](UIItemEquipParam*) { ++clicks; }, false, true,
            false, true);
        widget->OnShow(on);
        widget->OnClick();
        EXPECT_EQ(clicks, 1);
        EXPECT_TRUE(eq->transform()->Find("upgrade_tip")->gameObject()->activeSelf());
        // Clicking is allowed here but the callback is null, so the click has to be harmless and
        // the count stays at 1. The default equipment also sets the level text to Lv.0, which the
        // last check relies on.
        auto* noAction =
            UIItemEquipParam::Create(nullptr, Data::Equip(), true, nullptr, false, false, false, false);
        widget->OnShow(noAction);
        widget->OnClick();
        EXPECT_EQ(clicks, 1);
        widget->OnShow(own);  // a blueprint parameter is not an equipment parameter
        EXPECT_TRUE(log.Contains("UIItemEquipParam userData is nil"));
        EXPECT_EQ(TextOf(eq->transform()->Find("level_text")), "Lv.0") << "left as it was";
        // Released after the final show, because the blueprint parameter is used once more on the
        // equipment widget.
        for (auto* p : std::initializer_list<plat::IReference*>{own, five, off, on, noAction})
            plat::ReferencePool::Release(p);
        plat::Object::Destroy(bp);
        plat::Object::Destroy(eq);
    });
    EXPECT_EQ(game.Play(), 0) << game.failure;
}
