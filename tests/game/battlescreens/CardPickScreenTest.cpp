// The card pick opened the way the battle opens it, headless in the real game: each slot's face (name,
// description, icon, quality frame, stars, price and its colour) read against the card table, the re-roll
// price shown and charged, a purchase's exact charge and announcement, and the ad card for a ticket.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "GameMain/Scripts/Base/GameEntry.h"
#include "GameMain/Scripts/Data/Card/DataCard.h"
#include "GameMain/Scripts/Data/DataBase.h"
#include "GameMain/Scripts/Event/BattleSkillEffectEventArgs.h"
#include "GameMain/Scripts/Event/CollectedBallEventArgs.h"
#include "GameMain/Scripts/UI/UIOpenParam/UISelectSkillParam.h"
#include "GameMain/Scripts/UI/UISelectSkillForm.h"
#include "GameMain/Scripts/UI/UIText.h"
#include "GameMain/Scripts/Utility/IntStringUtility.h"
#include "game/ui/InProcessGame.h"
#include "platform/core/DotNetFormat.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/framework/config/ConfigManager.h"
#include "tests/game/battlescreens/BattleScreensTestKit.h"

using namespace Varnel;
using namespace BattleScreensTestKit;

namespace {

// Looks the form up afresh on each call and gives null when it is not open, which is what the
// "closed" waits below test for. Each step calls it again instead of keeping a pointer from an
// earlier opening.
UISelectSkillForm* Pick() {
    return dynamic_cast<UISelectSkillForm*>(InProcessGame::Open(EnumUIForm::UISelectSkillForm));
}

Data::DataCard* Cards() {
    return Data::DataBase::GetModule<Data::DataCard>();
}

// Null when the root, the path or the Text component is absent, so a caller can tell a missing
// label from an empty one.
plat::Text* TextAt(plat::Transform* root, const char* path) {
    plat::Transform* t = root ? root->Find(path) : nullptr;
    return t ? t->gameObject()->GetComponent<plat::Text>() : nullptr;
}

std::string SpriteAt(plat::Transform* root, const char* path) {
    plat::Transform* t = root ? root->Find(path) : nullptr;
    plat::Image* image = t ? t->gameObject()->GetComponent<plat::Image>() : nullptr;
    return image && image->sprite() ? image->sprite()->name : "<none>";
}

// What the two event handlers record, in order of arrival. The steps compare both sizes and
// entries, so an event raised twice fails as surely as one with wrong values.
struct Seen {
    std::vector<std::tuple<float, bool, bool>> balls;  // (amount, get all, start pick)
    std::vector<int> effects;
};

// Every slot shows its card as the card table has it, and the price it charges.
void ExpectFaces(UISelectSkillForm* pick, float balls) {
    // The cards are dealt by chance, so no fixed ids are expected: the card is read from the slot
    // first and everything else is derived from it. The function returns void because ASSERT needs
    // that, and a failed ASSERT ends only this helper, not the step that called it.
    for (int slot = 0; slot < 3; ++slot) {
        const int id = pick->CardOfSlot(slot);
        auto card = Cards()->GetCardData(id);
        ASSERT_NE(card, nullptr) << "slot " << slot;
        plat::Transform* root = pick->Slot(slot);
        EXPECT_EQ(TextAt(root, "CardInfo/Name")->text(), card->CardName()) << slot;
        EXPECT_EQ(TextAt(root, "CardInfo/Desc")->text(), pick->GetCardDesc(id)) << slot;
        EXPECT_FALSE(pick->GetCardDesc(id).empty()) << slot;
        EXPECT_EQ(SpriteAt(root, "CardInfo/Icon"), card->Icon()) << slot;
        // The quality number is put into the path pattern and the whole result is compared,
        // because the sprite's name is its full path.
        EXPECT_EQ(SpriteAt(root, "CardInfo/Bg"),
                  plat::NetFormat(UISelectSkillForm::CardQualityBgPath, card->Quality()))
            << slot;
        EXPECT_EQ(TextAt(root, "BuyBtn/BuyInfo/BuyText")->text(),
                  UIText::Word(WordIDs::UIUpgradeAttributeForm_btnUnlock_textBuy));
        // Two limits decide the stars: the maximum level says how many show, the current level how
        // many of them are yellow. At level 1 of 3, star 0 is yellow, stars 1 and 2 are black, and
        // a star from index 3 on is hidden.
        const auto [level, maxLevel] = Cards()->GetCardLevel(id);
        plat::Transform* stars = root->Find("CardInfo/Stars");
        ASSERT_NE(stars, nullptr);
        for (int i = 0; i < stars->childCount(); ++i) {
            plat::GameObject* star = stars->GetChild(i)->gameObject();
            EXPECT_EQ(star->activeSelf(), i < maxLevel) << "slot " << slot << " star " << i;
            // The sprite is checked on hidden stars too: past the maximum they must still carry
            // the black one.
            EXPECT_EQ(star->GetComponent<plat::Image>()->sprite()->name,
                      i < level ? UISelectSkillForm::YellowStarName : UISelectSkillForm::BlackStarName)
                << "slot " << slot << " star " << i;
        }
        // The table's cost is the full price. CardPrice may lower it for a hero, so the two agree
        // only while no hero gives a discount.
        const float price = Cards()->GetCardUpgradeCost(id);
        EXPECT_FLOAT_EQ(pick->CardPrice(id), price) << "no hero, no discount";
        plat::Text* priceText = TextAt(root, "BuyBtn/BuyInfo/PriceText");
        // A price of zero is shown as the word for free, not as "0". Other prices lose any
        // fraction in the cast before they are formatted.
        if (price != 0)
            EXPECT_EQ(priceText->text(), IntStringUtility::IntToString(static_cast<std::int64_t>(price)))
                << slot;
        else
            EXPECT_EQ(priceText->text(), UIText::Word(WordIDs::UIShopItemCell_freeBtn_freeText)) << slot;
        // Only a price above the balance is marked as too high. With 15 balls, a price of 15 keeps
        // the sufficient colour and 16 gets the other.
        EXPECT_EQ(priceText->color,
                  price > balls ? UISelectSkillForm::insufficientColor : UISelectSkillForm::sufficientColor)
            << slot;
    }
}

}  // namespace

TEST(CardPickScreen, FacesPricesReRollAndPurchaseAreExact) {
    InProcessGame game("card-pick-screen");
    // The lambdas below are queued as steps and run when Play is called at the end, so what one
    // step leaves for another lives in shared objects that the lambdas keep alive.
    auto seen = std::make_shared<Seen>();
    auto bought = std::make_shared<std::pair<int, float>>();
    game.Do("listen and open a start pick with 200 balls", [seen] {
        // The raw pointer is the owner key under which both handlers are registered and later
        // removed together. The lambda's own shared copy keeps the record alive for as long as the
        // handler exists.
        GameEntry::Event()->Subscribe(
            CollectedBallEventArgs::EventId,
            plat::EventHandler::Bind(seen.get(), "balls", [seen](void*, plat::GameEventArgs& e) {
                auto& b = static_cast<CollectedBallEventArgs&>(e);
                seen->balls.emplace_back(b.BallNum, b.IsGetAllCards, b.IsStartSelect);
            }));
        GameEntry::Event()->Subscribe(
            BattleSkillEffectEventArgs::EventId,
            plat::EventHandler::Bind(seen.get(), "effects", [seen](void*, plat::GameEventArgs& e) {
                seen->effects.push_back(static_cast<BattleSkillEffectEventArgs&>(e).SkillId);
            }));
        User().ballNum = BIorF(200);
        // With no stored levels, one purchase must leave a level of exactly 1, and the first star
        // is the only one it can light.
        User().cardLevelDic.Clear();
        User().ticketSkipAd = 0;
        // The last argument makes this a start pick: the caption shows for true here and stays
        // hidden for false in the second pick.
        UIExtension::OpenUIForm(*GameEntry::UI(), EnumUIForm::UISelectSkillForm,
                                UISelectSkillParam::Create({1}, 1, false, true));
    });
    game.WaitForForm(EnumUIForm::UISelectSkillForm);
    // Gives the slots time to slide in before their faces are read and the buttons tapped.
    game.Wait(40);
    game.Do("the faces, the words and the re-roll price", [] {
        UISelectSkillForm* pick = Pick();
        ASSERT_TRUE(pick->hasOffer());
        ExpectFaces(pick, 200);
        // The roll and get-all chances come from the game's configuration.
        EXPECT_FLOAT_EQ(pick->offer().refreshBuffK1, GameEntry::Config()->GetFloat("refresh_buff_k1", -1));
        EXPECT_FLOAT_EQ(pick->offer().refreshBuffK2, GameEntry::Config()->GetFloat("refresh_buff_k2", -1));
        // Rules out the fallback for k2: if the key were missing, both sides of the comparison
        // above could agree on -1.
        EXPECT_GT(pick->offer().refreshBuffK2, 0.0f);
        plat::Text* refresh = TextAt(Child(pick, "RefreshBtn")->transform(), "RefreshInfo/RefreshPriceText");
        ASSERT_NE(refresh, nullptr);
        // The first re-roll costs 50, within the 200 balls held, hence the sufficient colour on
        // the next line.
        EXPECT_EQ(refresh->text(), "50");
        EXPECT_EQ(refresh->color, UISelectSkillForm::sufficientColor);
        EXPECT_TRUE(Child(pick, "ExtraText")->activeSelf()) << "a start pick shows its caption";
        EXPECT_EQ(Child(pick, "ExtraText")->GetComponent<plat::Text>()->text(),
                  UIText::Word(WordIDs::UISelectSkillForm_Adapt_ExtraText));
        EXPECT_EQ(Child(pick, "TipText")->GetComponent<plat::Text>()->text(),
                  UIText::Word(WordIDs::UISelectSkillForm_Adapt_TipText));
        EXPECT_EQ(Child(pick, "GetAllText")->GetComponent<plat::Text>()->text(),
                  UIText::Word(WordIDs::UISelectSkillForm_GetAllBtn_GetAllText));
        EXPECT_EQ(Child(pick, "RefreshText")->GetComponent<plat::Text>()->text(),
                  UIText::Word(WordIDs::UISelectSkillForm_RefreshBtn_RefreshText));
        // Whether this button and the ad button on the last slot appear is decided by the offer,
        // so they are compared with its own flags and not with a fixed value.
        EXPECT_EQ(Child(pick, "GetAllBtn")->activeSelf(), pick->offer().isShowGetAllBallButton);
        EXPECT_EQ(pick->Slot(2)->Find("AdBtn")->gameObject()->activeSelf(),
                  pick->offer().isShowTheLastCardAdBtn);
        // Tapped last, since the re-roll replaces the offer that all the checks above describe.
        // Its effects are read in the next step.
        Tap(Child(pick, "RefreshBtn"));
    });
    game.Wait(40);
    game.Do("re-rolled for exactly 50; the next costs 100", [seen, bought] {
        UISelectSkillForm* pick = Pick();
        // 200 - 50 = 150. The event carries the change, -50, and not the new balance.
        EXPECT_FLOAT_EQ(User().ballNum.f, 150);
        ASSERT_EQ(seen->balls.size(), 1u);
        EXPECT_EQ(seen->balls[0], std::make_tuple(-50.0f, false, false)) << "a re-roll is no start pick";
        EXPECT_EQ(TextAt(Child(pick, "RefreshBtn")->transform(), "RefreshInfo/RefreshPriceText")->text(),
                  "100");
        // The new cards are checked against the reduced balance: a price of 160 would have been
        // affordable before the re-roll and must now be marked as too high.
        ExpectFaces(pick, 150);
        EXPECT_EQ(Child(pick, "GetAllBtn")->activeSelf(), pick->offer().isShowGetAllBallButton);
        // Card and price are noted before the tap, because the purchase raises the card's level
        // and the cost may then be another one.
        const int card = pick->CardOfSlot(1);
        *bought = {card, pick->CardPrice(card)};
        // The card must be affordable for the tap to count as a purchase. Stopping here keeps a
        // dear card from showing up later as a wrong charge.
        ASSERT_LE(bought->second, 150);
        Tap(pick->Slot(1)->Find("BuyBtn")->gameObject());
    });
    // Kept short on purpose of the next step: the form must still be open then, showing the raised
    // card before it closes itself.
    game.Wait(3);
    game.Do("charged the shown price once, the card raised, its first star lit", [seen, bought] {
        UISelectSkillForm* pick = Pick();
        ASSERT_NE(pick, nullptr);
        EXPECT_FLOAT_EQ(User().ballNum.f, 150 - bought->second);
        ASSERT_EQ(seen->balls.size(), 2u);
        // The start flag is true for the purchase although it was false for the re-roll: it marks
        // the pick itself, not each change of the balls.
        EXPECT_EQ(seen->balls[1], std::make_tuple(-bought->second, false, true));
        EXPECT_EQ(seen->effects, std::vector<int>{bought->first});
        EXPECT_EQ(*User().cardLevelDic.Find(bought->first), 1);
        plat::Transform* stars = pick->Slot(1)->Find("CardInfo/Stars");
        EXPECT_EQ(stars->GetChild(0)->gameObject()->GetComponent<plat::Image>()->sprite()->name,
                  UISelectSkillForm::YellowStarName);
        // Level 1 lights star 0 only, so star 1 must still be black.
        EXPECT_EQ(stars->GetChild(1)->gameObject()->GetComponent<plat::Image>()->sprite()->name,
                  UISelectSkillForm::BlackStarName);
        EXPECT_FALSE(pick->Slot(0)->gameObject()->activeSelf()) << "the others leave";
        EXPECT_FALSE(pick->Slot(2)->gameObject()->activeSelf());
        EXPECT_TRUE(pick->Slot(1)->gameObject()->activeSelf());
    });
    game.Until("closed", [] { return Pick() == nullptr; });

    // A pick with few balls: what costs more shows red; a slot's card comes for a ticket.
    game.Do("a pick with 15 balls and a ticket", [seen] {
        // The first pick's events are dropped, so the counts checked at the end belong to this
        // pick alone.
        seen->balls.clear();
        seen->effects.clear();
        User().ballNum = BIorF(15);
        // The same card may be dealt again. Without this it could end at level 2 and the check for
        // 1 would fail.
        User().cardLevelDic.Clear();
        // Two tickets for two uses: the re-roll leaves 1 and the ad card leaves 0.
        User().ticketSkipAd = 2;
        UIExtension::OpenUIForm(*GameEntry::UI(), EnumUIForm::UISelectSkillForm,
                                UISelectSkillParam::Create({1}, 1, false, false));
    });
    game.WaitForForm(EnumUIForm::UISelectSkillForm);
    game.Wait(40);
    game.Do("the faces at 15 balls; a slot's card for the ticket", [bought] {
        UISelectSkillForm* pick = Pick();
        ASSERT_TRUE(pick->hasOffer()) << "the hero's cards of 10 balls";
        ExpectFaces(pick, 15);
        EXPECT_FALSE(Child(pick, "ExtraText")->activeSelf());
        EXPECT_EQ(TextAt(Child(pick, "RefreshBtn")->transform(), "RefreshInfo/RefreshPriceText")->color,
                  UISelectSkillForm::insufficientColor)
            << "50 balls for a re-roll are more than 15";
        // A re-roll for a ticket: the offer is dealt again (the slots slide in anew), no balls are spent.
        pick->OnRefreshAdBtnClick();
        EXPECT_EQ(User().ticketSkipAd, 1);
        EXPECT_FLOAT_EQ(User().ballNum.f, 15);
        // A re-roll for a ticket is not counted among the paid ones, so the counter still reads
        // zero.
        EXPECT_EQ(pick->offer().refreshTimes, 0);
        EXPECT_FALSE(pick->Slot(0)->gameObject()->activeSelf()) << "dealt again";
        ASSERT_TRUE(pick->hasOffer());
        // Read after the re-roll, since the new deal may have put another card in the slot.
        const int card = pick->CardOfSlot(2);
        *bought = {card, 0};
        // The handler is called directly, so the step does not depend on whether this offer
        // happens to show the ad button.
        pick->OnCardAdClick(nullptr, card);
        EXPECT_EQ(User().ticketSkipAd, 0);
        EXPECT_FLOAT_EQ(User().ballNum.f, 0) << "the ad card takes the balls there are";
        EXPECT_EQ(*User().cardLevelDic.Find(card), 1);
        // Input is locked within the click itself, so no further tap can take a card while the
        // form is closing.
        EXPECT_TRUE(pick->isInputLocked());
    });
    game.Wait(3);
    game.Do("announced once", [seen, bought] {
        EXPECT_EQ(seen->effects, std::vector<int>{bought->first});
        // One entry for the whole pick: the ad card was announced, and the ticket re-roll before
        // it raised no ball event.
        ASSERT_EQ(seen->balls.size(), 1u);
        // The balance fell from 15 to 0, yet the amount is 0: the get-all flag alone tells the
        // listeners that all the balls were taken.
        EXPECT_EQ(seen->balls[0], std::make_tuple(0.0f, true, false));
    });
    game.Until("closed", [] { return Pick() == nullptr; });
    // Removes both handlers by the owner key given to Bind, while the game is still running.
    game.Do("unsubscribe", [seen] { GameEntry::Event()->UnsubscribeOwner(seen.get()); });
    // Runs the queued steps in order. A result other than 0 is reported together with the game's
    // failure text.
    EXPECT_EQ(game.Play(), 0) << game.failure;
}
