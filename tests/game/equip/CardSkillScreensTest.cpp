/*
 * Drives the card-skill screens, and briefly the skin screen and the workshop, through an
 * in-process game, checking both the forms and the profile data they change. Such a test lists its
 * steps with Do, Until and Wait and ends with Play, which has to return 0. Steps look forms up
 * afresh by asset path instead of keeping pointers, since forms close and reopen between steps.
 * User() is the shared state: one step sets gems, slots or flags, and later ones read what the
 * screens made of them. Three tests need no game and check static price, text, height and grid
 * calculations.
 */
#include <gtest/gtest.h>

#include "GameMain/Scripts/Data/Card/DataCard.h"
#include "GameMain/Scripts/Event/HideGuidePrintFingerEventArgs.h"
#include "GameMain/Scripts/Event/PlayerGemsShortageEventArgs.h"
#include "GameMain/Scripts/Extension/DataExtension.h"
#include "GameMain/Scripts/UI/UICardSkill/CardSkillKit.h"
#include "GameMain/Scripts/UI/UICardSkill/UIActiveCardSkillCell.h"
#include "GameMain/Scripts/UI/UICardSkill/UIBlindboxCardSkillForm.h"
#include "GameMain/Scripts/UI/UICardSkill/UICardSkillDetailPopupForm.h"
#include "GameMain/Scripts/UI/UICardSkill/UICardSkillForm.h"
#include "GameMain/Scripts/UI/UICardSkill/UIInventoryCardSkillCell.h"
#include "GameMain/Scripts/UI/UICardSkill/UIUnlockCardSkillRewardForm.h"
#include "GameMain/Scripts/UI/UIEquip/UIEquipSkinForm.h"
#include "game/equip/EquipScreenHelpers.h"
#include "platform/engine/Screen.h"
#include "platform/engine/ui/Button.h"
#include "platform/framework/sound/AudioBackend.h"
#include "platform/framework/sound/SoundModule.h"
#include "platform/framework/ui/UIForm.h"
#include "platform/framework/ui/UIModule.h"

using namespace equip_test;
using Data::CardSkillSlot;
using Data::SkillSlotState;

namespace {

// The paths serve both to open a form and to find it again, so Open and FormAt must be given the
// same constant.
constexpr const char* kPage = "Assets/GameMain/UI/UIForms/UICardSkillForm.prefab";
constexpr const char* kDetail = "Assets/GameMain/UI/UIForms/UICardSkillDetailPopupForm.prefab";
constexpr const char* kBox = "Assets/GameMain/UI/UIForms/UIBlindboxCardSkillForm.prefab";
constexpr const char* kReward = "Assets/GameMain/UI/UIForms/UIUnlockCardSkillRewardForm.prefab";
constexpr const char* kSkin = "Assets/GameMain/UI/UIForms/UIEquipSkinForm.prefab";

// Null when no form is found for the asset and also when its logic is of another type. The Until
// steps wait for a non-null result, and the checks that a form has closed expect null.
template <class T>
T* FormAt(const char* asset) {
    plat::UIForm* form = GameEntry::UI()->GetUIForm(asset);
    return form ? dynamic_cast<T*>(form->Logic()) : nullptr;
}

// Passes a null form through as null; an existing form needs a UIBehavior on its own object, which
// does the lookup by name.
plat::GameObject* In(plat::Component* form, const char* name) {
    return form ? form->gameObject()->GetComponent<UIBehavior>()->FindGameObject(name) : nullptr;
}

// userData travels as a bare pointer, so callers keep the data in variables of the test body,
// which outlive the step that opens the form.
void Open(const char* asset, void* userData = nullptr) {
    GameEntry::UI()->OpenUIForm(asset, "Popup", 50, false, userData);
}

// The cell at a zero-based position in the page's slot row, matching the index in cardSkillSlots.
// Null while the page is closed or when the row is shorter.
UIActiveCardSkillCell* SlotCell(int index) {
    auto* page = FormAt<UICardSkillForm>(kPage);
    plat::Transform* row = page ? page->SlotRow() : nullptr;
    return row && index < row->childCount()
               ? row->GetChild(index)->gameObject()->GetComponent<UIActiveCardSkillCell>()
               : nullptr;
}

// The placeholder makes a missing page or label show up as a readable mismatch instead of a null
// dereference.
std::string ActiveNum() {
    auto* page = FormAt<UICardSkillForm>(kPage);
    return page && page->ActiveNumText() ? page->ActiveNumText()->text() : "<none>";
}

}  // namespace

// The slot price doubles with every entry: 50 x 2^(n - 2) gems up to the seventeenth entry.
TEST(CardSkillScreens, SlotPricesUpToSeventeenEntries) {
    long long expected = 50;
    for (int n = 2; n <= 17; ++n) {
        EXPECT_EQ(CardSkillKit::SlotPrice(n), expected) << n;
        expected *= 2;
    }
    // Pins the last price as a plain number: 50 x 2^15 = 1638400.
    EXPECT_EQ(CardSkillKit::SlotPrice(17), 1638400);
}

// The page on a new profile: two entries, "0/1", a 50-gem lock; the unlock takes exactly its price, one gem
// short fires the shortage event; at 17 entries no lock follows and the capacity counts all 17.
TEST(CardSkillScreens, SlotsUnlockForTheirPriceAndTheCapacityCountsEveryUsableSlot) {
    InProcessGame game("card-slots");
    game.Do("open", [&] {
        // Counting starts before the page opens, so the later check for exactly one shortage also
        // covers the first, successful unlock.
        game.Count(PlayerGemsShortageEventArgs::EventId);
        // Exactly the first price, so a correct unlock leaves 0 and any other charge shows.
        User().gem = 50;
        Open(kPage);
    });
    game.Until("page", [] { return FormAt<UICardSkillForm>(kPage) != nullptr; });
    game.Wait(3);
    game.Do("new profile", [&] {
        // A fatal failure returns from this lambda only, which is enough to keep the lines below
        // away from a cell that is not there.
        ASSERT_EQ(User().cardSkillSlots.size(), 2u);
        EXPECT_EQ(ActiveNum(), "0/1");
        ASSERT_NE(SlotCell(1), nullptr);
        EXPECT_EQ(SlotCell(1)->Price(), 50);
        auto* collection = FormAt<UICardSkillForm>(kPage)->Collection();
        // Locked cards are entries of CollectedCardSkills too, so the grid has a cell for each
        // card and not just for the unlocked ones.
        EXPECT_EQ(collection->childCount(), static_cast<int>(User().CollectedCardSkills.Count()));
        EXPECT_TRUE(game.Screenshot("card-skill-page"));
        SlotCell(1)->OnUnlockBtnClick();
    });
    game.Wait(3);
    game.Do("unlocked for exactly the price", [&] {
        EXPECT_EQ(User().gem, 0);
        // Unlocking turns the lock at index 1 into a free slot and appends a new lock behind it,
        // hence three entries but only two usable slots.
        ASSERT_EQ(User().cardSkillSlots.size(), 3u);
        EXPECT_EQ(User().cardSkillSlots[1].skillSlotState, SkillSlotState::Free);
        EXPECT_EQ(User().cardSkillSlots[2].skillSlotState, SkillSlotState::Lock);
        EXPECT_EQ(ActiveNum(), "0/2");
        User().gem = 99;  // the next costs 100
        SlotCell(2)->OnUnlockBtnClick();
    });
    game.Wait(3);
    game.Do("one gem short", [&] {
        // One event for two taps: the paid unlock raised none and the refused one raised one,
        // leaving gems and slots as they were.
        EXPECT_EQ(game.counts[PlayerGemsShortageEventArgs::EventId], 1);
        EXPECT_EQ(User().gem, 99);
        EXPECT_EQ(User().cardSkillSlots.size(), 3u);
        // Sixteen entries, the last locked: its price is 50 x 2^14.
        auto& slots = User().cardSkillSlots;
        // The list is replaced while the page is closed, so the cells seen after reopening come
        // from these sixteen entries.
        slots.assign(15, CardSkillSlot(SkillSlotState::Free, Data::EnumCard::None));
        slots.emplace_back(SkillSlotState::Lock, Data::EnumCard::None);
        // 50 x 16384 = 819200, again the exact price, so the unlock has to bring the gems down to
        // 0.
        User().gem = 819200;
        // The shortage switched the main screen to the shop, which closed the page; open it again.
        EXPECT_EQ(FormAt<UICardSkillForm>(kPage), nullptr);
        Open(kPage);
    });
    game.Until("page again", [] { return FormAt<UICardSkillForm>(kPage) != nullptr; });
    game.Wait(3);
    game.Do("sixteenth", [] { SlotCell(15)->OnUnlockBtnClick(); });
    game.Wait(3);
    game.Do("seventeen entries", [] {
        ASSERT_EQ(User().cardSkillSlots.size(), 17u);
        EXPECT_EQ(User().cardSkillSlots[16].skillSlotState, SkillSlotState::Lock);
        EXPECT_EQ(User().gem, 0);
        User().gem = 1638400;
        // With seventeen entries the price is 1638400. This unlock is the one that must not append
        // another lock.
        SlotCell(16)->OnUnlockBtnClick();
    });
    game.Wait(3);
    game.Do("all usable", [&] {
        ASSERT_EQ(User().cardSkillSlots.size(), 17u) << "no lock follows the seventeenth";
        EXPECT_EQ(User().cardSkillSlots[16].skillSlotState, SkillSlotState::Free);
        // The total now equals the number of entries, because no locked one is left to be
        // excluded.
        EXPECT_EQ(ActiveNum(), "0/17");
        EXPECT_EQ(User().gem, 0);
    });
    EXPECT_EQ(game.Play(), 0) << game.failure;
}

// Neither draw button draws: a tap takes no gem, collects no card and opens no draw result; the one-draw
// button takes the card-skill tutorial step off the finger.
TEST(CardSkillScreens, TheDrawButtonsDrawNothing) {
    InProcessGame game("card-draw-buttons");
    // Sums the spare copies of each card plus one if it is unlocked, as the tuple's first field is
    // true for a locked card. A locked card without copies adds 0 and an unlocked one with 2
    // copies adds 3, so gaining a new card or a duplicate both raise the sum.
    auto copies = [] {
        int n = 0;
        for (const auto& [id, entry] : User().CollectedCardSkills)
            n += std::get<2>(entry) + !std::get<0>(entry);
        return n;
    };
    int before = 0;
    game.Do("open", [&] {
        game.Count(HideGuidePrintFingerEventArgs::EventId);
        User().gem = 1000;
        // Marks the unlock reward as already given, so that its form does not open over the page.
        User().unlockRewardInfo.Set(EnumFunction::Card_Unlock, true);
        // Starts as not done, so a true value later can be credited to the tap.
        User().GuideInfo.Set(Data::GuideStep::CardSkillUnlock, false);
        before = copies();
        Open(kPage);
    });
    game.Until("page", [] { return FormAt<UICardSkillForm>(kPage) != nullptr; });
    game.Wait(3);
    game.Do("tap both", [] {
        auto* page = FormAt<UICardSkillForm>(kPage);
        for (const char* name : {"oneBtn", "tenBtn"}) {
            auto* button = In(page, name)->GetComponent<plat::Button>();
            ASSERT_NE(button, nullptr) << name;
            // Fires the button's own event directly, so this checks what is bound to the button
            // and not whether a touch would reach it.
            button->onClick.Invoke();
        }
    });
    // Gives a draw result time to open; checking at once could pass merely because a form had not
    // appeared yet.
    game.Wait(10);
    game.Do("nothing drawn", [&] {
        EXPECT_EQ(User().gem, 1000) << "no gem taken";
        EXPECT_EQ(copies(), before) << "no card collected";
        EXPECT_EQ(FormAt<UIBlindboxCardSkillForm>(kBox), nullptr) << "no draw result";
        EXPECT_NE(FormAt<UICardSkillForm>(kPage), nullptr);
        EXPECT_TRUE(User().GuideInfo.At(Data::GuideStep::CardSkillUnlock)) << "the tutorial step is done";
        // Exactly one event after both taps: only one of the two buttons hides the finger.
        EXPECT_EQ(game.counts[HideGuidePrintFingerEventArgs::EventId], 1);
        EXPECT_TRUE(game.Screenshot("card-skill-draw-buttons"));
    });
    EXPECT_EQ(game.Play(), 0) << game.failure;
}

// Draws never fall into an empty rarity group; the detail shows the card's value, equips into a free slot,
// tells when every slot is full and levels up with exactly the copies needed.
TEST(CardSkillScreens, DrawsAndTheDetailPopup) {
    InProcessGame game("card-detail");
    const int card = 1001;
    // Declared outside the steps because the form receives its address; it is refilled for the
    // second card.
    UICardSkillDetailPopupForm::OpenData open{card, false};
    game.Do("draws", [&] {
        // Calls the draw directly, without the page or its buttons; each of the ten ids has to
        // have a row in the card data.
        auto drawn = UICardSkillForm::CardSkillGacha(10);
        ASSERT_EQ(drawn.size(), 10u);
        for (int id : drawn) EXPECT_TRUE(FindData<Data::DataCard>()->GetCardData(id)) << id;
        InProcessGame::Player()->UnlockCardSkill(card);
        // Level 1 -> 2 takes CardNum of row 2 (2 copies): exactly that many.
        std::get<2>(*User().CollectedCardSkills.Find(card)) = 2;
        Open(kDetail, &open);
    });
    game.Until("detail", [] { return FormAt<UICardSkillDetailPopupForm>(kDetail) != nullptr; });
    game.Wait(3);
    game.Do("detail", [&] {
        auto* detail = FormAt<UICardSkillDetailPopupForm>(kDetail);
        const std::string desc = In(detail, "skillDesc")->GetComponent<plat::Text>()->text();
        // No raw placeholder may remain, and the value has to appear inside its colour tag.
        EXPECT_EQ(desc.find("{0}"), std::string::npos) << desc;
        EXPECT_NE(desc.find("<color=#32ff00>15</color>"), std::string::npos) << desc;
        EXPECT_TRUE(*User().hasLookedCardDetail.Find(card)) << "seen";
        EXPECT_TRUE(game.Screenshot("card-skill-detail"));
        detail->OnUpgrade();
    });
    game.Wait(2);
    game.Do("levelled", [&] {
        // The fields are the locked flag, the level and the spare copies: the card is now level 2
        // and both copies are spent.
        EXPECT_EQ(User().CollectedCardSkills.At(card), (std::tuple<bool, int, int>{false, 2, 0}));
        // The card is not equipped yet, so this call equips it, and slot 0 is the only usable slot
        // of a new profile.
        FormAt<UICardSkillDetailPopupForm>(kDetail)->OnEquipOrRemove();
    });
    game.Wait(5);
    game.Do("equipped", [&] {
        EXPECT_EQ(User().cardSkillSlots[0].skillSlotState, SkillSlotState::Equipped);
        EXPECT_EQ(static_cast<int>(User().cardSkillSlots[0].equippedSkill), card);
        EXPECT_EQ(FormAt<UICardSkillDetailPopupForm>(kDetail), nullptr) << "closed";
        InProcessGame::Player()->UnlockCardSkill(1002);
        // With 1001 in the only usable slot, this second unlocked card finds every slot taken.
        open = {1002, false};
        Open(kDetail, &open);
    });
    game.Until("detail again", [] { return FormAt<UICardSkillDetailPopupForm>(kDetail) != nullptr; });
    game.Wait(3);
    game.Do("full", [] {
        auto* detail = FormAt<UICardSkillDetailPopupForm>(kDetail);
        detail->OnSlotsFull();
        EXPECT_TRUE(In(detail, "fullTipsBg")->activeSelf());
    });
    // Long enough for the tip to hide itself; nothing in these steps dismisses it.
    game.Wait(100);
    game.Do("tip gone", [] {
        auto* detail = FormAt<UICardSkillDetailPopupForm>(kDetail);
        EXPECT_FALSE(In(detail, "fullTipsBg")->activeSelf());
        // The enum's values are the card ids, so an id can be cast and compared directly.
        EXPECT_EQ(User().cardSkillSlots[0].equippedSkill, static_cast<Data::EnumCard>(1001))
            << "nothing replaced";
        detail->OnCloseBtnClick();
    });
    game.Wait(3);
    EXPECT_EQ(game.Play(), 0) << game.failure;
}

// A tap on a locked card of the collection plays the tap sound and opens nothing; a tap on an unlocked card
// opens its detail.
TEST(CardSkillScreens, ALockedCardAnswersATapWithItsSoundOnly) {
    InProcessGame game("card-locked-tap");
    // Searches the grid by card id, since a card's position in the collection is not fixed here.
    // Null if the page is closed or no cell carries the id.
    auto cellOf = [](int card) -> plat::GameObject* {
        auto* page = FormAt<UICardSkillForm>(kPage);
        plat::Transform* grid = page ? page->Collection() : nullptr;
        for (int i = 0; grid && i < grid->childCount(); ++i) {
            plat::GameObject* cell = grid->GetChild(i)->gameObject();
            auto* logic = cell->GetComponent<UIInventoryCardSkillCell>();
            if (logic && logic->CardSkillId() == card) return cell;
        }
        return nullptr;
    };
    // Counts the sounds held by the null audio backend whose path names the tap sound. With
    // another backend it returns -1, so the check for at least one fails instead of passing for
    // silence.
    auto tapsPlaying = [] {
        auto* backend = dynamic_cast<plat::NullAudioBackend*>(&GameEntry::Sound()->Backend());
        int n = 0;
        if (!backend) return -1;
        for (const auto& [handle, playing] : backend->Sounds())
            n += playing.play.filePath.find("Sound_UI_Tap") != std::string::npos;
        return n;
    };
    game.Do("page", [] {
        ASSERT_TRUE(std::get<0>(User().CollectedCardSkills.At(1002))) << "a fresh profile holds 1002 locked";
        InProcessGame::Player()->UnlockCardSkill(1001);
        // Past the first opening's unlock reward, which would lie over the page.
        User().unlockRewardInfo.Set(EnumFunction::Card_Unlock, true);
        Open(kPage);
    });
    game.Until("page open", [] { return FormAt<UICardSkillForm>(kPage) != nullptr; });
    game.Wait(30);
    game.Do("tap the locked card", [&] {
        plat::GameObject* cell = cellOf(1002);
        ASSERT_NE(cell, nullptr);
        // Only a locked card is expected to show this object, and it has to be active in the
        // hierarchy to take the tap.
        plat::GameObject* lock = cell->GetComponent<UIBehavior>()->FindGameObject("lockBtn");
        ASSERT_TRUE(lock && lock->activeInHierarchy());
        Tap(lock);
    });
    game.Wait(1);
    game.Do("its sound", [&] { EXPECT_GE(tapsPlaying(), 1) << "the tap sound plays"; });
    // Leaves time for a detail form to open, so that its absence afterwards means something.
    game.Wait(20);
    game.Do("no detail", [&] {
        EXPECT_EQ(FormAt<UICardSkillDetailPopupForm>(kDetail), nullptr) << "a locked card opens nothing";
        // Passes both when the card has no entry and when its entry is false: the null pointer
        // from Find stops the && before it is dereferenced.
        EXPECT_EQ(User().hasLookedCardDetail.Find(1002) && *User().hasLookedCardDetail.Find(1002), false);
        // The control case: a tap on this same page does open a detail for an unlocked card, so
        // the silence before was due to the lock.
        Tap(cellOf(1001)->GetComponent<UIBehavior>()->FindGameObject("cardSkillBtn"));
    });
    game.Until("the unlocked card's detail",
               [] { return FormAt<UICardSkillDetailPopupForm>(kDetail) != nullptr; });
    EXPECT_EQ(game.Play(), 0) << game.failure;
}

// The description and the popup height rules.
TEST(CardSkillScreens, DescriptionValueAndPopupHeight) {
    // Both placeholder forms, (v) and {0}, are replaced; the colour wraps the number alone and the
    // percent sign stays outside.
    EXPECT_EQ(UICardSkillDetailPopupForm::Describe("+(v)% attack", 15), "+<color=#32ff00>15</color>% attack");
    EXPECT_EQ(UICardSkillDetailPopupForm::Describe("+{0}% attack", 30), "+<color=#32ff00>30</color>% attack");
    // The inputs sit on both sides of each step: up to 54 gives 716, from 55 to 89 gives 750, and
    // 90 gives 845.
    EXPECT_EQ(UICardSkillDetailPopupForm::PopupHeight(54), 716.0f);
    EXPECT_EQ(UICardSkillDetailPopupForm::PopupHeight(55), 750.0f);
    EXPECT_EQ(UICardSkillDetailPopupForm::PopupHeight(89), 750.0f);
    EXPECT_EQ(UICardSkillDetailPopupForm::PopupHeight(90), 845.0f);
}

// The draw result's grid: a row of 4 and a centred row of 2 for six cards; 5 cards: 4 and one centred.
TEST(CardSkillScreens, DrawResultGrid) {
    using F = UIBlindboxCardSkillForm;
    // Each row is centred by its own number of cards, and the rows are centred around 0. With a
    // pitch of 140, the first of four lies at -1.5 x 140 = -210 and the first of two at -0.5 x 140
    // = -70; two rows lie at y = 70 and -70, a single row at 0.
    EXPECT_EQ(F::GridPosition(0, 6, 4, 0, 0, 140, 140), plat::Vector3(-210, 70, 0));
    EXPECT_EQ(F::GridPosition(3, 6, 4, 0, 0, 140, 140), plat::Vector3(210, 70, 0));
    EXPECT_EQ(F::GridPosition(4, 6, 4, 0, 0, 140, 140), plat::Vector3(-70, -70, 0));
    EXPECT_EQ(F::GridPosition(5, 6, 4, 0, 0, 140, 140), plat::Vector3(70, -70, 0));
    EXPECT_EQ(F::GridPosition(2, 4, 4, 0, 0, 140, 140), plat::Vector3(70, 0, 0));
    EXPECT_EQ(F::GridPosition(4, 5, 4, 0, 0, 140, 140), plat::Vector3(0, -70, 0));
}

// The draw result with six cards closes only after the last has landed; an empty draw still closes; the
// unlock reward credits its 40 gems once; the skin screen closes by its button.
TEST(CardSkillScreens, DrawResultUnlockRewardAndSkinScreen) {
    InProcessGame game("card-box");
    // Both lists live in the test body because the form gets a pointer to them. The empty draw
    // passes an empty list, not a null pointer.
    std::vector<UIBlindboxCardSkillForm::DrawnCard> six;
    std::vector<UIBlindboxCardSkillForm::DrawnCard> none;
    game.Do("open six", [&] {
        for (int id : {1001, 1002, 1003, 1004, 1005, 1006}) six.push_back({id, id == 1001, false});
        Open(kBox, &six);
    });
    game.Until("box", [] { return FormAt<UIBlindboxCardSkillForm>(kBox) != nullptr; });
    // Checked as soon as the form exists, without a Wait, while the cards are still on their way.
    game.Do("flying", [] { EXPECT_FALSE(FormAt<UIBlindboxCardSkillForm>(kBox)->CloseClickable()); });
    game.Wait(150);  // 1.05 + 0.05 x 5 + 0.9 = 2.2 s
    game.Do("landed", [&] {
        auto* box = FormAt<UIBlindboxCardSkillForm>(kBox);
        EXPECT_TRUE(box->CloseClickable());
        EXPECT_TRUE(game.Screenshot("card-skill-draw"));
        box->OnCloseBtnClick();
    });
    game.Wait(5);
    game.Do("empty draw", [&] {
        EXPECT_EQ(FormAt<UIBlindboxCardSkillForm>(kBox), nullptr);
        Open(kBox, &none);
    });
    game.Until("empty box", [] { return FormAt<UIBlindboxCardSkillForm>(kBox) != nullptr; });
    game.Wait(90);  // the box's opening (1 s)
    game.Do("closable", [] {
        auto* box = FormAt<UIBlindboxCardSkillForm>(kBox);
        EXPECT_TRUE(box->CloseClickable());
        // Taps the real button this time, where the six-card case called the handler directly.
        Tap(In(box, "close_btn"));
    });
    game.Wait(5);
    game.Do("reward", [] {
        EXPECT_EQ(FormAt<UIBlindboxCardSkillForm>(kBox), nullptr);
        // A non-zero start shows that the reward is added to the gems: 10 + 40 = 50.
        User().gem = 10;
        Open(kReward);
    });
    game.Until("reward open", [] { return FormAt<UIUnlockCardSkillRewardForm>(kReward) != nullptr; });
    game.Wait(3);
    game.Do("claim", [&] {
        EXPECT_TRUE(game.Screenshot("card-skill-reward"));
        FormAt<UIUnlockCardSkillRewardForm>(kReward)->OnClaimBtnClick();
        EXPECT_EQ(User().gem, 50);
        EXPECT_TRUE(User().unlockRewardInfo.At(EnumFunction::Card_Unlock));
    });
    // The first reward form has to be gone before the next step, or the Until after it would be
    // satisfied by the old form at once.
    game.Wait(200);
    game.Do("once", [] { Open(kReward); });
    game.Until("reward again", [] { return FormAt<UIUnlockCardSkillRewardForm>(kReward) != nullptr; });
    game.Wait(3);
    game.Do("no second credit", [] {
        FormAt<UIUnlockCardSkillRewardForm>(kReward)->OnClaimBtnClick();
        // The claim still runs, but Card_Unlock is already set from the first time, and the gems
        // stay at 50.
        EXPECT_EQ(User().gem, 50);
        Open(kSkin);
    });
    game.Until("skin", [] { return FormAt<UIEquipSkinForm>(kSkin) != nullptr; });
    game.Wait(3);
    game.Do("skin close", [&] {
        EXPECT_TRUE(game.Screenshot("equip-skin"));
        Tap(In(FormAt<UIEquipSkinForm>(kSkin), "close_btn"));
    });
    game.Wait(5);
    game.Do("skin closed", [] { EXPECT_EQ(FormAt<UIEquipSkinForm>(kSkin), nullptr); });
    EXPECT_EQ(game.Play(), 0) << game.failure;
}

// On a 16:9 safe area the card page and the workshop shrink their "adapt" root uniformly by
// (h x 750 / 1560) / w; on the layout's own shape they keep scale 1.
TEST(CardSkillScreens, ShortScreensShrinkTheCardPageAndTheWorkshop) {
    InProcessGame game("card-short-screen");
    // The safe area is static and outlives this game, so its value is kept to be put back.
    const plat::Rect saved = plat::Screen::safeArea();
    // A missing form or "adapt" object gives -1 on each axis, which is far from the expected scale
    // and fails the comparison.
    auto scaleOf = [](plat::Component* form) {
        plat::Transform* adapt = form ? form->transform()->FindDeep("adapt") : nullptr;
        return adapt ? adapt->localScale() : plat::Vector3{-1, -1, -1};
    };
    game.Do("short screen", [] {
        // Set before either form opens, so both lay themselves out for the short screen.
        plat::Screen::SetSafeArea({0, 0, 1080, 1920});
        Open(kPage);
        OpenForm(EnumUIForm::UIBattleUpgradeForm);
    });
    game.Until("both open", [] {
        return FormAt<UICardSkillForm>(kPage) && InProcessGame::Open(EnumUIForm::UIBattleUpgradeForm);
    });
    game.Do("shrunk", [&] {
        // At a height of 1920 the layout's 750 x 1560 shape is 1920 x 750 / 1560 = 923.08 wide,
        // and 923.08 / 1080 gives 0.8547.
        const float s = 1920.0f * 750.0f / 1560.0f / 1080.0f;  // about 0.8547
        for (plat::Component* form :
             {static_cast<plat::Component*>(FormAt<UICardSkillForm>(kPage)),
              static_cast<plat::Component*>(InProcessGame::Open(EnumUIForm::UIBattleUpgradeForm))}) {
            const plat::Vector3 scale = scaleOf(form);
            EXPECT_NEAR(scale.x, s, 1e-4);
            EXPECT_NEAR(scale.y, s, 1e-4);
        }
        plat::Screen::SetSafeArea(saved);
    });
    EXPECT_EQ(game.Play(), 0) << game.failure;
    // Repeated after Play for a run that ends before the step above restores it; otherwise later
    // tests in the same process would inherit the short screen.
    plat::Screen::SetSafeArea(saved);
}
