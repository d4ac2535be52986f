/*
 * Plays the equipment, detail, reset, merge and result screens of an in-process game by queued
 * taps and compares the outcome with exact balances, levels and texts. Most tests fill the profile
 * in a first step, open a screen and then alternate a tap, a wait and a step of checks, because a
 * tap takes effect in later frames. Objects created in one step are kept in variables outside the
 * steps so that later ones can read them. The cost text test needs no game at all.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>

#include "GameMain/Scripts/Data/Character/DataCharacter.h"
#include "GameMain/Scripts/Event/ChangeUserGuidePosEventArgs.h"
#include "GameMain/Scripts/Event/MainFormTogglesEventArgs.h"
#include "GameMain/Scripts/Extension/DataExtension.h"
#include "GameMain/Scripts/UI/UIEquip/UIEquipDetailForm.h"
#include "GameMain/Scripts/UI/UIEquip/UIEquipForm.h"
#include "GameMain/Scripts/UI/UIEquip/UIEquipMergeForm.h"
#include "GameMain/Scripts/UI/UIEquip/UIEquipMergeResultForm.h"
#include "GameMain/Scripts/UI/UIEquip/UIEquipResetForm.h"
#include "GameMain/Scripts/UI/UIOpenParam/UIEquipDetailParam.h"
#include "game/equip/EquipScreenHelpers.h"
#include "platform/core/DotNetFormat.h"
#include "platform/core/Paths.h"

using namespace equip_test;
using Data::BaseAttrType;
using Data::BluePrintType;
using Data::EquipType;

namespace {

constexpr EnumUIForm kEquip = EnumUIForm::UIEquipForm;
constexpr EnumUIForm kDetail = EnumUIForm::UIEquipDetailForm;
constexpr EnumUIForm kReset = EnumUIForm::UIEquipResetForm;
constexpr EnumUIForm kMerge = EnumUIForm::UIEquipMergeForm;
constexpr EnumUIForm kResult = EnumUIForm::UIEquipMergeResultForm;

// Null while the screen is closed, so it also serves callers that must test for that first.
UIEquipForm* EquipForm() {
    return dynamic_cast<UIEquipForm*>(InProcessGame::Open(kEquip));
}

// A missing entry gives -1, which keeps it apart from a bonus that is stored as 0.
float Stored(BaseAttrType type) {
    const float* v = User().equipBaseAttrBonusesDic.Find(type);
    return v ? *v : -1.0f;
}

// Compares the shared pointers and not the ids, so a different copy of the same design does not
// pass. The item's icon must be shown and the empty slot's icon hidden, since the two replace each
// other.
bool SlotFilledWith(EquipType part, const std::shared_ptr<Equipment>& item) {
    UIEquipForm* form = EquipForm();
    if (!form || !form->Slot(part)) return false;
    const auto* held = form->SlotItem(part);
    plat::Transform* slot = form->Slot(part)->transform();
    return held && *held == item && slot->Find("IconParent")->gameObject()->activeSelf() &&
           !slot->Find("Icon")->gameObject()->activeSelf();
}

// Empties the equipment list last and gives nothing, so the order of the Give calls that follow
// becomes the profile order that the tests count cells by.
void SetUpGear(float coins, float blueprints) {
    auto& user = User();
    user.functionUnlockDic.Set(Data::FunctionUnlockType::Gear, {true, true});
    user.coinNum = BIorF(coins);
    for (auto t : {BluePrintType::Weapon, BluePrintType::Ring, BluePrintType::Gloves, BluePrintType::Helmet,
                   BluePrintType::Armor, BluePrintType::Shoes})
        user.bluePrintDic.Set(t, blueprints);
    user.equipmentList.clear();
}

// The item ids of the resource events the run reported for a currency, in order.
std::vector<std::string> ResourceItemIds(const std::string& currency) {
    std::vector<std::string> ids;
    // A file that cannot be opened yields an empty list, which is why the caller asserts that
    // there are entries before it takes the last one.
    std::ifstream lines(plat::Paths::UserDataDir() / "analytics.jsonl");
    for (std::string line; std::getline(lines, line);) {
        // With exceptions turned off, a line that is not valid JSON becomes a discarded value,
        // fails is_object and is skipped.
        auto event = nlohmann::json::parse(line, nullptr, false);
        if (event.is_object() && event.value("event", "") == "resource" &&
            event.value("currency", "") == currency)
            ids.push_back(event.value("itemId", ""));
    }
    return ids;
}

// Waits for a form to open (or close) and a few frames more for its events.
void WaitOpen(InProcessGame& game, EnumUIForm form, bool open = true) {
    // The condition copies form and open, so it does not depend on this helper's parameters after
    // the call has returned.
    game.Until("form " + std::to_string(static_cast<int>(form)) + (open ? " open" : " closed"),
               [form, open] { return (InProcessGame::Open(form) != nullptr) == open; });
    game.Wait(3);
}

}  // namespace

// The equipment screen: every slot empty at first (bonus 0/0/0); an item of each part equipped from the
// list through the detail fills its slot and the hero's totals follow every bonus; equipping over a worn
// item takes the old one off; another tab closes the screen and a detail above it.
TEST(EquipScreens, EachPartIsEquippedFromTheListAndTheTotalsFollow) {
    InProcessGame game("equip-parts");
    // Filled in the profile step and read by index in the later ones.
    std::vector<std::shared_ptr<Equipment>> items;
    std::shared_ptr<Equipment> greenSword;
    game.Do("profile", [&] {
        SetUpGear(1000, 5);
        for (int id = 101; id <= 106; ++id) items.push_back(Give(id, 1, EquipQuality::White));
        greenSword = Give(201, 1, EquipQuality::Green);
        OpenForm(kEquip);
    });
    WaitOpen(game, kEquip);
    game.Do("all empty", [&] {
        for (auto part : {EquipType::Weapon, EquipType::Ring, EquipType::Gloves, EquipType::Helmet,
                          EquipType::Armor, EquipType::Shoes}) {
            ASSERT_NE(EquipForm()->Slot(part), nullptr);
            EXPECT_FALSE(EquipForm()->SlotItem(part));
            EXPECT_TRUE(EquipForm()->Slot(part)->transform()->Find("Icon")->gameObject()->activeSelf());
        }
        EXPECT_EQ(Stored(BaseAttrType::ATK), 0.0f);
        EXPECT_EQ(Stored(BaseAttrType::DEF), 0.0f);
        EXPECT_EQ(Stored(BaseAttrType::HP), 0.0f);
        EXPECT_TRUE(game.Screenshot("equip-screen-empty"));
    });
    // The ids 101 to 106 were given in this order of parts. With every item at level 1 the list
    // keeps design order, so cell k, parts[k] and items[k] belong together.
    const EquipType parts[] = {EquipType::Weapon, EquipType::Ring,  EquipType::Gloves,
                               EquipType::Helmet, EquipType::Armor, EquipType::Shoes};
    for (int k = 0; k < 6; ++k) {
        // The index is copied into the step, so the step does not depend on the loop variable.
        game.Do("tap cell", [k] {
            auto* group = Object(kEquip, "WarriorSetGroup");
            ASSERT_NE(group, nullptr);
            Tap(group->transform()->GetChild(k));
        });
        WaitOpen(game, kDetail);
        game.Do("equip", [] { Tap(Object(kDetail, "EquipBtn")); });
        // Equipping closes the detail, so its closing is the sign that the slot can be checked.
        WaitOpen(game, kDetail, false);
        game.Do("slot filled", [&, k] { EXPECT_TRUE(SlotFilledWith(parts[k], items[k])) << k; });
    }
    game.Do("totals", [&] {
        // ATK 20 + 10 + 12, DEF 8, HP 150 + 120 at level 1, White.
        EXPECT_EQ(Stored(BaseAttrType::ATK), 42.0f);
        EXPECT_EQ(Stored(BaseAttrType::DEF), 8.0f);
        EXPECT_EQ(Stored(BaseAttrType::HP), 270.0f);
        // The expected texts are worked out from the hero's base values: a total bonus of 42 would
        // multiply the base by 1.42. The rows run attack, health, defence, while GetHeroBaseAttr
        // fills attack, defence, health.
        float atk = 0, def = 0, hp = 0;
        FindData<Data::DataCharacter>()->GetHeroBaseAttr(User().currentUnitId, atk, def, hp);
        auto total = InProcessGame::Player()->CalculateTotalBonusAttributes();
        auto* rows = Finder(kEquip)->FindTransForm("BaseAttrs");
        EXPECT_EQ(TextOf(rows->GetChild(0)->Find("Value")),
                  plat::DotNetFormat::Format(atk * (total.At(BaseAttrType::ATK) / 100 + 1), "F1"));
        EXPECT_EQ(TextOf(rows->GetChild(1)->Find("Value")),
                  plat::DotNetFormat::Format(hp * (total.At(BaseAttrType::HP) / 100 + 1), "F1"));
        EXPECT_EQ(TextOf(rows->GetChild(2)->Find("Value")),
                  plat::DotNetFormat::Format(def * (total.At(BaseAttrType::DEF) / 100 + 1), "F1"));
        EXPECT_TRUE(game.Screenshot("equip-screen-worn"));
        // Opens the detail directly on the green sword, without going through a cell of the list.
        OpenForm(kDetail, UIEquipDetailParam::Create(greenSword));
    });
    WaitOpen(game, kDetail);
    game.Do("equip over the worn sword", [] { Tap(Object(kDetail, "EquipBtn")); });
    WaitOpen(game, kDetail, false);
    game.Do("one sword worn", [&] {
        EXPECT_TRUE(SlotFilledWith(EquipType::Weapon, greenSword));
        EXPECT_FALSE(items[0]->isEquipped);
        // Gives 52. Had the white sword still counted, the sum would be 42 + 30 = 72.
        EXPECT_EQ(Stored(BaseAttrType::ATK), 42.0f - 20.0f + 30.0f);  // 20 x 1.5 = 30
        // Opened once more so that the tab event finds both the detail and the screen under it to
        // close.
        OpenForm(kDetail, UIEquipDetailParam::Create(greenSword));
    });
    WaitOpen(game, kDetail);
    game.Do("another tab",
            [] { InProcessGame::Fire(MainFormTogglesEventArgs::Create(MainFormToggleType::Shop)); });
    game.Wait(3);
    game.Do("both closed", [] {
        EXPECT_EQ(InProcessGame::Open(kDetail), nullptr);
        EXPECT_EQ(InProcessGame::Open(kEquip), nullptr);
    });
    EXPECT_EQ(game.Play(), 0) << game.failure;
}

// The detail: the cost texts, one level up, then every affordable level; balances that fell while the
// detail was open are re-checked, so the max button buys only what they still pay for.
TEST(EquipScreens, DetailLevelsUpOnceAndToTheMaximumItCanPay) {
    InProcessGame game("equip-detail");
    std::shared_ptr<Equipment> sword;
    game.Do("profile", [&] {
        SetUpGear(1000, 5);
        sword = Give(101, 1, EquipQuality::White, true);
        OpenForm(kEquip);
    });
    WaitOpen(game, kEquip);
    game.Do("open", [&] { OpenForm(kDetail, UIEquipDetailParam::Create(sword)); });
    WaitOpen(game, kDetail);
    game.Do("opening", [&] {
        auto* detail = dynamic_cast<UIEquipDetailForm*>(InProcessGame::Open(kDetail));
        // Rows 1-4 cost 100+112+125+140 coins and 4 blueprints; row 5 needs 2 more than the 5 held.
        EXPECT_EQ(detail->CanUpgradeNum(), 4);
        EXPECT_EQ(TextOf(Finder(kDetail)->FindTransForm("CoinCost")->Find("CostText")), "1K/100");
        EXPECT_EQ(TextOf(Finder(kDetail)->FindTransForm("BluePrintCost")->Find("CostText")), "5/1");
        EXPECT_EQ(TextOf(kDetail, "EquipLevelText"), "Lv: 1/20");
        // The number in brackets is the count of levels that can be paid for, the same 4 as above.
        EXPECT_EQ(TextOf(kDetail, "LevelAddedText"), "(+4)");
        EXPECT_EQ(TextOf(Finder(kDetail)->FindTransForm("BaseAttr")->Find("AttrValueText")),
                  "+20% <color=#00FF00>(+2%)</color>");
        EXPECT_TRUE(game.Screenshot("equip-detail"));
        Tap(Object(kDetail, "LevelUpBtn"));
    });
    game.Wait(3);
    game.Do("one level", [&] {
        EXPECT_EQ(sword->level, 2);
        EXPECT_EQ(User().coinNum.f, 900.0f);
        EXPECT_EQ(BluePrints(BluePrintType::Weapon), 4.0f);
        // With 4 blueprints left, rows 2 to 4 take 3 and row 5 would need 2, so three levels
        // remain.
        EXPECT_EQ(TextOf(kDetail, "LevelAddedText"), "(+3)");
        // One level adds a tenth of the base value: 20 + 2 = 22, the +2% that the detail announced
        // before the tap.
        EXPECT_EQ(Stored(BaseAttrType::ATK), 22.0f) << "the worn item's bonus follows its level";
        // The coins fall while the detail is open: 112 + 125 are still paid, 140 more are not.
        User().coinNum = BIorF(250.0f);
        // The last count on display was 3, worked out with 900 coins. Buying that many would cost
        // 112 + 125 + 140 = 377, more than the 250 now held.
        Tap(Object(kDetail, "MaxLevelBtn"));
    });
    game.Wait(3);
    game.Do("max re-checked", [&] {
        // Two levels were bought, from 2 to 4, for 237 coins and 2 blueprints, which leaves 13
        // coins and 2 blueprints.
        EXPECT_EQ(sword->level, 4);
        EXPECT_EQ(User().coinNum.f, 250.0f - 112.0f - 125.0f);
        EXPECT_EQ(BluePrints(BluePrintType::Weapon), 2.0f);
        // With 13 coins against a price of 140 no further level can be paid, and the bracketed
        // count is hidden, not shown as zero.
        EXPECT_FALSE(Object(kDetail, "LevelAddedText")->activeSelf());
        EXPECT_EQ(TextOf(Finder(kDetail)->FindTransForm("CoinCost")->Find("CostText")),
                  "<color=red>13</color>/140");
        EXPECT_TRUE(game.Screenshot("equip-detail-levelled"));
        Tap(Object(kDetail, "CloseBtn"));
    });
    WaitOpen(game, kDetail, false);
    EXPECT_EQ(game.Play(), 0) << game.failure;
}

// The cost text rule: the held part in red tags when short.
TEST(EquipScreens, CostTextsMarkWhatIsShort) {
    // The shortage comes in as a flag beside the two texts, since amounts such as 1.2K and 5K are
    // already formatted strings here.
    struct Case {
        std::string held, needed;
        bool shortOf;
        std::string text;
    };
    const Case cases[] = {{"1.2K", "5K", true, "<color=red>1.2K</color>/5K"},
                          {"5K", "5K", false, "5K/5K"},
                          {"0", "1", true, "<color=red>0</color>/1"},
                          {"", "", true, "<color=red></color>/"}};
    for (const Case& c : cases) EXPECT_EQ(UIEquipDetailForm::CostText(c.held, c.needed, c.shortOf), c.text);
}

// Reset (refund of the rows paid, level 1, the worn bonus back to level 1); a reset without an item
// closes; three copies merged by hand (refunds exact); merge-all on 7 White and 3 Green copies.
TEST(EquipScreens, ResetMergeByHandAndMergeAll) {
    InProcessGame game("equip-merge");
    std::shared_ptr<Equipment> helm;
    game.Do("profile", [&] {
        // Balances start at zero, so whatever they hold later in this test is refund.
        SetUpGear(0, 0);
        helm = Give(104, 6, EquipQuality::White, true);  // refund: rows 1-5 = 634 coins, 6 blueprints
        // Three copies of one kind at different levels, so that the merge by hand has different
        // refunds to add up.
        for (int level : {1, 3, 5}) Give(201, level, EquipQuality::White);
        // Merge-all works upwards through the qualities: seven White make two Green and leave one;
        // three Green plus those two make one Blue and leave two.
        for (int i = 0; i < 7; ++i) Give(301, 1, EquipQuality::White);
        for (int i = 0; i < 3; ++i) Give(301, 1, EquipQuality::Green);
        Give(302, 0, EquipQuality::White);  // a level-0 item is not shown and not merged
        Give(302, 1, EquipQuality::White);
        Give(302, 1, EquipQuality::White);
        // The helmet was added as already worn and not equipped through the detail, so the bonuses
        // are recalculated here before they are read.
        InProcessGame::Player()->RefreshEquipBaseAttrBonus();
        EXPECT_EQ(Stored(BaseAttrType::HP), 225.0f);  // 150 x 150 / 100
        OpenForm(kEquip);
    });
    WaitOpen(game, kEquip);
    game.Do("reset without an item", [] { OpenForm(kReset); });
    // A fixed wait, because the form is expected to close by itself and a wait for it to open
    // could miss it.
    game.Wait(30);
    game.Do("reset without an item closed", [] { EXPECT_EQ(InProcessGame::Open(kReset), nullptr); });
    game.Do("reset", [&] { OpenForm(kReset, UIEquipDetailParam::Create(helm)); });
    WaitOpen(game, kReset);
    game.Do("reset screen", [&] {
        auto* reset = dynamic_cast<UIEquipResetForm*>(InProcessGame::Open(kReset));
        // These are the amounts on offer; the balances are checked after the button has been
        // tapped.
        EXPECT_EQ(reset->CoinNum(), 634.0f);
        EXPECT_EQ(reset->BluePrintNum(), 6.0f);
        EXPECT_TRUE(game.Screenshot("equip-reset"));
        Tap(Object(kReset, "reset_btn"));
    });
    game.Wait(3);
    game.Do("reset done", [&] {
        EXPECT_EQ(helm->level, 1);
        EXPECT_EQ(User().coinNum.f, 634.0f);
        EXPECT_EQ(BluePrints(BluePrintType::Helmet), 6.0f);
        // The coins come back as the reset's click, the blueprints as its return.
        auto coins = ResourceItemIds("Gold");
        auto prints = ResourceItemIds("BluePrint");
        ASSERT_FALSE(coins.empty());
        ASSERT_FALSE(prints.empty());
        EXPECT_EQ(coins.back(), "EquipResetClick");
        EXPECT_EQ(prints.back(), "EquipResetReturn");
        // Level 1 brings back the base value, down from 225.
        EXPECT_EQ(Stored(BaseAttrType::HP), 150.0f);
        // The reset changes the item in place: it stays worn, and the slot on the equipment screen
        // shows the new level.
        EXPECT_TRUE(SlotFilledWith(EquipType::Helmet, helm));
        EXPECT_EQ(TextOf(EquipForm()->Slot(EquipType::Helmet)->transform()->Find("IconParent/LevelText")),
                  "Lv1");
        // If this tap still worked, it could pay out again; the next step checks that the coins
        // stay at 634.
        Tap(Object(kReset, "reset_btn"));  // not interactable any more
    });
    game.Wait(3);
    game.Do("no second reset", [&] {
        EXPECT_EQ(User().coinNum.f, 634.0f);
        Tap(Object(kReset, "close_btn"));
    });
    // This test has not opened the detail before, so it is closing the reset screen that brings it
    // up for the same item.
    WaitOpen(game, kDetail);
    game.Do("detail again at level 1", [&] {
        EXPECT_EQ(TextOf(kDetail, "EquipLevelText"), "Lv: 1/20");
        Tap(Object(kDetail, "CloseBtn"));
    });
    WaitOpen(game, kDetail, false);
    game.Do("to merge", [] { Tap(Object(kEquip, "MergeBtn")); });
    WaitOpen(game, kMerge);
    // Profile order: helm, 201 at levels 1/3/5, seven White 301, three Green 301, 302 at levels 0/1/1.
    game.Do("pick the first", [&] {
        EXPECT_EQ(InProcessGame::Open(kEquip), nullptr) << "the merge screen replaces the equipment screen";
        EXPECT_TRUE(Object(kMerge, "MergeTip")->activeSelf());
        auto* content = dynamic_cast<UIEquipMergeForm*>(InProcessGame::Open(kMerge))->Content();
        // Counting from 0, the helmet is cell 0, the 201 copies are 1 to 3, the White 301 copies 4
        // to 10, the Green ones 11 to 13, and so the level-0 item is 14.
        EXPECT_FALSE(content->GetChild(14)->gameObject()->activeSelf()) << "level 0 is not listed";
        plat::Transform* slots = Object(kMerge, "WaitMergeEquips")->transform();
        for (int i = 0; i < 3; ++i)
            EXPECT_FALSE(slots->GetChild(i)->gameObject()->activeSelf()) << "slot " << i << " starts hidden";
        EXPECT_TRUE(game.Screenshot("equip-merge"));
        // Cell 1 is the 201 copy at level 1, right after the helmet.
        Tap(content->GetChild(1));
    });
    game.Wait(3);
    game.Do("two more of its kind", [] {
        plat::Transform* slots = Object(kMerge, "WaitMergeEquips")->transform();
        for (int i = 0; i < 3; ++i) {
            EXPECT_TRUE(slots->GetChild(i)->gameObject()->activeSelf()) << "slot " << i << " shows the pick";
            // The first slot holds the pick itself, so the mask is checked on the two slots that
            // still wait for an item.
            if (i > 0) {
                EXPECT_TRUE(slots->GetChild(i)->Find("MaskBg")->gameObject()->activeSelf())
                    << "the further slots wait behind their mask";
            }
        }
        auto* merge = dynamic_cast<UIEquipMergeForm*>(InProcessGame::Open(kMerge));
        ASSERT_TRUE(merge->FirstWaitEquip());
        EXPECT_EQ(merge->FirstWaitEquip()->level, 1);
        // Before the pick, cell 0 was the helmet. It now offers another copy of the picked kind,
        // so the positions in the list must not be carried over from the step before.
        Tap(merge->Content()->GetChild(0));
    });
    game.Wait(3);
    game.Do("third", [] {
        Tap(dynamic_cast<UIEquipMergeForm*>(InProcessGame::Open(kMerge))->Content()->GetChild(1));
    });
    game.Wait(3);
    game.Do("merge by hand", [&] {
        auto* merge = dynamic_cast<UIEquipMergeForm*>(InProcessGame::Open(kMerge));
        // Both further slots must be filled before the merge is tapped, or fewer than three copies
        // would go in.
        ASSERT_TRUE(merge->WaitingIn(1) && merge->WaitingIn(2));
        EXPECT_TRUE(game.Screenshot("equip-merge-hand"));
        Tap(Object(kMerge, "MergeBtn"));
    });
    WaitOpen(game, kResult);
    game.Do("hand result", [&] {
        EXPECT_EQ(InProcessGame::Open(kMerge), nullptr);
        // Refunds: nothing for level 1, rows 1-2 (212, 2) for level 3, rows 1-4 (477, 4) for level 5.
        EXPECT_EQ(User().coinNum.f, 634.0f + 212.0f + 477.0f);
        // The 2 + 4 blueprints from the merged swords. The helmet's refund was also 6 but is held
        // under its own type.
        EXPECT_EQ(BluePrints(BluePrintType::Weapon), 6.0f);
        int white = 0, green = 0;
        for (const auto& item : User().equipmentList) {
            if (item->id != 201) continue;
            // The comparisons add 0 or 1. A green copy counts only at level 1, so the check covers
            // both the raised quality and the level of the result.
            white += item->quality == EquipQuality::White;
            green += item->quality == EquipQuality::Green && item->level == 1;
        }
        EXPECT_EQ(white, 0);
        EXPECT_EQ(green, 1);
        EXPECT_FALSE(Object(kResult, "ItemRemaining")->activeSelf());
        EXPECT_EQ(TextOf(kResult, "RewardTitle"), "Tactician Sword");
        EXPECT_TRUE(game.Screenshot("equip-merge-result-one"));
        // A tap on the form itself dismisses the result and brings the merge screen back.
        Tap(InProcessGame::Open(kResult)->gameObject());
    });
    WaitOpen(game, kMerge);
    game.Do("merge all", [] { Tap(Object(kMerge, "MergeAllBtn")); });
    WaitOpen(game, kResult);
    game.Do("merge-all result", [&] {
        int white = 0, green = 0, blue = 0, kept302 = 0;
        for (const auto& item : User().equipmentList) {
            if (item->id == 302) ++kept302;
            if (item->id != 301) continue;
            white += item->quality == EquipQuality::White;
            green += item->quality == EquipQuality::Green;
            blue += item->quality == EquipQuality::Blue;
        }
        // The White left over from seven, the two Green left over from five, and the single Blue.
        EXPECT_EQ(white, 1);
        EXPECT_EQ(green, 2);
        EXPECT_EQ(blue, 1);
        EXPECT_EQ(kept302, 3) << "two shown 302 copies and a level-0 one do not make a set";
        EXPECT_EQ(User().coinNum.f, 1323.0f) << "level-1 inputs refund nothing";
        auto* result = dynamic_cast<UIEquipMergeResultForm*>(InProcessGame::Open(kResult));
        // Merge-all made three items, two Green and one Blue. One is on display, so two are still
        // to come.
        EXPECT_EQ(result->RemainingNum(), 2);
        EXPECT_EQ(TextOf(kResult, "NumText"), "2");
        EXPECT_TRUE(game.Screenshot("equip-merge-result-all"));
        // This tap moves on to the next result and does not close the form, as the falling number
        // in the next step shows.
        Tap(result->gameObject());
    });
    game.Wait(3);
    game.Do("one less", [] {
        EXPECT_EQ(TextOf(kResult, "NumText"), "1");
        Tap(InProcessGame::Open(kResult)->gameObject());
    });
    game.Wait(3);
    game.Do("last", [] {
        // On the last result there is nothing left to count or skip, so both controls are hidden,
        // and the next tap leads back to the merge screen.
        EXPECT_FALSE(Object(kResult, "ItemRemaining")->activeSelf());
        EXPECT_FALSE(Object(kResult, "SkipAllBtn")->activeSelf());
        Tap(InProcessGame::Open(kResult)->gameObject());
    });
    WaitOpen(game, kMerge);
    // No kind has three mergeable copies any more: 301 is down to one White, two Green and one
    // Blue, and 302 has two above level 0.
    game.Do("nothing left to merge", [] {
        const auto count = User().equipmentList.size();
        Tap(Object(kMerge, "MergeAllBtn"));
        EXPECT_EQ(User().equipmentList.size(), count);
    });
    game.Wait(3);
    game.Do("merge screen stays", [] {
        EXPECT_NE(InProcessGame::Open(kMerge), nullptr);
        Tap(Object(kMerge, "CloseBtn"));
    });
    // Closing the merge screen brings back the equipment screen that it replaced.
    WaitOpen(game, kEquip);
    EXPECT_EQ(game.Play(), 0) << game.failure;
}

// The list: the suit view shows each design's best copy in level order; the all view clones cells for an
// eighth item and the suit view hides them again; a part view reorders at once on the sort button; empty
// sets hide with their titles; the blueprint cells list only what is held. A detail closed within 0.3 s
// announces no guide target afterwards.
TEST(EquipScreens, ListViewsSortBlueprintsAndTheDetailsGuideCall) {
    InProcessGame game("equip-list");
    game.Do("profile", [&] {
        SetUpGear(0, 0);
        // The other four types stay at the 0 that SetUpGear stored, so they have entries but
        // nothing held.
        User().bluePrintDic.Set(BluePrintType::Ring, 3);
        User().bluePrintDic.Set(BluePrintType::Armor, 1);
        Give(101, 3, EquipQuality::Blue);
        Give(101, 1, EquipQuality::Purple);
        Give(102, 5, EquipQuality::White);
        Give(103, 3, EquipQuality::Green);
        Give(104, 3, EquipQuality::Gold);
        Give(105, 1, EquipQuality::White);
        Give(106, 1, EquipQuality::White);
        Give(106, 2, EquipQuality::White);
        OpenForm(kEquip);
    });
    WaitOpen(game, kEquip);
    // Reads a group in child order: hidden cells are left out, and a visible cell without an item
    // gives "-", so the result shows both the order and the number of empty cells.
    auto levels = [](const char* group) {
        std::vector<std::string> shown;
        plat::Transform* g = Finder(kEquip)->FindTransForm(group);
        for (int i = 0; i < g->childCount(); ++i) {
            plat::Transform* cell = g->GetChild(i);
            if (!cell->gameObject()->activeSelf()) continue;
            plat::Transform* equipped = cell->Find("Equipped");
            shown.push_back(equipped->gameObject()->activeSelf() ? TextOf(equipped->Find("EquipLevelText"))
                                                                 : "-");
        }
        return shown;
    };
    game.Do("suit view", [&] {
        // Best copy per design (the Purple sword, the first level-1 boots), by level, ties in design order.
        EXPECT_EQ(levels("WarriorSetGroup"),
                  (std::vector<std::string>{"Lv5", "Lv3", "Lv3", "Lv1", "Lv1", "Lv1"}));
        // The profile holds no item of this set, so the group and its title are both hidden.
        EXPECT_FALSE(Object(kEquip, "TacticianSetGroup")->activeSelf());
        EXPECT_FALSE(Object(kEquip, "TacticianSetTitle")->activeSelf());
        EXPECT_TRUE(Object(kEquip, "WarriorSetTitle")->activeSelf());
        plat::Transform* designs = Finder(kEquip)->FindTransForm("DesignGroup")->Find("Equips");
        // The held types move up to the front: three for the ring, one for the armour, and the
        // remaining four cells show nothing as held.
        EXPECT_EQ(TextOf(designs->GetChild(0)->Find("Equipped/EquipCount")), "3");
        EXPECT_EQ(TextOf(designs->GetChild(1)->Find("Equipped/EquipCount")), "1");
        for (int i = 2; i < 6; ++i)
            EXPECT_FALSE(designs->GetChild(i)->Find("Equipped")->gameObject()->activeSelf());
        Tap(Finder(kEquip)->FindTransForm("EquipTypes")->GetChild(1));  // All
    });
    game.Wait(3);
    game.Do("all view", [&] {
        EXPECT_EQ(EquipForm()->CurrentEquipType(), EquipType::All);
        plat::Transform* warrior = Finder(kEquip)->FindTransForm("WarriorSetGroup");
        // Two swords, two pairs of boots and one each of the other four parts make 8, two more
        // than the six cells used so far; the clones are named by their index.
        ASSERT_EQ(warrior->childCount(), 8);
        EXPECT_EQ(warrior->GetChild(6)->gameObject()->name(), "EquipCell_6");
        EXPECT_EQ(warrior->GetChild(7)->gameObject()->name(), "EquipCell_7");
        EXPECT_EQ(levels("WarriorSetGroup").size(), 8u) << "both swords, both boots";
        Tap(Finder(kEquip)->FindTransForm("EquipTypes")->GetChild(0));  // Suit
    });
    game.Wait(3);
    game.Do("suit view again", [&] {
        plat::Transform* warrior = Finder(kEquip)->FindTransForm("WarriorSetGroup");
        // The extra cells are hidden and not destroyed, so the child count of the group no longer
        // tells how many items are shown.
        EXPECT_FALSE(warrior->GetChild(6)->gameObject()->activeSelf());
        EXPECT_FALSE(warrior->GetChild(7)->gameObject()->activeSelf());
        Tap(Finder(kEquip)->FindTransForm("EquipTypes")->GetChild(2));  // Weapon
    });
    game.Wait(3);
    game.Do("part view", [&] {
        // The part view keeps six cells, so the two swords are followed by four empty ones.
        EXPECT_EQ(levels("SamePartEquips"), (std::vector<std::string>{"Lv3", "Lv1", "-", "-", "-", "-"}))
            << "by level";
        Tap(Object(kEquip, "EquipSortBtn"));
    });
    game.Wait(3);
    game.Do("sorted by quality", [&] {
        // The order turns round without another tap on the part tab: Purple at level 1 now stands
        // before Blue at level 3.
        EXPECT_EQ(levels("SamePartEquips"), (std::vector<std::string>{"Lv1", "Lv3", "-", "-", "-", "-"}))
            << "Purple before Blue";
        EXPECT_EQ(EquipForm()->CurrentSortType(), Data::SortType::Quality);
        EXPECT_EQ(TextOf(Finder(kEquip)->FindTransForm("EquipSortText")->GetChild(0)), "By Quality");
        EXPECT_TRUE(game.Screenshot("equip-part-view"));
        // Counting starts before the detail opens, so that no event from its opening is missed.
        game.Count(ChangeUserGuidePosEventArgs::EventId);
        OpenForm(kDetail, UIEquipDetailParam::Create(User().equipmentList[0]));
    });
    WaitOpen(game, kDetail);
    game.Do("close at once", [] { Tap(Object(kDetail, "CloseBtn")); });
    // Long enough for a delayed call to arrive if it had outlived the form; without this wait a
    // count of 0 would prove nothing.
    game.Wait(40);
    game.Do("no late guide call", [&] {
        EXPECT_EQ(InProcessGame::Open(kDetail), nullptr);
        EXPECT_EQ(game.counts[ChangeUserGuidePosEventArgs::EventId], 0);
    });
    EXPECT_EQ(game.Play(), 0) << game.failure;
}
