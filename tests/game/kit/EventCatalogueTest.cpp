// The game's event catalogue: every class has a fixed id of its own, comes from its pool, reaches its
// handlers at the next dispatch with the payload it was created with, and clears only what it should.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "GameMain/Scripts/Event/AddExtraBallsEventArgs.h"
#include "GameMain/Scripts/Event/BallLevelBeginEventArgs.h"
#include "GameMain/Scripts/Event/BallLevelFenceBonusMultipEventArgs.h"
#include "GameMain/Scripts/Event/BalllevelAddFenceMultiEventArgs.h"
#include "GameMain/Scripts/Event/BallsInCupEventArgs.h"
#include "GameMain/Scripts/Event/BattleCoinChangeEventArgs.h"
#include "GameMain/Scripts/Event/BattleFoodChangeEventArgs.h"
#include "GameMain/Scripts/Event/BattleFormBlankPositionEventArgs.h"
#include "GameMain/Scripts/Event/BattleFormMoveHandleEventArgs.h"
#include "GameMain/Scripts/Event/BattleFormOurUnitMaxNumChangeEventArgs.h"
#include "GameMain/Scripts/Event/BattleFormOurUnitNumEventArgs.h"
#include "GameMain/Scripts/Event/BattleFormUnitFreeUpgradeEventArgs.h"
#include "GameMain/Scripts/Event/BattlePrepareFormToggleChangeEventArgs.h"
#include "GameMain/Scripts/Event/BattleRedBottleChangeEventArgs.h"
#include "GameMain/Scripts/Event/BattleSkillEffectEventArgs.h"
#include "GameMain/Scripts/Event/BattleSpeedUpBonusNumChangeEvent.h"
#include "GameMain/Scripts/Event/BattleStateChangedEventArgs.h"
#include "GameMain/Scripts/Event/BattleTurnWinEventArgs.h"
#include "GameMain/Scripts/Event/BattleUnitMoveEventArgs.h"
#include "GameMain/Scripts/Event/BattleUnitUpgradeEventArgs.h"
#include "GameMain/Scripts/Event/BattlingFormUnitNumChangeEventArgs.h"
#include "GameMain/Scripts/Event/BattlingFormUnlockNewUnitEventArgs.h"
#include "GameMain/Scripts/Event/BeginBattleTurnEventArgs.h"
#include "GameMain/Scripts/Event/BossLevelStateEventArgs.h"
#include "GameMain/Scripts/Event/ChangeBattleStateEventArgs.h"
#include "GameMain/Scripts/Event/ChangeLevelEventArgs.h"
#include "GameMain/Scripts/Event/ChangeOurUnitNumEventArgs.h"
#include "GameMain/Scripts/Event/ChangeSceneEventArgs.h"
#include "GameMain/Scripts/Event/ChangeStartingBallsEventArgs.h"
#include "GameMain/Scripts/Event/ChangeUserGuidePosEventArgs.h"
#include "GameMain/Scripts/Event/ChooseUnitCellEventArgs.h"
#include "GameMain/Scripts/Event/ClearBattleResourcesEventArgs.h"
#include "GameMain/Scripts/Event/CloseUIGuideUnlockFormEventArgs.h"
#include "GameMain/Scripts/Event/CoinDropEventArgs.h"
#include "GameMain/Scripts/Event/CoinUIChangeEventArgs.h"
#include "GameMain/Scripts/Event/CollectedBallEventArgs.h"
#include "GameMain/Scripts/Event/DailyShopItemBoughtEventArgs.h"
#include "GameMain/Scripts/Event/DailyTaskUpdateEventArgs.h"
#include "GameMain/Scripts/Event/DateChangedEventArgs.h"
#include "GameMain/Scripts/Event/DisplayRedPointEventArgs.h"
#include "GameMain/Scripts/Event/DungeonBattleLevelTitleChangeEventArgs.h"
#include "GameMain/Scripts/Event/DungeonLevelEnemyDieEventArgs.h"
#include "GameMain/Scripts/Event/EnemyHealthChangeEventArgs.h"
#include "GameMain/Scripts/Event/FoodDropEventArgs.h"
#include "GameMain/Scripts/Event/FreshEquipUIEventArgs.h"
#include "GameMain/Scripts/Event/FreshMainUIEventArgs.h"
#include "GameMain/Scripts/Event/GameoverEventArgs.h"
#include "GameMain/Scripts/Event/HeroMoveEventArgs.h"
#include "GameMain/Scripts/Event/HideBallEventArgs.h"
#include "GameMain/Scripts/Event/HideGuidePrintFingerEventArgs.h"
#include "GameMain/Scripts/Event/HoldUpFenceBallsComputeEventArgs.h"
#include "GameMain/Scripts/Event/IncreaseFenceMultipliterEventArgs.h"
#include "GameMain/Scripts/Event/ItemUIChangeEventArgs.h"
#include "GameMain/Scripts/Event/ItemUIChangeEventArgs2.h"
#include "GameMain/Scripts/Event/KillEnemyUnitEventArgs.h"
#include "GameMain/Scripts/Event/LanguageChangeEventArgs.h"
#include "GameMain/Scripts/Event/LevelSpeedUpEventArgs.h"
#include "GameMain/Scripts/Event/LevelUpEventArgs.h"
#include "GameMain/Scripts/Event/LoadBallLevelEventArgs.h"
#include "GameMain/Scripts/Event/LoadBossLevelEventArgs.h"
#include "GameMain/Scripts/Event/LoadLevelEventArgs.h"
#include "GameMain/Scripts/Event/MainFormAwardIconChangeEventArgs.h"
#include "GameMain/Scripts/Event/MainFormBottomToggleOrderChangeEventArgs.h"
#include "GameMain/Scripts/Event/MainFormTitleChangeEventArgs.h"
#include "GameMain/Scripts/Event/MainFormTogglesEventArgs.h"
#include "GameMain/Scripts/Event/MainFormWaveProcessChangeEventArgs.h"
#include "GameMain/Scripts/Event/MainLineBattleLevelTitleChangeEventArgs.h"
#include "GameMain/Scripts/Event/OpenHeroPageEventArgs.h"
#include "GameMain/Scripts/Event/OpenMainFormSuccessEventArgs.h"
#include "GameMain/Scripts/Event/PauseSettleLevelEventArgs.h"
#include "GameMain/Scripts/Event/PlayBattleCollectBallAnim.h"
#include "GameMain/Scripts/Event/PlayerCoinChangeEventArgs.h"
#include "GameMain/Scripts/Event/PlayerDiamondChangeEventArgs.h"
#include "GameMain/Scripts/Event/PlayerDungeonKeyChangeEventArgs.h"
#include "GameMain/Scripts/Event/PlayerGemsShortageEventArgs.h"
#include "GameMain/Scripts/Event/PlayerHeroTokenChangeEventArgs.h"
#include "GameMain/Scripts/Event/PlayerLeaveGameEventArgs.h"
#include "GameMain/Scripts/Event/PlayerRedBottleChangeEventArgs.h"
#include "GameMain/Scripts/Event/PlayerTicketSkipAdChangeEventArgs.h"
#include "GameMain/Scripts/Event/ProduceFoodEventArgs.h"
#include "GameMain/Scripts/Event/PurchaseEndEventArgs.h"
#include "GameMain/Scripts/Event/RedBottleDropEventArgs.h"
#include "GameMain/Scripts/Event/RefreshActiveCardSkillCellEventArgs.h"
#include "GameMain/Scripts/Event/RefreshActiveCardSkillEventArgs.h"
#include "GameMain/Scripts/Event/RefreshBattleInfoEventArgs.h"
#include "GameMain/Scripts/Event/RefreshCardCellEventArgs.h"
#include "GameMain/Scripts/Event/RefreshMainFormRedPointEventArgs.h"
#include "GameMain/Scripts/Event/RefreshRedBottleEventArgs.h"
#include "GameMain/Scripts/Event/RefreshRuneTreeEventArgs.h"
#include "GameMain/Scripts/Event/RefreshSpeedUpButtonState.h"
#include "GameMain/Scripts/Event/RefreshUnitPowerLevelCellEventArgs.h"
#include "GameMain/Scripts/Event/ResetBattleSpeedEventArgs.h"
#include "GameMain/Scripts/Event/ResetMainFormEventArgs.h"
#include "GameMain/Scripts/Event/RewardVideoLoadEventArgs.h"
#include "GameMain/Scripts/Event/SendTroopEventArgs.h"
#include "GameMain/Scripts/Event/ShopFormTogglesEventArgs.h"
#include "GameMain/Scripts/Event/ShowAdNotReadyEventArgs.h"
#include "GameMain/Scripts/Event/ShowGuidePrintFingerEventArgs.h"
#include "GameMain/Scripts/Event/SpawnBallEventArgs.h"
#include "GameMain/Scripts/Event/SpawnBallInBeginEventArgs.h"
#include "GameMain/Scripts/Event/TextAppearEventArgs.h"
#include "GameMain/Scripts/Event/TriggerGuideEventArgs.h"
#include "GameMain/Scripts/Event/UIFormOpenedEventArgs.h"
#include "GameMain/Scripts/Event/UIMainGuideCheckEventArgs.h"
#include "GameMain/Scripts/Event/UIUnlockCardSkillRewardFormCloseEventArgs.h"
#include "GameMain/Scripts/Event/UpdateHeroInfoEventArgs.h"
#include "GameMain/Scripts/Event/UseSkillEventArgs.h"
#include "GameMain/Scripts/Event/UserBuyShopItemEventArgs.h"
#include "GameMain/Scripts/Event/UserItemChangeEventArgs.h"
#include "GameMain/Scripts/Event/WatchAdSucceedEventArgs.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/framework/datatable/LoadDataTableSuccessEventArgs.h"
#include "platform/framework/event/EventPool.h"
#include "platform/framework/event/GameEventId.h"

namespace {

// Sample objects that the catalogue's payloads point at, kept together so a check can compare a
// record's field with the very object handed to Create. The address of the Fixture itself doubles
// as the user data or sender argument of many Create calls and as the sender of the first dispatch
// test. Its members must therefore stay at fixed addresses while records that refer to them are
// queued.
struct Fixture {
    // Null until the first SetUp, then replaced before each test with the transform of a newly
    // created object. It is meaningful from SetUp to TearDown, so rows have to read it when their
    // lambdas run and not while the table is being built.
    plat::Transform* transform = nullptr;
    // Default-constructed once and shared by the whole run. The equipment row compares shared
    // pointers, so it is the identity of this object that matters and not what it contains.
    std::shared_ptr<Varnel::Data::Equipment> equipment = std::make_shared<Varnel::Data::Equipment>();
    // Stays empty: no row or test adds a ball. The row that uses it passes its address to Create
    // but compares map contents, so a record holding an equal map passes as well as one holding
    // this map.
    std::map<int, Varnel::EntityBall*> balls;
    // Stays empty, which is enough because the row using it compares the address of the vector and
    // looks at no element.
    std::vector<Varnel::EntityFence*> fences;
    // Holds two ids so the list is not empty, though the spawn row compares its address and not
    // the values. Another vector holding 3 and 4 would fail that check.
    std::vector<int> fenceIds{3, 4};
};

// A function-local static is built on the first call and lives until the program ends, so each
// call yields the same object and &Fx() can be compared as a fixed address. Rows created in one
// test and checked later in the same test rely on this.
Fixture& Fx() {
    static Fixture fx;
    return fx;
}

// One event class with its type erased. The class is known only inside Of, which packs everything
// that depends on it into plain values and std::function members; the tests can then walk over
// unrelated classes in one loop. The member order matters, because Of fills the struct by
// position.
struct Row {
    // The name from which the id must be derivable, written with a dot between namespace and
    // class. It is a bare pointer, which is sound here because the rows pass string literals; a
    // pointer into a temporary string would dangle, as the table outlives the call that builds it.
    const char* fullName;
    // Copied from the class's static EventId while the table is built. Subscriptions use this
    // value, while a fired record carries the id reported by its own Id(), so the two must agree
    // for a delivery to happen.
    int eventId;
    // Makes a new sample record per call and leaves the caller responsible for it: a test either
    // releases it to the ReferencePool itself or passes it to EventPool::Fire, and must not do
    // both.
    std::function<plat::GameEventArgs*()> create;
    // Takes the base type, since that is what a handler receives. It has to be called while the
    // record is still live, which for a fired record means inside the handler.
    std::function<bool(const plat::GameEventArgs&)> payloadIsSample;
    // Reads the number of records of this class currently out of the pool. Tests compare it with
    // an earlier reading and not with zero, so a record held elsewhere does not upset the result.
    std::function<std::size_t()> inUse;
};

// A row of the catalogue: the class's full name, how to create a sample record of it, and what its payload
// must then hold (nothing, for records without one).
template <class E, class Make, class Check>
Row Of(const char* fullName, Make make, Check payloadIsSample) {
    // The lambdas capture make and payloadIsSample by value because they stay in the table long
    // after this call has returned; references would dangle. The static_cast turns the class's own
    // pointer type into the common base pointer that Row::create returns.
    return {fullName, E::EventId, [make] { return static_cast<plat::GameEventArgs*>(make()); },
            [payloadIsSample](const plat::GameEventArgs& e) {
                // The pointer form of dynamic_cast yields null for a record of another class,
                // where the reference form would throw.
                auto* r = dynamic_cast<const E*>(&e);
                // The null test must come first. For a record of the wrong class it makes the
                // result false, so the mismatch is reported as a failed expectation and the
                // class-specific check is never given a null object to read.
                return r && payloadIsSample(*r);
            },
            [] { return plat::ReferencePool::UsingCount<E>(); }};
}
// Chosen by the number of arguments, for rows that give no payload check. The class E must be
// spelled out at the call because it cannot be deduced from the arguments, while the lambda type
// can.
template <class E, class Make>
Row Of(const char* fullName, Make make) {
    // Delegates to the three-argument form with a check that accepts any E. The cast made there
    // still applies, so even a row without payload fails when the record delivered is of a
    // different class.
    return Of<E>(fullName, make, [](const E&) { return true; });
}

// The table that the tests share. Building it creates no event records: each row only stores
// lambdas, and those read Fx() when they are called. That is why the table can be built once
// although the transform changes from test to test. A new event class needs a row here, its header
// among the includes and a higher expected count in the first test.
const std::vector<Row>& Catalogue() {
    // Static, so the rows are built on the first call and then reused, and const, so one test
    // cannot alter what the next one sees. Row order has no meaning for the results, since the
    // tests look up ids and names in sets and maps.
    static const std::vector<Row> rows = {
        Of<Varnel::PlayerCoinChangeEventArgs>(
            "Varnel.PlayerCoinChangeEventArgs",
            [] { return Varnel::PlayerCoinChangeEventArgs::Create(&Fx()); }),
        Of<Varnel::PlayerDiamondChangeEventArgs>(
            "Varnel.PlayerDiamondChangeEventArgs",
            [] {
                // 9000000001 does not fit in 32 bits. If the amount were narrowed on its way into
                // the record, the usual wrap would leave 9000000001 - 2 * 4294967296 = 410065409,
                // and the check below would fail. A small sample such as 7 would pass through a
                // narrower field unnoticed.
                return Varnel::PlayerDiamondChangeEventArgs::Create(std::int64_t{9000000001},
                                                                    std::int64_t{9000000001}, &Fx());
            },
            [](const Varnel::PlayerDiamondChangeEventArgs& r) {
                // The literal is too large for a 32-bit int and so takes a 64-bit type, which
                // makes the comparison a 64-bit one whatever the width of the field.
                return r.LastDiamond == 9000000001 && r.CurrentDiamond == 9000000001;
            }),
        Of<Varnel::PlayerHeroTokenChangeEventArgs>(
            "Varnel.PlayerHeroTokenChangeEventArgs",
            [] { return Varnel::PlayerHeroTokenChangeEventArgs::Create(7); },
            [](const Varnel::PlayerHeroTokenChangeEventArgs& r) { return r.HeroToken == 7; }),
        Of<Varnel::PlayerTicketSkipAdChangeEventArgs>(
            "Varnel.PlayerTicketSkipAdChangeEventArgs",
            [] { return Varnel::PlayerTicketSkipAdChangeEventArgs::Create(&Fx()); }),
        Of<Varnel::PlayerGemsShortageEventArgs>(
            "Varnel.PlayerGemsShortageEventArgs",
            [] { return Varnel::PlayerGemsShortageEventArgs::Create(&Fx()); }),
        Of<Varnel::UserItemChangeEventArgs>(
            "Varnel.UserItemChangeEventArgs",
            [] { return Varnel::UserItemChangeEventArgs::Create(Varnel::Data::EnumItemType::Coin); },
            [](const Varnel::UserItemChangeEventArgs& r) {
                // The enumerator is compared directly, with no conversion to a number, so the row
                // keeps working if the enum's values are rearranged.
                return r.enumItemType == Varnel::Data::EnumItemType::Coin;
            }),
        Of<Varnel::UpdateHeroInfoEventArgs>("Varnel.UpdateHeroInfoEventArgs",
                                            [] { return Varnel::UpdateHeroInfoEventArgs::Create(); }),
        Of<PurchaseEndEventArgs>(
            "PurchaseEndEventArgs", [] { return PurchaseEndEventArgs::Create(7, true); },
            [](const PurchaseEndEventArgs& r) { return r.ShopItemId == 7 && r.IsSuccessful == true; }),
        Of<WatchAdSucceedEventArgs>("WatchAdSucceedEventArgs",
                                    [] { return WatchAdSucceedEventArgs::Create(); }),
        Of<Varnel::DailyShopItemBoughtEventArgs>(
            "Varnel.DailyShopItemBoughtEventArgs",
            [] { return Varnel::DailyShopItemBoughtEventArgs::Create(7); },
            [](const Varnel::DailyShopItemBoughtEventArgs& r) { return r.DailyShopItemId == 7; }),
        Of<Varnel::UserBuyShopItemEventArgs>("Varnel.UserBuyShopItemEventArgs",
                                             [] { return Varnel::UserBuyShopItemEventArgs::Create(); }),
        Of<Varnel::ItemUIChangeEventArgs>(
            "Varnel.ItemUIChangeEventArgs",
            [] {
                // Both flags are passed as true on purpose: a field that was left at false, the
                // value of a zeroed bool, would then show up as a failure. The counts are again
                // too large for 32 bits.
                return Varnel::ItemUIChangeEventArgs::Create(std::int64_t{9000000001},
                                                             std::int64_t{9000000001}, true, true,
                                                             Varnel::UIItemsFlyParam::ItemType::GEM);
            },
            [](const Varnel::ItemUIChangeEventArgs& r) {
                // The conditions are joined with &&, so one wrong field fails the row. The test
                // reports the class name but not which field differed.
                return r.FromItemCount == 9000000001 && r.ToItemCount == 9000000001 && r.IsFirst == true &&
                       r.IsLast == true && r.itemType == Varnel::UIItemsFlyParam::ItemType::GEM;
            }),
        Of<Varnel::ItemUIChangeEventArgs2>(
            "Varnel.ItemUIChangeEventArgs2",
            [] {
                // The amounts go in as the whole number 12 wrapped in a BIorF, and are read back
                // below through its f member.
                return Varnel::ItemUIChangeEventArgs2::Create(Varnel::BIorF(12), Varnel::BIorF(12), true,
                                                              true, Varnel::UIItemsFlyParam::ItemType::GEM);
            },
            [](const Varnel::ItemUIChangeEventArgs2& r) {
                // Exact comparison of f is sound because 12 is represented exactly in a float. A
                // sample such as 0.1 would need care over whether both sides were rounded in the
                // same precision.
                return r.FromItemCount.f == 12.0f && r.ToItemCount.f == 12.0f && r.IsFirst == true &&
                       r.IsLast == true && r.itemType == Varnel::UIItemsFlyParam::ItemType::GEM;
            }),
        Of<Varnel::LanguageChangeEventArgs>("Varnel.LanguageChangeEventArgs",
                                            [] { return Varnel::LanguageChangeEventArgs::Create(&Fx()); }),
        Of<Varnel::LoadLevelEventArgs>(
            "Varnel.LoadLevelEventArgs", [] { return Varnel::LoadLevelEventArgs::Create(7, 7, 7, true); },
            [](const Varnel::LoadLevelEventArgs& r) {
                // A non-zero sample is used for the numbers and true for the flag, so a field that
                // Create left zeroed is told apart from one it filled.
                return r.Chapter == 7 && r.WaveId == 7 && r.LevelId == 7 && r.IsResetGame == true;
            }),
        Of<Varnel::SendTroopEventArgs>(
            "Varnel.SendTroopEventArgs",
            [] { return Varnel::SendTroopEventArgs::Create(7, true, true, &Fx()); },
            [](const Varnel::SendTroopEventArgs& r) {
                // The trailing &Fx() given to Create is not part of this check; the row covers the
                // unit id and the two flags.
                return r.UnitId == 7 && r.IsRevive == true && r.IsEnemy == true;
            }),
        Of<Varnel::BattleStateChangedEventArgs>(
            "Varnel.BattleStateChangedEventArgs",
            [] {
                // The same state is given for before and after, so both fields are expected to
                // hold Settlement.
                return Varnel::BattleStateChangedEventArgs::Create(Varnel::BattleState::Settlement,
                                                                   Varnel::BattleState::Settlement, &Fx());
            },
            [](const Varnel::BattleStateChangedEventArgs& r) {
                return r.StateBeforeChange == Varnel::BattleState::Settlement &&
                       r.StateAfterChange == Varnel::BattleState::Settlement;
            }),
        Of<Varnel::BattleSkillEffectEventArgs>(
            "Varnel.BattleSkillEffectEventArgs",
            [] { return Varnel::BattleSkillEffectEventArgs::Create(7, &Fx()); },
            [](const Varnel::BattleSkillEffectEventArgs& r) { return r.SkillId == 7; }),
        Of<Varnel::BeginBattleTurnEventArgs>(
            "Varnel.BeginBattleTurnEventArgs", [] { return Varnel::BeginBattleTurnEventArgs::Create(true); },
            [](const Varnel::BeginBattleTurnEventArgs& r) { return r.IsBegin == true; }),
        Of<Varnel::BattleTurnWinEventArgs>(
            "Varnel.BattleTurnWinEventArgs", [] { return Varnel::BattleTurnWinEventArgs::Create(7, 7, 7); },
            [](const Varnel::BattleTurnWinEventArgs& r) {
                // The three numbers are checked separately, so a record in which just one of them
                // was left unset still fails.
                return r.Chapter == 7 && r.WaveId == 7 && r.LevelId == 7;
            }),
        Of<Varnel::HeroMoveEventArgs>(
            "Varnel.HeroMoveEventArgs", [] { return Varnel::HeroMoveEventArgs::Create(true); },
            [](const Varnel::HeroMoveEventArgs& r) { return r.IsHeroMove == true; }),
        Of<Varnel::BattleFormMoveHandleEventArgs>(
            "Varnel.BattleFormMoveHandleEventArgs",
            [] { return Varnel::BattleFormMoveHandleEventArgs::Create(7); },
            [](const Varnel::BattleFormMoveHandleEventArgs& r) { return r.CurrentLevelId == 7; }),
        Of<Varnel::EnemyHealthChangeEventArgs>(
            "Varnel.EnemyHealthChangeEventArgs",
            [] { return Varnel::EnemyHealthChangeEventArgs::Create(2.5f, 2.5f); },
            [](const Varnel::EnemyHealthChangeEventArgs& r) {
                // 2.5 is exact in binary floating point, so == is reliable here. It also has a
                // fractional part: a value forced through an int on the way would come back as 2
                // and be caught.
                return r.EnemyMaxHealth == 2.5f && r.CurrentEnemyHealth == 2.5f;
            }),
        Of<Varnel::AddExtraBallsEventArgs>(
            "Varnel.AddExtraBallsEventArgs", [] { return Varnel::AddExtraBallsEventArgs::Create(7); },
            [](const Varnel::AddExtraBallsEventArgs& r) { return r.ExtraBallsNum == 7; }),
        Of<Varnel::ChangeStartingBallsEventArgs>(
            "Varnel.ChangeStartingBallsEventArgs",
            [] { return Varnel::ChangeStartingBallsEventArgs::Create(2.5f); },
            [](const Varnel::ChangeStartingBallsEventArgs& r) { return r.StartingBalls == 2.5f; }),
        Of<Varnel::BallsInCupEventArgs>(
            "Varnel.BallsInCupEventArgs", [] { return Varnel::BallsInCupEventArgs::Create(7); },
            [](const Varnel::BallsInCupEventArgs& r) { return r.BallNum == 7; }),
        Of<Varnel::CollectedBallEventArgs>(
            "Varnel.CollectedBallEventArgs",
            [] { return Varnel::CollectedBallEventArgs::Create(2.5f, true, true); },
            [](const Varnel::CollectedBallEventArgs& r) {
                // BallNum is compared with 2.5f here, whereas the cup and spawn-in-begin rows use
                // the whole number 7 for a field of the same name. The fraction must survive in
                // this record.
                return r.BallNum == 2.5f && r.IsGetAllCards == true && r.IsStartSelect == true;
            }),
        Of<Varnel::PlayBattleCollectBallAnim>(
            "Varnel.PlayBattleCollectBallAnim",
            [] { return Varnel::PlayBattleCollectBallAnim::Create(true, &Fx().balls); },
            [](const Varnel::PlayBattleCollectBallAnim& r) {
                // DropBallsDic is tested before it is dereferenced, so a record without a map
                // makes the check false and does not crash the run. The comparison that follows is
                // by content: two maps are equal when they have the same keys and values, which
                // includes both being empty.
                return r.IsShow == true && r.DropBallsDic && *r.DropBallsDic == Fx().balls;
            }),
        Of<Varnel::BattleUnitMoveEventArgs>(
            "Varnel.BattleUnitMoveEventArgs", [] { return Varnel::BattleUnitMoveEventArgs::Create(7); },
            [](const Varnel::BattleUnitMoveEventArgs& r) { return r.BattleCollectedBallNum == 7; }),
        Of<Varnel::MainFormWaveProcessChangeEventArgs>(
            "Varnel.MainFormWaveProcessChangeEventArgs",
            [] { return Varnel::MainFormWaveProcessChangeEventArgs::Create(true, &Fx()); },
            [](const Varnel::MainFormWaveProcessChangeEventArgs& r) { return r.IsHideWaveProcess == true; }),
        Of<Varnel::BallLevelFenceBonusMultipEventArgs>(
            "Varnel.BallLevelFenceBonusMultipEventArgs",
            [] { return Varnel::BallLevelFenceBonusMultipEventArgs::Create(); }),
        Of<Varnel::BalllevelAddFenceMultiEventArgs>(
            "Varnel.BalllevelAddFenceMultiEventArgs",
            [] { return Varnel::BalllevelAddFenceMultiEventArgs::Create(&Fx().fences); },
            [](const Varnel::BalllevelAddFenceMultiEventArgs& r) { return r.FenceList == &Fx().fences; }),
        Of<Varnel::SpawnBallEventArgs>(
            "Varnel.SpawnBallEventArgs",
            [] {
                // The rebound list is passed by address and the record may wait in the queue, so
                // the vector has to outlive the dispatch. Taking it from Fx() ensures that; a
                // vector local to this lambda would be gone before the handler ran.
                return Varnel::SpawnBallEventArgs::Create(plat::Vector2(1.0f, 2.0f), 2.5f, &Fx().fenceIds, 7,
                                                          true);
            },
            [](const Varnel::SpawnBallEventArgs& r) {
                // Two kinds of comparison are mixed here: position, speed, fence id and flag are
                // compared by value, the rebound list by address. The position uses different
                // numbers for its two coordinates, so an exchange of x and y would be noticed.
                return r.StartPos == plat::Vector2(1.0f, 2.0f) && r.Speed == 2.5f &&
                       r.ReboundFenceIdList == &Fx().fenceIds && r.CurrentFenceId == 7 && r.IsBegin == true;
            }),
        Of<Varnel::HideBallEventArgs>(
            "Varnel.HideBallEventArgs", [] { return Varnel::HideBallEventArgs::Create(7); },
            [](const Varnel::HideBallEventArgs& r) { return r.BallId == 7; }),
        Of<Varnel::BallLevelBeginEventArgs>(
            "Varnel.BallLevelBeginEventArgs", [] { return Varnel::BallLevelBeginEventArgs::Create(true); },
            [](const Varnel::BallLevelBeginEventArgs& r) { return r.IsBallLevelBegin == true; }),
        Of<Varnel::ClearBattleResourcesEventArgs>(
            "Varnel.ClearBattleResourcesEventArgs",
            [] { return Varnel::ClearBattleResourcesEventArgs::Create(); }),
        Of<Varnel::PlayerLeaveGameEventArgs>("Varnel.PlayerLeaveGameEventArgs",
                                             [] { return Varnel::PlayerLeaveGameEventArgs::Create(); }),
        Of<Varnel::LevelSpeedUpEventArgs>(
            "Varnel.LevelSpeedUpEventArgs", [] { return Varnel::LevelSpeedUpEventArgs::Create(2.5f, &Fx()); },
            [](const Varnel::LevelSpeedUpEventArgs& r) { return r.SpeedUpMulti == 2.5f; }),
        Of<Varnel::BattleUnitUpgradeEventArgs>(
            "Varnel.BattleUnitUpgradeEventArgs",
            [] {
                // The enum is written with its namespace because the record has a field of the
                // same name; the qualified form keeps the two apart for the reader.
                return Varnel::BattleUnitUpgradeEventArgs::Create(7, Varnel::AttrUpgradeType::Health, 2.5f);
            },
            [](const Varnel::BattleUnitUpgradeEventArgs& r) {
                // On the left is the record's field AttrUpgradeType, on the right the enum type of
                // the same name.
                return r.UnitId == 7 && r.AttrUpgradeType == Varnel::AttrUpgradeType::Health &&
                       r.UnitAttrValue == 2.5f;
            }),
        Of<Varnel::BattleFormUnitFreeUpgradeEventArgs>(
            "Varnel.BattleFormUnitFreeUpgradeEventArgs",
            [] { return Varnel::BattleFormUnitFreeUpgradeEventArgs::Create(true); },
            [](const Varnel::BattleFormUnitFreeUpgradeEventArgs& r) { return r.CanFreeUpgrade == true; }),
        Of<Varnel::FoodDropEventArgs>(
            "Varnel.FoodDropEventArgs",
            [] {
                // The amount and the position are temporaries that end with this call, yet the
                // payload is examined later from inside the dispatch. The record must hold its own
                // values by then.
                return Varnel::FoodDropEventArgs::Create(Varnel::BIorF(12), plat::Vector2(1.0f, 2.0f), &Fx());
            },
            [](const Varnel::FoodDropEventArgs& r) {
                // Position and amount are both checked against values that a float holds exactly,
                // so no tolerance is needed.
                return r.FoodNum.f == 12.0f && r.Position == plat::Vector2(1.0f, 2.0f);
            }),
        Of<Varnel::OpenMainFormSuccessEventArgs>(
            "Varnel.OpenMainFormSuccessEventArgs",
            [] { return Varnel::OpenMainFormSuccessEventArgs::Create(&Fx()); }),
        Of<Varnel::MainFormTogglesEventArgs>(
            "Varnel.MainFormTogglesEventArgs",
            [] {
                // &Fx() fills the last parameter of Create and the check below does not look at
                // it; only the toggle type is compared.
                return Varnel::MainFormTogglesEventArgs::Create(Varnel::MainFormToggleType::Heroes, &Fx());
            },
            [](const Varnel::MainFormTogglesEventArgs& r) {
                return r.ToggleType == Varnel::MainFormToggleType::Heroes;
            }),
        Of<MainFormTitleChangeEventArgs>(
            "MainFormTitleChangeEventArgs",
            [] {
                // The title is a temporary string that dies at the end of this statement. In the
                // dispatch tests the check runs later, from Update, so it depends on the record
                // having kept the text itself.
                return MainFormTitleChangeEventArgs::Create(Varnel::MainFormToggleType::Heroes,
                                                            std::string("key"));
            },
            [](const MainFormTitleChangeEventArgs& r) {
                return r.MainFormPageType == Varnel::MainFormToggleType::Heroes && r.SingleTitle == "key";
            }),
        Of<MainFormAwardIconChangeEventArgs>(
            "MainFormAwardIconChangeEventArgs",
            [] {
                // The icon names are three separate arguments and the check reads three separate
                // fields, so leaving out any one of them fails the row.
                return MainFormAwardIconChangeEventArgs::Create(Varnel::MainFormToggleType::Heroes,
                                                                std::string("key"), std::string("key"),
                                                                std::string("key"));
            },
            [](const MainFormAwardIconChangeEventArgs& r) {
                return r.MainFormPageType == Varnel::MainFormToggleType::Heroes &&
                       r.PotionIconName == "key" && r.CrownIconName == "key" && r.GoldIconName == "key";
            }),
        Of<Varnel::BattlePrepareFormToggleChangeEventArgs>(
            "Varnel.BattlePrepareFormToggleChangeEventArgs",
            [] { return Varnel::BattlePrepareFormToggleChangeEventArgs::Create(); }),
        Of<Varnel::MainFormBottomToggleOrderChangeEventArgs>(
            "Varnel.MainFormBottomToggleOrderChangeEventArgs",
            [] { return Varnel::MainFormBottomToggleOrderChangeEventArgs::Create(); }),
        Of<Varnel::OpenHeroPageEventArgs>("Varnel.OpenHeroPageEventArgs",
                                          [] { return Varnel::OpenHeroPageEventArgs::Create(); }),
        Of<Varnel::ChangeUserGuidePosEventArgs>(
            "Varnel.ChangeUserGuidePosEventArgs",
            [] { return Varnel::ChangeUserGuidePosEventArgs::Create(Fx().transform); },
            [](const Varnel::ChangeUserGuidePosEventArgs& r) { return r.ItemTrans.get() == Fx().transform; }),
        Of<Varnel::CloseUIGuideUnlockFormEventArgs>(
            "Varnel.CloseUIGuideUnlockFormEventArgs",
            [] { return Varnel::CloseUIGuideUnlockFormEventArgs::Create(&Fx()); }),
        Of<Varnel::ShowGuidePrintFingerEventArgs>(
            "Varnel.ShowGuidePrintFingerEventArgs",
            [] {
                // The transform is looked up when the row is run. Capturing the pointer while the
                // table was built would freeze the one from the first test, which no longer
                // matches after the next SetUp has replaced it.
                return Varnel::ShowGuidePrintFingerEventArgs::Create(Fx().transform,
                                                                     Varnel::Data::GuideStep::SummonUnit);
            },
            [](const Varnel::ShowGuidePrintFingerEventArgs& r) {
                // Target.get() gives the raw pointer to compare with the fixture's. The comparison
                // must happen before TearDown resets the world that the object was created in.
                return r.Target.get() == Fx().transform && r.guideStep == Varnel::Data::GuideStep::SummonUnit;
            }),
        Of<Varnel::HideGuidePrintFingerEventArgs>(
            "Varnel.HideGuidePrintFingerEventArgs",
            [] { return Varnel::HideGuidePrintFingerEventArgs::Create(&Fx()); }),
        Of<Varnel::FreshEquipUIEventArgs>(
            "Varnel.FreshEquipUIEventArgs",
            [] {
                // Hands over the fixture's shared pointer, so the equipment remains owned by Fx()
                // whatever the record does with its own reference when it returns to the pool.
                return Varnel::FreshEquipUIEventArgs::Create(Fx().equipment, Varnel::Data::BaseAttrType::HP,
                                                             2.5f, true);
            },
            [](const Varnel::FreshEquipUIEventArgs& r) {
                // Equality of shared pointers means the same object: a freshly made Equipment with
                // identical contents would not pass. As in the upgrade row above, the field
                // BaseAttrType shares its name with the enum on the right.
                return r.Equipment == Fx().equipment && r.BaseAttrType == Varnel::Data::BaseAttrType::HP &&
                       r.EquipAttrAddition == 2.5f && r.IsUpgrade == true;
            }),
        Of<Varnel::RefreshActiveCardSkillEventArgs>(
            "Varnel.RefreshActiveCardSkillEventArgs",
            [] { return Varnel::RefreshActiveCardSkillEventArgs::Create(&Fx()); }),
        Of<Varnel::RefreshActiveCardSkillCellEventArgs>(
            "Varnel.RefreshActiveCardSkillCellEventArgs",
            [] { return Varnel::RefreshActiveCardSkillCellEventArgs::Create(7, &Fx()); },
            [](const Varnel::RefreshActiveCardSkillCellEventArgs& r) { return r.SkillId == 7; }),
        Of<Varnel::RefreshCardCellEventArgs>(
            "Varnel.RefreshCardCellEventArgs",
            [] { return Varnel::RefreshCardCellEventArgs::Create(7, &Fx()); },
            [](const Varnel::RefreshCardCellEventArgs& r) { return r.CardId == 7; }),
        Of<UIUnlockCardSkillRewardFormCloseEventArgs>(
            "UIUnlockCardSkillRewardFormCloseEventArgs",
            [] { return UIUnlockCardSkillRewardFormCloseEventArgs::Create(); }),
        Of<Varnel::ChooseUnitCellEventArgs>(
            "Varnel.ChooseUnitCellEventArgs",
            [] { return Varnel::ChooseUnitCellEventArgs::Create(7, &Fx()); },
            [](const Varnel::ChooseUnitCellEventArgs& r) { return r.UnitId == 7; }),
        Of<Varnel::FreshMainUIEventArgs>("Varnel.FreshMainUIEventArgs",
                                         [] { return Varnel::FreshMainUIEventArgs::Create(&Fx()); }),
        Of<Varnel::ChangeSceneEventArgs>(
            "Varnel.ChangeSceneEventArgs", [] { return Varnel::ChangeSceneEventArgs::Create(7, &Fx()); },
            [](const Varnel::ChangeSceneEventArgs& r) { return r.SceneId == 7 && r.UserData == &Fx(); }),
        Of<Varnel::ChangeBattleStateEventArgs>(
            "Varnel.ChangeBattleStateEventArgs",
            [] { return Varnel::ChangeBattleStateEventArgs::Create(Varnel::BattleState::Settlement, &Fx()); },
            [](const Varnel::ChangeBattleStateEventArgs& r) {
                // The target state is compared and the user data argument is not; the scene row
                // just above checks its UserData field as well.
                return r.TargetState == Varnel::BattleState::Settlement;
            }),
        Of<Varnel::LoadBallLevelEventArgs>(
            "Varnel.LoadBallLevelEventArgs", [] { return Varnel::LoadBallLevelEventArgs::Create(7, &Fx()); },
            [](const Varnel::LoadBallLevelEventArgs& r) { return r.BallLevelId == 7; }),
        Of<Varnel::PauseSettleLevelEventArgs>(
            "Varnel.PauseSettleLevelEventArgs",
            [] { return Varnel::PauseSettleLevelEventArgs::Create(&Fx()); }),
        Of<Varnel::SpawnBallInBeginEventArgs>(
            "Varnel.SpawnBallInBeginEventArgs", [] { return Varnel::SpawnBallInBeginEventArgs::Create(7); },
            [](const Varnel::SpawnBallInBeginEventArgs& r) { return r.BallNum == 7; }),
        Of<Varnel::BattleFoodChangeEventArgs>(
            "Varnel.BattleFoodChangeEventArgs",
            [] { return Varnel::BattleFoodChangeEventArgs::Create(Varnel::BIorF(12), &Fx()); },
            [](const Varnel::BattleFoodChangeEventArgs& r) { return r.CurrentFoodNumSum.f == 12.0f; }),
        Of<Varnel::BattleFormOurUnitNumEventArgs>(
            "Varnel.BattleFormOurUnitNumEventArgs",
            [] { return Varnel::BattleFormOurUnitNumEventArgs::Create(7); },
            [](const Varnel::BattleFormOurUnitNumEventArgs& r) { return r.OurUnitNum == 7; }),
        Of<Varnel::BattleFormOurUnitMaxNumChangeEventArgs>(
            "Varnel.BattleFormOurUnitMaxNumChangeEventArgs",
            [] { return Varnel::BattleFormOurUnitMaxNumChangeEventArgs::Create(7); },
            [](const Varnel::BattleFormOurUnitMaxNumChangeEventArgs& r) { return r.OurUnitMaxNum == 7; }),
        Of<Varnel::RefreshUnitPowerLevelCellEventArgs>(
            "Varnel.RefreshUnitPowerLevelCellEventArgs",
            [] { return Varnel::RefreshUnitPowerLevelCellEventArgs::Create(&Fx()); }),
        Of<Varnel::ResetMainFormEventArgs>("Varnel.ResetMainFormEventArgs",
                                           [] { return Varnel::ResetMainFormEventArgs::Create(&Fx()); }),
        Of<Varnel::RefreshMainFormRedPointEventArgs>(
            "Varnel.RefreshMainFormRedPointEventArgs",
            [] {
                // Both enumerators are passed explicitly and both are checked, so the rule cannot
                // silently fall back to some other value when the record is created.
                return Varnel::RefreshMainFormRedPointEventArgs::Create(
                    Varnel::Data::RedPointTypeEnum::MainFormGear, Varnel::RefreshRedPointRule::ByData, &Fx());
            },
            [](const Varnel::RefreshMainFormRedPointEventArgs& r) {
                return r.RedPointType == Varnel::Data::RedPointTypeEnum::MainFormGear &&
                       r.Rule == Varnel::RefreshRedPointRule::ByData;
            }),
        Of<Varnel::ShowAdNotReadyEventArgs>("Varnel.ShowAdNotReadyEventArgs",
                                            [] { return Varnel::ShowAdNotReadyEventArgs::Create(); }),
        Of<Varnel::UIFormOpenedEventArgs>(
            "Varnel.UIFormOpenedEventArgs",
            [] { return Varnel::UIFormOpenedEventArgs::Create(Varnel::EnumUIForm::UIMainForm, &Fx()); },
            [](const Varnel::UIFormOpenedEventArgs& r) {
                return r.OpenedUIForm == Varnel::EnumUIForm::UIMainForm;
            }),
        Of<DateChangedEventArgs>("DateChangedEventArgs", [] { return DateChangedEventArgs::Create(); }),
        Of<DailyTaskUpdateEventArgs>("DailyTaskUpdateEventArgs",
                                     [] { return DailyTaskUpdateEventArgs::Create(); }),
        Of<ProduceFoodEventArgs>("ProduceFoodEventArgs", [] { return ProduceFoodEventArgs::Create(); }),
        Of<Varnel::BattleCoinChangeEventArgs>(
            "Varnel.BattleCoinChangeEventArgs",
            [] { return Varnel::BattleCoinChangeEventArgs::Create(Varnel::BIorF(12), &Fx()); },
            [](const Varnel::BattleCoinChangeEventArgs& r) { return r.CurrentCoinNumSum.f == 12.0f; }),
        Of<Varnel::BattleFormBlankPositionEventArgs>(
            "Varnel.BattleFormBlankPositionEventArgs",
            [] { return Varnel::BattleFormBlankPositionEventArgs::Create(Fx().transform, Fx().transform); },
            [](const Varnel::BattleFormBlankPositionEventArgs& r) {
                // One transform serves for both ends, since the fixture has just one. Each handle
                // is unwrapped with get() and compared separately, so leaving either unset fails
                // the row.
                return r.TopInfo.get() == Fx().transform && r.BottomInfo.get() == Fx().transform;
            }),
        Of<Varnel::BattleRedBottleChangeEventArgs>(
            "Varnel.BattleRedBottleChangeEventArgs",
            [] { return Varnel::BattleRedBottleChangeEventArgs::Create(7, &Fx()); },
            [](const Varnel::BattleRedBottleChangeEventArgs& r) { return r.CurrentRedBottleNumSum == 7; }),
        Of<Varnel::BattleSpeedUpBonusNumChangeEvent>(
            "Varnel.BattleSpeedUpBonusNumChangeEvent",
            [] { return Varnel::BattleSpeedUpBonusNumChangeEvent::Create(2.5f); },
            [](const Varnel::BattleSpeedUpBonusNumChangeEvent& r) { return r.BonusNum == 2.5f; }),
        Of<Varnel::BattlingFormUnitNumChangeEventArgs>(
            "Varnel.BattlingFormUnitNumChangeEventArgs",
            [] { return Varnel::BattlingFormUnitNumChangeEventArgs::Create(7, &Fx()); },
            [](const Varnel::BattlingFormUnitNumChangeEventArgs& r) { return r.UnitNumAdded == 7; }),
        Of<Varnel::BattlingFormUnlockNewUnitEventArgs>(
            "Varnel.BattlingFormUnlockNewUnitEventArgs",
            [] { return Varnel::BattlingFormUnlockNewUnitEventArgs::Create(7, &Fx()); },
            [](const Varnel::BattlingFormUnlockNewUnitEventArgs& r) { return r.UnlockNum == 7; }),
        Of<Varnel::BossLevelStateEventArgs>(
            "Varnel.BossLevelStateEventArgs",
            [] { return Varnel::BossLevelStateEventArgs::Create(true, &Fx()); },
            [](const Varnel::BossLevelStateEventArgs& r) { return r.IsBegin == true; }),
        Of<Varnel::ChangeLevelEventArgs>("Varnel.ChangeLevelEventArgs",
                                         [] { return Varnel::ChangeLevelEventArgs::Create(&Fx()); }),
        Of<Varnel::ChangeOurUnitNumEventArgs>(
            "Varnel.ChangeOurUnitNumEventArgs",
            [] { return Varnel::ChangeOurUnitNumEventArgs::Create(7, &Fx()); },
            [](const Varnel::ChangeOurUnitNumEventArgs& r) { return r.OurUnitNumChangedNum == 7; }),
        Of<Varnel::CoinDropEventArgs>(
            "Varnel.CoinDropEventArgs",
            [] {
                return Varnel::CoinDropEventArgs::Create(Varnel::BIorF(12), plat::Vector2(1.0f, 2.0f), &Fx());
            },
            [](const Varnel::CoinDropEventArgs& r) {
                return r.CoinNum.f == 12.0f && r.Position == plat::Vector2(1.0f, 2.0f);
            }),
        Of<Varnel::CoinUIChangeEventArgs>(
            "Varnel.CoinUIChangeEventArgs",
            [] {
                // Unlike the item rows, this Create takes no item type; the two 64-bit counts and
                // the two flags are the entire payload under test.
                return Varnel::CoinUIChangeEventArgs::Create(std::int64_t{9000000001},
                                                             std::int64_t{9000000001}, true, true);
            },
            [](const Varnel::CoinUIChangeEventArgs& r) {
                return r.FromCoinCount == 9000000001 && r.ToCoinCount == 9000000001 && r.IsFirst == true &&
                       r.IsLast == true;
            }),
        Of<Varnel::DisplayRedPointEventArgs>("Varnel.DisplayRedPointEventArgs",
                                             [] { return Varnel::DisplayRedPointEventArgs::Create(); }),
        Of<Varnel::DungeonBattleLevelTitleChangeEventArgs>(
            "Varnel.DungeonBattleLevelTitleChangeEventArgs",
            [] {
                return Varnel::DungeonBattleLevelTitleChangeEventArgs::Create(Varnel::Data::LevelType::Boss,
                                                                              7, 7);
            },
            [](const Varnel::DungeonBattleLevelTitleChangeEventArgs& r) {
                // Level and tier are distinct fields and both must be filled. The field LevelType
                // has the name of the enum it is compared with, which is why the right side is
                // fully qualified.
                return r.LevelType == Varnel::Data::LevelType::Boss && r.CurrentLevel == 7 &&
                       r.CurrentTier == 7;
            }),
        Of<Varnel::DungeonLevelEnemyDieEventArgs>(
            "Varnel.DungeonLevelEnemyDieEventArgs",
            [] { return Varnel::DungeonLevelEnemyDieEventArgs::Create(); }),
        Of<Varnel::GameoverEventArgs>(
            "Varnel.GameoverEventArgs",
            [] { return Varnel::GameoverEventArgs::Create(Varnel::EnumGameOverType::Success, 7, &Fx()); },
            [](const Varnel::GameoverEventArgs& r) {
                return r.EnumGameOverType == Varnel::EnumGameOverType::Success && r.StarCount == 7;
            }),
        Of<Varnel::HoldUpFenceBallsComputeEventArgs>(
            "Varnel.HoldUpFenceBallsComputeEventArgs",
            [] { return Varnel::HoldUpFenceBallsComputeEventArgs::Create(7, 7, 7); },
            [](const Varnel::HoldUpFenceBallsComputeEventArgs& r) {
                // All three fields are expected to be 7, matching the three arguments passed
                // above.
                return r.CurrentFenceId == 7 && r.HoldUpBallCapacity == 7 && r.HoldUpBallNumAdded == 7;
            }),
        Of<Varnel::IncreaseFenceMultipliterEventArgs>(
            "Varnel.IncreaseFenceMultipliterEventArgs",
            [] { return Varnel::IncreaseFenceMultipliterEventArgs::Create(7, 7); },
            [](const Varnel::IncreaseFenceMultipliterEventArgs& r) {
                return r.CurrentFenceId == 7 && r.MultiplierAdded == 7;
            }),
        Of<Varnel::KillEnemyUnitEventArgs>("Varnel.KillEnemyUnitEventArgs",
                                           [] { return Varnel::KillEnemyUnitEventArgs::Create(&Fx()); }),
        Of<Varnel::LevelUpEventArgs>("Varnel.LevelUpEventArgs",
                                     [] { return Varnel::LevelUpEventArgs::Create(&Fx()); }),
        Of<Varnel::LoadBossLevelEventArgs>(
            "Varnel.LoadBossLevelEventArgs",
            [] { return Varnel::LoadBossLevelEventArgs::Create(7, Varnel::Data::LevelType::Boss, 7, 7); },
            [](const Varnel::LoadBossLevelEventArgs& r) {
                // BossMainLineLevel, Tier and LevelNum each come from an argument of their own,
                // with the level type placed between the first and second of these in the call.
                return r.BossMainLineLevel == 7 && r.LevelType == Varnel::Data::LevelType::Boss &&
                       r.Tier == 7 && r.LevelNum == 7;
            }),
        Of<Varnel::MainLineBattleLevelTitleChangeEventArgs>(
            "Varnel.MainLineBattleLevelTitleChangeEventArgs",
            [] { return Varnel::MainLineBattleLevelTitleChangeEventArgs::Create(7); },
            [](const Varnel::MainLineBattleLevelTitleChangeEventArgs& r) { return r.CurrentLevel == 7; }),
        Of<Varnel::PlayerDungeonKeyChangeEventArgs>(
            "Varnel.PlayerDungeonKeyChangeEventArgs",
            [] {
                return Varnel::PlayerDungeonKeyChangeEventArgs::Create(std::int64_t{9000000001},
                                                                       std::int64_t{9000000001}, &Fx());
            },
            [](const Varnel::PlayerDungeonKeyChangeEventArgs& r) {
                // The fields read here are LastDiamond and CurrentDiamond, the same names that the
                // diamond record uses, although this is a different class with a different id. The
                // cast in Of keeps the two from being mistaken for each other.
                return r.LastDiamond == 9000000001 && r.CurrentDiamond == 9000000001;
            }),
        Of<Varnel::PlayerRedBottleChangeEventArgs>(
            "Varnel.PlayerRedBottleChangeEventArgs",
            [] {
                return Varnel::PlayerRedBottleChangeEventArgs::Create(std::int64_t{9000000001},
                                                                      std::int64_t{9000000001}, &Fx());
            },
            [](const Varnel::PlayerRedBottleChangeEventArgs& r) {
                // Here the amounts are 64-bit, while the battle and drop rows for red bottles use
                // the small sample 7.
                return r.LastRedBottle == 9000000001 && r.CurrentRedBottle == 9000000001;
            }),
        Of<Varnel::RedBottleDropEventArgs>(
            "Varnel.RedBottleDropEventArgs", [] { return Varnel::RedBottleDropEventArgs::Create(7, &Fx()); },
            [](const Varnel::RedBottleDropEventArgs& r) { return r.RedBottleNum == 7; }),
        Of<Varnel::RefreshBattleInfoEventArgs>(
            "Varnel.RefreshBattleInfoEventArgs",
            [] { return Varnel::RefreshBattleInfoEventArgs::Create(7, &Fx()); },
            [](const Varnel::RefreshBattleInfoEventArgs& r) { return r.CurrentDefeatedEnemyCount == 7; }),
        Of<Varnel::RefreshRedBottleEventArgs>(
            "Varnel.RefreshRedBottleEventArgs",
            [] { return Varnel::RefreshRedBottleEventArgs::Create(std::int64_t{9000000001}, &Fx()); },
            [](const Varnel::RefreshRedBottleEventArgs& r) { return r.RedBottleCount == 9000000001; }),
        Of<Varnel::RefreshRuneTreeEventArgs>("Varnel.RefreshRuneTreeEventArgs",
                                             [] { return Varnel::RefreshRuneTreeEventArgs::Create(&Fx()); }),
        Of<Varnel::RefreshSpeedUpButtonState>(
            "Varnel.RefreshSpeedUpButtonState",
            [] { return Varnel::RefreshSpeedUpButtonState::Create(&Fx()); }),
        Of<Varnel::ResetBattleSpeedEventArgs>("Varnel.ResetBattleSpeedEventArgs",
                                              [] { return Varnel::ResetBattleSpeedEventArgs::Create(); }),
        Of<Varnel::RewardVideoLoadEventArgs>(
            "Varnel.RewardVideoLoadEventArgs",
            [] { return Varnel::RewardVideoLoadEventArgs::Create(true, &Fx()); },
            [](const Varnel::RewardVideoLoadEventArgs& r) { return r.LoadFlag == true; }),
        Of<Varnel::ShopFormTogglesEventArgs>(
            "Varnel.ShopFormTogglesEventArgs",
            [] { return Varnel::ShopFormTogglesEventArgs::Create(7, &Fx()); },
            [](const Varnel::ShopFormTogglesEventArgs& r) { return r.index == 7; }),
        Of<Varnel::TextAppearEventArgs>(
            "Varnel.TextAppearEventArgs",
            [] {
                return Varnel::TextAppearEventArgs::Create(Varnel::Data::EnumEffectType::Defense,
                                                           plat::Vector2(1.0f, 2.0f), &Fx());
            },
            [](const Varnel::TextAppearEventArgs& r) {
                // The position is compared as a whole vector with the value built again from the
                // same two numbers, so no shared object is involved.
                return r.EffectType == Varnel::Data::EnumEffectType::Defense &&
                       r.Position == plat::Vector2(1.0f, 2.0f);
            }),
        Of<Varnel::TriggerGuideEventArgs>(
            "Varnel.TriggerGuideEventArgs", [] { return Varnel::TriggerGuideEventArgs::Create(7, &Fx()); },
            [](const Varnel::TriggerGuideEventArgs& r) { return r.GuideGroupId == 7; }),
        Of<Varnel::UIMainGuideCheckEventArgs>(
            "Varnel.UIMainGuideCheckEventArgs",
            [] { return Varnel::UIMainGuideCheckEventArgs::Create(&Fx()); }),
        Of<Varnel::UseSkillEventArgs>(
            "Varnel.UseSkillEventArgs", [] { return Varnel::UseSkillEventArgs::Create(7, &Fx()); },
            [](const Varnel::UseSkillEventArgs& r) { return r.SkillIndex == 7; }),
    };
    // Returns a reference to the static vector. The loops in the tests hold references to its
    // rows, which stay valid because nothing adds to the vector after it has been built.
    return rows;
}

// Gives each test a live transform and a clean world. The framework makes a new instance per test
// and calls SetUp, the test body and TearDown in that order, while the catalogue and Fx() carry
// over from one test to the next.
class EventCatalogue : public ::testing::Test {
protected:
    // Must run before any row that uses the transform is created. It writes into the shared
    // fixture, so the pointer left from the previous test is overwritten before it can be used
    // again.
    void SetUp() override { Fx().transform = plat::GameObject::Create("EventTarget")->transform(); }
    // Runs after the test body has returned, so an EventPool local to that body is already
    // destroyed when the world is reset. Fx().transform must not be used from here until the next
    // SetUp.
    void TearDown() override { plat::World::Instance().Reset(); }
};

// Checks identity without any dispatch. For each row the static id, the id computed from the name
// and the id reported by a live record have to be the same number, and that number must not occur
// twice in the table.
TEST_F(EventCatalogue, EveryClassHasItsOwnFixedId) {
    // ASSERT ends the test at once when the count is off, since the loop would then describe an
    // incomplete table. The number is written out by hand: adding or removing a row means changing
    // it too, which makes an accidentally dropped row visible.
    ASSERT_EQ(Catalogue().size(), 110u);
    std::set<int> ids;
    std::set<std::string> names;
    for (const Row& row : Catalogue()) {
        // Adds the class name to each failure raised inside this iteration. Without it a failure
        // would point at a line that runs once per row and not say which class was at fault.
        SCOPED_TRACE(row.fullName);
        // Ties the id to the spelling of the full name. Renaming a class or moving it to another
        // namespace therefore means changing the string in its row along with the class, or this
        // comparison fails.
        EXPECT_EQ(row.eventId, plat::GameEventId(row.fullName));
        // insert returns a pair whose second member is false when the value was already present.
        // Two classes with one id would be indistinguishable to subscribers, because handlers are
        // registered by id alone.
        EXPECT_TRUE(ids.insert(row.eventId).second) << "id shared with another class";
        // The set stores std::string, so names are compared by their characters and not by the
        // address of the literal. A row pasted twice is caught here as well as by the id check.
        EXPECT_TRUE(names.insert(row.fullName).second);
        plat::GameEventArgs* e = row.create();
        // Asks the record itself through the base type. This matters for delivery, because code
        // that holds a GameEventArgs pointer does not know the class and cannot read its static
        // EventId.
        EXPECT_EQ(e->Id(), row.eventId);
        // This record is never fired, so no event pool will give it back and the test has to.
        // After this call e must not be used, as the pool may hand the object out again.
        plat::ReferencePool::Release(e);
    }
    // Clear of the framework's own counter ids.
    EXPECT_EQ(ids.count(plat::LoadDataTableSuccessEventArgs::EventId), 0u);
}

// Pins down which classes have names without the namespace prefix. Since the id is computed from
// the full name, gaining or losing the prefix changes the id. The test works on the name strings
// alone and creates no records.
TEST_F(EventCatalogue, GlobalNamespaceClassesAreTheEightNamed) {
    std::set<std::string> global;
    for (const Row& row : Catalogue()) {
        // With a start position of 0, rfind can match only at the very beginning, so this is a
        // prefix test. "Varnel.HeroMoveEventArgs" gives 0 and is skipped; "PurchaseEndEventArgs"
        // gives npos, which is not 0, and is collected.
        if (std::string(row.fullName).rfind("Varnel.", 0) != 0) global.insert(row.fullName);
    }
    // Comparing sets fails in both directions, for a name that is missing and for one too many,
    // and does not depend on the order of rows or of the list written here.
    EXPECT_EQ(global,
              (std::set<std::string>{
                  "DailyTaskUpdateEventArgs", "DateChangedEventArgs", "MainFormAwardIconChangeEventArgs",
                  "MainFormTitleChangeEventArgs", "ProduceFoodEventArgs", "PurchaseEndEventArgs",
                  "UIUnlockCardSkillRewardFormCloseEventArgs", "WatchAdSucceedEventArgs"}));
}

// Follows one record at a time through its life: created, queued by Fire, delivered by Update and
// returned to its pool. The order of steps in the loop is what gives each expectation its meaning,
// so a new check has to go between the right two steps.
TEST_F(EventCatalogue, EveryRecordReachesItsHandlerAtTheNextDispatchAndGoesBackToItsPool) {
    // One pool serves all rows. That works because each iteration drains the queue and removes its
    // handler before the next begins, so nothing from one class is left over for another.
    plat::EventPool pool;
    for (const Row& row : Catalogue()) {
        SCOPED_TRACE(row.fullName);
        // Declared inside the loop, as is payloadSeen, so each class starts again from zero and
        // false and a success for one row cannot hide a failure in the next.
        int calls = 0;
        bool payloadSeen = false;
        // Kept in a variable because the same handler is needed again for Unsubscribe. The lambda
        // refers to calls, payloadSeen and row by reference, so it must not stay registered beyond
        // this iteration.
        auto handler =
            plat::EventHandler::Bind(&pool, row.fullName, [&](void* sender, plat::GameEventArgs& e) {
                // Counted before the payload is examined, so a record that arrives with the wrong
                // contents still counts as delivered and the two failures can be told apart.
                ++calls;
                // The payload has to be examined here and its verdict carried out in a bool,
                // because after Update the record is expected to be back in its pool. The sender
                // is checked in the same step: it must be the address that was given to Fire.
                payloadSeen = sender == &Fx() && row.payloadIsSample(e);
            });
        pool.Subscribe(row.eventId, handler);
        // Read before row.create() runs, otherwise the new record would be included in the
        // baseline. With none in use the count goes 0, then 1 while the record is queued, then 0
        // again; with two held elsewhere it goes 2, 3, 2.
        const std::size_t inUseBefore = row.inUse();
        // Passing the record to Fire also passes on the duty to release it. There is no Release in
        // this test, and the count below verifies that the event pool has done it.
        pool.Fire(&Fx(), row.create());
        // The handler is already subscribed at this point, so a count of zero shows that Fire
        // merely queued the record and did not call the handler directly.
        EXPECT_EQ(calls, 0) << "delivered inside Fire";
        // Dispatches what has been queued. Both time arguments are zero, so delivery is shown not
        // to depend on time having passed.
        pool.Update(0.0f, 0.0f);
        // Exactly one call is required: zero would mean the record was lost, two that it was
        // delivered twice.
        EXPECT_EQ(calls, 1);
        // Also fails when the handler did not run at all, since payloadSeen then keeps its initial
        // false; look at the call count first when both are reported.
        EXPECT_TRUE(payloadSeen) << "payload differs from the Create arguments";
        // Uses the reading taken before creation, so it holds for any starting count. A higher
        // number means the dispatch did not release the record.
        EXPECT_EQ(row.inUse(), inUseBefore) << "record not back in its pool";
        // Needed before the iteration ends: the pool lives on, while the locals that the handler
        // refers to go out of scope at the closing brace.
        pool.Unsubscribe(row.eventId, handler);
    }
}

// Puts the whole catalogue into one pool at the same time, in contrast to the previous test, which
// has one handler registered at a time. Each handler must count one record carrying its own id
// after a single dispatch.
TEST_F(EventCatalogue, AHandlerSeesOnlyRecordsOfItsOwnClass) {
    plat::EventPool pool;
    // Counts matching records by event id. An id that was never counted has no entry until it is
    // looked up.
    std::map<int, int> seen;
    // Subscribes every class before anything is fired, so no record can be dispatched ahead of its
    // handler.
    for (const Row& row : Catalogue()) {
        // The handlers are not kept in variables because this test does not unsubscribe them. They
        // refer to seen, which is declared outside the loop and so is still there when Update
        // runs.
        pool.Subscribe(row.eventId,
                       plat::EventHandler::Bind(&seen, row.fullName,
                                                [&seen, id = row.eventId](void*, plat::GameEventArgs& e) {
                                                    // Both sides come from different places: e.Id() from
                                                    // the delivered record, id from the copy captured at
                                                    // subscription. The counter rises only when they
                                                    // agree.
                                                    if (e.Id() == id) ++seen[id];
                                                }));
    }
    // Queues one record of each class with no dispatch in between, so they are all pending
    // together. The sender may be null because these handlers ignore it.
    for (const Row& row : Catalogue()) pool.Fire(nullptr, row.create());
    // A single Update has to deal with the entire queue; a record left for a later dispatch would
    // leave its count at zero.
    pool.Update(0.0f, 0.0f);
    // operator[] creates a missing entry with the value 0, so a class that was never delivered
    // shows up as 0 against 1 with its name attached, and the loop goes on to report the others.
    for (const Row& row : Catalogue()) EXPECT_EQ(seen[row.eventId], 1) << row.fullName;
}

}  // namespace
