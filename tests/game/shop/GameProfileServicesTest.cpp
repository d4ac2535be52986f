/*
 * Checks the services through which the player profile reaches the rest of the game, once with a
 * game running and once without. In the first test a recorder subscribes to the game's event pool,
 * each service call fires an event, and the recorded texts are compared with the expected list in
 * order. The second test needs the game's modules to be absent and reads the outcome from the log,
 * the ad callback and the returned value.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameMain/Scripts/Base/GameEntry.h"
#include "GameMain/Scripts/Data/Player/GameProfileServices.h"
#include "GameMain/Scripts/Event/PlayerCoinChangeEventArgs.h"
#include "GameMain/Scripts/Event/PlayerDiamondChangeEventArgs.h"
#include "GameMain/Scripts/Event/PlayerHeroTokenChangeEventArgs.h"
#include "GameMain/Scripts/Event/PlayerTicketSkipAdChangeEventArgs.h"
#include "GameMain/Scripts/Event/PurchaseEndEventArgs.h"
#include "GameMain/Scripts/Event/UpdateHeroInfoEventArgs.h"
#include "GameMain/Scripts/Event/UserItemChangeEventArgs.h"
#include "GameMain/Scripts/Event/WatchAdSucceedEventArgs.h"
#include "GameMain/Scripts/Managers/TovikKestrunSDK.h"
#include "game/ui/InProcessGame.h"
#include "platform/core/Log.h"
#include "platform/framework/event/EventHandler.h"
#include "platform/framework/event/EventPool.h"

using namespace Varnel;

namespace {

// The events of the profile's kinds, in the order they arrive, each with its sender and what it carries.
struct ProfileEvents {
    // The address each event is expected to come from; it has to be set before the first event is
    // fired.
    const void* sender = nullptr;
    std::vector<std::string> seen;
    // Stays false after a single event from another sender, so one check at the end covers them
    // all.
    bool fromSender = true;

    // Subscribes one handler per event id, each under its own key, and turns every arriving event
    // into a short text. It needs the game's event pool, so it is called from a step of the
    // running game. The handlers keep a pointer to this object, which therefore has to outlive
    // their use.
    void Listen() {
        plat::EventPool* pool = GameEntry::Event();
        // The describing function is captured by value in the handler, since this lambda and its
        // parameters are gone by the time an event arrives.
        auto on = [this, pool](int id, std::string key,
                               std::function<std::string(plat::GameEventArgs&)> what) {
            pool->Subscribe(
                id, plat::EventHandler::Bind(this, key, [this, what](void* s, plat::GameEventArgs& e) {
                    fromSender = fromSender && s == sender;
                    seen.push_back(what(e));
                }));
        };
        on(PlayerCoinChangeEventArgs::EventId, "coin",
           [](plat::GameEventArgs&) { return std::string("coins"); });
        // The cast to the concrete type relies on the handler being subscribed under that type's
        // own id; the same holds for the casts below.
        on(PlayerDiamondChangeEventArgs::EventId, "gem", [](plat::GameEventArgs& e) {
            auto& d = static_cast<PlayerDiamondChangeEventArgs&>(e);
            return "gems " + std::to_string(d.LastDiamond) + " to " + std::to_string(d.CurrentDiamond);
        });
        on(PlayerHeroTokenChangeEventArgs::EventId, "token", [](plat::GameEventArgs& e) {
            return "tokens " + std::to_string(static_cast<PlayerHeroTokenChangeEventArgs&>(e).HeroToken);
        });
        on(PlayerTicketSkipAdChangeEventArgs::EventId, "ticket",
           [](plat::GameEventArgs&) { return std::string("tickets"); });
        on(UserItemChangeEventArgs::EventId, "item", [](plat::GameEventArgs& e) {
            return "item " +
                   std::to_string(static_cast<int>(static_cast<UserItemChangeEventArgs&>(e).enumItemType));
        });
        on(UpdateHeroInfoEventArgs::EventId, "hero",
           [](plat::GameEventArgs&) { return std::string("hero"); });
        on(PurchaseEndEventArgs::EventId, "purchase", [](plat::GameEventArgs& e) {
            auto& p = static_cast<PurchaseEndEventArgs&>(e);
            return "purchase " + std::to_string(p.ShopItemId) + (p.IsSuccessful ? " paid" : " failed");
        });
        on(WatchAdSucceedEventArgs::EventId, "ad",
           [](plat::GameEventArgs&) { return std::string("ad watched"); });
    }
};

}  // namespace

// Each event the profile asks for reaches the game's listeners once, from the profile, with its values.
TEST(GameProfileServices, EveryProfileEventReachesTheGameWithItsValues) {
    // Declared before the game so that it is destroyed after it: the pool's handlers point here.
    ProfileEvents events;
    InProcessGame game("profile-services-events");
    // Only the address matters, as the identity the events are compared with; the value is never
    // read.
    int sender = 0;
    Data::GameProfileServices services(&sender);
    events.sender = &sender;
    game.Do("listen", [&] { events.Listen(); });
    game.Wait(1);
    game.Do("fire each", [&] {
        // Drops what the game itself raised since the listening began, so that the list holds just
        // the calls below.
        events.seen.clear();
        services.FireCoinChange();
        services.FireDiamondChange(12, 40);
        services.FireHeroTokenChange(7);
        services.FireTicketSkipAdChange();
        services.FireUserItemChange(Data::EnumItemType::RareKey);
        services.FireUpdateHeroInfo();
        // Two purchases with different ids and results, so that a fixed id or a fixed outcome
        // would show.
        services.FirePurchaseEnd(1003, true);
        services.FirePurchaseEnd(2001, false);
        services.FireWatchAdSucceed();
    });
    // Leaves time for events delivered after the call that fired them.
    game.Wait(2);
    game.Do("heard", [&] {
        // The whole list is compared, so a missing, doubled or reordered event fails. The key's
        // kind appears as its number, "item 5".
        const std::vector<std::string> expected = {
            "coins",     "gems 12 to 40", "tokens 7",           "tickets",
            "item 5",    "hero",          "purchase 1003 paid", "purchase 2001 failed",
            "ad watched"};
        EXPECT_EQ(events.seen, expected);
        EXPECT_TRUE(events.fromSender);
    });
    ASSERT_EQ(game.Play(), 0) << game.failure;
}

// Outside a running game (no UI, no ad manager, no entities) each service says so and answers a neutral
// result instead of reaching for a module that is not there.
TEST(GameProfileServices, WithoutTheGameEachServiceAnswersNeutrallyAndSaysWhy) {
    // These three are preconditions: with a module left over from elsewhere, the calls below would
    // not take the path under test.
    ASSERT_EQ(GameEntry::UI(), nullptr);
    ASSERT_EQ(GameEntry::Entity(), nullptr);
    ASSERT_EQ(TovikKestrunSDK::instance(), nullptr);
    Data::GameProfileServices services(nullptr);
    plat::LogCapture log;

    services.OpenAwardForm({std::make_shared<Data::ItemInfo>("1_1_5")}, nullptr);
    EXPECT_TRUE(log.Contains(plat::LogLevel::Error, "No UI module to open the award screen"));

    // The count shows that the callback runs exactly once, and earned starts as true so that the
    // refusal has to be written by the callback. Both are checked right after the call with no
    // frame in between, so the answer must come before ShowVideoAd returns.
    int answers = 0;
    bool earned = true;
    services.ShowVideoAd(
        [&](bool ok) {
            ++answers;
            earned = ok;
        },
        "ShopGems");
    EXPECT_EQ(answers, 1);
    EXPECT_FALSE(earned) << "no ad manager: no reward";
    EXPECT_TRUE(log.Contains(plat::LogLevel::Warning, "No ad manager: the ad for 'ShopGems' is answered no"));

    // With no battle to ask, the answer is an empty optional and not a set of zeros.
    EXPECT_FALSE(services.PlayerBattleStats(1).has_value());
}
