/*
 * Samples the screen boxes of a bouncing arrow and of two buttons while two forms of a game
 * running in-process are open. The unlock form opens first, on the Gear tab's toggle, and the
 * detail then opens on a sword. The sampling steps fold the arrow's height above the Equip button
 * into two shared extremes, which the closing step reads, so it has to come after them.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "GameMain/Scripts/Data/Player/UserData.h"
#include "GameMain/Scripts/UI/UIMainForm.h"
#include "GameMain/Scripts/UI/UIOpenParam/UIEquipDetailParam.h"
#include "GameMain/Scripts/UI/UIOpenParam/UIGuideUnlockParam.h"
#include "game/equip/EquipScreenHelpers.h"
#include "platform/engine/RectTransform.h"

using namespace equip_test;

namespace {

struct ScreenBox {
    float left, bottom, right, top;
    // The comparisons are strict, so boxes that merely touch do not overlap: for spans 0 to 10 and
    // 10 to 20, 10 < 10 is false.
    bool Overlaps(const ScreenBox& o) const {
        return left < o.right && o.left < right && bottom < o.top && o.bottom < top;
    }
};

ScreenBox BoxOf(plat::GameObject* object) {
    auto* rect = dynamic_cast<plat::RectTransform*>(object->transform());
    if (!rect) return {0, 0, 0, 0};
    auto c = rect->GetWorldCorners();
    // Corners 0 and 2 are used as diagonal opposites, and min and max keep left <= right and
    // bottom <= top whichever of them comes first.
    return {std::min(c[0].x, c[2].x), std::min(c[0].y, c[2].y), std::max(c[0].x, c[2].x),
            std::max(c[0].y, c[2].y)};
}

}  // namespace

// The gear tutorial's arrow on the equipment detail stands 100 units above the Equip button, bouncing 20
// units up, and all along its bounce it covers neither the Equip button nor the Level Up button above.
TEST(EquipGuideArrow, StandsAboveEquipWithoutCoveringLevelUp) {
    InProcessGame game("equip-guide-arrow");
    std::shared_ptr<Equipment> sword;
    game.Do("a new gear function and its arrow", [&] {
        User().functionUnlockDic.Set(Data::FunctionUnlockType::Gear, {true, false});
        User().equipmentList.clear();
        sword = Give(101, 1, EquipQuality::White);
        auto* main = dynamic_cast<UIMainForm*>(InProcessGame::Open(EnumUIForm::UIMainForm));
        ASSERT_NE(main, nullptr);
        OpenForm(EnumUIForm::UIGuideUnlockForm,
                 UIGuideUnlockParam::Create(Data::FunctionUnlockType::Gear,
                                            main->GetTab(MainFormToggleType::Gear).toggleInfo.get()));
    });
    game.WaitForForm(EnumUIForm::UIGuideUnlockForm);
    game.Do("the detail",
            [&] { OpenForm(EnumUIForm::UIEquipDetailForm, UIEquipDetailParam::Create(sword)); });
    game.WaitForForm(EnumUIForm::UIEquipDetailForm);
    game.Wait(60);  // the detail names its Equip button after 0.3 s
    // Both start beyond any real rise, so the first sample replaces them.
    float lowest = 1e9f, highest = -1e9f;
    for (int frame = 0; frame < 40; ++frame) {
        game.Do("the arrow, frame " + std::to_string(frame), [&] {
            plat::GameObject* arrow = Object(EnumUIForm::UIGuideUnlockForm, "BottomArrow");
            plat::GameObject* equip = Object(EnumUIForm::UIEquipDetailForm, "EquipBtn");
            plat::GameObject* levelUp = Object(EnumUIForm::UIEquipDetailForm, "LevelUpBtn");
            ASSERT_TRUE(arrow && equip && levelUp);
            const ScreenBox a = BoxOf(arrow), e = BoxOf(equip), l = BoxOf(levelUp);
            EXPECT_NEAR((a.left + a.right) / 2, (e.left + e.right) / 2, 0.5f);
            // The rise runs from centre to centre, so at 100 the arrow clears Equip when half of
            // both heights together is at most 100.
            const float rise = (a.bottom + a.top) / 2 - (e.bottom + e.top) / 2;
            lowest = std::min(lowest, rise);
            highest = std::max(highest, rise);
            EXPECT_FALSE(a.Overlaps(l)) << "covers Level Up at a rise of " << rise;
            EXPECT_FALSE(a.Overlaps(e)) << "covers Equip at a rise of " << rise;
        });
        game.Wait(2);
    }
    game.Do("its bounce", [&] {
        // Sampling every second frame can miss the exact turning points, hence the tolerance; a
        // peak above 110 proves that the arrow moves.
        EXPECT_NEAR(lowest, 100.0f, 2.0f);
        EXPECT_GT(highest, 110.0f);
        EXPECT_LE(highest, 120.5f);
        EXPECT_TRUE(game.Screenshot("equip-guide-arrow"));
    });
    EXPECT_EQ(game.Play(), 0) << game.failure;
}
