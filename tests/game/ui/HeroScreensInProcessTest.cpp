/*
 * Plays the hero screens inside a running game and checks what their buttons do to the player's
 * profile and to the nodes on screen. Each test writes a script of named steps on an
 * InProcessGame: one step prepares the profile, a wait lets a form open or close, and the next
 * step clicks and compares. Play at the end must return 0. The profile is shared by all steps of a
 * test, so each step starts from what earlier ones left unless it sets the values again. The
 * helpers find the open form anew on each call, because forms come and go between steps.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <tuple>
#include <vector>

#include "GameMain/Scripts/Data/Character/DataCharacter.h"
#include "GameMain/Scripts/Data/Player/HeroBonus.h"
#include "GameMain/Scripts/Data/Unit/DataUnit.h"
#include "GameMain/Scripts/Data/Wave/DataWave.h"
#include "GameMain/Scripts/Event/ChooseUnitCellEventArgs.h"
#include "GameMain/Scripts/Event/LoadLevelEventArgs.h"
#include "GameMain/Scripts/Event/SendTroopEventArgs.h"
#include "GameMain/Scripts/Level/BattlingUnit.h"
#include "GameMain/Scripts/UI/UIHeroesAbilitiesForm.h"
#include "GameMain/Scripts/UI/UIHeroesForm.h"
#include "GameMain/Scripts/UI/UIHeroesSkill/AllHeroesPageForm.h"
#include "GameMain/Scripts/UI/UIHeroesSkill/UIPermaCardForm.h"
#include "GameMain/Scripts/UI/UIHeroesSkill/UITalentPageForm.h"
#include "GameMain/Scripts/UI/UIHeroesSkill/UltimatePageForm.h"
#include "GameMain/Scripts/UI/UIHeroesSkillForm.h"
#include "GameMain/Scripts/UI/UIMainForm.h"
#include "GameMain/Scripts/UI/UIOpenParam/UIHeroesAbilitiesParam.h"
#include "GameMain/Scripts/UI/UIOpenParam/UIHeroesSkillsParam.h"
#include "GameMain/Scripts/UI/UIUnitPick/UILuckyUnitCell.h"
#include "GameMain/Scripts/UI/UIUnitPick/UIUnitDetailInfoCell.h"
#include "GameMain/Scripts/Utility/NumericalValueUtility.h"
#include "GameMain/Scripts/Utility/UIBehavior.h"
#include "game/ui/InProcessGame.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TemplateReader.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Toggle.h"

using namespace Varnel;
using Data::AllHeroAttrType;
using Data::BaseAttrType;
using Data::FunctionUnlockType;

namespace {

// Gives the live profile by reference, not a copy: a step writes its starting values here and
// reads back what a click has spent or unlocked.
Data::UserData& User() {
    return *InProcessGame::Player()->userData;
}
// Null while the form is not open, which the trial test uses to see that the roster has closed.
// The two helpers after it work the same way for their own forms.
UIHeroesForm* Roster() {
    return dynamic_cast<UIHeroesForm*>(InProcessGame::Open(EnumUIForm::UIHeroesForm));
}
UIHeroesSkillForm* Skills() {
    return dynamic_cast<UIHeroesSkillForm*>(InProcessGame::Open(EnumUIForm::UIHeroesSkillForm));
}
UIHeroesAbilitiesForm* Abilities() {
    return dynamic_cast<UIHeroesAbilitiesForm*>(InProcessGame::Open(EnumUIForm::UIHeroesAbilitiesForm));
}
plat::Transform* Named(UGuiForm* form, const char* name) {
    return form->gameObject()->GetComponent<UIBehavior>()->FindTransForm(name);
}
// A null node, a path that is not found and a hidden parent all give false. Only a true result
// therefore proves that the child exists; a false one says no more than that the player does not
// see it.
bool Shown(plat::Transform* t, const char* path = nullptr) {
    plat::Transform* c = t && path ? t->Find(path) : t;
    return c && c->gameObject()->activeInHierarchy();
}
std::string TextOf(plat::Transform* t, const char* path = nullptr) {
    plat::Transform* c = t && path ? t->Find(path) : t;
    auto* text = c ? c->gameObject()->GetComponent<plat::Text>() : nullptr;
    return text ? text->text() : "<none>";
}
// Goes through the toggle rather than calling the form, so the screen's own reaction to a selected
// cell is part of what is tested.
void TurnOn(plat::Transform* cell) {
    cell->gameObject()->GetComponent<plat::Toggle>()->SetIsOn(true);
}
// The main screen's Heroes tab, as a tap turns it on.
void HeroesTab() {
    auto* main = dynamic_cast<UIMainForm*>(InProcessGame::Open(EnumUIForm::UIMainForm));
    main->GetTab(MainFormToggleType::Heroes).toggle->SetIsOn(true);
}
// Opens the form directly with a hero id, without passing through the roster. That lets a test ask
// for a hero the roster would not offer, such as 9. Callers wait for the form before they use
// Skills().
void OpenSkills(int hero) {
    UIExtension::OpenUIForm(*GameEntry::UI(), EnumUIForm::UIHeroesSkillForm,
                            UIHeroesSkillsParam::Create(hero));
}
template <class T>
T* PageOf(int index) {
    return Skills()->Page(index)->gameObject()->GetComponent<T>();
}

}  // namespace

// The roster behind the Heroes tab on the real content: automatic unlock at exactly UnlockCard (cards kept,
// the count from before), the four conditions of the level-up gate, a level-up that spends exactly its
// costs, the last level, a purchase with exactly the gem price, and the trial battle.
TEST(HeroScreensInProcess, RosterLevelsUnlocksBuysAndTries) {
    InProcessGame game("hero-roster");
    game.Do("profile", [] {
        auto& u = User();
        u.functionUnlockDic.Set(FunctionUnlockType::Hero, {true, true});
        u.heroTokenNum = 20;  // CharactorLv row 1: 20 tokens, 10 cards
        u.heroCardDic.Set(1, 10);
        // One hero exactly at the limit and one a single card below it cover both sides of the
        // comparison: 50 of 50 unlocks, 59 of 60 does not.
        u.heroUnlockCardDic.Set(2, 50);  // hero 2 needs exactly 50
        u.heroUnlockCardDic.Set(3, 59);  // hero 3 needs 60
        u.gem = 600;                     // hero 3's price
        // The tab is turned on last, since the roster performs the automatic unlock from the
        // profile as it opens.
        HeroesTab();
    });
    game.WaitForForm(EnumUIForm::UIHeroesForm);
    game.Do("opened", [] {
        UIHeroesForm* roster = Roster();
        auto& u = User();
        EXPECT_TRUE(u.unlockedHeroDic.At(2)) << "unlocked at exactly UnlockCard";
        EXPECT_EQ(u.heroUnlockCardDic.At(2), 50) << "the unlock cards are not spent";
        EXPECT_FALSE(u.unlockedHeroDic.At(3));
        // Unlocking moves the cell itself from one area to the other, so its parent tells which
        // state the roster shows.
        EXPECT_EQ(roster->HeroCell(2)->parent(), roster->UnlockHeroArea());
        EXPECT_EQ(roster->HeroCell(3)->parent(), roster->LockedHeroArea());
        EXPECT_TRUE(Shown(roster->HeroCell(3), "UnlockingText")) << "hero 3 holds unlock cards";
        EXPECT_EQ(TextOf(roster->HeroCell(3), "HeroCardBar/UnlockBarBg/CardNumText"), "59/60");
        EXPECT_EQ(TextOf(Named(roster, "HeroesCountText")), "1/10") << "counted before the automatic unlock";
        EXPECT_EQ(roster->CurrentDisplayUnitId(), 1);
        EXPECT_TRUE(Shown(roster->HeroCell(1), "Equip"));
        // Hero 1 holds exactly the 20 tokens and 10 cards of the first row, so the level-up is on
        // offer, and the gain in attack is shown beside it.
        EXPECT_TRUE(Shown(Named(roster, "UpgradeBtn"), "RedPoint"));
        EXPECT_TRUE(Shown(Named(roster, "AtkAddedValueText")));
    });
    // The gate: each condition alone keeps the level and the currencies.
    struct Gate {
        const char* what;
        int hero, tokens, cards, level;
        bool unlocked;
    };
    const int maxLevel = 30;  // the CharactorLv rows
    // In each row one condition fails while the others hold, so a refusal can have only one cause.
    // The locked hero and the last level have far more tokens and cards than needed for that
    // reason.
    for (Gate g :
         {Gate{"one token short", 1, 19, 10, 1, true}, Gate{"one card short", 1, 20, 9, 1, true},
          Gate{"locked hero", 3, 999, 999, 1, false}, Gate{"last level", 1, 99999, 99999, maxLevel, true}}) {
        game.Do(g.what, [g] {
            auto& u = User();
            // All of the values are written for every row, so no row depends on what the one
            // before it left in the profile.
            u.heroTokenNum = g.tokens;
            u.heroCardDic.Set(g.hero, g.cards);
            u.heroLevelDic.Set(g.hero, g.level);
            u.unlockedHeroDic.Set(g.hero, g.unlocked);
            // Another cell first, so that the hero's cell turning on shows the changed profile.
            TurnOn(Roster()->HeroCell(g.hero == 1 ? 2 : 1));
            TurnOn(Roster()->HeroCell(g.hero));
            EXPECT_FALSE(InProcessGame::Player()->CanUpgradeHero(g.hero)) << g.what;
            // The handler is called although the level-up is not possible, which proves that the
            // click checks the conditions itself and does not rely on the button's look.
            Roster()->OnUpgradeBtnClick();
            EXPECT_EQ(u.heroLevelDic.At(g.hero), g.level) << g.what;
            EXPECT_EQ(u.heroTokenNum, g.tokens) << g.what;
            EXPECT_EQ(u.heroCardDic.At(g.hero), g.cards) << g.what;
            EXPECT_FALSE(Shown(Named(Roster(), "UpgradeBtn"), "RedPoint")) << g.what;
            EXPECT_EQ(Shown(Named(Roster(), "UpgradeBtn"), "MaxLevelText"), g.level == maxLevel) << g.what;
        });
    }
    game.Do("level up with exactly the costs", [] {
        auto& u = User();
        // The last gate left hero 1 at level 30 with 99999 of each currency, so the level and both
        // costs are set back to the first row's values.
        u.heroLevelDic.Set(1, 1);
        u.heroTokenNum = 20;
        u.heroCardDic.Set(1, 10);
        // Hero 1's cell is already on, so another cell goes on first to make the roster read the
        // changed profile.
        TurnOn(Roster()->HeroCell(2));
        TurnOn(Roster()->HeroCell(1));
        Roster()->OnUpgradeBtnClick();
        EXPECT_EQ(u.heroLevelDic.At(1), 2);
        EXPECT_EQ(u.heroTokenNum, 0);
        EXPECT_EQ(u.heroCardDic.At(1), 0);
        EXPECT_EQ(TextOf(Named(Roster(), "HeroLevel")), "Level 2");
        EXPECT_TRUE(Shown(Named(Roster(), "UpgradeSpine"))) << "the level-up effect plays";
        EXPECT_FALSE(Shown(Named(Roster(), "AtkAddedValueText"))) << "no gains while it cannot level up";
    });
    // Gives the level-up effect time to finish, because the next step expects it to be hidden.
    game.Wait(70);
    game.Do("effect done; buy hero 3 with exactly its price", [] {
        EXPECT_FALSE(Shown(Named(Roster(), "UpgradeSpine"))) << "hidden when its animation completes";
        TurnOn(Roster()->HeroCell(3));
        EXPECT_TRUE(Shown(Named(Roster(), "BuyBtn")));
        EXPECT_EQ(TextOf(Named(Roster(), "BuyBtn"), "BuyInfo/PriceText"), "600");
        // Hero 3 is still one unlock card short, so only the gems can unlock it: 600 minus the
        // price of 600 leaves 0.
        Roster()->OnBuyBtnClick();
        EXPECT_EQ(User().gem, 0);
        EXPECT_TRUE(User().unlockedHeroDic.At(3));
        EXPECT_EQ(Roster()->HeroCell(3)->parent(), Roster()->UnlockHeroArea());
        EXPECT_TRUE(Shown(Named(Roster(), "SelectHeroBtn")));
        EXPECT_FALSE(Shown(Named(Roster(), "TryBtn")));
        // Buying unlocks the hero but does not choose it; that takes this second click, which also
        // moves the "Equip" mark from hero 1 to hero 3.
        Roster()->OnSelectHeroBtnClick();
        EXPECT_EQ(User().currentUnitId, 3);
        EXPECT_TRUE(Shown(Roster()->HeroCell(3), "Equip"));
        EXPECT_FALSE(Shown(Roster()->HeroCell(1), "Equip"));
    });
    // What the trial asks of the level procedure and the controller.
    auto loads = std::make_shared<std::vector<std::tuple<int, int, int, bool>>>();
    auto troops = std::make_shared<std::vector<int>>();
    game.Do("listen", [loads, troops] {
        // The handlers hold the shared pointers themselves, so the two lists live as long as the
        // subscriptions do, whatever happens to the test's own variables.
        GameEntry::Event()->Subscribe(
            LoadLevelEventArgs::EventId,
            plat::EventHandler::Bind(loads.get(), "loads", [loads](void*, plat::GameEventArgs& e) {
                // The fields are copied during the call, in the order chapter, wave, level, reset,
                // which is the order the later comparison uses.
                auto& l = static_cast<LoadLevelEventArgs&>(e);
                loads->emplace_back(l.Chapter, l.WaveId, l.LevelId, l.IsResetGame);
            }));
        GameEntry::Event()->Subscribe(
            SendTroopEventArgs::EventId,
            plat::EventHandler::Bind(troops.get(), "troops", [troops](void*, plat::GameEventArgs& e) {
                troops->push_back(static_cast<SendTroopEventArgs&>(e).UnitId);
            }));
    });
    game.Do("no trial over an interrupted battle", [] {
        auto& u = User();
        TurnOn(Roster()->HeroCell(4));
        // Simulates a battle left half-way, with 7 balls and one card in hand. The refused tap
        // must leave all of it alone; once the flag is cleared, the same tap starts the trial and
        // empties the battle state.
        u.isInBattle = true;
        u.ballNum = BIorF(7);
        u.cardLevelDic.Set(1001, 2);
        Roster()->OnTryBtnClick();
        EXPECT_FALSE(u.isTryHero);
        EXPECT_EQ(u.cardLevelDic.Count(), 1u) << "the interrupted battle keeps its cards";
        EXPECT_EQ(u.ballNum.f, 7.0f);
        EXPECT_NE(Roster(), nullptr);
        u.isInBattle = false;
        Roster()->OnTryBtnClick();
        EXPECT_TRUE(u.isTryHero);
        EXPECT_EQ(u.ballNum.f, 0.0f);
        EXPECT_TRUE(u.cardLevelDic.Empty());
        EXPECT_TRUE(u.heroStatsDic.Empty());
    });
    game.Wait(3);
    game.Do("the roster closed for the trial", [loads, troops] {
        EXPECT_EQ(Roster(), nullptr);
        // Wave 1, level 1 of the first chapter of the configured group ("battle_try_wave" 3), reset.
        const int chapter = FindData<Data::DataWave>()->GetFirstChapterIdByGroupId(3);
        // The list covers both taps, so a size of one shows that only the accepted tap asked for a
        // level.
        ASSERT_EQ(loads->size(), 1u) << "the refused tap asked for nothing";
        EXPECT_EQ(loads->front(), std::make_tuple(chapter, 1, 1, true));
        EXPECT_EQ(*troops, std::vector<int>{4});
    });
    EXPECT_EQ(game.Play(), 0) << game.failure;
}

// The skills screen's five pages on hero 1 at the last page's level: a talent unlocked with exactly its
// price, then equipped (the other of its column un-equipped); a perma card, an all-hero bonus and the
// ultimate card, each with exactly its price; then the profile's bonus totals the battle reads.
TEST(HeroScreensInProcess, SkillPagesSpendExactlyAndTheBonusesReachTheTotals) {
    InProcessGame game("hero-skills");
    game.Do("profile", [] {
        auto& u = User();
        u.heroLevelDic.Set(1, 25);
        u.currentUnitId = 1;
        // Talent 102 starts unlocked and equipped so that equipping 101 later has something to
        // displace.
        u.skillUnlockDic.Set(102, true);
        u.skillEquipDic.Set(102, true);
        u.heroTokenNum = 20;  // talent 101
        OpenSkills(1);
    });
    game.WaitForForm(EnumUIForm::UIHeroesSkillForm);
    game.Do("talent", [] {
        UIHeroesSkillForm* s = Skills();
        EXPECT_TRUE(Shown(s->Page(0)));
        for (int i = 1; i < 5; ++i) EXPECT_FALSE(Shown(s->Page(i))) << i;
        EXPECT_FALSE(Shown(s->PageCell(4), "LockIcon")) << "level 25 reaches every page";
        EXPECT_TRUE(Shown(s->PageCell(0), "LockedBg/SkillIcon")) << "the equipped talent 102";
        auto* talent = PageOf<UITalentPageForm>(0);
        // The page opens on talent 101 although 102 is the equipped one: the entry being viewed
        // and the stored choice are separate things.
        EXPECT_EQ(talent->BoundSkillId(), 101);
        // One button serves two stages. The first click pays the 20 tokens and unlocks, and the
        // second, on a talent already unlocked, only equips it.
        talent->OnUnlockBtnClick();
        EXPECT_EQ(User().heroTokenNum, 0);
        EXPECT_TRUE(User().skillUnlockDic.At(101));
        EXPECT_FALSE(User().skillEquipDic.At(101)) << "unlocking does not equip";
        EXPECT_EQ(TextOf(s->Page(0), "UnlockBtn/EquipText"), "Equip");
        talent->OnUnlockBtnClick();
        EXPECT_TRUE(User().skillEquipDic.At(101));
        EXPECT_FALSE(User().skillEquipDic.At(102)) << "one talent of the column equipped";
        EXPECT_EQ(TextOf(s->Page(0), "UnlockBtn/EquipText"), "Equipped");
        EXPECT_EQ(User().heroTokenNum, 0) << "equipping is free";
    });
    game.Do("perma card", [] {
        // Each page gets exactly its own price just before the click, so a balance of 0 afterwards
        // proves that the whole price was taken once.
        User().heroTokenNum = 50;  // perma card 1001
        TurnOn(Skills()->PageCell(2));
        EXPECT_TRUE(Shown(Skills()->Page(2)));
        EXPECT_FALSE(Shown(Skills()->Page(0)));
        auto* perma = PageOf<UIPermaCardForm>(2);
        EXPECT_EQ(perma->SelectedCardId(), 1001);
        EXPECT_FALSE(User().heroEquippedPermaCardDic.ContainsKey(1)) << "a locked card is not equipped";
        perma->OnUnlockBtnClick();
        EXPECT_EQ(User().heroTokenNum, 0);
        EXPECT_TRUE(User().heroPermaCardUnlockDic.At(1).At(1001));
        // Unlike a talent, a perma card is equipped by the same click that unlocks it, and the
        // button then disappears.
        EXPECT_EQ(User().heroEquippedPermaCardDic.At(1), 1001);
        EXPECT_FALSE(Shown(Skills()->Page(2), "UnlockBtn"));
    });
    game.Do("all-hero bonus", [] {
        User().heroTokenNum = 100;  // the ATK bonus
        TurnOn(Skills()->PageCell(3));
        auto* all = PageOf<AllHeroesPageForm>(3);
        EXPECT_EQ(all->BoundIndex(), 0);
        EXPECT_EQ(TextOf(Skills()->Page(3), "TalentDesc"), "All heroes' base ATK +10%");
        all->OnUnlockBtnClick();
        EXPECT_EQ(User().heroTokenNum, 0);
        EXPECT_TRUE(User().allHeroesBonusesUnlockDic.At(1).At(AllHeroAttrType::Attack));
        EXPECT_TRUE(Shown(Skills()->PageCell(3), "LockedBg/SkillIcon"));
    });
    game.Do("ultimate", [] {
        User().heroTokenNum = 500;
        TurnOn(Skills()->PageCell(4));
        auto* ultimate = PageOf<UltimatePageForm>(4);
        EXPECT_TRUE(ultimate->IsLocked());
        // The price of 60 is well within the 500 tokens, so a lack of money cannot be the reason
        // why nothing is spent.
        ultimate->OnSelfAttrUnlockClick(nullptr, 60);
        EXPECT_EQ(User().heroTokenNum, 500) << "a self attribute has no record, so nothing is spent";
        ultimate->OnUnlockBtnClick();
        EXPECT_EQ(User().heroTokenNum, 0);
        EXPECT_EQ(User().ultimateCardUnlockDic.At(1), 5001) << "the card the page shows";
        EXPECT_FALSE(Shown(Skills()->Page(4), "UnlockBtn"));
        EXPECT_FALSE(Shown(Skills()->Page(4), "Card/Bg/Mask"));
    });
    game.Do("bonus totals for the battle", [] {
        auto totals = InProcessGame::Player()->CalculateTotalBonusAttributes();
        // The percentages are added: 10 from the all-hero bonus and 25 from the ultimate card make
        // 35 for attack, while defence and health get only the 25.
        EXPECT_EQ(totals.At(BaseAttrType::ATK), Data::kAllHeroBonusPercent + Data::kUltimateBonusPercent);
        EXPECT_EQ(totals.At(BaseAttrType::DEF), Data::kUltimateBonusPercent);
        EXPECT_EQ(totals.At(BaseAttrType::HP), Data::kUltimateBonusPercent);
        // The hero's battle record, built as a battle builds it.
        auto* characters = FindData<Data::DataCharacter>();
        float atk = 0, def = 0, hp = 0;
        characters->GetHeroBaseAttr(1, atk, def, hp, -1);
        BattlingUnit hero(*characters->GetCharacterData(1));
        hero.InitHeroBaseAttr(*characters, *InProcessGame::Player());
        // Attack is the base times 1.35, the sum applied once. Applying the two bonuses one after
        // the other would give 1.10 times 1.25, or 1.375, and fail here.
        EXPECT_FLOAT_EQ(hero.Attack(), atk * 1.35f);
        EXPECT_FLOAT_EQ(hero.Defense(), def * 1.25f);
        EXPECT_FLOAT_EQ(hero.MaxHealth(), hp * 1.25f);
    });
    // Reopening shows the stored choices in the top row.
    game.Do("close", [] { Skills()->OnCloseBtnClick(); });
    // Lets the closing finish first; otherwise the wait after the reopening could be satisfied by
    // the old form.
    game.Wait(3);
    game.Do("reopen", [] { OpenSkills(1); });
    game.Wait(3);
    game.WaitForForm(EnumUIForm::UIHeroesSkillForm);
    game.Do("top row", [] {
        for (int i : {0, 2, 3, 4}) EXPECT_TRUE(Shown(Skills()->PageCell(i), "LockedBg/SkillIcon")) << i;
        EXPECT_FALSE(Shown(Skills()->PageCell(1), "LockedBg/SkillIcon")) << "no skill equipped";
        EXPECT_TRUE(Shown(Skills()->Page(0))) << "always opens on the talent page";
    });
    EXPECT_EQ(game.Play(), 0) << game.failure;
}

// The locked pages and the faults mended: a hero below a page's level gets the notice and spends nothing;
// a perma card missing from the hero's map, a hero without a level entry and a hero without a data row
// do not fail; an ultimate card that does not exist is refused before anything is spent.
TEST(HeroScreensInProcess, LockedPagesAndMissingDataSpendNothing) {
    InProcessGame game("hero-locked");
    game.Do("profile", [] {
        auto& u = User();
        u.heroLevelDic.Set(2, 4);  // one below the talent page
        // More than enough for any purchase in this test, so the refusals come from the level or
        // from missing data, not from the price.
        u.heroTokenNum = 1000;
        u.heroPermaCardUnlockDic.Set(2, Data::Dic<int, bool>{{1007, false}});  // 1001 is missing
        OpenSkills(2);
    });
    game.WaitForForm(EnumUIForm::UIHeroesSkillForm);
    game.Do("talent notice", [] {
        EXPECT_TRUE(Shown(Skills()->PageCell(0), "LockIcon"));
        EXPECT_EQ(TextOf(Skills()->PageCell(0), "UnlockLevel"), "5");
        PageOf<UITalentPageForm>(0)->OnUnlockBtnClick();
        EXPECT_EQ(User().heroTokenNum, 1000);
    });
    // The notice about the level comes up in this form, so waiting for it proves that the player
    // is told why the click did nothing.
    game.WaitForForm(EnumUIForm::UIAdNotReadyForm);
    game.Do("perma card missing from the map", [] {
        // The level is raised while the screen stays open, so the perma page has to work with the
        // profile as it is now and not as it was at opening.
        User().heroLevelDic.Set(2, 15);
        TurnOn(Skills()->PageCell(2));
        auto* perma = PageOf<UIPermaCardForm>(2);
        EXPECT_EQ(perma->SelectedCardId(), 1001);
        EXPECT_TRUE(Shown(perma->Cards()[0].first.get(), "LockIcon")) << "missing means locked";
        perma->OnUnlockBtnClick();
        // The purchase adds the missing entry to the hero's map and takes the card's 50 tokens,
        // 1000 down to 950.
        EXPECT_TRUE(User().heroPermaCardUnlockDic.At(2).At(1001));
        EXPECT_EQ(User().heroTokenNum, 950);
    });
    game.Do("a hero without a level entry", [] {
        User().heroLevelDic.Remove(2);
        TurnOn(Skills()->PageCell(3));
        // A missing level entry counts as level 1, too low for this page, so the balance stays at
        // 950.
        PageOf<AllHeroesPageForm>(3)->OnUnlockBtnClick();  // level 1: the notice
        EXPECT_EQ(User().heroTokenNum, 950);
        Skills()->OnCloseBtnClick();
    });
    game.Wait(3);
    game.Do("reopen", [] { OpenSkills(9); });  // no Charactor row
    game.Wait(3);
    game.WaitForForm(EnumUIForm::UIHeroesSkillForm);
    game.Do("a hero without data", [] {
        ASSERT_NE(Skills(), nullptr);
        // Level 30 is above the 25 at which every page opens, so only the missing card can stop
        // the purchase. An id of 0 means that the hero has no ultimate card.
        User().heroLevelDic.Set(9, 30);
        TurnOn(Skills()->PageCell(4));
        auto* ultimate = PageOf<UltimatePageForm>(4);
        EXPECT_EQ(ultimate->UltimateCardId(), 0);
        ultimate->OnUnlockBtnClick();
        EXPECT_EQ(User().heroTokenNum, 950) << "refused before spending";
        EXPECT_FALSE(User().ultimateCardUnlockDic.ContainsKey(9));
        // Visits the remaining pages without an expectation of its own: the step passes if binding
        // each page to a hero without data does not fail.
        for (int i = 0; i < 4; ++i) TurnOn(Skills()->PageCell(i));
    });
    EXPECT_EQ(game.Play(), 0) << game.failure;
}

// The overview of one hero, then of another: only the second hero's cards, each in its type's area, every
// popup closed; a second tap closes the first popup.
TEST(HeroScreensInProcess, AbilitiesShowOnlyTheHerosCardsByType) {
    InProcessGame game("hero-abilities");
    game.Do("open hero 1", [] {
        UIExtension::OpenUIForm(*GameEntry::UI(), EnumUIForm::UIHeroesAbilitiesForm,
                                UIHeroesAbilitiesParam::Create(1));
    });
    game.WaitForForm(EnumUIForm::UIHeroesAbilitiesForm);
    game.Do("hero 1, then hero 2", [] {
        EXPECT_EQ(Abilities()->CardTypes().size(), 42u);
        Abilities()->OnCloseBtnClick();
    });
    game.Wait(3);
    game.Do("open hero 2", [] {
        EXPECT_NE(InProcessGame::Open(EnumUIForm::UIHeroesForm), nullptr)
            << "the close button went back to the roster";
        UIExtension::OpenUIForm(*GameEntry::UI(), EnumUIForm::UIHeroesAbilitiesForm,
                                UIHeroesAbilitiesParam::Create(2));
    });
    game.Wait(3);
    game.WaitForForm(EnumUIForm::UIHeroesAbilitiesForm);
    game.Do("hero 2", [] {
        UIHeroesAbilitiesForm* a = Abilities();
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->CurrentDisplayHeroId(), 2);
        // Would be 87 if the 42 cards of hero 1 were still listed from the first opening.
        EXPECT_EQ(a->CardTypes().size(), 45u);
        int unique = 0;
        plat::Transform* area = a->Area(Data::CardType::Unique);
        for (int i = 0; i < area->childCount(); ++i) {
            ++unique;
            EXPECT_FALSE(Shown(area->GetChild(i), "DescPopup"));
        }
        EXPECT_EQ(unique, 4) << "hero 2's unique cards 4002 to 4005";
        EXPECT_EQ(a->Area(Data::CardType::Common)->childCount(), 26);
        // Card 1016 describes its defence with the {DEF} placeholder: a whole number for the chapter.
        const auto whole = static_cast<long long>(
            std::nearbyint(NumericalValueUtility::UnitDefenseCompute(1.0f, User().currentChapter)));
        // The card is searched by its displayed name because its position in the area is not fixed
        // here. The flag keeps the loop from passing silently when no cell matches.
        bool found = false;
        for (int i = 0; i < a->Area(Data::CardType::Common)->childCount(); ++i) {
            plat::Transform* cell = a->Area(Data::CardType::Common)->GetChild(i);
            if (TextOf(cell, "CardName") != "Leather Guard") continue;
            found = true;
            EXPECT_EQ(TextOf(cell, "DescPopup/Bg/DescText"), "+" + std::to_string(whole) + " defense");
        }
        EXPECT_TRUE(found);
        plat::Transform* first = a->Area(Data::CardType::Common)->GetChild(0);
        plat::Transform* second = a->Area(Data::CardType::Common)->GetChild(1);
        TurnOn(first);
        EXPECT_TRUE(Shown(first, "DescPopup"));
        // The second tap is on a different cell, so this checks that opening one popup closes the
        // other.
        TurnOn(second);
        EXPECT_FALSE(Shown(first, "DescPopup"));
        EXPECT_TRUE(Shown(second, "DescPopup"));
    });
    EXPECT_EQ(game.Play(), 0) << game.failure;
}

// The unit pick cells: a tap reports that cell's unit only; the roulette glow blinks on real time while
// the game is paused.
TEST(HeroScreensInProcess, UnitPickCellsReportTheirUnitAndBlinkWhilePaused) {
    InProcessGame game("unit-cells");
    // Both holders are filled in one step and read in later ones, so they are shared between the
    // lambdas instead of living inside a single step.
    auto reported = std::make_shared<std::vector<int>>();
    auto glow = std::make_shared<plat::Handle<plat::Image>>();
    game.Do("cells", [reported, glow] {
        auto* units = FindData<Data::DataUnit>();
        GameEntry::Event()->Subscribe(
            ChooseUnitCellEventArgs::EventId,
            plat::EventHandler::Bind(reported.get(), "units", [reported](void*, plat::GameEventArgs& e) {
                reported->push_back(static_cast<ChooseUnitCellEventArgs&>(e).UnitId);
            }));
        auto* first =
            plat::TemplateReader::Instantiate("Assets/GameMain/UI/UIItems/UIUnitDetailInfoCell.prefab");
        auto* second =
            plat::TemplateReader::Instantiate("Assets/GameMain/UI/UIItems/UIUnitDetailInfoCell.prefab");
        // Both cells are configured but only the second is tapped. The list must then hold just 5;
        // a 3 in it would mean that the other cell had answered too.
        first->GetComponent<UIUnitDetailInfoCell>()->ConfigureCell(units->GetUnitData(3));
        second->GetComponent<UIUnitDetailInfoCell>()->ConfigureCell(units->GetUnitData(5));
        EXPECT_EQ(TextOf(second->transform(), "unitName"), "Healer");
        second->transform()->Find("btnBg")->gameObject()->GetComponent<plat::Button>()->onClick.Invoke();

        auto* lucky = plat::TemplateReader::Instantiate("Assets/GameMain/UI/UIItems/UILuckyUnitCell.prefab");
        auto* cell = lucky->GetComponent<UILuckyUnitCell>();
        cell->ConfigureCell(units->GetUnitData(2));
        EXPECT_EQ(cell->getUnitData()->Id(), 2);
        *glow = lucky->transform()->Find("selectBg")->gameObject()->GetComponent<plat::Image>();
        // Time is stopped before the blink begins, so whatever fading the later steps see must run
        // on real time.
        plat::MainLoop::Current()->SetTimeScale(0.0f);
        cell->selON(0.2f, 0.2f);
    });
    // This wait and the one of 14 are matched to the 0.2 values given to selON: the first look
    // falls where the glow is lit and the second where it is dark. Changing those values means
    // changing the waits as well.
    game.Wait(12);
    game.Do("lit", [reported, glow] {
        ASSERT_EQ(*reported, std::vector<int>{5});
        EXPECT_GT((*glow)->color.a, 0.9f) << "the fade-in ran while paused";
    });
    game.Wait(14);
    game.Do("dark", [glow] {
        EXPECT_LT((*glow)->color.a, 0.1f);
        // Puts the time scale back to normal, so that the pause does not outlast the check it was
        // made for.
        plat::MainLoop::Current()->SetTimeScale(1.0f);
    });
    EXPECT_EQ(game.Play(), 0) << game.failure;
}
