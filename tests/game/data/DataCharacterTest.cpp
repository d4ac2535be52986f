/*
 * Checks how hero and monster rows turn into battle figures, id lists, cost maps and sounds. Base
 * attributes join three sources: the hero's row, the factor of its level, and the level and
 * upgrade bonuses in the player's profile, which is why the player module is loaded too. The other
 * queries parse text cells of one row. Many cells are malformed on purpose, because a bad piece
 * may be dropped, void the whole cell or turn into a default, depending on the query.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "GameMain/Scripts/Data/Character/DataCharacter.h"
#include "GameMain/Scripts/Data/Player/DataPlayer.h"
#include "game/data/DataFixture.h"
#include "platform/core/Log.h"

using namespace Varnel;
using namespace Varnel::Data;

namespace {

class DataCharacterTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Hero 1 has every list filled, some with bad pieces. Heroes 2 to 5 differ in their
        // projectile cell: a bad middle piece, empty, one id, two ids.
        data.Table<DRCharactor>({
            {{"Id", "1"},
             {"ATK", "10"},
             {"DEF", "4"},
             {"HP", "100"},
             {"Card", "1001|1002"},
             {"Skill", "101|102"},
             {"Talent", "201"},
             {"SkillBallisticId", "11|12|13"},
             {"PermaCard", "1001|1002|1001"},
             {"PermaCardCost", "5|x|7"},
             {"AllHero", "a|b|c"},
             {"AllHeroCost", "10|x|30"},
             {"SelfAttri", "a|b"},
             {"SelfAttriCost", "3"},
             {"AtkSfx", "Sound_Attack_Hero1"},
             {"HitSfx", "NoSuchSound"}},
            {{"Id", "2"},
             {"SkillBallisticId", "11|x|13"},
             {"Card", ""},
             {"Skill", ""},
             {"Talent", "301|?|302"}},
            {{"Id", "3"}, {"SkillBallisticId", ""}},
            {{"Id", "4"}, {"SkillBallisticId", "11"}},
            {{"Id", "5"}, {"SkillBallisticId", "11|12"}},
        });
        data.Table<DRCharactorLv>({{{"Id", "1"}, {"Multiple", "1"}}, {{"Id", "2"}, {"Multiple", "1.5"}}});
        data.Table<DRMonster>({
            {{"Id", "1"}, {"BUFF", "101_2|x|7_1_3|205_1"}, {"AtkSfx", "Sound_Hit_MAxe"}},
            {{"Id", "2"}, {"BUFF", "x|1_y|3"}},
            {{"Id", "3"}, {"BUFF", ""}},
        });
        data.Load<DataPlayer, DataCharacter>();
        character = &data.Get<DataCharacter>();
    }

    // The live profile, not a copy: what a test sets here is what the next attribute query reads.
    UserData& Profile() { return (*data.Get<DataPlayer>().userData); }

    DataFixture data;
    DataCharacter* character = nullptr;
};

TEST_F(DataCharacterTest, BaseAttributesScaleStatsAndUpgradeBonusesByTheLevelFactor) {
    Profile().heroLevelDic.Clear();
    Profile().upgradeBuffDic.Set(EnumEffectType::Attack, 2);
    Profile().upgradeBuffDic.Set(EnumEffectType::MaxHealth, 20);
    // The outputs start at -1, a value no case expects, so a call that leaves one unwritten is
    // caught, also where zero is the right answer.
    float atk = -1, def = -1, hp = -1;

    character->GetHeroBaseAttr(1, atk, def, hp, -1);  // not in heroLevelDic: level 1
    EXPECT_EQ(std::make_tuple(atk, def, hp), std::make_tuple(12.f, 4.f, 120.f));

    Profile().heroLevelDic.Set(1, 2);
    character->GetHeroBaseAttr(1, atk, def, hp, -1);
    // The upgrade bonus is added before the level factor is applied: (10 + 2) x 1.5 = 18 attack
    // and (100 + 20) x 1.5 = 180 health. Scaling first would give 17 and 170.
    EXPECT_EQ(std::make_tuple(atk, def, hp), std::make_tuple(18.f, 6.f, 180.f));

    character->GetHeroBaseAttr(1, atk, def, hp, 1);  // an explicit level wins
    EXPECT_EQ(std::make_tuple(atk, def, hp), std::make_tuple(12.f, 4.f, 120.f));

    character->GetHeroBaseAttr(99, atk, def, hp, 1);  // no such hero
    EXPECT_EQ(std::make_tuple(atk, def, hp), std::make_tuple(0.f, 0.f, 0.f));
}

TEST_F(DataCharacterTest, BaseAttributesOfALevelWithoutRowAreZeroAndLogged) {
    plat::LogCapture log;
    float atk = -1, def = -1, hp = -1;
    // The hero exists but level 7 has no factor row; the result is zero for all three figures, not
    // the unscaled stats.
    character->GetHeroBaseAttr(1, atk, def, hp, 7);
    EXPECT_EQ(std::make_tuple(atk, def, hp), std::make_tuple(0.f, 0.f, 0.f));
    EXPECT_TRUE(log.Contains(plat::LogLevel::Error, "no CharactorLv row for level 7"));
    EXPECT_EQ(character->GetHeroMaxLevel(), 2);
}

TEST_F(DataCharacterTest, SkillProjectilesNeedThreeIds) {
    struct Case {
        int hero;
        std::tuple<int, int, int> ids;
    };
    // The three ids stand or fall together: hero 2 has "11|x|13" and gets all zeros, not 11 and 13
    // with a gap. Too few ids end the same way.
    const Case cases[] = {
        {1, {11, 12, 13}}, {2, {0, 0, 0}}, {3, {0, 0, 0}}, {4, {0, 0, 0}}, {5, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        auto hero = character->GetCharacterData(c.hero);
        ASSERT_NE(hero, nullptr);
        EXPECT_EQ(hero->CharacterSkillBallisticId(), c.ids) << c.hero;
        EXPECT_EQ(hero->Skill2BallisticIdEntityId(), std::get<1>(c.ids)) << c.hero;
    }
}

TEST_F(DataCharacterTest, ListCellsParseToIdsAndSkipWhatIsNoId) {
    EXPECT_EQ(character->GetCharacterCards(1), (std::vector<int>{1001, 1002}));
    EXPECT_EQ(character->GetCharacterCards(2), std::vector<int>{});
    // Skill and talent cells go into one list, skills first: 101 and 102, then 201.
    EXPECT_EQ(*character->ParseCharacterSkillData(1), (std::vector<int>{101, 102, 201}));

    plat::LogCapture log;
    // The skill cell is empty and adds nothing. In "301|?|302" the bad piece is logged and
    // dropped, and reading goes on after it.
    EXPECT_EQ(*character->ParseCharacterSkillData(2), (std::vector<int>{301, 302}));
    EXPECT_TRUE(log.Contains(plat::LogLevel::Error, "'?'"));
    // An unknown hero gives null, not an empty list, so callers must check before they dereference
    // the result.
    EXPECT_EQ(character->ParseCharacterSkillData(42), nullptr);
    EXPECT_TRUE(log.Contains("ParseCharacterSkillData characterData is null 42"));
    EXPECT_EQ(character->GetAllHeroesIds(), (std::vector<int>{1, 2, 3, 4, 5}));
}

TEST_F(DataCharacterTest, CostMapsPairByIdOrPositionAndWarnOnBadPieces) {
    plat::LogCapture log;
    auto allHero = character->GetAllHeroesCostData(1);
    // The names a, b and c are no numbers, so the position is the key. The second cost "x" is
    // skipped and the third keeps key 2; the keys are not closed up.
    EXPECT_EQ(allHero, (plat::OrderedDictionary<int, int>{{0, 10}, {2, 30}}));
    EXPECT_EQ(log.Count("Failed to parse hero ID or cost at index 1"), 1);

    // A repeated card keeps its later cost; the piece without a cost is left out.
    auto perma = character->GetPermaCardCostData(1);
    // Here the key is the card id: 1001 gets 5 from the first pair and then 7 from the third,
    // while 1002 is paired with "x" and drops out.
    EXPECT_EQ(perma, (plat::OrderedDictionary<int, int>{{1001, 7}}));
    EXPECT_EQ(log.Count("Failed to parse card ID or cost at index 1"), 1);

    // A cost list shorter than its partner: the missing cost is warned about, not read past the end.
    auto self = character->GetSelfAttrCostData(1);
    EXPECT_EQ(self, (plat::OrderedDictionary<int, int>{{0, 3}}));
    EXPECT_EQ(log.Count("Failed to parse self attr ID or cost at index 1"), 1);
}

TEST_F(DataCharacterTest, MonsterBuffsKeepOnlyWellFormedPairs) {
    auto buffs = character->GetMonsterBuff(1);
    ASSERT_NE(buffs, nullptr);
    // From "101_2|x|7_1_3|205_1" the first and last pieces remain. "7_1_3" is dropped whole, since
    // three numbers make no pair.
    EXPECT_EQ(*buffs, (std::vector<std::pair<int, int>>{{101, 2}, {205, 1}}));
    // Monster 2 has a filled cell without one good pair. That gives null, the same answer as an
    // empty cell or an unknown monster, so callers can't tell these apart by the result.
    EXPECT_EQ(character->GetMonsterBuff(2), nullptr);
    EXPECT_EQ(character->GetMonsterBuff(3), nullptr);
    EXPECT_EQ(character->GetMonsterBuff(9), nullptr);
}

TEST_F(DataCharacterTest, SoundsByMemberName) {
    EXPECT_EQ(character->GetHeroAtkSfx(1), EnumSound::Sound_Attack_Hero1);
    // The cell names a sound that matches no member, which gives None, just like the cells left
    // out for hero 3 and for the monster's hit.
    EXPECT_EQ(character->GetHeroHitSfx(1), EnumSound::None);
    EXPECT_EQ(character->GetHeroAtkSfx(3), EnumSound::None);
    EXPECT_EQ(character->GetMonsterAtkSfx(1), EnumSound::Sound_Hit_MAxe);
    EXPECT_EQ(character->GetMonsterHitSfx(1), EnumSound::None);
}

}  // namespace
