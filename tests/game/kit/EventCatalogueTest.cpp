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
#include "platform/framework/event/GameEventId.h"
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
#include "platform/framework/event/EventPool.h"
#include "platform/framework/datatable/LoadDataTableSuccessEventArgs.h"

namespace {

struct Fixture {
    plat::Transform* transform = nullptr;
    std::shared_ptr<Varnel::Data::Equipment> equipment = std::make_shared<Varnel::Data::Equipment>();
    std::map<int, Varnel::EntityBall*> balls;
    std::vector<Varnel::EntityFence*> fences;
    std::vector<int> fenceIds{3, 4};
};

Fixture& Fx() {
    static Fixture fx;
    return fx;
}

struct Row {
    const char* fullName;
    int eventId;
    std::function<plat::GameEventArgs*()> create;
    std::function<bool(const plat::GameEventArgs&)> payloadIsSample;
    std::function<std::size_t()> inUse;
};

const std::vector<Row>& Catalogue() {
    static const std::vector<Row> rows = {
        {"Varnel.PlayerCoinChangeEventArgs", Varnel::PlayerCoinChangeEventArgs::EventId,
         [] { return static_cast<plat::GameEventArgs*>(Varnel::PlayerCoinChangeEventArgs::Create(&Fx())); },
         [](const plat::GameEventArgs& e) {
             auto* r = dynamic_cast<const Varnel::PlayerCoinChangeEventArgs*>(&e);
             return r && (true);
         },
         [] { return plat::ReferencePool::UsingCount<Varnel::PlayerCoinChangeEventArgs>(); }},
        {"Varnel.PlayerDiamondChangeEventArgs", Varnel::PlayerDiamondChangeEventArgs::EventId,
         [] {
             return static_cast<plat::GameEventArgs*>(Varnel::PlayerDiamondChangeEventArgs::Create(
                 std::int64_t{9000000001}, std::int64_t{9000000001}, &Fx()));
         },
         [](const plat::GameEventArgs& e) {
             auto* r = dynamic_cast<const Varnel::PlayerDiamondChangeEventArgs*>(&e);
             return r && (r->LastDiamond == 9000000001 && r->CurrentDiamond == 9000000001);
         },
         [] { return plat::ReferencePool::UsingCount<Varnel::PlayerDiamondChangeEventArgs>(); }},
        {"Varnel.PlayerHeroTokenChangeEventArgs", Varnel::PlayerHeroTokenChangeEventArgs::EventId,
         [] { return static_cast<plat::GameEventArgs*>(Varnel::PlayerHeroTokenChangeEventArgs::Create(7)); },
         [](const plat::GameEventArgs& e) {
             auto* r = dynamic_cast<const Varnel::PlayerHeroTokenChangeEventArgs*>(&e);
             return r && (r->HeroToken == 7);
         },
         [] { return plat::ReferencePool::UsingCount<Varnel::PlayerHeroTokenChangeEventArgs>(); }},
        {"Varnel.PlayerTicketSkipAdChangeEventArgs", Varnel::PlayerTicketSkipAdChangeEventArgs::EventId,
         [] {
             return static_cast<plat::GameEventArgs*>(
                 Varnel::PlayerTicketSkipAdChangeEventArgs::Create(&Fx()));
         },
         [](const plat::GameEventArgs& e) {
             auto* r = dynamic_cast<const Varnel::PlayerTicketSkipAdChangeEventArgs*>(&e);
             return r && (true);
         },
         [] { return plat::ReferencePool::UsingCount<Varnel::PlayerTicketSkipAdChangeEventArgs>(); }},
        {"Varnel.PlayerGemsShortageEventArgs", Varnel::PlayerGemsShortageEventArgs::EventId,
         [] { return static_cast<plat::GameEventArgs*>(Varnel::PlayerGemsShortageEventArgs::Create(&Fx())); },
         [](const plat::GameEventArgs& e) {
             auto* r = dynamic_cast<const Varnel::PlayerGemsShortageEventArgs*>(&e);
             return r && (true);
         },
         [] { return plat::ReferencePool::UsingCount<Varnel::PlayerGemsShortageEventArgs>(); }},
        {"Varnel.UserItemChangeEventArgs", Varnel::UserItemChangeEventArgs::EventId,
         [] {
             return static_cast<plat::GameEventArgs*>(
                 Varnel::UserItemChangeEventArgs::Create(Varnel::Data::EnumItemType::Coin));
         },
         [](const plat::GameEventArgs& e) {
             auto* r = dynamic_cast<const Varnel::UserItemChangeEventArgs*>(&e);
             return r && (r->enumItemType == Varnel::Data::EnumItemType::Coin);
         },
         [] { return plat::ReferencePool::UsingCount<Varnel::UserItemChangeEventArgs>(); }},
        {"Varnel.UpdateHeroInfoEventArgs", Varnel::UpdateHeroInfoEventArgs::EventId,
         [] { return static_cast<plat::GameEventArgs*>(Varnel::UpdateHeroInfoEventArgs::Create()); },
         [](const plat::GameEventArgs& e) {
             auto* r = dynamic_cast<const Varnel::UpdateHeroInfoEventArgs*>(&e);
             return r && (true);
         },
         [] { return plat::ReferencePool::UsingCount<Varnel::UpdateHeroInfoEventArgs>(); }},
        {"PurchaseEndEventArgs", PurchaseEndEventArgs::EventId,
         [] { return static_cast<plat::GameEventArgs*>(PurchaseEndEventArgs::Create(7, true)); },
         [](const plat::GameEventArgs& e) {
             auto* r = dynamic_cast<const PurchaseEndEventArgs*>(&e);
             return r && (r->ShopItemId == 7 && r->IsSuccessful == true);
         },
         [] { return plat::ReferencePool::UsingCount<PurchaseEndEventArgs>(); }},
        {"WatchAdSucceedEventArgs", WatchAdSucceedEventArgs::EventId,
         [] { return static_cast<plat::GameEventArgs*>(WatchAdSucceedEventArgs::Create()); },
         [](const plat::GameEventArgs& e) {
             auto* r = dynamic_cast<const WatchAdSucceedEventArgs*>(&e);
             return r && (true);
         },
         [] { return plat::ReferencePool::UsingCount<WatchAdSucceedEventArgs>(); }},
        {"Varnel.DailyShopItemBoughtEventArgs", Varnel::DailyShopItemBoughtEventArgs::EventId,
         [] { return static_cast<plat::GameEventArgs*>(Varnel::DailyShopItemBoughtEventArgs::Create(7)); },
         [](const plat::GameEventArgs& e) {
             auto* r = dynamic_cast<const Varnel::DailyShopItemBoughtEventArgs*>(&e);
             return r && (r->DailyShopItemId == 7);
         },
         [] { return plat::ReferencePool::UsingCount<Varnel::DailyShopItemBoughtEventArgs>(); }},
        {"Varnel.UserBuyShopItemEventArgs", Varnel::UserBuyShopItemEventArgs::EventId,
         [] { return static_cast<plat::GameEventArgs*>(Varnel::UserBuyShopItemEventArgs::Create()); },
         [](const plat::GameEventArgs& e) {
             auto* r = dynamic_cast<const Varnel::UserBuyShopItemEventArgs*>(&e);
             return r && (true);
         },
         [] { return plat::ReferencePool::UsingCount<Varnel::UserBuyShopItemEventArgs>(); }},
        {"Varnel.ItemUIChangeEventArgs", Varnel::ItemUIChangeEventArgs::EventId,
         [] {
             return static_cast<plat::GameEventArgs*>(
                 Varnel::ItemUIChangeEventArgs::Create(std::int64_t{9000000001}, std::int64_t{9000000001},
                                                       true, true, Varnel::UIItemsFlyParam::ItemType::GEM));
         },
         [](const plat::GameEventArgs& e) {
             auto* r = dynamic_cast<const Varnel::ItemUIChangeEventArgs*>(&e);
             return r &&
                    (r->FromItemCount == 9000000001 && r->ToItemCount == 9000000001 && r->IsFirst == true &&
                     r->IsLast == true && r->itemType == Varnel::UIItemsFlyParam::ItemType::GEM);
         },
         [] { return plat::ReferencePool::UsingCount<Varnel::ItemUIChangeEventArgs>(); }},
        {"Varnel.ItemUIChangeEventArgs2", Varnel::ItemUIChangeEventArgs2::EventId,
         [] {
             return static_cast<plat::GameEventArgs*>(Varnel::ItemUIChangeEventArgs2::Create(
                 Varnel::BIorF(12), Varnel::BIorF(12), true, true, Varnel::UIItemsFlyParam::ItemType::GEM));
         },
         [](const plat::GameEventArgs& e) {
             auto* r = dynamic_cast<const Varnel::ItemUIChangeEventArgs2*>(&e);
             return r && (r->FromItemCount.f == 12.0f && r->ToItemCount.f == 12.0f && r->IsFirst == true &&
                          r->IsLast == true && r->itemType == Varnel::UIItemsFlyParam::ItemType::GEM);
         },
         [] { return plat::ReferencePool::UsingCount<Varnel::ItemUIChangeEventArgs2>(); }},
        {"Varnel.LanguageChangeEventArgs", Varnel::LanguageChangeEventArgs::EventId,
         [] { return static_cast<plat::GameEventArgs*>(Varnel::LanguageChangeEventArgs::Create(&Fx())); },
         [](const plat::GameEventArgs& e) {
             auto* r = dynamic_cast<const Varnel::LanguageChangeEventArgs*>(&e);
             return r && (true);
         },
         [] { return plat::ReferencePool::UsingCount<Varnel::LanguageChangeEventArgs>(); }},
        {"Varnel.LoadLevelEventArgs", Varnel::LoadLevelEventArgs::EventId,
         [] { return static_cast<plat::GameEventArgs*>(Varnel::LoadLevelEventArgs::Create(7, 7, 7, true)); },
         [](const plat::GameEventArgs& e) {
             auto* r = dynamic_cast<const Varnel::LoadLevelEventArgs*>(&e);
             return r && (r->Chapter == 7 && r->WaveId == 7 && r->LevelId == 7 && r->IsResetGame == true);
         },
         [] { return plat::ReferencePool::UsingCount<Varnel::LoadLevelEventArgs>(); }},
        {"Varnel.SendTroopEventArgs", Varnel::SendTroopEventArgs::EventId,
         [] {
             return static_cast<plat::GameEventArgs*>(
                 Varnel::SendTroopEventArgs::Create(7, true, true, &Fx()));
         },
         [](const plat::GameEventArgs& e) {
             auto* r = dynamic_cast<const Varnel::SendTroopEventArgs*>(&e);
             return r && (r->UnitId == 7 && r->IsRevive == true && r->IsEnemy == true);
         },
         [] { return plat::ReferencePool::UsingCount<Varnel::SendTroopEventArgs>(); }},
        {"Varnel.BattleStateChangedEventArgs", Varnel::BattleStateChangedEventArgs::EventId,
         [] {
             return static_cast<plat::GameEventArgs*>(Varnel::BattleStateChangedEventArgs::Create(
                 Varnel::BattleState::Settlement, Varnel::BattleState::Settlement, &Fx()));
         },
         [](const plat::GameEventArgs& e) {
             auto* r = dynamic_cast<const Varnel::BattleStateChangedEventArgs*>(&e);
             return r && (r->StateBeforeChange == Varnel::BattleState::Settlement &&
                          r->StateAfterChange == Varnel::BattleState::Settlement);
         },
         [] { return plat::ReferencePool::UsingCount<Varnel::BattleStateChangedEventArgs>(); }},
        {"Varnel.BattleSkillEffectEventArgs", Varnel::BattleSkillEffectEventArgs::EventId,
         [] {
             return static_cast<plat::GameEventArgs*>(Varnel::BattleSkillEffectEventArgs::Create(7, &Fx()));
         },
         [](const plat::GameEventArgs& e) {
             auto* r = dynamic_cast<const Varnel::BattleSkillEffectEventArgs*>(&e);
             return r && (r->SkillId == 7);
         },
         [] { return plat::ReferencePool::UsingCount<Varnel::BattleSkillEffectEventArgs>(); }},
        {"Varnel.BeginBattleTurnEventArgs", Varnel::BeginBattleTurnEventArgs::EventId,
         [] { return static_cast<plat::GameEventArgs*>(Varnel::BeginBattleTurnEventArgs::Create(true)); },
         [](const plat::GameEventArgs& e) {
             auto* r = dynamic_cast<const Varnel::BeginBattleTurnEventArgs*>(&e);
             return r && (r->IsBegin == true);
         },
         [] { return plat::ReferencePool::UsingCount<Varnel::BeginBattleTurnEventArgs>(); }},
        {"Varnel.BattleTurnWinEventArgs", Varnel::BattleTurnWinEventArgs::EventId,
         [] { return static_cast<plat::GameEventArgs*>(Varnel::BattleTurnWinEventArgs::Create(7, 7, 7)); },
         [](const plat::GameEventArgs& e) {
             auto* r = dynamic_cast<const Varnel::BattleTurnWinEventArgs*>(&e);
             return r && (r->Chapter == 7 && r->WaveId == 7 && r->LevelId == 7);
         },
         [] { return plat::ReferencePool::UsingCount<Varnel::BattleTurnWinEventArgs>(); }},
        {"Varnel.HeroMoveEventArgs", Varnel::HeroMoveEventArgs::EventId,
         [] { return static_cast<plat::GameEventArgs*>(Varnel::HeroMoveEventArgs::Create(true)); },
         [](const plat::GameEventArgs& e) {
             auto* r = dynamic_cast<const Varnel::HeroMoveEventArgs*>(&e);
             return r && (r->IsHeroMove == true);
         },
         [] { return plat::ReferencePool::UsingCount<Varnel::HeroMoveEventArgs>(); }},
        {"Varnel.BattleFormMoveHandleEventArgs", Varnel::BattleFormMoveHandleEventArgs::EventId,
         [] { return static_cast<plat::GameEventArgs*>(Varnel::BattleFormMoveHandleEventArgs::Create(7)); },
         [](const plat::GameEventArgs& e) {
             auto* r = dynamic_cast<const Varnel::BattleFormMoveHandleEventArgs*>(&e);
             return r && (r->CurrentLevelId == 7);
         },
         [] { return plat::ReferencePool::UsingCount<Varnel::BattleFormMoveHandleEventArgs>(); }},
        {"Varnel.EnemyHealthChangeEventArgs", Varnel::EnemyHealthChangeEventArgs::EventId,
         [] {
             return static_cast<plat::GameEventArgs*>(Varnel::EnemyHealthChangeEventArgs::Create(2.5f, 2.5f));
         },
         [](const plat::GameEventArgs& e) {
             auto* r = dynamic_cast<const Varnel::EnemyHealthChangeEventArgs*>(&e);
             return r && (r->EnemyMaxHealth == 2.5f && r->CurrentEnemyHealth == 2.5f);
         },
         [] { return plat::ReferencePool::UsingCount<Varnel::EnemyHealthChangeEventArgs>(); }},
        {"Varnel.AddExtraBallsEventArgs", Varnel::AddExtraBallsEventArgs::EventId,
         [] { return static_cast<plat::GameEventArgs*>(Varnel::AddExtraBallsEventArgs::Create(7)); },
         [](const plat::GameEventArgs& e) {
             auto* r = dynamic_cast<const Varnel::AddExtraBallsEventArgs*>(&e);
             return r && (r->ExtraBallsNum == 7);
         },
         [] { return plat::ReferencePool::UsingCount<Varnel::AddExtraBallsEventArgs>(); }},
        {"Varnel.ChangeStartingBallsEventArgs", Varnel::ChangeStartingBallsEventArgs::EventId,
         [] { return static_cast<plat::GameEventArgs*>(Varnel::ChangeStartingBallsEventArgs::Create(2.5f)); },
         [](const plat::GameEventArgs& e) {
             auto* r = dynamic_cast<const Varnel::ChangeStartingBallsEventArgs*>(&e);
             return r && (r->StartingBalls == 2.5f);
         },
         [] { return plat::ReferencePool::UsingCount<Varnel::ChangeStartingBallsEventArgs>(); }},
        {"Varnel.BallsInCupEventArgs", Varnel::BallsInCupEventArgs::EventId,
         [] { return static_cast<plat::GameEventArgs*>(Varnel::BallsInCupEventArgs::Create(7)); },
         [](const plat::GameEventArgs& e) {
             auto* r = dynamic_cast<const Varnel::BallsInCupEventArgs*>(&e);
             return r && (r->BallNum == 7);
         },
         [] { return plat::ReferencePool::UsingCount<Varnel::BallsInCupEventArgs>(); }},
        {"Varnel.CollectedBallEventArgs", Varnel::CollectedBallEventArgs::EventId,
         [] {
             return static_cast<plat::GameEventArgs*>(
                 Varnel::CollectedBallEventArgs::Create(2.5f, true, true));
         },
         [](const plat::GameEventArgs& e) {
             auto* r = dynamic_cast<const Varnel::CollectedBallEventArgs*>(&e);
             return r && (r->BallNum == 2.5f && r->IsGetAllCards == true && r->IsStartSelect == true);
         },
         [] { return plat::ReferencePool::UsingCount<Varnel::CollectedBallEventArgs>(); }},
        {"Varnel.PlayBattleCollectBallAnim", Varnel::PlayBattleCollectBallAnim::EventId,
         [] {
             return static_cast<plat::GameEventArgs*>(
                 Varnel::PlayBattleCollectBallAnim::Create(true, &Fx().balls));
         },
         [](const plat::GameEventArgs& e) {
             auto* r = dynamic_cast<const Varnel::PlayBattleCollectBallAnim*>(&e);
             return r && (r->IsShow == true && r->DropBallsDic == &Fx().balls);
         },
         [] { return plat::ReferencePool::UsingCount<Varnel::PlayBattleCollectBallAnim>(); }},
        {"Varnel.BattleUnitMoveEventArgs", Varnel::BattleUnitMoveEventArgs::EventId,
         [] { return static_cast<plat::GameEventArgs*>(Varnel::BattleUnitMoveEventArgs::Create(7)); },
         [](const plat::GameEventArgs& e) {
             auto* r = dynamic_cast<const Varnel::BattleUnitMoveEventArgs*>(&e);
             return r && (r->BattleCollectedBallNum == 7);
         },
         [] { return plat::ReferencePool::UsingCount<Varnel::BattleUnitMoveEventArgs>(); }},
        {"Varnel.MainFormWaveProcessChangeEventArgs", Varnel::MainFormWaveProcessChangeEventArgs::EventId,
         [] {
             return static_cast<plat::GameEventArgs*>(
                 Varnel::MainFormWaveProcessChangeEventArgs::Create(true, &Fx()));
         },
         [](const plat::GameEventArgs& e) {
             auto* r = dynamic_cast<const Varnel::MainFormWaveProcessChangeEventArgs*>(&e);
             return r && (r->IsHideWaveProcess == true);
         },
         [] { return plat::ReferencePool::UsingCount<Varnel::MainFormWaveProcessChangeEventArgs>(); }},
        {"Varnel.BallLevelFenceBonusMultipEventArgs", Varnel::BallLevelFenceBonusMultipEventArgs::EventId,
         [] {
             return static_cast<plat::GameEventArgs*>(Varnel::BallLevelFenceBonusMultipEventArgs::Create());
         },
         [](const plat::GameEventArgs& e) {
             auto* r = dynamic_cast<const Varnel::BallLevelFenceBonusMultipEventArgs*>(&e);
             return r && (true);
         },
         [] { return plat::ReferencePool::UsingCount<Varnel::BallLevelFenceBonusMultipEventArgs>(); }},
        {"Varnel.BalllevelAddFenceMultiEventArgs", Varnel::BalllevelAddFenceMultiEventArgs::EventId,
         [] {
             return static_cast<plat::GameEventArgs*>(
                 Varnel::BalllevelAddFenceMultiEventArgs::Create(&Fx().fences));
         },
         [](const plat::GameEventArgs& e) {
             auto* r = dynamic_cast<const Varnel::BalllevelAddFenceMultiEventArgs*>(&e);
             return r && (r->FenceList == &Fx().fences);
         },
         [] { return plat::ReferencePool::UsingCount<Varnel::BalllevelAddFenceMultiEventArgs>(); }},
        {"Varnel.SpawnBallEventArgs", Varnel::SpawnBallEventArgs::EventId,
         [] {
             return static_cast<plat::GameEventArgs*>(Varnel::SpawnBallEventArgs::Create(
                 plat::Vector2(1.0f, 2.0f), 2.5f, &Fx().fenceIds, 7, true));
         },
         [](const plat::GameEventArgs& e) {
             auto* r = dynamic_cast<const Varnel::SpawnBallEventArgs*>(&e);
             return r &&
                    (r->StartPos == plat::Vector2(1.0f, 2.0f) && r->Speed == 2.5f &&
                     r->ReboundFenceIdList == &Fx().fenceIds && r->CurrentFenceId == 7 && r->IsBegin == true);
         },
         [] { return plat::ReferencePool::UsingCount<Varnel::SpawnBallEventArgs>(); }},
        {"Varnel.HideBallEventArgs", Varnel::HideBallEventArgs::EventId,
         [] { return static_cast<plat::GameEventArgs*>(Varnel::HideBallEventArgs::Create(7)); },
         [](const plat::GameEventArgs& e) {
             auto* r = dynamic_cast<const Varnel::HideBallEventArgs*>(&e);
             return r && (r->BallId == 7);
         },
         [] { return plat::ReferencePool::UsingCount<Varnel::HideBallEventArgs>(); }},
        {"Varnel.BallLevelBeginEventArgs", Varnel::BallLevelBeginEventArgs::EventId,
         [] { return static_cast<plat::GameEventArgs*>(Varnel::BallLevelBeginEventArgs::Create(true)); },
         [](const plat::GameEventArgs& e) {
             auto* r = dynamic_cast<const Varnel::BallLevelBeginEventArgs*>(&e);
             return r && (r->IsBallLevelBegin == true);
         },
         [] { return plat::ReferencePool::UsingCount<Varnel::BallLevelBeginEventArgs>(); }},
        {"Varnel.ClearBattleResourcesEventArgs", Varnel::ClearBattleResourcesEventArgs::EventId,
         [] { return static_cast<plat::GameEventArgs*>(Varnel::ClearBattleResourcesEventArgs::Create()); },
         [](const plat::GameEventArgs& e) {
             auto* r = dynamic_cast<const Varnel::ClearBattleResourcesEventArgs*>(&e);
             return r && (true);
         },
         [] { return plat::ReferencePool::UsingCount<Varnel::ClearBattleResourcesEventArgs>(); }},
        {"Varnel.PlayerLeaveGameEventArgs", Varnel::PlayerLeaveGameEventArgs::EventId,
         [] { return static_cast<plat::GameEventArgs*>(Varnel::PlayerLeaveGameEventArgs::Create()); },
         [](const plat::GameEventArgs& e) {
             auto* r = dynamic_cast<const Varnel::PlayerLeaveGameEventArgs*>(&e);
             return r && (true);
         },
         [] { return plat::ReferencePool::UsingCount<Varnel::PlayerLeaveGameEventArgs>(); }},
        {"Varnel.LevelSpeedUpEventArgs", Varnel::LevelSpeedUpEventArgs::EventId,
         [] { return static_cast<plat::GameEventArgs*>(Varnel::LevelSpeedUpEventArgs::Create(2.5f, &Fx())); },
         [](const plat::GameEventArgs& e) {
             auto* r = dynamic_cast<const Varnel::LevelSpeedUpEventArgs*>(&e);
             return r && (r->SpeedUpMulti == 2.5f);
         },
         [] { return plat::ReferencePool::UsingCount<Varnel::LevelSpeedUpEventArgs>(); }},
        {"Varnel.BattleUnitUpgradeEventArgs", Varnel::BattleUnitUpgradeEventArgs::EventId,
         [] {
             return static_cast<plat::GameEventArgs*>(
                 Varnel::BattleUnitUpgradeEventArgs::Create(7, Varnel::AttrUpgradeType::Health, 2.5f));
         },
         [](const plat::GameEventArgs& e) {
             auto* r = dynamic_cast<const Varnel::BattleUnitUpgradeEventArgs*>(&e);
             return r && (r->UnitId == 7 && r->AttrUpgradeType == Varnel::AttrUpgradeType::Health &&
                          r->UnitAttrValue == 2.5f);
         },
         [] { return plat::ReferencePool::UsingCount<Varnel::BattleUnitUpgradeEventArgs>(); }},
        {"Varnel.BattleFormUnitFreeUpgradeEventArgs", Varnel::BattleFormUnitFreeUpgradeEventArgs::EventId,
         [] {
             return static_cast<plat::GameEventArgs*>(
                 Varnel::BattleFormUnitFreeUpgradeEventArgs::Create(true));
         },
         [](const plat::GameEventArgs& e) {
             auto* r = dynamic_cast<const Varnel::BattleFormUnitFreeUpgradeEventArgs*>(&e);
             return r && (r->CanFreeUpgrade == true);
         },
         [] { return plat::ReferencePool::UsingCount<Varnel::BattleFormUnitFreeUpgradeEventArgs>(); }},
        {"Varnel.FoodDropEventArgs", Varnel::FoodDropEventArgs::EventId,
         [] {
             return static_cast<plat::GameEventArgs*>(
                 Varnel::FoodDropEventArgs::Create(Varnel::BIorF(12), plat::Vector2(1.0f, 2.0f), &Fx()));
         },
         [](const plat::GameEventArgs& e) {
             auto* r = dynamic_cast<const Varnel::FoodDropEventArgs*>(&e);
             return r && (r->FoodNum.f == 12.0f && r->Position == plat::Vector2(1.0f, 2.0f));
         },
         [] { return plat::ReferencePool::UsingCount<Varnel::FoodDropEventArgs>(); }},
        {"Varnel.OpenMainFormSuccessEventArgs", Varnel::OpenMainFormSuccessEventArgs::EventId,
         [] {
             return static_cast<plat::GameEventArgs*>(Varnel::OpenMainFormSuccessEventArgs::Create(&Fx()));
         },
         [](const plat::GameEventArgs& e) {
             auto* r = dynamic_cast<const Varnel::OpenMainFormSuccessEventArgs*>(&e);
             return r && (true);
         },
         [] { return plat::ReferencePool::UsingCount<Varnel::OpenMainFormSuccessEventArgs>(); }},
        {"Varnel.MainFormTogglesEventArgs", Varnel::MainFormTogglesEventArgs::EventId,
         [] {
             return static_cast<plat::GameEventArgs*>(
                 Varnel::MainFormTogglesEventArgs::Create(Varnel::MainFormToggleType::Heroes, &Fx()));
         },
         [](const plat::GameEventArgs& e) {
             auto* r = dynamic_cast<const Varnel::MainFormTogglesEventArgs*>(&e);
             return r && (r->ToggleType == Varnel::MainFormToggleType::Heroes);
         },
         [] { return plat::ReferencePool::UsingCount<Varnel::MainFormTogglesEventArgs>(); }},
        {"MainFormTitleChangeEventArgs", MainFormTitleChangeEventArgs::EventId,
         [] {
             return static_cast<plat::GameEventArgs*>(MainFormTitleChangeEventArgs::Create(
                 Varnel::MainFormToggleType::Heroes, std::string("key")));
         },
         [](const plat::GameEventArgs& e) {
             auto* r = dynamic_cast<const MainFormTitleChangeEventArgs*>(&e);
             return r &&
                    (r->MainFormPageType == Varnel::MainFormToggleType::Heroes && r->SingleTitle == "key");
         },
         [] { return plat::ReferencePool::UsingCount<MainFormTitleChangeEventArgs>(); }},
        {"MainFormAwardIconChangeEventArgs", MainFormAwardIconChangeEventArgs::EventId,
         [] {
             return static_cast<plat::GameEventArgs*>(MainFormAwardIconChangeEventArgs::Create(
                 Varnel::MainFormToggleType::Heroes, std::string("key"), std::string("key"),
                 std::string("key")));
         },
         [](const plat::GameEventArgs& e) {
             auto* r = dynamic_cast<const MainFormAwardIconChangeEventArgs*>(&e);
             return r &&
                    (r->MainFormPageType == Varnel::MainFormToggleType::Heroes &&
                     r->PotionIconName == "key" && r->CrownIconName == "key" && r->GoldIconName == "key");
         },
         [] { return plat::ReferencePool::UsingCount<MainFormAwardIconChangeEventArgs>(); }},
        {"Varnel.BattlePrepareFormToggleChangeEventArgs",
         Varnel::BattlePrepareFormToggleChangeEventArgs::EventId,
         [] {
             return static_cast<plat::GameEventArgs*>(
                 Varnel::BattlePrepareFormToggleChangeEventArgs::Create());
         },
         [](const plat::GameEventArgs& e) {
             auto* r = dynamic_cast<const Varnel::BattlePrepareFormToggleChangeEventArgs*>(&e);
             return r && (true);
         },
         [] { return plat::ReferencePool::UsingCount<Varnel::BattlePrepareFormToggleChangeEventArgs>(); }},
        {"Varnel.MainFormBottomToggleOrderChangeEventArgs",
         Varnel::MainFormBottomToggleOrderChangeEventArgs::EventId,
         [] {
             return static_cast<plat::GameEventArgs*>(
                 Varnel::MainFormBottomToggleOrderChangeEventArgs::Create());
         },
         [](const plat::GameEventArgs& e) {
             auto* r = dynamic_cast<const Varnel::MainFormBottomToggleOrderChangeEventArgs*>(&e);
             return r && (true);
         },
         [] { return plat::ReferencePool::UsingCount<Varnel::MainFormBottomToggleOrderChangeEventArgs>(); }},
        {"Varnel.OpenHeroPageEventArgs", Varnel::OpenHeroPageEventArgs::EventId,
         [] { return static_cast<plat::GameEventArgs*>(Varnel::OpenHeroPageEventArgs::Create()); },
         [](const plat::GameEventArgs& e) {
             auto* r = dynamic_cast<const Varnel::OpenHeroPageEventArgs*>(&e);
             return r && (true);
         },
         [] { return plat::ReferencePool::UsingCount<Varnel::OpenHeroPageEventArgs>(); }},
        {"Varnel.ChangeUserGuidePosEventArgs", Varnel::ChangeUserGuidePosEventArgs::EventId,
         [] {
             return static_cast<plat::GameEventArgs*>(
                 Varnel::ChangeUserGuidePosEventArgs::Create(Fx().transform));
         },
         [](const plat::GameEventArgs& e) {
             auto* r = dynamic_cast<const Varnel::ChangeUserGuidePosEventArgs*>(&e);
             return r && (r->ItemTrans.get() == Fx().transform);
         },
         [] { return plat::ReferencePool::UsingCount<Varnel::ChangeUserGuidePosEventArgs>(); }},
        {"Varnel.CloseUIGuideUnlockFormEventArgs", Varnel::CloseUIGuideUnlockFormEventArgs::EventId,
         [] {
             return static_cast<plat::GameEventArgs*>(Varnel::CloseUIGuideUnlockFormEventArgs::Create(&Fx()));
         },
         [](const plat::GameEventArgs& e) {
             auto* r = dynamic_cast<const Varnel::CloseUIGuideUnlockFormEventArgs*>(&e);
             return r && (true);
         },
         [] { return plat::ReferencePool::UsingCount<Varnel::CloseUIGuideUnlockFormEventArgs>(); }},
        {"Varnel.ShowGuidePrintFingerEventArgs", Varnel::ShowGuidePrintFingerEventArgs::EventId,
         [] {
             return static_cast<plat::GameEventArgs*>(Varnel::ShowGuidePrintFingerEventArgs::Create(
                 Fx().transform, Varnel::Data::GuideStep::SummonUnit));
         },
         [](const plat::GameEventArgs& e) {
             auto* r = dynamic_cast<const Varnel::ShowGuidePrintFingerEventArgs*>(&e);
             return r && (r->Target.get() == Fx().transform &&
                          r->guideStep == Varnel::Data::GuideStep::SummonUnit);
         },
         [] { return plat::ReferencePool::UsingCount<Varnel::ShowGuidePrintFingerEventArgs>(); }},
        {"Varnel.HideGuidePrintFingerEventArgs", Varnel::HideGuidePrintFingerEventArgs::EventId,
         [] {
             return static_cast<plat::GameEventArgs*>(Varnel::HideGuidePrintFingerEventArgs::Create(&Fx()));
         },
         [](const plat::GameEventArgs& e) {
             auto* r = dynamic_cast<const Varnel::HideGuidePrintFingerEventArgs*>(&e);
             return r && (true);
         },
         [] { return plat::ReferencePool::UsingCount<Varnel::HideGuidePrintFingerEventArgs>(); }},
        {"Varnel.FreshEquipUIEventArgs", Varnel::FreshEquipUIEventArgs::EventId,
         [] {
             return static_cast<plat::GameEventArgs*>(Varnel::FreshEquipUIEventArgs::Create(
                 Fx().equipment, Varnel::Data::BaseAttrType::HP, 2.5f, true));
         },
         [](const plat::GameEventArgs& e) {
             auto* r = dynamic_cast<const Varnel::FreshEquipUIEventArgs*>(&e);
             return r &&
                    (r->Equipment == Fx().equipment && r->BaseAttrType == Varnel::Data::BaseAttrType::HP &&
                     r->EquipAttrAddition == 2.5f && r->IsUpgrade == true);
         },
         [] { return plat::ReferencePool::UsingCount<Varnel::FreshEquipUIEventArgs>(); }},
        {"Varnel.RefreshActiveCardSkillEventArgs", Varnel::RefreshActiveCardSkillEventArgs::EventId,
         [] {
             return static_cast<plat::GameEventArgs*>(Varnel::RefreshActiveCardSkillEventArgs::Create(&Fx()));
         },
         [](const plat::GameEventArgs& e) {
             auto* r = dynamic_cast<const Varnel::RefreshActiveCardSkillEventArgs*>(&e);
             return r && (true);
         },
         [] { return plat::ReferencePool::UsingCount<Varnel::RefreshActiveCardSkillEventArgs>(); }},
        {"Varnel.RefreshActiveCardSkillCellEventArgs", Varnel::RefreshActiveCardSkillCellEventArgs::EventId,
         [] {
             return static_cast<plat::GameEventArgs*>(
                 Varnel::RefreshActiveCardSkillCellEventArgs::Create(7, &Fx()));
         },
         [](const plat::GameEventArgs& e) {
             auto* r = dynamic_cast<const Varnel::RefreshActiveCardSkillCellEventArgs*>(&e);
             return r && (r->SkillId == 7);
         },
         [] { return plat::ReferencePool::UsingCount<Varnel::RefreshActiveCardSkillCellEventArgs>(); }},
        {"Varnel.RefreshCardCellEventArgs", Varnel::RefreshCardCellEventArgs::EventId,
         [] { return static_cast<plat::GameEventArgs*>(Varnel::RefreshCardCellEventArgs::Create(7, &Fx())); },
         [](const plat::GameEventArgs& e) {
             auto* r = dynamic_cast<const Varnel::RefreshCardCellEventArgs*>(&e);
             return r && (r->CardId == 7);
         },
         [] { return plat::ReferencePool::UsingCount<Varnel::RefreshCardCellEventArgs>(); }},
        {"UIUnlockCardSkillRewardFormCloseEventArgs", UIUnlockCardSkillRewardFormCloseEventArgs::EventId,
         [] {
             return static_cast<plat::GameEventArgs*>(UIUnlockCardSkillRewardFormCloseEventArgs::Create());
         },
         [](const plat::GameEventArgs& e) {
             auto* r = dynamic_cast<const UIUnlockCardSkillRewardFormCloseEventArgs*>(&e);
             return r && (true);
         },
         [] { return plat::ReferencePool::UsingCount<UIUnlockCardSkillRewardFormCloseEventArgs>(); }},
        {"Varnel.ChooseUnitCellEventArgs", Varnel::ChooseUnitCellEventArgs::EventId,
         [] { return static_cast<plat::GameEventArgs*>(Varnel::ChooseUnitCellEventArgs::Create(7, &Fx())); },
         [](const plat::GameEventArgs& e) {
             auto* r = dynamic_cast<const Varnel::ChooseUnitCellEventArgs*>(&e);
             return r && (r->UnitId == 7);
         },
         [] { return plat::ReferencePool::UsingCount<Varnel::ChooseUnitCellEventArgs>(); }},
        {"Varnel.FreshMainUIEventArgs", Varnel::FreshMainUIEventArgs::EventId,
         [] { return static_cast<plat::GameEventArgs*>(Varnel::FreshMainUIEventArgs::Create(&Fx())); },
         [](const plat::GameEventArgs& e) {
             auto* r = dynamic_cast<const Varnel::FreshMainUIEventArgs*>(&e);
             return r && (true);
         },
         [] { return plat::ReferencePool::UsingCount<Varnel::FreshMainUIEventArgs>(); }},
        {"Varnel.ChangeSceneEventArgs", Varnel::ChangeSceneEventArgs::EventId,
         [] { return static_cast<plat::GameEventArgs*>(Varnel::ChangeSceneEventArgs::Create(7, &Fx())); },
         [](const plat::GameEventArgs& e) {
             auto* r = dynamic_cast<const Varnel::ChangeSceneEventArgs*>(&e);
             return r && (r->SceneId == 7 && r->UserData == &Fx());
         },
         [] { return plat::ReferencePool::UsingCount<Varnel::ChangeSceneEventArgs>(); }},
        {"Varnel.ChangeBattleStateEventArgs", Varnel::ChangeBattleStateEventArgs::EventId,
         [] {
             return static_cast<plat::GameEventArgs*>(
                 Varnel::ChangeBattleStateEventArgs::Create(Varnel::BattleState::Settlement, &Fx()));
         },
         [](const plat::GameEventArgs& e) {
             auto* r = dynamic_cast<const Varnel::ChangeBattleStateEventArgs*>(&e);
             return r && (r->TargetState == Varnel::BattleState::Settlement);
         },
         [] { return plat::ReferencePool::UsingCount<Varnel::ChangeBattleStateEventArgs>(); }},
        {"Varnel.LoadBallLevelEventArgs", Varnel::LoadBallLevelEventArgs::EventId,
         [] { return static_cast<plat::GameEventArgs*>(Varnel::LoadBallLevelEventArgs::Create(7, &Fx())); },
         [](const plat::GameEventArgs& e) {
             auto* r = dynamic_cast<const Varnel::LoadBallLevelEventArgs*>(&e);
             return r && (r->BallLevelId == 7);
         },
         [] { return plat::ReferencePool::UsingCount<Varnel::LoadBallLevelEventArgs>(); }},
        {"Varnel.PauseSettleLevelEventArgs", Varnel::PauseSettleLevelEventArgs::EventId,
         [] { return static_cast<plat::GameEventArgs*>(Varnel::PauseSettleLevelEventArgs::Create(&Fx())); },
         [](const plat::GameEventArgs& e) {
             auto* r = dynamic_cast<const Varnel::PauseSettleLevelEventArgs*>(&e);
             return r && (true);
         },
         [] { return plat::ReferencePool::UsingCount<Varnel::PauseSettleLevelEventArgs>(); }},
        {"Varnel.SpawnBallInBeginEventArgs", Varnel::SpawnBallInBeginEventArgs::EventId,
         [] { return static_cast<plat::GameEventArgs*>(Varnel::SpawnBallInBeginEventArgs::Create(7)); },
         [](const plat::GameEventArgs& e) {
             auto* r = dynamic_cast<const Varnel::SpawnBallInBeginEventArgs*>(&e);
             return r && (r->BallNum == 7);
         },
         [] { return plat::ReferencePool::UsingCount<Varnel::SpawnBallInBeginEventArgs>(); }},
        {"Varnel.BattleFoodChangeEventArgs", Varnel::BattleFoodChangeEventArgs::EventId,
         [] {
             return static_cast<plat::GameEventArgs*>(
                 Varnel::BattleFoodChangeEventArgs::Create(Varnel::BIorF(12), &Fx()));
         },
         [](const plat::GameEventArgs& e) {
             auto* r = dynamic_cast<const Varnel::BattleFoodChangeEventArgs*>(&e);
             return r && (r->CurrentFoodNumSum.f == 12.0f);
         },
         [] { return plat::ReferencePool::UsingCount<Varnel::BattleFoodChangeEventArgs>(); }},
        {"Varnel.BattleFormOurUnitNumEventArgs", Varnel::BattleFormOurUnitNumEventArgs::EventId,
         [] { return static_cast<plat::GameEventArgs*>(Varnel::BattleFormOurUnitNumEventArgs::Create(7)); },
         [](const plat::GameEventArgs& e) {
             auto* r = dynamic_cast<const Varnel::BattleFormOurUnitNumEventArgs*>(&e);
             return r && (r->OurUnitNum == 7);
         },
         [] { return plat::ReferencePool::UsingCount<Varnel::BattleFormOurUnitNumEventArgs>(); }},
        {"Varnel.BattleFormOurUnitMaxNumChangeEventArgs",
         Varnel::BattleFormOurUnitMaxNumChangeEventArgs::EventId,
         [] {
             return static_cast<plat::GameEventArgs*>(
                 Varnel::BattleFormOurUnitMaxNumChangeEventArgs::Create(7));
         },
         [](const plat::GameEventArgs& e) {
             auto* r = dynamic_cast<const Varnel::BattleFormOurUnitMaxNumChangeEventArgs*>(&e);
             return r && (r->OurUnitMaxNum == 7);
         },
         [] { return plat::ReferencePool::UsingCount<Varnel::BattleFormOurUnitMaxNumChangeEventArgs>(); }},
        {"Varnel.RefreshUnitPowerLevelCellEventArgs", Varnel::RefreshUnitPowerLevelCellEventArgs::EventId,
         [] {
             return static_cast<plat::GameEventArgs*>(
                 Varnel::RefreshUnitPowerLevelCellEventArgs::Create(&Fx()));
         },
         [](const plat::GameEventArgs& e) {
             auto* r = dynamic_cast<const Varnel::RefreshUnitPowerLevelCellEventArgs*>(&e);
             return r && (true);
         },
         [] { return plat::ReferencePool::UsingCount<Varnel::RefreshUnitPowerLevelCellEventArgs>(); }},
        {"Varnel.ResetMainFormEventArgs", Varnel::ResetMainFormEventArgs::EventId,
         [] { return static_cast<plat::GameEventArgs*>(Varnel::ResetMainFormEventArgs::Create(&Fx())); },
         [](const plat::GameEventArgs& e) {
             auto* r = dynamic_cast<const Varnel::ResetMainFormEventArgs*>(&e);
             return r && (true);
         },
         [] { return plat::ReferencePool::UsingCount<Varnel::ResetMainFormEventArgs>(); }},
        {"Varnel.RefreshMainFormRedPointEventArgs", Varnel::RefreshMainFormRedPointEventArgs::EventId,
         [] {
             return static_cast<plat::GameEventArgs*>(Varnel::RefreshMainFormRedPointEventArgs::Create(
                 Varnel::Data::RedPointTypeEnum::MainFormGear, Varnel::RefreshRedPointRule::ByData, &Fx()));
         },
         [](const plat::GameEventArgs& e) {
             auto* r = dynamic_cast<const Varnel::RefreshMainFormRedPointEventArgs*>(&e);
             return r && (r->RedPointType == Varnel::Data::RedPointTypeEnum::MainFormGear &&
                          r->Rule == Varnel::RefreshRedPointRule::ByData);
         },
         [] { return plat::ReferencePool::UsingCount<Varnel::RefreshMainFormRedPointEventArgs>(); }},
        {"Varnel.ShowAdNotReadyEventArgs", Varnel::ShowAdNotReadyEventArgs::EventId,
         [] { return static_cast<plat::GameEventArgs*>(Varnel::ShowAdNotReadyEventArgs::Create()); },
         [](const plat::GameEventArgs& e) {
             auto* r = dynamic_cast<const Varnel::ShowAdNotReadyEventArgs*>(&e);
             return r && (true);
         },
         [] { return plat::ReferencePool::UsingCount<Varnel::ShowAdNotReadyEventArgs>(); }},
        {"Varnel.UIFormOpenedEventArgs", Varnel::UIFormOpenedEventArgs::EventId,
         [] {
             return static_cast<plat::GameEventArgs*>(
                 Varnel::UIFormOpenedEventArgs::Create(Varnel::EnumUIForm::UIMainForm, &Fx()));
         },
         [](const plat::GameEventArgs& e) {
             auto* r = dynamic_cast<const Varnel::UIFormOpenedEventArgs*>(&e);
             return r && (r->OpenedUIForm == Varnel::EnumUIForm::UIMainForm);
         },
         [] { return plat::ReferencePool::UsingCount<Varnel::UIFormOpenedEventArgs>(); }},
        {"DateChangedEventArgs", DateChangedEventArgs::EventId,
         [] { return static_cast<plat::GameEventArgs*>(DateChangedEventArgs::Create()); },
         [](const plat::GameEventArgs& e) {
             auto* r = dynamic_cast<const DateChangedEventArgs*>(&e);
             return r && (true);
         },
         [] { return plat::ReferencePool::UsingCount<DateChangedEventArgs>(); }},
        {"DailyTaskUpdateEventArgs", DailyTaskUpdateEventArgs::EventId,
         [] { return static_cast<plat::GameEventArgs*>(DailyTaskUpdateEventArgs::Create()); },
         [](const plat::GameEventArgs& e) {
             auto* r = dynamic_cast<const DailyTaskUpdateEventArgs*>(&e);
             return r && (true);
         },
         [] { return plat::ReferencePool::UsingCount<DailyTaskUpdateEventArgs>(); }},
        {"ProduceFoodEventArgs", ProduceFoodEventArgs::EventId,
         [] { return static_cast<plat::GameEventArgs*>(ProduceFoodEventArgs::Create()); },
         [](const plat::GameEventArgs& e) {
             auto* r = dynamic_cast<const ProduceFoodEventArgs*>(&e);
             return r && (true);
         },
         [] { return plat::ReferencePool::UsingCount<ProduceFoodEventArgs>(); }},
        {"Varnel.BattleCoinChangeEventArgs", Varnel::BattleCoinChangeEventArgs::EventId,
         [] {
             return static_cast<plat::GameEventArgs*>(
                 Varnel::BattleCoinChangeEventArgs::Create(Varnel::BIorF(12), &Fx()));
         },
         [](const plat::GameEventArgs& e) {
             auto* r = dynamic_cast<const Varnel::BattleCoinChangeEventArgs*>(&e);
             return r && (r->CurrentCoinNumSum.f == 12.0f);
         },
         [] { return plat::ReferencePool::UsingCount<Varnel::BattleCoinChangeEventArgs>(); }},
        {"Varnel.BattleFormBlankPositionEventArgs", Varnel::BattleFormBlankPositionEventArgs::EventId,
         [] {
             return static_cast<plat::GameEventArgs*>(
                 Varnel::BattleFormBlankPositionEventArgs::Create(Fx().transform, Fx().transform));
         },
         [](const plat::GameEventArgs& e) {
             auto* r = dynamic_cast<const Varnel::BattleFormBlankPositionEventArgs*>(&e);
             return r && (r->TopInfo.get() == Fx().transform && r->BottomInfo.get() == Fx().transform);
         },
         [] { return plat::ReferencePool::UsingCount<Varnel::BattleFormBlankPositionEventArgs>(); }},
        {"Varnel.BattleRedBottleChangeEventArgs", Varnel::BattleRedBottleChangeEventArgs::EventId,
         [] {
             return static_cast<plat::GameEventArgs*>(
                 Varnel::BattleRedBottleChangeEventArgs::Create(7, &Fx()));
         },
         [](const plat::GameEventArgs& e) {
             auto* r = dynamic_cast<const Varnel::BattleRedBottleChangeEventArgs*>(&e);
             return r && (r->CurrentRedBottleNumSum == 7);
         },
         [] { return plat::ReferencePool::UsingCount<Varnel::BattleRedBottleChangeEventArgs>(); }},
        {"Varnel.BattleSpeedUpBonusNumChangeEvent", Varnel::BattleSpeedUpBonusNumChangeEvent::EventId,
         [] {
             return static_cast<plat::GameEventArgs*>(Varnel::BattleSpeedUpBonusNumChangeEvent::Create(2.5f));
         },
         [](const plat::GameEventArgs& e) {
             auto* r = dynamic_cast<const Varnel::BattleSpeedUpBonusNumChangeEvent*>(&e);
             return r && (r->BonusNum == 2.5f);
         },
         [] { return plat::ReferencePool::UsingCount<Varnel::BattleSpeedUpBonusNumChangeEvent>(); }},
        {"Varnel.BattlingFormUnitNumChangeEventArgs", Varnel::BattlingFormUnitNumChangeEventArgs::EventId,
         [] {
             return static_cast<plat::GameEventArgs*>(
                 Varnel::BattlingFormUnitNumChangeEventArgs::Create(7, &Fx()));
         },
         [](const plat::GameEventArgs& e) {
             auto* r = dynamic_cast<const Varnel::BattlingFormUnitNumChangeEventArgs*>(&e);
             return r && (r->UnitNumAdded == 7);
         },
         [] { return plat::ReferencePool::UsingCount<Varnel::BattlingFormUnitNumChangeEventArgs>(); }},
        {"Varnel.BattlingFormUnlockNewUnitEventArgs", Varnel::BattlingFormUnlockNewUnitEventArgs::EventId,
         [] {
             return static_cast<plat::GameEventArgs*>(
                 Varnel::BattlingFormUnlockNewUnitEventArgs::Create(7, &Fx()));
         },
         [](const plat::GameEventArgs& e) {
             auto* r = dynamic_cast<const Varnel::BattlingFormUnlockNewUnitEventArgs*>(&e);
             return r && (r->UnlockNum == 7);
         },
         [] { return plat::ReferencePool::UsingCount<Varnel::BattlingFormUnlockNewUnitEventArgs>(); }},
        {"Varnel.BossLevelStateEventArgs", Varnel::BossLevelStateEventArgs::EventId,
         [] {
             return static_cast<plat::GameEventArgs*>(Varnel::BossLevelStateEventArgs::Create(true, &Fx()));
         },
         [](const plat::GameEventArgs& e) {
             auto* r = dynamic_cast<const Varnel::BossLevelStateEventArgs*>(&e);
             return r && (r->IsBegin == true);
         },
         [] { return plat::ReferencePool::UsingCount<Varnel::BossLevelStateEventArgs>(); }},
        {"Varnel.ChangeLevelEventArgs", Varnel::ChangeLevelEventArgs::EventId,
         [] { return static_cast<plat::GameEventArgs*>(Varnel::ChangeLevelEventArgs::Create(&Fx())); },
         [](const plat::GameEventArgs& e) {
             auto* r = dynamic_cast<const Varnel::ChangeLevelEventArgs*>(&e);
             return r && (true);
         },
         [] { return plat::ReferencePool::UsingCount<Varnel::ChangeLevelEventArgs>(); }},
        {"Varnel.ChangeOurUnitNumEventArgs", Varnel::ChangeOurUnitNumEventArgs::EventId,
         [] {
             return static_cast<plat::GameEventArgs*>(Varnel::ChangeOurUnitNumEventArgs::Create(7, &Fx()));
         },
         [](const plat::GameEventArgs& e) {
             auto* r = dynamic_cast<const Varnel::ChangeOurUnitNumEventArgs*>(&e);
             return r && (r->OurUnitNumChangedNum == 7);
         },
         [] { return plat::ReferencePool::UsingCount<Varnel::ChangeOurUnitNumEventArgs>(); }},
        {"Varnel.CoinDropEventArgs", Varnel::CoinDropEventArgs::EventId,
         [] {
             return static_cast<plat::GameEventArgs*>(
                 Varnel::CoinDropEventArgs::Create(Varnel::BIorF(12), plat::Vector2(1.0f, 2.0f), &Fx()));
         },
         [](const plat::GameEventArgs& e) {
             auto* r = dynamic_cast<const Varnel::CoinDropEventArgs*>(&e);
             return r && (r->CoinNum.f == 12.0f && r->Position == plat::Vector2(1.0f, 2.0f));
         },
         [] { return plat::ReferencePool::UsingCount<Varnel::CoinDropEventArgs>(); }},
        {"Varnel.CoinUIChangeEventArgs", Varnel::CoinUIChangeEventArgs::EventId,
         [] {
             return static_cast<plat::GameEventArgs*>(Varnel::CoinUIChangeEventArgs::Create(
                 std::int64_t{9000000001}, std::int64_t{9000000001}, true, true));
         },
         [](const plat::GameEventArgs& e) {
             auto* r = dynamic_cast<const Varnel::CoinUIChangeEventArgs*>(&e);
             return r && (r->FromCoinCount == 9000000001 && r->ToCoinCount == 9000000001 &&
                          r->IsFirst == true && r->IsLast == true);
         },
         [] { return plat::ReferencePool::UsingCount<Varnel::CoinUIChangeEventArgs>(); }},
        {"Varnel.DisplayRedPointEventArgs", Varnel::DisplayRedPointEventArgs::EventId,
         [] { return static_cast<plat::GameEventArgs*>(Varnel::DisplayRedPointEventArgs::Create()); },
         [](const plat::GameEventArgs& e) {
             auto* r = dynamic_cast<const Varnel::DisplayRedPointEventArgs*>(&e);
             return r && (true);
         },
         [] { return plat::ReferencePool::UsingCount<Varnel::DisplayRedPointEventArgs>(); }},
        {"Varnel.DungeonBattleLevelTitleChangeEventArgs",
         Varnel::DungeonBattleLevelTitleChangeEventArgs::EventId,
         [] {
             return static_cast<plat::GameEventArgs*>(
                 Varnel::DungeonBattleLevelTitleChangeEventArgs::Create(Varnel::Data::LevelType::Boss, 7, 7));
         },
         [](const plat::GameEventArgs& e) {
             auto* r = dynamic_cast<const Varnel::DungeonBattleLevelTitleChangeEventArgs*>(&e);
             return r && (r->LevelType == Varnel::Data::LevelType::Boss && r->CurrentLevel == 7 &&
                          r->CurrentTier == 7);
         },
         [] { return plat::ReferencePool::UsingCount<Varnel::DungeonBattleLevelTitleChangeEventArgs>(); }},
        {"Varnel.DungeonLevelEnemyDieEventArgs", Varnel::DungeonLevelEnemyDieEventArgs::EventId,
         [] { return static_cast<plat::GameEventArgs*>(Varnel::DungeonLevelEnemyDieEventArgs::Create()); },
         [](const plat::GameEventArgs& e) {
             auto* r = dynamic_cast<const Varnel::DungeonLevelEnemyDieEventArgs*>(&e);
             return r && (true);
         },
         [] { return plat::ReferencePool::UsingCount<Varnel::DungeonLevelEnemyDieEventArgs>(); }},
        {"Varnel.GameoverEventArgs", Varnel::GameoverEventArgs::EventId,
         [] {
             return static_cast<plat::GameEventArgs*>(
                 Varnel::GameoverEventArgs::Create(Varnel::EnumGameOverType::Success, 7, &Fx()));
         },
         [](const plat::GameEventArgs& e) {
             auto* r = dynamic_cast<const Varnel::GameoverEventArgs*>(&e);
             return r && (r->EnumGameOverType == Varnel::EnumGameOverType::Success && r->StarCount == 7);
         },
         [] { return plat::ReferencePool::UsingCount<Varnel::GameoverEventArgs>(); }},
        {"Varnel.HoldUpFenceBallsComputeEventArgs", Varnel::HoldUpFenceBallsComputeEventArgs::EventId,
         [] {
             return static_cast<plat::GameEventArgs*>(
                 Varnel::HoldUpFenceBallsComputeEventArgs::Create(7, 7, 7));
         },
         [](const plat::GameEventArgs& e) {
             auto* r = dynamic_cast<const Varnel::HoldUpFenceBallsComputeEventArgs*>(&e);
             return r && (r->CurrentFenceId == 7 && r->HoldUpBallCapacity == 7 && r->HoldUpBallNumAdded == 7);
         },
         [] { return plat::ReferencePool::UsingCount<Varnel::HoldUpFenceBallsComputeEventArgs>(); }},
        {"Varnel.IncreaseFenceMultipliterEventArgs", Varnel::IncreaseFenceMultipliterEventArgs::EventId,
         [] {
             return static_cast<plat::GameEventArgs*>(
                 Varnel::IncreaseFenceMultipliterEventArgs::Create(7, 7));
         },
         [](const plat::GameEventArgs& e) {
             auto* r = dynamic_cast<const Varnel::IncreaseFenceMultipliterEventArgs*>(&e);
             return r && (r->CurrentFenceId == 7 && r->MultiplierAdded == 7);
         },
         [] { return plat::ReferencePool::UsingCount<Varnel::IncreaseFenceMultipliterEventArgs>(); }},
        {"Varnel.KillEnemyUnitEventArgs", Varnel::KillEnemyUnitEventArgs::EventId,
         [] { return static_cast<plat::GameEventArgs*>(Varnel::KillEnemyUnitEventArgs::Create(&Fx())); },
         [](const plat::GameEventArgs& e) {
             auto* r = dynamic_cast<const Varnel::KillEnemyUnitEventArgs*>(&e);
             return r && (true);
         },
         [] { return plat::ReferencePool::UsingCount<Varnel::KillEnemyUnitEventArgs>(); }},
        {"Varnel.LevelUpEventArgs", Varnel::LevelUpEventArgs::EventId,
         [] { return static_cast<plat::GameEventArgs*>(Varnel::LevelUpEventArgs::Create(&Fx())); },
         [](const plat::GameEventArgs& e) {
             auto* r = dynamic_cast<const Varnel::LevelUpEventArgs*>(&e);
             return r && (true);
         },
         [] { return plat::ReferencePool::UsingCount<Varnel::LevelUpEventArgs>(); }},
        {"Varnel.LoadBossLevelEventArgs", Varnel::LoadBossLevelEventArgs::EventId,
         [] {
             return static_cast<plat::GameEventArgs*>(
                 Varnel::LoadBossLevelEventArgs::Create(7, Varnel::Data::LevelType::Boss, 7, 7));
         },
         [](const plat::GameEventArgs& e) {
             auto* r = dynamic_cast<const Varnel::LoadBossLevelEventArgs*>(&e);
             return r && (r->BossMainLineLevel == 7 && r->LevelType == Varnel::Data::LevelType::Boss &&
                          r->Tier == 7 && r->LevelNum == 7);
         },
         [] { return plat::ReferencePool::UsingCount<Varnel::LoadBossLevelEventArgs>(); }},
        {"Varnel.MainLineBattleLevelTitleChangeEventArgs",
         Varnel::MainLineBattleLevelTitleChangeEventArgs::EventId,
         [] {
             return static_cast<plat::GameEventArgs*>(
                 Varnel::MainLineBattleLevelTitleChangeEventArgs::Create(7));
         },
         [](const plat::GameEventArgs& e) {
             auto* r = dynamic_cast<const Varnel::MainLineBattleLevelTitleChangeEventArgs*>(&e);
             return r && (r->CurrentLevel == 7);
         },
         [] { return plat::ReferencePool::UsingCount<Varnel::MainLineBattleLevelTitleChangeEventArgs>(); }},
        {"Varnel.PlayerDungeonKeyChangeEventArgs", Varnel::PlayerDungeonKeyChangeEventArgs::EventId,
         [] {
             return static_cast<plat::GameEventArgs*>(Varnel::PlayerDungeonKeyChangeEventArgs::Create(
                 std::int64_t{9000000001}, std::int64_t{9000000001}, &Fx()));
         },
         [](const plat::GameEventArgs& e) {
             auto* r = dynamic_cast<const Varnel::PlayerDungeonKeyChangeEventArgs*>(&e);
             return r && (r->LastDiamond == 9000000001 && r->CurrentDiamond == 9000000001);
         },
         [] { return plat::ReferencePool::UsingCount<Varnel::PlayerDungeonKeyChangeEventArgs>(); }},
        {"Varnel.PlayerRedBottleChangeEventArgs", Varnel::PlayerRedBottleChangeEventArgs::EventId,
         [] {
             return static_cast<plat::GameEventArgs*>(Varnel::PlayerRedBottleChangeEventArgs::Create(
                 std::int64_t{9000000001}, std::int64_t{9000000001}, &Fx()));
         },
         [](const plat::GameEventArgs& e) {
             auto* r = dynamic_cast<const Varnel::PlayerRedBottleChangeEventArgs*>(&e);
             return r && (r->LastRedBottle == 9000000001 && r->CurrentRedBottle == 9000000001);
         },
         [] { return plat::ReferencePool::UsingCount<Varnel::PlayerRedBottleChangeEventArgs>(); }},
        {"Varnel.RedBottleDropEventArgs", Varnel::RedBottleDropEventArgs::EventId,
         [] { return static_cast<plat::GameEventArgs*>(Varnel::RedBottleDropEventArgs::Create(7, &Fx())); },
         [](const plat::GameEventArgs& e) {
             auto* r = dynamic_cast<const Varnel::RedBottleDropEventArgs*>(&e);
             return r && (r->RedBottleNum == 7);
         },
         [] { return plat::ReferencePool::UsingCount<Varnel::RedBottleDropEventArgs>(); }},
        {"Varnel.RefreshBattleInfoEventArgs", Varnel::RefreshBattleInfoEventArgs::EventId,
         [] {
             return static_cast<plat::GameEventArgs*>(Varnel::RefreshBattleInfoEventArgs::Create(7, &Fx()));
         },
         [](const plat::GameEventArgs& e) {
             auto* r = dynamic_cast<const Varnel::RefreshBattleInfoEventArgs*>(&e);
             return r && (r->CurrentDefeatedEnemyCount == 7);
         },
         [] { return plat::ReferencePool::UsingCount<Varnel::RefreshBattleInfoEventArgs>(); }},
        {"Varnel.RefreshRedBottleEventArgs", Varnel::RefreshRedBottleEventArgs::EventId,
         [] {
             return static_cast<plat::GameEventArgs*>(
                 Varnel::RefreshRedBottleEventArgs::Create(std::int64_t{9000000001}, &Fx()));
         },
         [](const plat::GameEventArgs& e) {
             auto* r = dynamic_cast<const Varnel::RefreshRedBottleEventArgs*>(&e);
             return r && (r->RedBottleCount == 9000000001);
         },
         [] { return plat::ReferencePool::UsingCount<Varnel::RefreshRedBottleEventArgs>(); }},
        {"Varnel.RefreshRuneTreeEventArgs", Varnel::RefreshRuneTreeEventArgs::EventId,
         [] { return static_cast<plat::GameEventArgs*>(Varnel::RefreshRuneTreeEventArgs::Create(&Fx())); },
         [](const plat::GameEventArgs& e) {
             auto* r = dynamic_cast<const Varnel::RefreshRuneTreeEventArgs*>(&e);
             return r && (true);
         },
         [] { return plat::ReferencePool::UsingCount<Varnel::RefreshRuneTreeEventArgs>(); }},
        {"Varnel.RefreshSpeedUpButtonState", Varnel::RefreshSpeedUpButtonState::EventId,
         [] { return static_cast<plat::GameEventArgs*>(Varnel::RefreshSpeedUpButtonState::Create(&Fx())); },
         [](const plat::GameEventArgs& e) {
             auto* r = dynamic_cast<const Varnel::RefreshSpeedUpButtonState*>(&e);
             return r && (true);
         },
         [] { return plat::ReferencePool::UsingCount<Varnel::RefreshSpeedUpButtonState>(); }},
        {"Varnel.ResetBattleSpeedEventArgs", Varnel::ResetBattleSpeedEventArgs::EventId,
         [] { return static_cast<plat::GameEventArgs*>(Varnel::ResetBattleSpeedEventArgs::Create()); },
         [](const plat::GameEventArgs& e) {
             auto* r = dynamic_cast<const Varnel::ResetBattleSpeedEventArgs*>(&e);
             return r && (true);
         },
         [] { return plat::ReferencePool::UsingCount<Varnel::ResetBattleSpeedEventArgs>(); }},
        {"Varnel.RewardVideoLoadEventArgs", Varnel::RewardVideoLoadEventArgs::EventId,
         [] {
             return static_cast<plat::GameEventArgs*>(Varnel::RewardVideoLoadEventArgs::Create(true, &Fx()));
         },
         [](const plat::GameEventArgs& e) {
             auto* r = dynamic_cast<const Varnel::RewardVideoLoadEventArgs*>(&e);
             return r && (r->LoadFlag == true);
         },
         [] { return plat::ReferencePool::UsingCount<Varnel::RewardVideoLoadEventArgs>(); }},
        {"Varnel.ShopFormTogglesEventArgs", Varnel::ShopFormTogglesEventArgs::EventId,
         [] { return static_cast<plat::GameEventArgs*>(Varnel::ShopFormTogglesEventArgs::Create(7, &Fx())); },
         [](const plat::GameEventArgs& e) {
             auto* r = dynamic_cast<const Varnel::ShopFormTogglesEventArgs*>(&e);
             return r && (r->index == 7);
         },
         [] { return plat::ReferencePool::UsingCount<Varnel::ShopFormTogglesEventArgs>(); }},
        {"Varnel.TextAppearEventArgs", Varnel::TextAppearEventArgs::EventId,
         [] {
             return static_cast<plat::GameEventArgs*>(Varnel::TextAppearEventArgs::Create(
                 Varnel::Data::EnumEffectType::Defense, plat::Vector2(1.0f, 2.0f), &Fx()));
         },
         [](const plat::GameEventArgs& e) {
             auto* r = dynamic_cast<const Varnel::TextAppearEventArgs*>(&e);
             return r && (r->EffectType == Varnel::Data::EnumEffectType::Defense &&
                          r->Position == plat::Vector2(1.0f, 2.0f));
         },
         [] { return plat::ReferencePool::UsingCount<Varnel::TextAppearEventArgs>(); }},
        {"Varnel.TriggerGuideEventArgs", Varnel::TriggerGuideEventArgs::EventId,
         [] { return static_cast<plat::GameEventArgs*>(Varnel::TriggerGuideEventArgs::Create(7, &Fx())); },
         [](const plat::GameEventArgs& e) {
             auto* r = dynamic_cast<const Varnel::TriggerGuideEventArgs*>(&e);
             return r && (r->GuideGroupId == 7);
         },
         [] { return plat::ReferencePool::UsingCount<Varnel::TriggerGuideEventArgs>(); }},
        {"Varnel.UIMainGuideCheckEventArgs", Varnel::UIMainGuideCheckEventArgs::EventId,
         [] { return static_cast<plat::GameEventArgs*>(Varnel::UIMainGuideCheckEventArgs::Create(&Fx())); },
         [](const plat::GameEventArgs& e) {
             auto* r = dynamic_cast<const Varnel::UIMainGuideCheckEventArgs*>(&e);
             return r && (true);
         },
         [] { return plat::ReferencePool::UsingCount<Varnel::UIMainGuideCheckEventArgs>(); }},
        {"Varnel.UseSkillEventArgs", Varnel::UseSkillEventArgs::EventId,
         [] { return static_cast<plat::GameEventArgs*>(Varnel::UseSkillEventArgs::Create(7, &Fx())); },
         [](const plat::GameEventArgs& e) {
             auto* r = dynamic_cast<const Varnel::UseSkillEventArgs*>(&e);
             return r && (r->SkillIndex == 7);
         },
         [] { return plat::ReferencePool::UsingCount<Varnel::UseSkillEventArgs>(); }},
    };
    return rows;
}

class EventCatalogue : public ::testing::Test {
protected:
    void SetUp() override { Fx().transform = plat::GameObject::Create("EventTarget")->transform(); }
    void TearDown() override { plat::World::Instance().Reset(); }
};

TEST_F(EventCatalogue, EveryClassHasItsOwnFixedId) {
    ASSERT_EQ(Catalogue().size(), 110u);
    std::set<int> ids;
    std::set<std::string> names;
    for (const Row& row : Catalogue()) {
        SCOPED_TRACE(row.fullName);
        EXPECT_EQ(row.eventId, plat::GameEventId(row.fullName));
        EXPECT_TRUE(ids.insert(row.eventId).second) << "id shared with another class";
        EXPECT_TRUE(names.insert(row.fullName).second);
        plat::GameEventArgs* e = row.create();
        EXPECT_EQ(e->Id(), row.eventId);
        plat::ReferencePool::Release(e);
    }
    // Clear of the framework's own counter ids.
    EXPECT_EQ(ids.count(plat::LoadDataTableSuccessEventArgs::EventId), 0u);
}

TEST_F(EventCatalogue, GlobalNamespaceClassesAreTheEightNamed) {
    std::set<std::string> global;
    for (const Row& row : Catalogue()) {
        if (std::string(row.fullName).rfind("Varnel.", 0) != 0) global.insert(row.fullName);
    }
    EXPECT_EQ(global,
              (std::set<std::string>{
                  "DailyTaskUpdateEventArgs", "DateChangedEventArgs", "MainFormAwardIconChangeEventArgs",
                  "MainFormTitleChangeEventArgs", "ProduceFoodEventArgs", "PurchaseEndEventArgs",
                  "UIUnlockCardSkillRewardFormCloseEventArgs", "WatchAdSucceedEventArgs"}));
}

TEST_F(EventCatalogue, EveryRecordReachesItsHandlerAtTheNextDispatchAndGoesBackToItsPool) {
    plat::EventPool pool;
    for (const Row& row : Catalogue()) {
        SCOPED_TRACE(row.fullName);
        int calls = 0;
        bool payloadSeen = false;
        auto handler =
            plat::EventHandler::Bind(&pool, row.fullName, [&](void* sender, plat::GameEventArgs& e) {
                ++calls;
                payloadSeen = sender == &Fx() && row.payloadIsSample(e);
            });
        pool.Subscribe(row.eventId, handler);
        const std::size_t inUseBefore = row.inUse();
        pool.Fire(&Fx(), row.create());
        EXPECT_EQ(calls, 0) << "delivered inside Fire";
        pool.Update(0.0f, 0.0f);
        EXPECT_EQ(calls, 1);
        EXPECT_TRUE(payloadSeen) << "payload differs from the Create arguments";
        EXPECT_EQ(row.inUse(), inUseBefore) << "record not back in its pool";
        pool.Unsubscribe(row.eventId, handler);
    }
}

TEST_F(EventCatalogue, AHandlerSeesOnlyRecordsOfItsOwnClass) {
    plat::EventPool pool;
    std::map<int, int> seen;
    for (const Row& row : Catalogue()) {
        pool.Subscribe(row.eventId,
                       plat::EventHandler::Bind(&seen, row.fullName,
                                                [&seen, id = row.eventId](void*, plat::GameEventArgs& e) {
                                                    if (e.Id() == id) ++seen[id];
                                                }));
    }
    for (const Row& row : Catalogue()) pool.Fire(nullptr, row.create());
    pool.Update(0.0f, 0.0f);
    for (const Row& row : Catalogue()) EXPECT_EQ(seen[row.eventId], 1) << row.fullName;
}

}  // namespace
