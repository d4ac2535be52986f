// The controller's side of the cards: which units a card reaches, the enemies' own cards, the card picks
// at a level's start and the extra picks after a board, and the fight that begins when the picks are done.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "GameMain/Scripts/Base/GameEntry.h"
#include "GameMain/Scripts/Data/Card/DataCard.h"
#include "GameMain/Scripts/Data/Character/DataCharacter.h"
#include "GameMain/Scripts/Data/DataBase.h"
#include "GameMain/Scripts/Data/Player/DataPlayer.h"
#include "GameMain/Scripts/Definition/EnumUIForm.h"
#include "GameMain/Scripts/Event/BattleSkillEffectEventArgs.h"
#include "GameMain/Scripts/Event/BeginBattleTurnEventArgs.h"
#include "platform/framework/event/EventPool.h"
#include "tests/game/battle/BattleFixture.h"

using namespace Varnel;

namespace {

constexpr int Shield = 4;
constexpr int Attack15 = 1001, Heal30 = 1021, BearHealth = 4015;

class BattleCards : public BattleFixture {
protected:
    // A card's value as the card table gives it.
    static float CardValue(int cardId) {
        auto card = Data::DataBase::GetModule<Data::DataCard>()->GetCardData(cardId);
        return card ? card->EffectValue() : -1.0f;
    }
    static void HalfHealth(EntityUnitLogicBase* u) {
        u->maxHealth = BIorF(1000.0f);
        u->health = BIorF(500.0f);
    }
    int FormsOpened() const { return control->openedFormCount(); }
    bool PickOpened() const {
        return control->lastOpenedForm() == static_cast<int>(EnumUIForm::UISelectSkillForm);
    }
    void Fire(plat::GameEventArgs* e) {
        GameEntry::Event()->Fire(nullptr, e);
        Frames(2);
    }
};

// A companion's card reaches every companion and not the hero; any other card reaches the hero (the first
// unit) and no companion. A card of the battle announced by the card pick is the player's.
TEST_F(BattleCards, ACompanionCardReachesEveryCompanionAndAnyOtherCardOnlyTheHero) {
    EntityUnitLogicBase* hero = ShowHero(Shield, -3.0f);
    EntityUnitLogicBase* first = ShowPet(hero, -2.0f);
    EntityUnitLogicBase* second = ShowPet(hero, -1.0f);
    ASSERT_TRUE(hero && first && second);
    ASSERT_EQ(control->battlingData().playerUnitsDic.Count(), 3u);
    ASSERT_GT(CardValue(BearHealth), 0.0f);
    ASSERT_GT(CardValue(Heal30), 0.0f);
    for (EntityUnitLogicBase* u : {hero, first, second}) HalfHealth(u);

    control->AddCardEffect(BearHealth, nullptr, 0, true);
    EXPECT_FLOAT_EQ(hero->health.f, 500.0f) << "the hero is no companion";
    for (EntityUnitLogicBase* pet : {first, second})
        EXPECT_FLOAT_EQ(pet->health.f, 500.0f + 10.0f * CardValue(BearHealth)) << "each companion heals";

    for (EntityUnitLogicBase* u : {hero, first, second}) HalfHealth(u);
    control->AddCardEffect(Heal30, nullptr, 0, true);
    EXPECT_FLOAT_EQ(hero->health.f, 500.0f + 10.0f * CardValue(Heal30));
    EXPECT_FLOAT_EQ(first->health.f, 500.0f);
    EXPECT_FLOAT_EQ(second->health.f, 500.0f);

    const float attack = Record(hero).Attack();
    control->Subscribe();
    Fire(BattleSkillEffectEventArgs::Create(Attack15));
    EXPECT_FLOAT_EQ(Record(hero).Attack(), attack * (1 + CardValue(Attack15) / 100))
        << "the card pick's card is the player's";
}

// An enemy's card takes the value it is given, not the card table's, and reaches that enemy only. An enemy
// with cards in its row (a boss) has each of them at its level once it stands, and the hero none of them.
TEST_F(BattleCards, AnEnemysCardsReachThatEnemyAtTheirLevelAndNoHero) {
    EntityUnitLogicBase* hero = ShowHero(1, -3.0f);
    EntityUnitLogicBase* enemy = ShowEnemy(101, 2.0f);
    ASSERT_TRUE(hero && enemy);
    Record(enemy).SetBaseAttack(Record(enemy).Attack());
    const float heroAttack = Record(hero).Attack(), enemyAttack = Record(enemy).Attack();
    control->AddCardEffect(Attack15, enemy, 50, false);
    EXPECT_FLOAT_EQ(Record(enemy).Attack(), enemyAttack * 1.5f);
    EXPECT_FLOAT_EQ(Record(hero).Attack(), heroAttack);

    auto* characters = Data::DataBase::GetModule<Data::DataCharacter>();
    auto* cards = Data::DataBase::GetModule<Data::DataCard>();
    constexpr int boss = 103;
    auto buffs = characters->GetMonsterBuff(boss);
    ASSERT_TRUE(buffs);
    float healthPercent = 0;  // what the boss's health cards add, from its row and the card levels
    for (const auto& [cardId, level] : *buffs) {
        auto card = cards->GetCardData(cardId);
        ASSERT_TRUE(card);
        if (card->Name().rfind("MAXHEALTH", 0) == 0)
            healthPercent += cards->GetCardEffectValue(cardId, level);
    }
    ASSERT_GT(healthPercent, 0.0f) << "the boss's row has a health card";
    const float heroHealth = Record(hero).MaxHealth(), heroDefence = Record(hero).Defense();
    int arrived = 0;
    control->CreateEnemyUnit(boss, 1, Counter(arrived));
    ASSERT_TRUE(RunUntil([&] { return control->battlingData().enemyUnitsDic.Count() == 2; }, 5));
    EntityUnitLogicBase* shown = nullptr;
    for (auto& [id, u] : control->battlingData().enemyUnitsDic)
        if (u != enemy) shown = u;
    ASSERT_TRUE(shown);
    EXPECT_FLOAT_EQ(Record(shown).MaxHealth(), Record(shown).BaseMaxHealth() * (1 + healthPercent / 100));
    EXPECT_FLOAT_EQ(shown->maxHealth.f, Record(shown).MaxHealth());
    EXPECT_FLOAT_EQ(Record(hero).MaxHealth(), heroHealth);
    EXPECT_FLOAT_EQ(Record(hero).Defense(), heroDefence);
    EXPECT_FLOAT_EQ(Record(hero).Attack(), heroAttack);
}

// The picks at a level's start: one for each start pick the hero has, each counted down as it opens, and
// the level goes on only when none is left (or the hero has no start picks at all).
TEST_F(BattleCards, TheStartPicksOpenOneByOneAndTheLevelGoesOnWhenNoneIsLeft) {
    EntityUnitLogicBase* hero = ShowHero(1, -3.0f);
    ASSERT_TRUE(hero);
    struct Case {
        bool startPicks;
        float count;
        int opened;
    };
    for (const Case& c : {Case{true, 2, 2}, Case{true, 0, 0}, Case{false, 2, 0}}) {
        SCOPED_TRACE(std::to_string(c.startPicks) + " " + std::to_string(c.count));
        Record(hero).SetSkillSelectStart(c.startPicks);
        hero->startSelectCardCount = c.count;
        const int before = FormsOpened();
        int goneOn = 0;
        for (int i = 0; i < c.opened; ++i) {
            control->OpenSelectSkillForm(Counter(goneOn));
            EXPECT_EQ(FormsOpened(), before + i + 1);
            EXPECT_TRUE(PickOpened());
            EXPECT_EQ(hero->startSelectCardCount, c.count - 1 - i);
            EXPECT_EQ(goneOn, 0);
        }
        control->OpenSelectSkillForm(Counter(goneOn));
        EXPECT_EQ(goneOn, 1);
        EXPECT_EQ(FormsOpened(), before + c.opened);
        EXPECT_EQ(hero->startSelectCardCount, c.startPicks ? 0.0f : c.count);
    }
}

// A pick closed at a level's start asks for the next start pick; one closed after a board first draws the
// extra picks (whole hundreds of the chance, and the rest as a chance), then the fight begins. Each board's
// pick draws its extra picks again.
TEST_F(BattleCards, AfterAPickTheExtraPicksComeThenTheFightBegins) {
    EntityUnitLogicBase* hero = ShowHero(1, -3.0f);
    ASSERT_TRUE(hero);
    control->Subscribe();
    control->ChangeBattleState(BattleState::Battling);

    Record(hero).SetSkillSelectStart(true);
    hero->startSelectCardCount = 1;
    int before = FormsOpened();
    Fire(BeginBattleTurnEventArgs::Create(true));
    EXPECT_EQ(FormsOpened(), before + 1);
    EXPECT_TRUE(PickOpened());
    EXPECT_EQ(hero->startSelectCardCount, 0.0f);
    EXPECT_EQ(control->sidesThisLevel(), 0);

    struct Case {
        float chance;
        int extraPicks;
    };
    for (const Case& c : {Case{0, 0}, Case{100, 1}, Case{200, 2}, Case{300, 3}}) {
        SCOPED_TRACE(c.chance);
        Record(hero).SetExtraSkillSelectChance(c.chance);
        for (int round = 0; round < 2; ++round) {
            before = FormsOpened();
            for (int i = 0; i < c.extraPicks; ++i) {
                Fire(BeginBattleTurnEventArgs::Create(false));
                EXPECT_EQ(FormsOpened(), before + i + 1);
                EXPECT_TRUE(PickOpened());
                EXPECT_TRUE(hero->isExtraSelectingCard);
                EXPECT_EQ(hero->extraSelectCardCount, static_cast<float>(c.extraPicks - 1 - i));
            }
            const int sides = control->sidesThisLevel();
            Fire(BeginBattleTurnEventArgs::Create(false));
            EXPECT_EQ(FormsOpened(), before + c.extraPicks) << "round " << round;
            EXPECT_FALSE(hero->isExtraSelectingCard);
            EXPECT_EQ(control->sidesThisLevel(), sides + 1) << "the fight begins, round " << round;
        }
    }
}

// The chance's rest above its whole hundreds is drawn: at 150 every board's pick brings one or two extra
// picks, two about half the time.
TEST_F(BattleCards, TheRestOfTheExtraPickChanceIsDrawnEachTime) {
    EntityUnitLogicBase* hero = ShowHero(1, -3.0f);
    ASSERT_TRUE(hero);
    Record(hero).SetExtraSkillSelectChance(150);
    std::map<float, int> drawn;
    constexpr int rounds = 40;
    for (int i = 0; i < rounds; ++i) {
        hero->extraSelectCardCount = 0;
        hero->isExtraSelectingCard = false;
        control->ComputeExtraSelectCardCount(hero);
        ++drawn[hero->extraSelectCardCount];
    }
    EXPECT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[1] + drawn[2], rounds);
    EXPECT_GE(drawn[2], 10);
    EXPECT_LE(drawn[2], 30);
    // A count still to be picked, or a pick still open, draws nothing.
    hero->extraSelectCardCount = 1;
    control->ComputeExtraSelectCardCount(hero);
    EXPECT_EQ(hero->extraSelectCardCount, 1.0f);
    hero->extraSelectCardCount = 0;
    hero->isExtraSelectingCard = true;
    control->ComputeExtraSelectCardCount(hero);
    EXPECT_EQ(hero->extraSelectCardCount, 0.0f);
}

// What the gear adds to a level's rewards adds up, award by award.
TEST_F(BattleCards, GearRewardsAddUpAwardByAward) {
    auto* player = Data::DataBase::GetModule<Data::DataPlayer>();
    ASSERT_TRUE(player && player->userData);
    auto& awards = player->userData->equipBuffAward;
    awards.Clear();
    control->SetEquipBuffAward(Data::EquipBuffAward::Coin, 0.25f);
    control->SetEquipBuffAward(Data::EquipBuffAward::EpicKey, 2.0f);
    control->SetEquipBuffAward(Data::EquipBuffAward::Coin, 0.5f);
    ASSERT_EQ(awards.Count(), 2u);
    EXPECT_FLOAT_EQ(awards.At(Data::EquipBuffAward::Coin), 0.75f);
    EXPECT_FLOAT_EQ(awards.At(Data::EquipBuffAward::EpicKey), 2.0f);
}

}  // namespace
