// Open-parameter records (what Create fills, what Clear resets, and that a record never empties a
// collection it only refers to) and the small lookup helpers beside them.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "GameMain/Scripts/UI/UIOpenParam/UIGameOverFormOpenParam.h"
#include "GameMain/Scripts/UI/UIOpenParam/UIGuideCollectBallParam.h"
#include "GameMain/Scripts/UI/UIOpenParam/UIRewardPopupParam.h"
#include "GameMain/Scripts/UI/UIOpenParam/UISelectSkillParam.h"
#include "GameMain/Scripts/UI/UIOpenParam/UISettlementParam.h"
#include "GameMain/Scripts/UI/UIOpenParam/UISkillAscendParam.h"
#include "GameMain/Scripts/Utility/MyHandleUtility.h"
#include "GameMain/Scripts/Utility/TypeUtility.h"

namespace {

using namespace Varnel;

// The values differ where a mix-up is possible: wave 4 and chapter 2 would show two swapped int
// arguments, and true with false does the same for the two flags of the skill record.
TEST(OpenParams, CreateFillsInTheOrderOfItsArguments) {
    auto* s = UISelectSkillParam::Create({4, 5}, 3, true, false);
    EXPECT_EQ(s->UnitIdList, (std::vector<int>{4, 5}));
    EXPECT_EQ(s->SelectCardCount, 3);
    EXPECT_TRUE(s->IsCanOpenAgain);
    EXPECT_FALSE(s->isStartSelect);
    auto* settle = UISettlementParam::Create(true, 4, 2, false);
    EXPECT_TRUE(settle->IsBattleSuccess);
    EXPECT_EQ(settle->CurrentWave, 4);
    EXPECT_EQ(settle->Chapter, 2);
    // Released only after the checks, because Release clears the record's fields.
    plat::ReferencePool::Release(s);
    plat::ReferencePool::Release(settle);
}

TEST(OpenParams, ClearResetsWhatEachRecordNames) {
    // Puts a used record back first, so the next Create can draw one that has already been through
    // Clear instead of a new one.
    plat::ReferencePool::Release(UIGameOverFormOpenParam::Create(nullptr, EnumGameOverType::Success, 3));
    auto* over = UIGameOverFormOpenParam::Create(nullptr, EnumGameOverType::Success, 2);
    plat::ReferencePool::Release(over);
    // The record is read after its release. This works because the pool keeps the cleared object
    // for reuse and does not delete it, and the other checks below rely on the same.
    EXPECT_EQ(over->EnumGameOverType, EnumGameOverType::Fail);
    EXPECT_EQ(over->StarCount, 0);
    auto* settle = UISettlementParam::Create(true, 4, 2, true);
    plat::ReferencePool::Release(settle);
    EXPECT_FALSE(settle->IsBattleSuccess);
    EXPECT_TRUE(settle->IsLeave) << "only the success flag is reset";
    auto* ascend = UISkillAscendParam::Create([] {}, 9);
    plat::ReferencePool::Release(ascend);
    // The callback is dropped and not just ignored, so a pooled record keeps nothing alive that
    // the callback had captured.
    EXPECT_FALSE(ascend->Refresh);
    EXPECT_EQ(ascend->SkillId, 0);
}

TEST(OpenParams, TheCollectBallRecordNeverEmptiesTheControllersMap) {
    // Null balls are enough here, since only the number of entries and the address of the map
    // matter.
    std::map<int, EntityBall*> dropped{{1, nullptr}, {2, nullptr}};
    bool called = false;
    auto* p = UIGuideCollectBallParam::Create(&dropped, [&] { called = true; });
    EXPECT_EQ(p->DropBallDic, &dropped);
    plat::ReferencePool::Release(p);
    // Clear has to forget the pointer without touching the map behind it, because that map belongs
    // to somebody else. The callback is likewise dropped without being run.
    EXPECT_EQ(dropped.size(), 2u);
    EXPECT_EQ(p->DropBallDic, nullptr);
    EXPECT_FALSE(p->CollectBallCompleteCallback);
    EXPECT_FALSE(called);
}

// The record is a plain local and not a pooled one, so Clear is called by hand. Clear removes the
// list itself, so AddGoodsItemData has to create it again when it is absent. A null entry still
// counts as one.
TEST(OpenParams, RewardPopupAppendsToAFreshRecordAndToOneThatWasCleared) {
    UIRewardPopupParam fresh;
    fresh.AddGoodsItemData(nullptr);
    ASSERT_TRUE(fresh.ListGoodsItemData.has_value());
    EXPECT_EQ(fresh.ListGoodsItemData->size(), 1u);
    fresh.Clear();
    EXPECT_FALSE(fresh.ListGoodsItemData.has_value());
    fresh.AddGoodsItemData(nullptr);
    EXPECT_EQ(fresh.ListGoodsItemData->size(), 1u);
}

}  // namespace

namespace {

// A bare name gains the "Varnel." prefix, a name that already has it is left alone, and an empty
// name stays empty instead of becoming a lone prefix.
TEST(UILookupHelpers, FullTypeNamesGetTheNamespaceOnce) {
    struct Case {
        const char* in;
        const char* out;
    };
    for (const Case& c : std::vector<Case>{{"EntityUnitMelee", "Varnel.EntityUnitMelee"},
                                           {"Varnel.EntityUnitMelee", "Varnel.EntityUnitMelee"},
                                           {"", ""}}) {
        EXPECT_EQ(Varnel::TypeUtility::GetEntitFullTypeName(c.in), c.out) << c.in;
    }
    // The bare name is enough for the type lookup, although the fixture names the same helper with
    // its namespace. An unknown name gives a result that tests as false.
    EXPECT_TRUE(Varnel::TypeUtility::GetEntityType("UGuiGroupHelper"));
    EXPECT_FALSE(Varnel::TypeUtility::GetEntityType("NoSuchLogic"));
}

// The segment runs from x = 0 to x = 10. Point (5, 3) falls inside it, at distance 3. Point (-4,
// 3) lies before the start and is held at (0, 0), so its distance is the root of 16 + 9, which is
// 5. Point (14, -3) is held at (10, 0) in the same way.
TEST(UILookupHelpers, PointsProjectOntoTheSegmentAndItsEnds) {
    struct Case {
        plat::Vector3 point;
        plat::Vector3 projected;
        float distance;
    };
    const plat::Vector3 a{0, 0, 0}, b{10, 0, 0};
    for (const Case& c : std::vector<Case>{
             {{5, 3, 0}, {5, 0, 0}, 3.0f}, {{-4, 3, 0}, {0, 0, 0}, 5.0f}, {{14, -3, 0}, {10, 0, 0}, 5.0f}}) {
        const plat::Vector3 p = Varnel::MyHandleUtility::ProjectPointLine(c.point, a, b);
        EXPECT_FLOAT_EQ(p.x, c.projected.x);
        EXPECT_FLOAT_EQ(p.y, c.projected.y);
        EXPECT_FLOAT_EQ(Varnel::MyHandleUtility::DistancePointLine(c.point, a, b), c.distance);
    }
    // With both ends equal the segment has length zero and no direction to project on, so the
    // result must be the plain distance to that point: 5 for (3, 4).
    EXPECT_FLOAT_EQ(Varnel::MyHandleUtility::DistancePointLine({3, 4, 0}, a, a), 5.0f) << "a point segment";
}

}  // namespace
