// The result screen opened the way the battle opens it, headless in the real game: every reward cell
// (its kind, amount and icon, in order) against what the profile was granted, the double that grants it
// all once more, the losses that unlock the upgrades and then the gear, and a try-hero battle that pays
// nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "GameMain/Scripts/Base/GameEntry.h"
#include "GameMain/Scripts/Data/DataBase.h"
#include "GameMain/Scripts/Data/Equip/DataEquip.h"
#include "GameMain/Scripts/Data/Player/Equipment.h"
#include "GameMain/Scripts/Data/Wave/DataWave.h"
#include "GameMain/Scripts/Event/BattleStateChangedEventArgs.h"
#include "GameMain/Scripts/Event/PlayerCoinChangeEventArgs.h"
#include "GameMain/Scripts/Event/UpdateHeroInfoEventArgs.h"
#include "GameMain/Scripts/Event/WatchAdSucceedEventArgs.h"
#include "GameMain/Scripts/UI/UIOpenParam/UISettlementParam.h"
#include "GameMain/Scripts/UI/UISettlementForm.h"
#include "GameMain/Scripts/UI/UIText.h"
#include "KestrunSDK/bridge/DesktopHost.h"
#include "game/ui/InProcessGame.h"
#include "platform/core/Log.h"
#include "platform/core/ReferencePool.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/framework/config/ConfigManager.h"
#include "platform/framework/sound/AudioBackend.h"
#include "platform/framework/sound/SoundModule.h"
#include "platform/host/desktop/DesktopAdOverlay.h"
#include "tests/game/battlescreens/BattleScreensTestKit.h"
#include "tests/game/sdk/SdkFixture.h"

using namespace Varnel;
using namespace BattleScreensTestKit;

namespace {

// Gives null when the screen is not open, since a dynamic_cast of null is null. The waits for a
// close poll exactly that, so code that must read the screen after it has closed keeps its own
// pointer instead.
UISettlementForm* Result() {
    return dynamic_cast<UISettlementForm*>(InProcessGame::Open(EnumUIForm::UISettlementForm));
}

// The chapter is fixed at 1 here. The step that needs a chapter without a record builds its
// UISettlementParam itself.
void OpenResult(bool win, int wave, bool leave) {
    UIExtension::OpenUIForm(*GameEntry::UI(), EnumUIForm::UISettlementForm,
                            UISettlementParam::Create(win, wave, 1, leave));
}

std::string TextOf(UISettlementForm* form, const char* name) {
    plat::GameObject* o = Child(form, name);
    plat::Text* t = o ? o->GetComponent<plat::Text>() : nullptr;
    return t ? t->text() : "<none>";
}

// The count of entry "kind_sub_" in the chapter's reward text ("1_1_200|1_3_20|..."), 0 when absent.
float ChapterCount(const std::string& reward, const std::string& kindSub) {
    // The closing underscore keeps a longer number from matching: "1_1_" fits "1_1_200" but not
    // "1_10_5".
    const std::string key = kindSub + "_";
    std::size_t at = 0;
    while (at < reward.size()) {
        std::size_t end = reward.find('|', at);
        // The last entry has no '|' behind it, so it runs to the end of the text. The step to end
        // + 1 then passes the size and ends the loop.
        if (end == std::string::npos) end = reward.size();
        const std::string entry = reward.substr(at, end - at);
        // rfind from position 0 is a prefix test, so a key further inside an entry does not count.
        // For "1_1_200" the rest is "200", which gives 200. The first entry that fits wins, and a
        // rest that does not start with a number makes stof throw.
        if (entry.rfind(key, 0) == 0) return std::stof(entry.substr(key.size()));
        at = end + 1;
    }
    return 0;
}

// The shown cells in order: (text, icon sprite name).
std::vector<std::pair<std::string, std::string>> Cells(UISettlementForm* form) {
    std::vector<std::pair<std::string, std::string>> cells;
    plat::GameObject* container = Child(form, "RewardContainer");
    if (!container) return cells;
    plat::Transform* t = container->transform();
    for (int i = 0; i < t->childCount(); ++i) {
        plat::GameObject* cell = t->GetChild(i)->gameObject();
        // activeSelf reads the cell's own flag, not that of its parents. The cells can therefore
        // still be listed after the screen has closed and its form object is inactive, which the
        // check of the doubled amounts relies on.
        if (!cell->activeSelf()) continue;
        plat::Transform* text = cell->transform()->Find("RewardText");
        plat::Transform* icon = cell->transform()->Find("Icon");
        plat::Image* image = icon ? icon->gameObject()->GetComponent<plat::Image>() : nullptr;
        cells.emplace_back(text ? text->gameObject()->GetComponent<plat::Text>()->text() : "<none>",
                           image && image->sprite() ? image->sprite()->name : "<none>");
    }
    return cells;
}

// The profile's numbers at one moment. The steps take one before an action and compare it with the
// profile afterwards, so they check gains and not absolute amounts, and whatever the profile
// started with does not matter.
struct Snapshot {
    float coins = 0, exp = 0;
    int epicKeys = 0, rareKeys = 0, tickets = 0;
    std::map<int, float> blueprints;
    // Holding shared pointers keeps the old pieces alive, so a new piece cannot turn up at the
    // address of a freed one and be taken for it.
    std::vector<std::shared_ptr<Data::Equipment>> equipment;
    static Snapshot Take() {
        Snapshot s;
        Data::UserData& u = User();
        s.coins = u.coinNum.f;
        s.exp = u.exp;
        s.epicKeys = u.epicKey;
        s.rareKeys = u.rareKey;
        s.tickets = u.ticketSkipAd;
        // Each of the six types gets an entry, 0 when the profile has none, so the later
        // blueprints.at(type) cannot throw for types 1 to 6 and two snapshots can be compared as
        // whole maps.
        for (int type = 1; type <= 6; ++type) {
            float n = 0;
            u.bluePrintDic.TryGetValue(static_cast<Data::BluePrintType>(type), n);
            s.blueprints[type] = n;
        }
        s.equipment = u.equipmentList;
        return s;
    }
};

// The pieces of equipment the profile holds now that `before` did not.
std::vector<std::shared_ptr<Data::Equipment>> NewPieces(const Snapshot& before) {
    std::vector<std::shared_ptr<Data::Equipment>> added;
    // Pieces are compared by pointer and not by id. The double grants a second piece with the same
    // id, and a search by id would miss it.
    for (const auto& piece : User().equipmentList)
        if (std::find(before.equipment.begin(), before.equipment.end(), piece) == before.equipment.end())
            added.push_back(piece);
    return added;
}

// How many sounds of that name are playing now.
int Sounding(const char* name) {
    auto* backend = dynamic_cast<plat::NullAudioBackend*>(&GameEntry::Sound()->Backend());
    // -1 tells another audio backend apart from silence, and it does not satisfy the waits for a
    // count above 0.
    if (!backend) return -1;
    int n = 0;
    for (const auto& [handle, playing] : backend->Sounds())
        n += playing.play.filePath.find(name) != std::string::npos;
    return n;
}

// The screen's own fade: 1 once it has opened (a closed screen faded to 0).
float Alpha(UISettlementForm* form) {
    // A missing form or group gives -1, which lies outside the 0 to 1 range of a fade and so
    // cannot pass for a real alpha.
    auto* group = form ? form->gameObject()->GetComponent<plat::CanvasGroup>() : nullptr;
    return group ? group->alpha : -1.0f;
}

// Null without an SDK as well as without an overlay. The video test reads non-null as "the video
// is on screen" and null as "it is gone".
plat::DesktopAdOverlay* Overlay() {
    auto sdk = KestrunSDKNS::DesktopHost::Sdk();
    return sdk ? sdk->Overlay() : nullptr;
}

// A function with no entry counts as locked. The first value of the entry is the one that says
// whether it is open.
bool Unlocked(Data::FunctionUnlockType type) {
    const auto* entry = User().functionUnlockDic.Find(type);
    return entry && std::get<0>(*entry);
}

}  // namespace

// One game runs through a series of openings: a win, two losses, a chapter without a record, a
// left battle and a try-hero battle. The order matters, because the loss count, the unlocks and
// the tickets left by one step are the starting point of the next.
TEST(SettlementScreen, EveryCellShowsWhatIsGrantedAndTheDoubleGrantsItAllAgain) {
    InProcessGame game("settlement-screen");
    // Each step is a lambda of its own, so what one step leaves for a later one travels through
    // shared pointers captured by value.
    auto before = std::make_shared<Snapshot>();
    auto shown = std::make_shared<std::vector<std::pair<std::string, std::string>>>();
    auto form = std::make_shared<UISettlementForm*>(nullptr);
    auto reward = std::make_shared<std::string>();
    auto firstLog = std::make_shared<std::unique_ptr<plat::LogCapture>>();
    game.Do("a won chapter with every bonus", [&game, before, reward, firstLog] {
        *firstLog = std::make_unique<plat::LogCapture>();
        // Counting has to start before the screen opens, because the coin and experience events of
        // the first grant are already expected by the first check.
        game.Count(WatchAdSucceedEventArgs::EventId);
        game.Count(BattleStateChangedEventArgs::EventId);
        game.Count(PlayerCoinChangeEventArgs::EventId);
        game.Count(UpdateHeroInfoEventArgs::EventId);
        auto* waves = Data::DataBase::GetModule<Data::DataWave>();
        ASSERT_NE(waves, nullptr);
        *reward = waves->GetChapterData(1)->Reward();
        User().currentChapter = 1;
        User().isTryHero = false;
        // One ticket makes the double pay at once. With none it would play a video, which the
        // second test covers.
        User().ticketSkipAd = 1;
        User().playerFailCount = 0;
        User().equipBuffAward.Clear();
        // The two scales differ: coins and blueprints take a fraction (0.25 is 25 % more), while
        // the keys take percents (150 is one sure key and a 50 % chance of another).
        User().equipBuffAward.Set(Data::EquipBuffAward::Coin, 0.25f);
        User().equipBuffAward.Set(Data::EquipBuffAward::BluePrint, 0.5f);
        User().equipBuffAward.Set(Data::EquipBuffAward::EpicKey, 100.0f);
        User().equipBuffAward.Set(Data::EquipBuffAward::RareKey, 150.0f);
        *before = Snapshot::Take();
        // The snapshot must come before this call: the reward is granted by the opening itself,
        // not by a later tap.
        OpenResult(true, 5, false);
    });
    game.WaitForForm(EnumUIForm::UISettlementForm);
    game.Until(
        "the win sounds", [] { return Sounding("Sound_UI_Win") > 0; }, 30);
    game.Wait(5);
    game.Do("the cells are what the profile gained, in order", [&game, before, shown, form, reward,
                                                                firstLog] {
        UISettlementForm* result = Result();
        EXPECT_FALSE((*firstLog)->Contains("UISettlementForm")) << "a first opening with every part in place";
        firstLog->reset();
        EXPECT_EQ(game.counts[PlayerCoinChangeEventArgs::EventId], 1) << "the coins told once";
        EXPECT_EQ(game.counts[UpdateHeroInfoEventArgs::EventId], 1) << "the experience told once";
        *form = result;
        // The bonus rounds up: a count of 5 would give 6.25 and so 7 coins. Both 1.25 and 1.5 are
        // exact in float, so for counts of ordinary size the product has no rounding error that
        // ceil could turn into one coin too many.
        const int coins = static_cast<int>(std::ceil(ChapterCount(*reward, "1_1") * 1.25f));
        const float exp = ChapterCount(*reward, "1_3");
        const int blueprintDraws = static_cast<int>(std::ceil(ChapterCount(*reward, "2_0") * 1.5f));
        // These guards hold up the rest of the step: the expected cells begin with coins, and
        // exactly one new piece is looked for below. A failed ASSERT leaves only this lambda, not
        // the whole test.
        ASSERT_GT(coins, 0);
        ASSERT_GT(blueprintDraws, 0);
        ASSERT_EQ(ChapterCount(*reward, "3_0"), 1) << "one equipment draw";
        EXPECT_EQ(TextOf(result, "TitleText"), UIText::Word(WordIDs::UISettlementForm_Title_TitleText1));
        EXPECT_EQ(TextOf(result, "CompleteText"),
                  UIText::Word(WordIDs::UISettlementForm_ResultInfo_CompleteText1));
        EXPECT_EQ(TextOf(result, "TipText"), UIText::Word(WordIDs::UISettlementForm_Adapt_TipText));
        EXPECT_EQ(TextOf(result, "DoubleText"), UIText::Word(WordIDs::UISettlementForm_goin_DoubleText));
        EXPECT_EQ(TextOf(result, "CollectText"),
                  UIText::Word(WordIDs::UISettlementForm_RewardInfo_CollectText));
        EXPECT_FALSE(Child(result, "WaveText")->activeSelf());
        EXPECT_TRUE(Child(result, "WinSpine")->activeSelf());
        EXPECT_FALSE(Child(result, "RewardCell")->activeSelf()) << "the cell template stays hidden";
        EXPECT_TRUE(Child(result, "RewardInfo")->activeSelf());
        EXPECT_TRUE(Child(result, "DoubleRewardBtn")->activeSelf());
        EXPECT_TRUE(Child(result, "DoubleRewardBtn")->GetComponent<plat::Button>()->interactable());
        EXPECT_EQ(User().playerFailCount, 0) << "a win is no loss";
        EXPECT_TRUE(Child(result, "ticketInfo")->activeSelf()) << "the ticket the double can take";

        const Snapshot now = Snapshot::Take();
        EXPECT_FLOAT_EQ(result->rewardCoinNum(), coins);
        EXPECT_FLOAT_EQ(now.coins, before->coins + coins);
        EXPECT_FLOAT_EQ(result->rewardExpNum(), exp);
        EXPECT_FLOAT_EQ(now.exp, before->exp + exp);
        // Keys: one a whole 100 %, one more on the roll below the rest (100 % epic, 150 % rare).
        const int epic = result->epicKeyDropCount(), rare = result->rareKeyDropCount();
        // At 100 % the remainder is 0 and no roll lies below it, so the count is exact. At 150 %
        // the roll decides between 1 and 2. The roll is not fixed here, so the later checks use
        // the count the screen reports.
        EXPECT_EQ(epic, 1);
        EXPECT_TRUE(rare == 1 || rare == 2) << rare;
        EXPECT_EQ(now.epicKeys, before->epicKeys + epic);
        EXPECT_EQ(now.rareKeys, before->rareKeys + rare);

        // Built in the order the screen shows: coins, experience, blueprints by type from 1 to 6,
        // the equipment, then epic keys before rare ones.
        std::vector<std::pair<std::string, std::string>> expected = {
            {std::to_string(coins), "icon_jinbi"}, {std::to_string(static_cast<int>(exp)), "ui_exp"}};
        int drawn = 0;
        for (int type = 1; type <= 6; ++type) {
            // The types are drawn at random, so no fixed count per type can be expected. Instead
            // the profile's gain must equal the screen's own count for each type, and the sum over
            // all types must equal the number of draws.
            const float gained = now.blueprints.at(type) - before->blueprints.at(type);
            const auto it = result->bluePrintCountDict().find(type);
            const int counted = it == result->bluePrintCountDict().end() ? 0 : it->second;
            EXPECT_FLOAT_EQ(gained, counted) << "blueprint " << type;
            // A type that was not drawn has no cell, not a cell with 0.
            if (counted > 0)
                expected.emplace_back(std::to_string(counted), "ui_equip_bluePrint_" + std::to_string(type));
            drawn += counted;
        }
        EXPECT_EQ(drawn, blueprintDraws) << "the draws with 50 % more";
        const auto pieces = NewPieces(*before);
        ASSERT_EQ(pieces.size(), 1u);
        ASSERT_EQ(result->selectedEquipIdList(), std::vector<int>{pieces[0]->id});
        auto row = Data::DataBase::GetModule<Data::DataEquip>()->GetEquipData(pieces[0]->id);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(pieces[0]->level, 1);
        EXPECT_EQ(pieces[0]->suitId, row->SuitId());
        EXPECT_EQ(pieces[0]->quality, Data::EquipQuality::White);
        EXPECT_FALSE(pieces[0]->isEquipped);
        expected.emplace_back("1", row->Icon());
        expected.emplace_back(std::to_string(epic), "ui_shop_key_2");
        expected.emplace_back(std::to_string(rare), "ui_shop_key_1");
        EXPECT_EQ(Cells(result), expected);
        // The same cells as the screen lists them, with their kinds.
        std::vector<std::pair<RewardType, std::string>> kinds;
        // The first two kinds follow from their position and the others from their icon. BluePrint
        // is the start value because its icons vary with the type and are what remains after the
        // other tests.
        for (std::size_t i = 0; i < expected.size(); ++i) {
            RewardType kind = RewardType::BluePrint;
            if (i == 0)
                kind = RewardType::Coin;
            else if (i == 1)
                kind = RewardType::Exp;
            else if (expected[i].second == row->Icon())
                kind = RewardType::Equip;
            else if (expected[i].second == "ui_shop_key_2")
                kind = RewardType::EpicKey;
            else if (expected[i].second == "ui_shop_key_1")
                kind = RewardType::RareKey;
            kinds.emplace_back(kind, expected[i].first);
        }
        EXPECT_EQ(result->CellTexts(), kinds);
        *shown = expected;
        *before = now;
        // The baseline was moved to the present state just before this tap, so the next step
        // measures the second grant alone.
        Tap(Child(result, "DoubleRewardBtn"));
    });
    game.Until("the double closes the result", [] { return Result() == nullptr; });
    game.Do("everything granted once more; the cells say twice", [&game, before, shown, form] {
        // Result() is null by now, so the pointer saved before the close is used. The form object
        // is still there, only inactive, with its counts and cells readable.
        UISettlementForm* result = *form;
        EXPECT_FALSE(result->gameObject()->activeSelf()) << "a closed screen leaves the view";
        const Snapshot now = Snapshot::Take();
        EXPECT_EQ(now.tickets, before->tickets - 1) << "paid with the ticket";
        EXPECT_EQ(game.counts[WatchAdSucceedEventArgs::EventId], 1);
        // Counted since before the opening, so the value 1 also shows that opening the screen did
        // not announce a stop by itself.
        EXPECT_EQ(game.counts[BattleStateChangedEventArgs::EventId], 1) << "the battle stops once";
        EXPECT_EQ(game.counts[PlayerCoinChangeEventArgs::EventId], 2);
        EXPECT_EQ(game.counts[UpdateHeroInfoEventArgs::EventId], 2);
        EXPECT_FLOAT_EQ(now.coins, before->coins + result->rewardCoinNum());
        EXPECT_FLOAT_EQ(now.exp, before->exp + result->rewardExpNum());
        EXPECT_EQ(now.epicKeys, before->epicKeys + result->epicKeyDropCount());
        EXPECT_EQ(now.rareKeys, before->rareKeys + result->rareKeyDropCount());
        for (const auto& [type, n] : result->bluePrintCountDict())
            EXPECT_FLOAT_EQ(now.blueprints.at(type), before->blueprints.at(type) + n) << "blueprint " << type;
        const auto pieces = NewPieces(*before);
        ASSERT_EQ(pieces.size(), 1u) << "the drawn piece once more";
        EXPECT_EQ(pieces[0]->id, result->selectedEquipIdList().at(0));
        EXPECT_EQ(pieces[0]->level, 1);
        EXPECT_EQ(pieces[0]->quality, Data::EquipQuality::White);
        auto doubled = *shown;
        // Each shown number is read back and doubled, "250" to "500", while icons and order stay
        // as they were.
        for (auto& [text, icon] : doubled) text = std::to_string(2 * std::stoi(text));
        EXPECT_EQ(Cells(result), doubled);
        EXPECT_FALSE(Child(result, "DoubleRewardBtn")->GetComponent<plat::Button>()->interactable());
    });

    // Losses: the first unlocks the upgrades with 160 coins, the second the gear with a first piece.
    game.Do("a first loss in wave 2 of 5", [before] {
        // Without bonuses the loss pays the plain share of the chapter's reward and drops no keys.
        // Both functions are locked by hand, so the unlocks seen later must come from the losses.
        User().equipBuffAward.Clear();
        User().functionUnlockDic.Set(Data::FunctionUnlockType::Upgrade, {false, false});
        User().functionUnlockDic.Set(Data::FunctionUnlockType::Gear, {false, false});
        *before = Snapshot::Take();
        OpenResult(false, 2, false);
    });
    game.WaitForForm(EnumUIForm::UISettlementForm);
    game.Until(
        "the loss sounds", [] { return Sounding("Sound_UI_Lose") > 0; }, 30);
    game.Wait(5);
    game.Do("2/5 of the chapter's reward and the upgrades unlocked", [before, reward] {
        UISettlementForm* result = Result();
        const int waves = Data::DataBase::GetModule<Data::DataWave>()->GetEachChapterWaveCount(1);
        // The expected shares below use a fixed 2 / 5, which is right only for a chapter of five
        // waves.
        ASSERT_EQ(waves, 5);
        const auto share = [&](const char* kindSub) {
            // ChapterCount returns a float, so this is no integer division. nearbyint rounds to
            // the nearest whole, halves to even by default: 200 gives 80, 3 gives 1.2 and so 1,
            // and 1 gives 0.4 and so 0.
            return static_cast<int>(std::nearbyint(ChapterCount(*reward, kindSub) * 2 / 5));
        };
        EXPECT_EQ(TextOf(result, "TitleText"), UIText::Word(WordIDs::UISettlementForm_Title_TitleText2));
        EXPECT_EQ(TextOf(result, "CompleteText"),
                  UIText::Word(WordIDs::UISettlementForm_ResultInfo_CompleteText2));
        EXPECT_TRUE(Child(result, "WaveText")->activeSelf());
        EXPECT_EQ(TextOf(result, "WaveText"), "2/5");
        EXPECT_FALSE(Child(result, "WinSpine")->activeSelf());
        EXPECT_EQ(User().playerFailCount, 1);
        EXPECT_TRUE(Unlocked(Data::FunctionUnlockType::Upgrade));
        EXPECT_FALSE(Unlocked(Data::FunctionUnlockType::Gear));
        const Snapshot now = Snapshot::Take();
        // The 160 coins come on top of the share and belong to the unlock. They are not in the
        // coin cell, which is expected to show the share alone.
        EXPECT_FLOAT_EQ(now.coins, before->coins + 160 + share("1_1"));
        EXPECT_FLOAT_EQ(now.exp, before->exp + share("1_3"));
        EXPECT_TRUE(NewPieces(*before).empty()) << "0.4 of one draw rounds to none";
        EXPECT_EQ(now.epicKeys, before->epicKeys);
        EXPECT_EQ(now.rareKeys, before->rareKeys);
        ASSERT_EQ(share("3_0"), 0);
        std::vector<std::string> texts;
        for (const auto& [text, icon] : Cells(result)) texts.push_back(text);
        std::vector<std::string> expected = {std::to_string(share("1_1")), std::to_string(share("1_3"))};
        if (share("2_0") > 0) expected.push_back(std::to_string(share("2_0")));
        EXPECT_EQ(texts, expected) << "no equipment and no key cell";
        EXPECT_FLOAT_EQ(Alpha(result), 1.0f) << "opened again, faded in";
        EXPECT_FALSE(Child(result, "ticketInfo")->activeSelf()) << "the ticket was spent";
        EXPECT_EQ(plat::ReferencePool::UsingCount<UISettlementParam>(), 0u) << "the open record went back";
        *before = now;
        // The first double spent the ticket, so a new one is needed for this double to pay without
        // a video. The baseline above already holds the 160 coins, so a double that repeated them
        // would show as a surplus in the next step.
        User().ticketSkipAd = 1;
        Tap(Child(result, "DoubleRewardBtn"));
    });
    game.Until("the double closes it", [] { return Result() == nullptr; });
    game.Do("the loss's share doubled, not the unlock's coins", [before, reward] {
        EXPECT_EQ(User().ticketSkipAd, 0);
        const int coins = static_cast<int>(std::nearbyint(ChapterCount(*reward, "1_1") * 2 / 5));
        const int exp = static_cast<int>(std::nearbyint(ChapterCount(*reward, "1_3") * 2 / 5));
        EXPECT_FLOAT_EQ(User().coinNum.f, before->coins + coins);
        EXPECT_FLOAT_EQ(User().exp, before->exp + exp);
    });
    // The loss count is not reset here. It stands at 1 from the step before, and that is what
    // makes this the second loss.
    game.Do("a second loss", [before] {
        *before = Snapshot::Take();
        OpenResult(false, 2, false);
    });
    game.WaitForForm(EnumUIForm::UISettlementForm);
    game.Wait(5);
    game.Do("the gear unlocked with its first piece; no second 160 coins", [before, reward] {
        UISettlementForm* result = Result();
        EXPECT_EQ(User().playerFailCount, 2);
        EXPECT_TRUE(Unlocked(Data::FunctionUnlockType::Gear));
        const auto pieces = NewPieces(*before);
        // A share of 2/5 of one equipment draw rounds to none, so the single new piece can only be
        // the one that comes with the gear unlock.
        ASSERT_EQ(pieces.size(), 1u);
        EXPECT_EQ(pieces[0]->id, 101);
        EXPECT_EQ(pieces[0]->level, 1);
        EXPECT_EQ(pieces[0]->suitId, 1);
        EXPECT_EQ(pieces[0]->quality, Data::EquipQuality::White);
        EXPECT_FALSE(pieces[0]->isEquipped);
        EXPECT_FLOAT_EQ(
            User().coinNum.f,
            before->coins + static_cast<int>(std::nearbyint(ChapterCount(*reward, "1_1") * 2 / 5)));
        // Closes without the double, so this result is paid once.
        result->CloseAndStop();
    });
    game.Until("closed", [] { return Result() == nullptr; });

    // A won chapter without a record (a broken table) pays nothing, and so does its double: nothing is
    // left over from the result before.
    auto log = std::make_shared<std::unique_ptr<plat::LogCapture>>();
    game.Do("a won chapter that has no record", [before, log] {
        *log = std::make_unique<plat::LogCapture>();
        // The ticket is set before the snapshot, so the later check of one ticket less measures
        // what the double took.
        User().ticketSkipAd = 1;
        *before = Snapshot::Take();
        UIExtension::OpenUIForm(*GameEntry::UI(), EnumUIForm::UISettlementForm,
                                UISettlementParam::Create(true, 5, 999, false));
    });
    game.WaitForForm(EnumUIForm::UISettlementForm);
    game.Wait(5);
    game.Do("no cells; the double pays nothing", [log] {
        UISettlementForm* result = Result();
        EXPECT_EQ((*log)->Count("UISettlementForm: chapter 999 has no record; no chapter reward"), 1);
        log->reset();
        // The screen has shown rewards several times before this opening, so an amount or cell it
        // failed to clear would appear here.
        EXPECT_TRUE(Cells(result).empty());
        EXPECT_FLOAT_EQ(result->rewardCoinNum(), 0);
        EXPECT_FLOAT_EQ(result->rewardExpNum(), 0);
        Tap(Child(result, "DoubleRewardBtn"));
    });
    game.Until("the double closes it", [] { return Result() == nullptr; });
    game.Do("nothing granted", [before] {
        const Snapshot now = Snapshot::Take();
        // The double still takes its ticket, although there is nothing to pay out.
        EXPECT_EQ(now.tickets, before->tickets - 1);
        EXPECT_FLOAT_EQ(now.coins, before->coins);
        EXPECT_FLOAT_EQ(now.exp, before->exp);
        EXPECT_EQ(now.epicKeys, before->epicKeys);
        EXPECT_EQ(now.rareKeys, before->rareKeys);
        EXPECT_EQ(now.blueprints, before->blueprints);
        EXPECT_TRUE(NewPieces(*before).empty());
    });

    // A left battle: no reward, no loss counted.
    game.Do("a left battle", [before] {
        // A nonzero start value shows both mistakes: a counted loss would read 6 and a reset would
        // read 0.
        User().playerFailCount = 5;
        *before = Snapshot::Take();
        OpenResult(false, 2, true);
    });
    game.WaitForForm(EnumUIForm::UISettlementForm);
    game.Wait(5);
    game.Do("nothing paid, no loss counted", [before] {
        UISettlementForm* result = Result();
        EXPECT_FALSE(Child(result, "RewardInfo")->activeSelf());
        EXPECT_FALSE(Child(result, "DoubleRewardBtn")->activeSelf());
        EXPECT_TRUE(Cells(result).empty());
        EXPECT_EQ(User().playerFailCount, 5);
        EXPECT_FLOAT_EQ(User().coinNum.f, before->coins);
        EXPECT_TRUE(NewPieces(*before).empty());
        result->CloseAndStop();
    });
    game.Until("closed", [] { return Result() == nullptr; });

    // A try-hero battle: its own waves, no reward, and the flag is cleared.
    game.Do("a lost try-hero battle", [before] {
        // Set right before the opening, because the screen clears the flag and the next check
        // expects it false.
        User().isTryHero = true;
        User().playerFailCount = 0;  // a first loss with the upgrades already open pays no 160 coins
        *before = Snapshot::Take();
        OpenResult(false, 1, false);
    });
    game.WaitForForm(EnumUIForm::UISettlementForm);
    game.Wait(5);
    auto stops = std::make_shared<int>(0);
    game.Do("the try waves, nothing paid", [&game, before, stops] {
        UISettlementForm* result = Result();
        const int group = GameEntry::Config()->GetInt("battle_try_wave", 0);
        int waves = 0;
        // The number of try waves is taken as the highest wave id within the configured group, so
        // the expected text follows the tables and not a fixed number.
        for (const auto& wave : Data::DataBase::GetModule<Data::DataWave>()->GetAllWaveData())
            if (wave->GroupId() == group) waves = std::max(waves, wave->WaveId());
        // With more than one wave the text "1/N" has two different numbers, so the check can tell
        // the wave reached from the total. It also fails when the group has no waves, where the
        // maximum stays 0.
        ASSERT_GT(waves, 1);
        EXPECT_EQ(TextOf(result, "WaveText"), "1/" + std::to_string(waves));
        EXPECT_FALSE(Child(result, "RewardInfo")->activeSelf());
        EXPECT_FALSE(Child(result, "DoubleRewardBtn")->activeSelf());
        EXPECT_TRUE(Cells(result).empty());
        EXPECT_FALSE(User().isTryHero);
        EXPECT_EQ(User().playerFailCount, 1);
        EXPECT_FLOAT_EQ(User().coinNum.f, before->coins);
        EXPECT_FLOAT_EQ(User().exp, before->exp);
        EXPECT_TRUE(NewPieces(*before).empty());
        // Closed from outside (as when the game leaves the battle screens): later calls do nothing.
        *stops = game.counts[BattleStateChangedEventArgs::EventId];
        // The ticket is bait: if the click after the close still went through, it would be spent
        // and the check below would read 0.
        User().ticketSkipAd = 1;
        UIExtension::CloseUIForm(result);
        result->CloseAndStop();
        result->OnAdBtnClick();
        EXPECT_EQ(User().ticketSkipAd, 1);
    });
    // Gives a stop event that arrives late the time to be counted before the totals are compared.
    game.Wait(3);
    game.Do("no stop announced after the close", [&game, stops] {
        EXPECT_EQ(Result(), nullptr);
        EXPECT_EQ(game.counts[BattleStateChangedEventArgs::EventId], *stops);
    });
    EXPECT_EQ(game.Play(), 0) << game.failure;
}

// Without a ticket the double plays a video: nothing more is paid while it plays (a second tap is
// ignored), and once it is watched to the end everything is paid once more and the video is reported.
TEST(SettlementScreen, TheDoubleByAVideoPaysOnceWatchedToTheEnd) {
    // The name is also part of the folder from which the analytics are read at the end of the
    // test, so both must change together.
    InProcessGame game("settlement-video");
    auto before = std::make_shared<Snapshot>();
    game.Until("ads ready",
               [] { return TovikKestrunSDK::instance() && TovikKestrunSDK::instance()->AdsReady(); });
    game.Do("a won chapter, no ticket", [&game] {
        game.Count(WatchAdSucceedEventArgs::EventId);
        User().currentChapter = 1;
        User().isTryHero = false;
        // No ticket is what sends the double to the video. The bonuses are cleared so that none
        // from the profile adds to the reward.
        User().ticketSkipAd = 0;
        User().equipBuffAward.Clear();
        OpenResult(true, 5, false);
    });
    game.WaitForForm(EnumUIForm::UISettlementForm);
    game.Wait(5);
    game.Do("double by video", [before] {
        *before = Snapshot::Take();
        Tap(Child(Result(), "DoubleRewardBtn"));
    });
    game.Until(
        "the tap sounds", [] { return Sounding("Sound_UI_Tap") > 0; }, 30);
    game.Until("the video plays", [] { return Overlay() != nullptr; });
    game.Do("held while it plays", [&game, before] {
        ASSERT_NE(Result(), nullptr);
        // Calls the handler directly instead of tapping, so the screen itself has to ignore the
        // second request, whatever covers the button.
        Result()->OnAdBtnClick();
        EXPECT_FLOAT_EQ(User().coinNum.f, before->coins);
        EXPECT_EQ(game.counts[WatchAdSucceedEventArgs::EventId], 0);
    });
    game.Until(
        "watched to the end", [] { return Overlay() && Overlay()->completed(); }, 1200);
    // Reaching the end does not take the video away. Its close button has to be tapped, and only
    // then are the overlay and the result expected to go.
    game.Do("closed", [] { Tap(Overlay()->closeButton()->gameObject()); });
    game.Until("the double closes the result", [] { return Overlay() == nullptr && Result() == nullptr; });
    // Leaves room for a second payment or report to arrive, so the count of exactly 1 below means
    // something.
    game.Wait(3);
    game.Do("paid once more, once", [&game, before] {
        const Snapshot now = Snapshot::Take();
        // More coins are enough here, since the exact amounts of a double are checked in the first
        // test.
        EXPECT_GT(now.coins, before->coins);
        EXPECT_EQ(game.counts[WatchAdSucceedEventArgs::EventId], 1);
        EXPECT_EQ(now.tickets, 0);
    });
    // An ASSERT in the test body ends the test, so the analytics are not searched after a run that
    // failed.
    ASSERT_EQ(game.Play(), 0) << game.failure;
    bool reported = false;
    // Read after the run has ended. One line must carry all three values together; the same values
    // spread over several lines do not count.
    for (auto& line : sdktest::ReadJsonLines(std::filesystem::path(VARNEL_BINARY_DIR) / "scenario" /
                                             "inprocess-settlement-video" / "analytics.jsonl"))
        if (line["event"] == "ad" && line["action"] == "RewardReceived" && line["placement"] == "Settlement")
            reported = true;
    EXPECT_TRUE(reported);
}
