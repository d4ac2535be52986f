// Enemies that bunch up on one spot: their bars stay readable and their combat texts stack above them.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "GameMain/Scripts/Entity/EntityLogic/EntityAttackText.h"
#include "GameMain/Scripts/Entity/EntityLogic/EntityUnit/EntityUnitLogicBase.h"
#include "GameMain/Scripts/Extension/EntityLoader.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Transform.h"
#include "platform/engine/WorldText.h"
#include "platform/framework/entity/Entity.h"
#include "tests/game/battle/BattleFixture.h"

using namespace Varnel;

namespace {

class BunchedUnits : public BattleFixture {
protected:
    // The sorting orders of everything the unit draws in its bar and dot badge.
    static std::pair<int, int> BarOrders(EntityUnitLogicBase* unit) {
        int low = 1 << 30, high = -(1 << 30);
        for (const char* group : {"health", "Dot"}) {
            plat::Transform* t = unit->transform()->Find(group);
            if (!t) continue;
            for (auto* r : t->gameObject()->GetComponentsInChildren<plat::SpriteRenderer>(true))
                low = std::min(low, r->sortingOrder), high = std::max(high, r->sortingOrder);
            for (auto* w : t->gameObject()->GetComponentsInChildren<plat::WorldText>(true))
                low = std::min(low, w->sortingOrder), high = std::max(high, w->sortingOrder);
        }
        return {low, high};
    }
    std::vector<EntityAttackText*> Texts() const {
        std::vector<EntityAttackText*> out;
        for (auto& [id, entity] : control->entityLoader()->GetAllEntities())
            if (auto* t = entity ? dynamic_cast<EntityAttackText*>(entity->Logic()) : nullptr)
                out.push_back(t);
        return out;
    }
};

}  // namespace

// Bunched enemies (the boss among them) on one spot: each one's bar, numbers and badges are drawn together,
// one unit's over another's, never a back of one over the fill of the other; the combat texts stay above
// them all.
TEST_F(BunchedUnits, EachUnitsBarIsDrawnWholeOverOrUnderTheOthers) {
    std::vector<EntityUnitLogicBase*> units;
    for (int id : {101, 102, 103, 101, 102}) {
        EntityUnitLogicBase* e = ShowEnemy(id, 1.0f, -2.0f);
        ASSERT_TRUE(e) << id;
        units.push_back(e);
    }
    for (std::size_t a = 0; a < units.size(); ++a) {
        const auto [lowA, highA] = BarOrders(units[a]);
        ASSERT_LE(lowA, highA);
        EXPECT_LT(highA, 100) << "the combat texts draw above every bar";
        for (std::size_t b = a + 1; b < units.size(); ++b) {
            const auto [lowB, highB] = BarOrders(units[b]);
            EXPECT_TRUE(highA < lowB || highB < lowA)
                << "the bars of units " << a << " and " << b << " mix: " << lowA << ".." << highA << " and "
                << lowB << ".." << highB;
        }
    }
}

// Three hits on one enemy in a row, a critical among them: each number starts above the bar (it used to
// start on it, covering it) and a lane above the texts still in the air; a critical shows its burst.
TEST_F(BunchedUnits, CombatTextsOfOneUnitStackAboveItsBar) {
    EntityUnitLogicBase* enemy = ShowEnemy(103, 1.0f, -2.0f);
    ASSERT_TRUE(enemy);
    plat::Transform* bar = enemy->transform()->Find("health");
    ASSERT_TRUE(bar);
    const EnumAttackTextType kinds[] = {EnumAttackTextType::Normal, EnumAttackTextType::Critical,
                                        EnumAttackTextType::Normal};
    for (EnumAttackTextType kind : kinds) enemy->CreateAttackText(BIorF(120.0f), kind);
    ASSERT_TRUE(RunUntil([&] { return Texts().size() == 3; }, 1.0f));
    Frames(1);
    std::vector<float> heights;
    for (EntityAttackText* text : Texts()) {
        plat::Transform* t = text->transform()->GetChild(0);
        // The start of the rise: the entity stands on the bar, its text above.
        const float above = t->position().y - text->transform()->position().y;
        heights.push_back(above);
        EXPECT_GT(above, 0.3f) << "a number on the bar";
        plat::Transform* burst = t->Find("Burst");
        ASSERT_TRUE(burst);
        EXPECT_EQ(burst->gameObject()->activeSelf(), text->attackType == EnumAttackTextType::Critical);
    }
    std::sort(heights.begin(), heights.end());
    for (std::size_t i = 1; i < heights.size(); ++i)
        EXPECT_GT(heights[i] - heights[i - 1], 0.4f) << "two numbers of one unit on one another";
    // Once they are gone, the next one starts in the lowest lane again.
    ASSERT_TRUE(RunUntil([&] { return Texts().empty(); }, 3.0f));
    enemy->CreateAttackText(BIorF(5.0f), EnumAttackTextType::Normal);
    ASSERT_TRUE(RunUntil([&] { return Texts().size() == 1; }, 1.0f));
    EXPECT_NEAR(Texts()[0]->transform()->GetChild(0)->localPosition().y, heights[0], 1e-4f);
}

// A combat text's show and life, read exactly, for two enemies hit at once: each text stands where its
// record puts it, in its own unit's lowest lane (another unit's texts take no lane from it), in the number's
// or the word's font size; it rises by 0.7 in 0.2 s (a miss, multi-attack, reload or head shot by the flying
// height); a popping kind swells and is back to its size by 0.5 s; it hides after 1.0 s (popping: 1.2 s) and,
// hidden, keeps no lane, no record and its template's scale.
TEST_F(BunchedUnits, ACombatTextStandsRisesSwellsAndGoesByItsKind) {
    EntityUnitLogicBase* a = ShowEnemy(101, 1.0f, -2.0f);
    EntityUnitLogicBase* b = ShowEnemy(101, 2.5f, -2.0f);
    ASSERT_TRUE(a && b);
    using T = EnumAttackTextType;
    const float fly = EntityAttackText::TextFlyTextHeight, number = EntityAttackText::NumberFontSize,
                word = EntityAttackText::TextFontSize;
    struct Case {
        T type;
        float rise;
        bool pops;
        float fontSize;
    };
    const Case cases[] = {
        {T::Normal, 0.7f, false, number},  {T::Critical, 0.7f, true, number}, {T::Miss, fly, true, word},
        {T::MultiAttack, fly, true, word}, {T::HeadShot, fly, true, word},    {T::Reload, fly, true, word},
        {T::Heal, 0.7f, false, number},    {T::Absorb, 0.7f, false, word},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        ASSERT_TRUE(RunUntil([&] { return Texts().empty(); }, 3.0f));
        a->CreateAttackText(BIorF(120.0f), c.type);
        b->CreateAttackText(BIorF(120.0f), c.type);
        ASSERT_TRUE(RunUntil([&] { return Texts().size() == 2; }, 1.0f));
        const std::vector<EntityAttackText*> texts = Texts();
        for (EntityAttackText* t : texts) {
            ASSERT_TRUE(t->entityDataAttackText && t->attackText);
            EXPECT_EQ(t->transform()->localPosition().x, t->entityDataAttackText->Position.x);
            EXPECT_FLOAT_EQ(t->attackText->transform()->localPosition().y, EntityAttackText::BarClearance)
                << "each unit's first text in its lowest lane";
            EXPECT_EQ(t->attackText->fontSize(), c.fontSize);
        }
        EntityAttackText* t = texts[0];
        const float y0 = t->entityDataAttackText->Position.y;
        const plat::Vector3 base = t->textScale;
        Seconds(0.25f);
        EXPECT_NEAR(t->transform()->localPosition().y, y0 + c.rise, 1e-4f) << "risen";
        Seconds(0.1f);
        if (c.pops) {
            EXPECT_GT(t->attackText->transform()->localScale().x, base.x * 1.05f) << "swelling";
        }
        Seconds(0.3f);
        EXPECT_NEAR(t->attackText->transform()->localScale().x, base.x, 1e-4f) << "back to its size";
        Seconds(0.25f);  // 0.9 s
        EXPECT_EQ(Texts().size(), 2u) << "still in the air";
        Seconds(0.2f);  // 1.1 s
        EXPECT_EQ(Texts().size(), c.pops ? 2u : 0u);
        Seconds(0.2f);  // 1.3 s
        EXPECT_TRUE(Texts().empty());
        for (EntityAttackText* gone : texts) {
            EXPECT_EQ(gone->lane, -1);
            EXPECT_EQ(gone->entityDataAttackText, nullptr);
            EXPECT_EQ(std::count(EntityAttackText::Shown().begin(), EntityAttackText::Shown().end(), gone),
                      0);
        }
    }
}

// Five texts of one unit at once: four take the four lanes, and the fifth shares one of them.
TEST_F(BunchedUnits, AUnitsFifthTextInTheAirSharesALane) {
    EntityUnitLogicBase* a = ShowEnemy(101, 1.0f, -2.0f);
    ASSERT_TRUE(a);
    for (int i = 0; i < 5; ++i) a->CreateAttackText(BIorF(10.0f + i), EnumAttackTextType::Normal);
    ASSERT_TRUE(RunUntil([&] { return Texts().size() == 5; }, 1.0f));
    std::vector<int> lanes;
    for (EntityAttackText* t : Texts()) lanes.push_back(t->lane);
    std::sort(lanes.begin(), lanes.end());
    EXPECT_LT(lanes.back(), EntityAttackText::Lanes);
    lanes.erase(std::unique(lanes.begin(), lanes.end()), lanes.end());
    EXPECT_EQ(lanes, (std::vector<int>{0, 1, 2, 3}));
}

// A popping text hidden while it swells (a battle cleared under it) is back to its template's scale.
TEST_F(BunchedUnits, ACombatTextHiddenWhileItSwellsIsBackToItsSize) {
    EntityUnitLogicBase* a = ShowEnemy(101, 1.0f, -2.0f);
    ASSERT_TRUE(a);
    a->CreateAttackText(BIorF(120.0f), EnumAttackTextType::Critical);
    ASSERT_TRUE(RunUntil([&] { return Texts().size() == 1; }, 1.0f));
    EntityAttackText* t = Texts()[0];
    Seconds(0.3f);
    ASSERT_GT(t->attackText->transform()->localScale().x, t->textScale.x * 1.05f);
    control->HideEntity(t->Id());
    Frames(2);
    EXPECT_TRUE(Texts().empty());
    EXPECT_EQ(t->attackText->transform()->localScale().x, t->textScale.x);
    EXPECT_FALSE(t->gameObject()->activeSelf());
}
