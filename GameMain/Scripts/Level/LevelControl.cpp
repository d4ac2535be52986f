#include "GameMain/Scripts/Level/LevelControl.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>

#include "GameMain/Scripts/Base/GameEntry.h"
#include "GameMain/Scripts/Camera/CameraControl.h"
#include "GameMain/Scripts/Data/Card/DataCard.h"
#include "GameMain/Scripts/Data/Character/DataCharacter.h"
#include "GameMain/Scripts/Data/DataBase.h"
#include "GameMain/Scripts/Data/Equip/DataEquip.h"
#include "GameMain/Scripts/Data/Framework/DataEntity.h"
#include "GameMain/Scripts/Data/Player/DataPlayer.h"
#include "GameMain/Scripts/Data/Skill/DataSkill.h"
#include "GameMain/Scripts/Data/Wave/DataWave.h"
#include "GameMain/Scripts/Definition/Constant.h"
#include "GameMain/Scripts/Definition/EnumEntity.h"
#include "GameMain/Scripts/Definition/EnumSound.h"
#include "GameMain/Scripts/Definition/EnumUIForm.h"
#include "GameMain/Scripts/Entity/EntityData/EntityDataAttackText.h"
#include "GameMain/Scripts/Entity/EntityData/EntityDataBallisticObject.h"
#include "GameMain/Scripts/Entity/EntityData/EntityDataBallisticUp.h"
#include "GameMain/Scripts/Entity/EntityData/EntityDataBoomObject.h"
#include "GameMain/Scripts/Entity/EntityData/EntityDataDeathUnit.h"
#include "GameMain/Scripts/Entity/EntityData/EntityDataFallDown.h"
#include "GameMain/Scripts/Entity/EntityData/EntityDataUnit.h"
#include "GameMain/Scripts/Entity/EntityLogic/EntityBallisticObject.h"
#include "GameMain/Scripts/Entity/EntityLogic/EntityBallisticUp.h"
#include "GameMain/Scripts/Entity/EntityLogic/EntityBoomObject.h"
#include "GameMain/Scripts/Entity/EntityLogic/EntityFallDown.h"
#include "GameMain/Scripts/Entity/EntityLogic/EntityUnit/EntityUnitBarbarian.h"
#include "GameMain/Scripts/Entity/EntityLogic/EntityUnit/EntityUnitCowboy.h"
#include "GameMain/Scripts/Entity/EntityLogic/EntityUnit/EntityUnitLogicBase.h"
#include "GameMain/Scripts/Entity/EntityLogic/EntityUnit/EntityUnitSunna.h"
#include "GameMain/Scripts/Entity/EntityLogic/SpineUtility.h"
#include "GameMain/Scripts/Event/AddExtraBallsEventArgs.h"
#include "GameMain/Scripts/Event/BallLevelBeginEventArgs.h"
#include "GameMain/Scripts/Event/BallsInCupEventArgs.h"
#include "GameMain/Scripts/Event/BattleFormMoveHandleEventArgs.h"
#include "GameMain/Scripts/Event/BattleSkillEffectEventArgs.h"
#include "GameMain/Scripts/Event/BattleStateChangedEventArgs.h"
#include "GameMain/Scripts/Event/BattleTurnWinEventArgs.h"
#include "GameMain/Scripts/Event/BattleUnitMoveEventArgs.h"
#include "GameMain/Scripts/Event/BeginBattleTurnEventArgs.h"
#include "GameMain/Scripts/Event/ClearBattleResourcesEventArgs.h"
#include "GameMain/Scripts/Event/DateChangedEventArgs.h"
#include "GameMain/Scripts/Event/EnemyHealthChangeEventArgs.h"
#include "GameMain/Scripts/Event/GameEventFire.h"
#include "GameMain/Scripts/Event/HeroMoveEventArgs.h"
#include "GameMain/Scripts/Event/PlayBattleCollectBallAnim.h"
#include "GameMain/Scripts/Event/PlayerLeaveGameEventArgs.h"
#include "GameMain/Scripts/Extension/DataExtension.h"
#include "GameMain/Scripts/Extension/EntityExtension.h"
#include "GameMain/Scripts/Extension/EntityLoader.h"
#include "GameMain/Scripts/Extension/UIExtension.h"
#include "GameMain/Scripts/Level/BallLevelPhase.h"
#include "GameMain/Scripts/Level/BattlingPet.h"
#include "GameMain/Scripts/Level/BattlingUnit.h"
#include "GameMain/Scripts/Level/IPause.h"
#include "GameMain/Scripts/Level/LevelManager.h"
#include "GameMain/Scripts/Sound/SoundExtension.h"
#include "GameMain/Scripts/UI/UIOpenParam/UIGuideCollectBallParam.h"
#include "GameMain/Scripts/UI/UIOpenParam/UIMainParam.h"
#include "GameMain/Scripts/UI/UIOpenParam/UISelectSkillParam.h"
#include "GameMain/Scripts/UI/UIOpenParam/UISettlementParam.h"
#include "GameMain/Scripts/Utility/TimeUtility.h"
#include "platform/core/DotNetFormat.h"
#include "platform/core/Log.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/physics/CapsuleCollider2D.h"
#include "platform/framework/config/ConfigManager.h"
#include "platform/framework/entity/Entity.h"
#include "platform/framework/event/EventPool.h"
#include "platform/framework/setting/PlayerPrefs.h"
#include "platform/framework/sound/SoundModule.h"
#include "platform/framework/ui/UIModule.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenOwnerScope.h"

namespace Varnel {

LevelControl* LevelControl::Create() {
    auto* control = plat::ReferencePool::Acquire<LevelControl>();
    control->m_EntityLoader = EntityLoader::Create(control);
    control->m_LevelBattlingData = std::make_unique<LevelBattlingData>();
    control->m_battleState = BattleState::Stop;
    return control;
}

LevelControl* LevelControl::Create(plat::GameObject* levelManagerObject, plat::GameObject* cameraObject) {
    LevelControl* control = Create();
    control->m_levelManagerObject = levelManagerObject;
    control->m_cameraObject = cameraObject;
    LevelManager* manager = control->levelManager();
    BallLevelPhase::Controller hooks;
    hooks.ballLevelMap = manager ? manager->BallLevelMap() : nullptr;
    // The battle owns its camera moves: clearing the battle stops one still running, or it would carry
    // the reset camera away.
    hooks.moveDownCamera = [control] {
        plat::TweenOwnerScope scope(control);
        if (CameraControl* cam = control->cameraControl()) cam->MoveDownCamera();
    };
    hooks.moveUpCamera = [control] {
        plat::TweenOwnerScope scope(control);
        if (CameraControl* cam = control->cameraControl()) cam->MoveUpCamera();
    };
    hooks.firstPlayerUnitPosition = [control] {
        EntityUnitLogicBase* first = control->FirstPlayerUnit();
        return first ? first->transform()->position() : plat::Vector3{};
    };
    hooks.onBonusMultiplierShown = [control] {
        EntityUnitLogicBase* first = control->FirstPlayerUnit();
        BattlingUnit* record = first ? first->unitData() : nullptr;
        if (record && record->BonusMultiplierWaveCount() > 0)
            record->SetBonusMultiplierWaveCount(record->BonusMultiplierWaveCount() - 1);
    };
    hooks.onBallLevelComplete = [control](int) {
        LevelBattlingData& data = control->battlingData();
        ++data.selectCardCount;
        control->OpenForm(static_cast<int>(EnumUIForm::UISelectSkillForm),
                          UISelectSkillParam::Create(data.playerUnitIds, data.selectCardCount, false, false));
    };
    control->m_BallLevelPhase = std::make_unique<BallLevelPhase>(std::move(hooks));
    return control;
}

void LevelControl::Clear() {
    Unsubscribe();
    ++m_battleSerial;
    plat::Tween::KillOwner(this);
    m_BallLevelPhase.reset();
    if (m_EntityLoader) {
        m_EntityLoader->HideAllEntity();
        plat::ReferencePool::Release(m_EntityLoader);
        m_EntityLoader = nullptr;
    }
    m_LevelBattlingData.reset();
    m_unitRecords.clear();
    m_petRecords.clear();
    m_levelManagerObject = nullptr;
    m_cameraObject = nullptr;
    m_levelInitData = {};
    m_pause = false;
    m_sidesThisLevel = 0;
    m_lastOpenedForm = 0;
    m_openedFormCount = 0;
}

plat::Entity* LevelControl::GetEntity(int serialId) const {
    return m_EntityLoader ? m_EntityLoader->GetEntity(serialId) : nullptr;
}

EntityUnitLogicBase* LevelControl::GetUnit(int serialId) const {
    plat::Entity* e = GetEntity(serialId);
    return e ? dynamic_cast<EntityUnitLogicBase*>(e->Logic()) : nullptr;
}

void LevelControl::HideEntity(int serialId) {
    if (m_EntityLoader) m_EntityLoader->HideEntity(serialId);
}

void LevelControl::HideAllEntity() {
    if (m_EntityLoader) m_EntityLoader->HideAllEntity();
}

void LevelControl::ClearEnemy() {
    if (!m_LevelBattlingData) return;
    for (int id : m_LevelBattlingData->enemyUnitsDic.Keys()) HideEntity(id);
}

void LevelControl::ClearPlayer() {
    if (!m_LevelBattlingData) return;
    for (int id : m_LevelBattlingData->playerUnitsDic.Keys()) HideEntity(id);
}

plat::Transform* LevelControl::GetDefaultTargetPoint() const {
    LevelManager* manager = levelManager();
    return manager ? manager->GetDefaultTargetPoint() : nullptr;
}

float LevelControl::Collision(float ox, float oy, float w, float h, float r) {
    const float cx = std::clamp(ox, -w / 2, w / 2), cy = std::clamp(oy, -h / 2, h / 2);
    return std::hypot(ox - cx, oy - cy) - r;
}

bool LevelControl::IsInCameraView(float x, float y) const {
    plat::Camera* cam = plat::Camera::main();
    if (!cam) return true;  // nothing to leave
    const plat::Vector3 v = cam->WorldToViewportPoint({x, y, 0.0f});
    return v.x > 0 && v.x < 1 && v.y > 0 && v.y < 1;
}

EntityUnitLogicBase* LevelControl::FindNearestEntity(const EntityUnitLogicBase* source,
                                                     bool isSourceEntityEnemy, bool isFindArcherEnemy) const {
    if (!m_LevelBattlingData) return nullptr;
    std::vector<EntityUnitLogicBase*> candidates;
    if (isSourceEntityEnemy) {
        for (auto& [id, unit] : m_LevelBattlingData->playerUnitsDic) candidates.push_back(unit);
    } else if (isFindArcherEnemy) {
        for (auto& [id, unit] : m_LevelBattlingData->enemyUnitsDic) {
            if (unit && !unit->isMelee) candidates.push_back(unit);
        }
        if (candidates.empty()) {
            for (auto& [id, unit] : m_LevelBattlingData->enemyUnitsDic) candidates.push_back(unit);
        }
    } else {
        for (auto& [id, unit] : m_LevelBattlingData->enemyUnitsDic) {
            if (unit && !unit->isEntityDie) candidates.push_back(unit);
        }
    }
    EntityUnitLogicBase* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (EntityUnitLogicBase* unit : candidates) {
        if (!unit || unit == source || !unit->Available()) continue;
        const float d = CalculateVector2BetweenEntities(source, unit).second;
        if (d < bestDistance) {
            bestDistance = d;
            best = unit;
        }
    }
    return best;
}

EntityUnitLogicBase* LevelControl::FindHighestHealthEnemy() const {
    EntityUnitLogicBase* best = nullptr;
    if (!m_LevelBattlingData) return nullptr;
    for (auto& [id, unit] : m_LevelBattlingData->enemyUnitsDic) {
        if (unit && (!best || unit->health.f > best->health.f)) best = unit;
    }
    return best;
}

std::pair<plat::Vector2, float> LevelControl::CalculateVector2BetweenEntities(
    const EntityUnitLogicBase* source, const EntityUnitLogicBase* target) {
    if (!target || !source) return {{0, 0}, 0.0f};
    const plat::Vector3 s = source->transform()->position(), t = target->transform()->position();
    plat::Vector2 dir{t.x - s.x, t.y - s.y};
    const float len = dir.magnitude();
    dir = len > 0.00001f ? plat::Vector2{dir.x / len, dir.y / len} : plat::Vector2{0, 0};
    if (!target->beHitPoint) plat::Log::Warning("targetEntity.beHitPoint is null");
    const plat::Vector3 a = source->HitPointPosition(), b = target->HitPointPosition();
    return {dir, plat::Vector2::Distance({a.x, a.y}, {b.x, b.y})};
}

void LevelControl::Defer(float seconds, std::function<void()> fn, bool realTime) {
    plat::TweenOwnerScope scope(this);
    plat::Tween::DelayedCall(seconds, std::move(fn), realTime);
}

std::function<void()> LevelControl::Once(std::function<void()> onComplete, int entityId) {
    if (!onComplete) return nullptr;
    auto done = std::make_shared<bool>(false);
    auto once = [done, fn = std::move(onComplete)] {
        if (*done) return;
        *done = true;
        fn();
    };
    // A shot that never reports (it can not hit and never leaves the view, or its data is broken) must not
    // stall the turn.
    Defer(ShotTimeout, [done, once, entityId] {
        if (*done) return;
        plat::Log::Warning("Shot of entity id {} never ended; its action completes now.", entityId);
        once();
    });
    return once;
}

template <class Logic>
void LevelControl::ShowProjectile(int entityId, const std::string& logicType, plat::IReference* record,
                                  std::function<void()> onComplete, std::function<void(Logic*)> onShown) {
    std::function<void()> once = Once(std::move(onComplete), entityId);
    // Without a logic class or an entity row nothing would ever show, so the action ends here.
    if (logicType.empty() || !m_EntityLoader || !EntityExtension::HasEntityRow(entityId)) {
        plat::Log::Error("Can not show projectile entity id '{}'; its action completes without it.",
                         entityId);
        if (record) plat::ReferencePool::Release(record);
        if (once) Defer(0.0f, once);
        return;
    }
    m_EntityLoader->ShowEntity(
        entityId, logicType,
        [once, onShown](plat::Entity* entity) {
            auto* logic = entity ? dynamic_cast<Logic*>(entity->Logic()) : nullptr;
            if (!logic) {
                if (once) once();
                return;
            }
            if (onShown) onShown(logic);
            HitEvent& hit = logic->OnHit;
            hit.Add(&hit, [&hit, once] {
                hit.Remove(&hit);
                if (once) once();
            });
        },
        record);
}

void LevelControl::CreateBallisticEntity(int entityId, EntityDataBallisticObject* entityData,
                                         std::function<void()> onComplete) {
    ShowProjectile<EntityBallisticObject>(
        entityId,
        EntityDataBallisticObject::LogicOf(EntityDataBallisticObject::Ballistic2EntityLogic(), entityId),
        entityData, std::move(onComplete));
}

void LevelControl::CreateBombEntity(int entityId, EntityDataBoomObject* entityData,
                                    std::function<void()> onComplete) {
    ShowProjectile<EntityBoomObject>(
        entityId, EntityDataBallisticObject::LogicOf(EntityDataBallisticObject::Boom2EntityLogic(), entityId),
        entityData, std::move(onComplete), [this](EntityBoomObject* bomb) {
            if (m_LevelBattlingData) m_LevelBattlingData->bombEntityDic.Set(bomb->Id(), bomb);
        });
}

void LevelControl::CreateFallDownEntity(int entityId, EntityDataFallDown* entityData,
                                        std::function<void()> onComplete) {
    ShowProjectile<EntityFallDown>(
        entityId,
        EntityDataBallisticObject::LogicOf(EntityDataBallisticObject::FallDown2EntityLogic(), entityId),
        entityData, std::move(onComplete));
}

void LevelControl::CreatUpEntity(int entityId, EntityDataBallisticUp* entityData,
                                 std::function<void()> onComplete) {
    ShowProjectile<EntityBallisticUp>(
        entityId, EntityDataBallisticObject::LogicOf(EntityDataBallisticObject::Up2EntityLogic(), entityId),
        entityData, std::move(onComplete));
}

void LevelControl::CreateAttackTextEntity(int entityId, EntityDataAttackText* entityData) {
    auto& table = EntityDataAttackText::AttackText2EntityLogic();
    auto it = table.find(static_cast<EnumEntity>(entityId));
    // A record whose show can not happen goes back to its pool here, or no one ever releases it.
    if (it == table.end() || !m_EntityLoader || !EntityExtension::HasEntityRow(entityId)) {
        if (entityData) plat::ReferencePool::Release(entityData);
        return;
    }
    m_EntityLoader->ShowEntity(entityId, it->second, nullptr, entityData);
}

void LevelControl::CreateDeathUnitEntity(plat::Vector2 deathPosition) {
    if (!m_EntityLoader || !EntityExtension::HasEntityRow(static_cast<int>(EnumEntity::UnitDie))) return;
    m_EntityLoader->ShowEntity(static_cast<int>(EnumEntity::UnitDie), "Varnel.EntityDeathUnit", nullptr,
                               EntityDataDeathUnit::Create(this, deathPosition));
}

int LevelControl::ShowUnitEntity(int entityId, EntityDataUnit* entityData,
                                 std::function<void(EntityUnitLogicBase*)> onShown) {
    auto& table = EntityDataUnit::Unit2EntityLogic();
    auto it = table.find(static_cast<EnumEntity>(entityId));
    if (it == table.end() || !m_EntityLoader || !EntityExtension::HasEntityRow(entityId)) {
        plat::Log::Error("No unit logic or entity row for entity id '{}'.", entityId);
        if (entityData) plat::ReferencePool::Release(entityData);
        return 0;
    }
    const bool isEnemy = entityData->IsEnemy;
    return m_EntityLoader->ShowEntity(
        entityId, it->second,
        [this, isEnemy, onShown](plat::Entity* entity) {
            auto* unit = entity ? dynamic_cast<EntityUnitLogicBase*>(entity->Logic()) : nullptr;
            if (!unit || !m_LevelBattlingData) return;
            (isEnemy ? m_LevelBattlingData->enemyUnitsDic : m_LevelBattlingData->playerUnitsDic)
                .Set(unit->Id(), unit);
            if (onShown) onShown(unit);
        },
        entityData);
}

void LevelControl::RemoveUnit(int entityGId, bool isEnemy) {
    if (!m_LevelBattlingData) return;
    auto& table = isEnemy ? m_LevelBattlingData->enemyUnitsDic : m_LevelBattlingData->playerUnitsDic;
    EntityUnitLogicBase* unit = nullptr;
    if (!table.TryGetValue(entityGId, unit)) return;
    if (isEnemy) {
        SpawnBallEnemyDie(unit);
        table.Remove(entityGId);
        if (unit && unit->isMelee) --m_LevelBattlingData->enemyMeleeCount;
    } else {
        Data::DataPlayer* player = Data::DataBase::GetModule<Data::DataPlayer>();
        if (player && player->userData && player->userData->playerEntityId == entityGId)
            m_LevelBattlingData->playerDeadPos = unit ? unit->transform()->position() : plat::Vector3{};
        table.Remove(entityGId);
    }
    HideEntity(entityGId);
}

void LevelControl::DelayedCall(CombatUnit* /*owner*/, float seconds, std::function<void()> action) {
    // Owned by the battle: a death that has begun ends even though the unit hides on the way.
    Defer(seconds, std::move(action), true);
}

void LevelControl::CreateDeathUnitEntity(CombatUnit& unit) {
    if (auto* u = dynamic_cast<EntityUnitLogicBase*>(&unit)) {
        const plat::Vector3 p = u->transform()->position();
        CreateDeathUnitEntity(plat::Vector2{p.x, p.y - 0.2f});
    }
}

void LevelControl::RemoveUnit(CombatUnit& unit) {
    if (auto* u = dynamic_cast<EntityUnitLogicBase*>(&unit)) RemoveUnit(u->Id(), u->IsEnemy());
}

std::vector<CombatUnit*> LevelControl::GetEnemyUnits() {
    std::vector<CombatUnit*> out;
    if (!m_LevelBattlingData) return out;
    for (auto& [id, unit] : m_LevelBattlingData->enemyUnitsDic) {
        if (unit) out.push_back(unit);
    }
    return out;
}

float LevelControl::GetEnemyMaxHealth() {
    return m_LevelBattlingData ? m_LevelBattlingData->enemyMaxHealth.f : 0.0f;
}

// ---- Battle frame -------------------------------------------------------------------------------

namespace {

Data::DataPlayer* Player() {
    return Data::DataBase::GetModule<Data::DataPlayer>();
}

Data::UserData* Profile() {
    Data::DataPlayer* player = Player();
    return player ? player->userData.get() : nullptr;
}

void FireEvent(plat::GameEventArgs* e) {
    FireGameEvent(nullptr, e);
}

template <class T>
T* As(plat::GameEventArgs& e) {
    return dynamic_cast<T*>(&e);
}

std::vector<std::string> SplitText(const std::string& text, char sep) {
    std::vector<std::string> parts;
    std::size_t begin = 0;
    while (true) {
        const std::size_t end = text.find(sep, begin);
        parts.push_back(text.substr(begin, end == std::string::npos ? std::string::npos : end - begin));
        if (end == std::string::npos) break;
        begin = end + 1;
    }
    return parts;
}

// Two decimals, halves to the even neighbour.
float Round2(float v) {
    return std::nearbyint(v * 100.0f) / 100.0f;
}

}  // namespace

LevelManager* LevelControl::levelManager() const {
    return m_levelManagerObject ? m_levelManagerObject->GetComponent<LevelManager>() : nullptr;
}

CameraControl* LevelControl::cameraControl() const {
    return m_cameraObject ? m_cameraObject->GetComponent<CameraControl>() : nullptr;
}

float LevelControl::ScaleFactor() const {
    LevelManager* manager = levelManager();
    return manager && manager->scaleFactor > 0 ? manager->scaleFactor : 40.0f;
}

EntityUnitLogicBase* LevelControl::FirstPlayerUnit() const {
    if (!m_LevelBattlingData) return nullptr;
    for (auto& [id, unit] : m_LevelBattlingData->playerUnitsDic)
        if (unit) return unit;
    return nullptr;
}

std::function<void()> LevelControl::Guard(std::function<void()> fn) {
    const int serial = m_battleSerial;
    return [this, serial, fn = std::move(fn)] {
        if (IsCurrentBattle(serial) && fn) fn();
    };
}

void LevelControl::Subscribe() {
    plat::EventPool* pool = GameEntry::Event();
    if (!pool || m_subscribed) return;
    m_subscribed = true;
    pool->Subscribe(BallLevelBeginEventArgs::EventId,
                    plat::EventHandler::Of(this, &LevelControl::OnBallLevelBeginHandler));
    pool->Subscribe(BattleSkillEffectEventArgs::EventId,
                    plat::EventHandler::Of(this, &LevelControl::OnBattleSkillEffect));
    pool->Subscribe(BeginBattleTurnEventArgs::EventId,
                    plat::EventHandler::Of(this, &LevelControl::OnBeginBattleTurn));
    pool->Subscribe(BattleUnitMoveEventArgs::EventId,
                    plat::EventHandler::Of(this, &LevelControl::OnBattleUnitMove));
    pool->Subscribe(ClearBattleResourcesEventArgs::EventId,
                    plat::EventHandler::Of(this, &LevelControl::OnClearBattleResources));
    pool->Subscribe(PlayerLeaveGameEventArgs::EventId,
                    plat::EventHandler::Of(this, &LevelControl::OnSetHeroHealth));
    pool->Subscribe(BattleStateChangedEventArgs::EventId,
                    plat::EventHandler::Of(this, &LevelControl::OnBattleStateChanged));
}

void LevelControl::Unsubscribe() {
    if (!m_subscribed) return;
    m_subscribed = false;
    if (plat::EventPool* pool = GameEntry::Event()) pool->UnsubscribeOwner(this);
}

void LevelControl::OnEnter() {
    if (plat::SoundModule* sound = GameEntry::Sound()) {
        sound->StopAllLoadedSounds();
        SoundExtension::PlaySound(*sound, EnumSound::BGM0);
    }
    // The blank mask under the main screen, and the finger overlay above it, stay open for the run.
    OpenForm(static_cast<int>(EnumUIForm::UIMaskForm), nullptr);
    OpenForm(static_cast<int>(EnumUIForm::UIMainForm), UIMainParam::Create(this));
    OpenForm(static_cast<int>(EnumUIForm::UIGuideForm), nullptr);
    Subscribe();
    Data::DataPlayer* player = Player();
    // A hero trial never outlives the run it was started in.
    if (player && player->userData && player->userData->isTryHero) {
        plat::Log::Info("A hero trial was left unfinished: it is cleared at start-up.");
        player->userData->isTryHero = false;
    }
    if (player) {
        player->InitLevelOurUnitNumDataDic();
        player->InitBluePrintDic();
        player->SetGameVolume();
    }
    ContinueGame();
    if (player) player->InitPlayerData();
}

void LevelControl::OnLeave() {
    Unsubscribe();
    StoreContinueData();
}

void LevelControl::Update(float elapseSeconds, float realElapseSeconds) {
    if (m_pause) return;
    if (m_BallLevelPhase) m_BallLevelPhase->Update(elapseSeconds, realElapseSeconds);
    if (Data::DataPlayer* player = Player()) player->AutoSaveData(realElapseSeconds);
}

void LevelControl::ChangeBattleState(BattleState targetState) {
    const BattleState before = m_battleState;
    m_battleState = targetState;
    FireEvent(BattleStateChangedEventArgs::Create(before, targetState));
    if (targetState == BattleState::Battling) {
        if (Data::UserData* profile = Profile()) battlingData().inSpeedUp = profile->isSpeedUp;
    } else if (targetState == BattleState::Stop) {
        ResetLevel();
    }
}

void LevelControl::StoreHealth() {
    Data::UserData* profile = Profile();
    if (!profile || !m_LevelBattlingData) return;
    profile->heroContinueGameHealth.Clear();
    int petIndex = 0;
    for (auto& [id, unit] : m_LevelBattlingData->playerUnitsDic) {
        if (!unit) continue;
        plat::Log::Info("player.unitId: {}", unit->unitId);
        // The hero and each pet keep their own health.
        const int key = unit->GetPetData() ? PetHealthKey(unit->unitId, petIndex++) : unit->unitId;
        profile->heroContinueGameHealth.Set(key, unit->health.f);
    }
}

void LevelControl::StoreContinueData() {
    Data::UserData* profile = Profile();
    // A hero trial left half-way is not offered for continuation.
    if (!profile || m_battleState != BattleState::Battling || profile->isTryHero) return;
    LevelManager* manager = levelManager();
    profile->lastBattlePosX = manager ? manager->GetCurrentLevelManagerPosition().x : 0.0f;
    profile->isInBattle = true;
    profile->quitBattleWave = m_levelInitData.currentWave;
    StoreHealth();
    if (Data::DataPlayer* player = Player()) player->SaveData();
}

void LevelControl::ContinueGame() {
    Data::UserData* profile = Profile();
    if (profile && profile->isInBattle && !profile->isTryHero)
        OpenForm(static_cast<int>(EnumUIForm::UIContinueGameForm), nullptr);
}

void LevelControl::OpenForm(int formId, void* userData) {
    m_lastOpenedForm = formId;
    ++m_openedFormCount;
    plat::UIModule* ui = GameEntry::UI();
    if (ui) {
        try {
            UIExtension::OpenUIForm(*ui, formId, userData);
        } catch (const std::exception& e) {
            plat::Log::Error("Screen {} could not be opened: {}", formId, e.what());
        }
    } else if (auto* ref = static_cast<plat::IReference*>(userData)) {
        plat::ReferencePool::Release(ref);
    }
}

void LevelControl::Pause() {
    m_pause = true;
    if (!m_EntityLoader) return;
    for (auto& [id, entity] : m_EntityLoader->GetAllEntities())
        if (auto* p = entity ? dynamic_cast<IPause*>(entity->Logic()) : nullptr) p->Pause();
}

void LevelControl::Resume(float speedUpRate) {
    m_pause = false;
    if (!m_EntityLoader) return;
    for (auto& [id, entity] : m_EntityLoader->GetAllEntities())
        if (auto* p = entity ? dynamic_cast<IPause*>(entity->Logic()) : nullptr) p->Resume(speedUpRate);
}

void LevelControl::SpeedUp(float speed) {
    if (!m_EntityLoader) return;
    for (auto& [id, entity] : m_EntityLoader->GetAllEntities())
        if (auto* p = entity ? dynamic_cast<IPause*>(entity->Logic()) : nullptr) p->SpeedUp(speed);
}

void LevelControl::SetBattleSpeedUp(int speedUpRate) {
    battlingData().inSpeedUp = !battlingData().inSpeedUp;
    if (speedUpRate == 1)
        Resume(1);
    else
        SpeedUp(static_cast<float>(speedUpRate));
}

void LevelControl::Quick() {
    if (m_pause) Resume(1);
    m_pause = false;
}

void LevelControl::ResetLevel() {
    Resume(1);
    if (m_EntityLoader) m_EntityLoader->HideAllEntity();
    // The balls are entities of the battle too, shown through the ball phase.
    if (m_BallLevelPhase) {
        m_BallLevelPhase->HideAllBalls();
        m_BallLevelPhase->HideDroppedBalls();
    }
}

// ---- Set-up and spawning ----------------------------------------------------------------------------

void LevelControl::ClearBattleData() {
    // Everything still pending belongs to the battle being cleared: delayed calls, tweens, flights and
    // the completions handed to units must not reach the next one.
    ++m_battleSerial;
    plat::Tween::KillOwner(this);
    if (m_EntityLoader) m_EntityLoader->HideAllEntity();
    LevelBattlingData& data = battlingData();
    data.playerUnitsDic.Clear();
    data.enemyUnitsDic.Clear();
    data.bombEntityDic.Clear();
    data.playerUnitIds.clear();
    data.enemyUnitIds.clear();
    data.playerPetPosMapping.Clear();
    data.currentDefeatEnemyCount = 0;
    data.inSpeedUp = false;
    data.isWin = false;
    data.enemyMeleeCount = 0;
    data.isAllTurnOver = false;
    data.selectCardCount = 0;
    // The balls are shown by the ball phase: a level left half-way must not leave its dropped balls
    // floating over the next battle.
    if (m_BallLevelPhase) {
        m_BallLevelPhase->HideAllBalls();
        m_BallLevelPhase->HideDroppedBalls();
    }
    m_sidesThisLevel = 0;
    m_unitRecords.clear();
    m_petRecords.clear();
}

void LevelControl::ShowBackground() {
    LevelManager* manager = levelManager();
    auto* waves = Data::DataBase::GetModule<Data::DataWave>();
    auto chapter = waves ? waves->GetChapterData(m_levelInitData.currentChapter) : nullptr;
    if (!manager || !chapter) return;
    int mapId = 0;
    try {
        mapId = std::stoi(chapter->MapId());
    } catch (...) {
        plat::Log::Error("Chapter {} has no numeric MapId '{}'.", m_levelInitData.currentChapter,
                         chapter->MapId());
        return;
    }
    manager->ChangeLevelBg(plat::NetFormat("BattleBg/Bg_{0:d3}", mapId));
}

void LevelControl::DrawBallLevels() {
    if (m_BallLevelPhase) m_BallLevelPhase->SelectLevels(m_levelInitData.currentChapter);
}

void LevelControl::SetLevelInfo(int currentChapter, int currentWave, int levelId) {
    battlingData().turnCount = 0;
    if (m_BallLevelPhase) m_BallLevelPhase->UnloadBallLevel();
    if (CameraControl* cam = cameraControl()) cam->ResetCameraPosition();
    if (LevelManager* manager = levelManager()) {
        manager->ResetLevelManager();
        manager->MoveLevelManager(MoveDistance);
    }
    m_levelInitData.currentChapter = currentChapter;
    ShowBackground();
    ChangeBattleState(BattleState::Battling);
    m_levelInitData.currentWave = currentWave;
    m_levelInitData.currentLevelId = levelId;
    ClearBattleData();
    // The bombs of an earlier battle are gone with its entities.
    battlingData().bombEntityDic.Clear();
    battlingData().playerDeadPos = {};
    DrawBallLevels();
}

void LevelControl::SetContinueLevelInfo(int currentChapter, int currentWave, int levelId) {
    Data::UserData* profile = Profile();
    const float x = profile ? profile->lastBattlePosX : MoveDistance;
    if (CameraControl* cam = cameraControl()) cam->SetCameraPosition(x - MoveDistance);
    if (LevelManager* manager = levelManager()) {
        manager->SetLevelManagerPosition(x - MoveDistance);
        manager->MoveLevelManager(MoveDistance);
    }
    ChangeBattleState(BattleState::Battling);
    m_levelInitData.currentChapter = currentChapter;
    m_levelInitData.currentWave = currentWave;
    m_levelInitData.currentLevelId = levelId;
    ClearBattleData();
    battlingData().bombEntityDic.Clear();
    ShowBackground();
    DrawBallLevels();
}

BattlingUnit* LevelControl::NewHeroRecord(int unitId) {
    auto* characters = Data::DataBase::GetModule<Data::DataCharacter>();
    auto row = characters ? characters->GetCharacterData(unitId) : nullptr;
    if (!row) {
        plat::Log::Error("No character row {}: no hero is created.", unitId);
        return nullptr;
    }
    m_unitRecords.push_back(std::make_unique<BattlingUnit>(*row));
    BattlingUnit* record = m_unitRecords.back().get();
    SetPassiveSkills(*record, *row);
    Data::UserData* profile = Profile();
    if (!profile || !profile->isTryHero) record->InitHeroBaseAttr();
    return record;
}

void LevelControl::SetPassiveSkills(BattlingUnit& battlingUnit, const Data::CharacterData& characterData) {
    auto it =
        battlingUnit.passiveSkillsAssignmentMethods.find(static_cast<EnumEntity>(characterData.EntityId()));
    if (it != battlingUnit.passiveSkillsAssignmentMethods.end() && it->second) it->second(battlingUnit);
}

void LevelControl::CreatePlayerUnit(int unitId) {
    BattlingUnit* record = NewHeroRecord(unitId);
    if (!record) return;
    battlingData().playerUnitIds.push_back(unitId);
    if (Data::UserData* profile = Profile()) profile->equipBuffAward.Clear();
    auto* characters = Data::DataBase::GetModule<Data::DataCharacter>();
    auto row = characters->GetCharacterData(unitId);
    LevelManager* manager = levelManager();
    const plat::Vector3 born = manager ? manager->GetPlayerBornPoint() : plat::Vector3{};
    auto* data = EntityDataUnit::Create(record, false, {born.x, born.y, 0.0f}, this);
    ShowUnitEntity(row->EntityId(), data, [this, guard = m_battleSerial](EntityUnitLogicBase* unit) {
        if (IsCurrentBattle(guard)) ShowPlayerEntitySuccessCallBack(unit);
    });
}

void LevelControl::ShowPlayerEntitySuccessCallBack(EntityUnitLogicBase* unit) {
    LevelManager* manager = levelManager();
    m_playerStartPos = manager && manager->playerStartBattlePoint
                           ? manager->playerStartBattlePoint->position()
                           : unit->transform()->position();
    Data::UserData* profile = Profile();
    if (profile) profile->playerEntityId = unit->Id();
    BattlingUnit* record = unit->unitData();
    AddHeroSkillEffect(unit->unitId);
    AddEquipAttrEffect(unit->unitId);
    record->SetBaseAttack(record->Attack());
    record->SetBaseMaxHealth(record->MaxHealth());
    record->SetBaseMoveSpeed(record->MoveSpeed());
    InitEquipBuffData(unit);
    FireEvent(AddExtraBallsEventArgs::Create(static_cast<int>(record->ExtraBallsAtChapterStart())));
    FireEvent(BallsInCupEventArgs::Create(static_cast<int>(record->BallInCupAddedNum())));
    AddCardEffectAtBegin();
    if (profile) {
        const std::array<float, 8> stats = record->GetStatsValues();
        for (int i = 0; i < 8; ++i) {
            const auto type = static_cast<Data::StatsType>(i);
            if (!profile->heroStatsDic.ContainsKey(type))
                profile->heroStatsDic.Set(type, std::make_tuple(stats[i], stats[i]));
        }
    }
    if (auto* barbarian = dynamic_cast<EntityUnitBarbarian*>(unit)) barbarian->InitUI();
    const int heroId = unit->unitId;
    Defer(0.5f, Guard([this, heroId] {
              auto* characters = Data::DataBase::GetModule<Data::DataCharacter>();
              auto row = characters ? characters->GetCharacterData(heroId) : nullptr;
              EntityUnitLogicBase* first = FirstPlayerUnit();
              if (!row || !first) return;
              battlingData().playerPetPosMapping.Set(first, {m_playerStartPos.x, m_playerStartPos.y});
              const int petCount = static_cast<int>(first->unitData()->PetCount());
              if (row->PetId() > 0 && petCount > 0) {
                  for (int i = 0; i < petCount; ++i)
                      CreatePetUnit(heroId, row->PetId(), petCount, false, nullptr);
              } else {
                  // A hero without pets walks in at once (a negative PetId too, or its battle would stall).
                  HandleEntityMoveLogic([this] { BeginBattle(); });
              }
          }),
          true);
}

void LevelControl::CreatePetUnit(int unitId, int petId, int petCount, bool isCardEffect) {
    CreatePetUnit(unitId, petId, petCount, isCardEffect, nullptr);
}

int LevelControl::GetPetId(int heroId) {
    auto* characters = Data::DataBase::GetModule<Data::DataCharacter>();
    auto row = characters ? characters->GetCharacterData(heroId) : nullptr;
    return row ? row->PetId() : 0;
}

void LevelControl::CreatePetUnit(int unitId, int petId, int allPetCount, bool isCardEffect,
                                 std::function<void()> onComplete) {
    auto* characters = Data::DataBase::GetModule<Data::DataCharacter>();
    auto row = characters ? characters->GetCharacterData(unitId) : nullptr;
    EntityUnitLogicBase* first = FirstPlayerUnit();
    if (!row || !first) {
        plat::Log::Error("No hero {} on the field: its pet is not created.", unitId);
        return;
    }
    LevelBattlingData& data = battlingData();
    data.playerUnitIds.push_back(petId);
    m_petRecords.push_back(std::make_unique<BattlingPet>(*row));
    BattlingPet* pet = m_petRecords.back().get();
    const int petIndex = static_cast<int>(data.playerUnitsDic.Count()) - 1;
    float stored = 0;
    Data::UserData* profile = Profile();
    const bool resumed =
        profile && profile->heroContinueGameHealth.TryGetValue(PetHealthKey(unitId, petIndex), stored) &&
        stored != 0;
    if (resumed) pet->SetHealth(std::min(stored, pet->MaxHealth()));
    LevelManager* manager = levelManager();
    plat::Vector3 pos = manager ? manager->GetPetBornPoint() : plat::Vector3{};
    if (isCardEffect && manager) {
        plat::Transform* start = manager->GetPetStartBattlePoint();
        if (!start && !manager->asignedPetList.empty()) start = manager->asignedPetList.back();
        if (start) pos = start->position();
    }
    auto* record = EntityDataUnit::Create(pet, first->unitData(), false, {pos.x, pos.y, 0.0f}, this);
    ShowUnitEntity(
        row->PetEntityId(), record,
        [this, guard = m_battleSerial, allPetCount, isCardEffect, onComplete, resumed,
         stored](EntityUnitLogicBase* unit) {
            if (!IsCurrentBattle(guard)) return;
            if (plat::SoundModule* sound = GameEntry::Sound())
                SoundExtension::PlaySound(*sound, EnumSound::Sound_Enter_Hero4);
            if (resumed) {
                unit->health.f = std::min(stored, unit->maxHealth.f);
                unit->SetHealthPreference();
            } else {
                // The unit took the hero's stored health at show: a pet starts full unless its own was kept.
                unit->health = unit->maxHealth;
                unit->SetHealthPreference();
            }
            LevelManager* lm = levelManager();
            plat::Transform* start = lm ? lm->GetPetStartBattlePoint() : nullptr;
            if (!start && lm && !lm->asignedPetList.empty()) {
                plat::Log::Warning("More pets than pet points: the extra pet stands on the last point.");
                start = lm->asignedPetList.back();
            }
            const plat::Vector3 p = start ? start->position() : unit->transform()->position();
            battlingData().playerPetPosMapping.Set(unit, {p.x, p.y});
            AddPetSkillEffect(unit);
            if (static_cast<int>(battlingData().playerUnitsDic.Count()) == allPetCount + 1 && !isCardEffect)
                Defer(0.5f, Guard([this] { HandleEntityMoveLogic([this] { BeginBattle(); }); }), true);
            if (onComplete) onComplete();
        });
}

void LevelControl::HandleEntityMoveLogic(std::function<void()> onComplete) {
    LevelBattlingData& data = battlingData();
    std::vector<std::pair<EntityUnitLogicBase*, plat::Vector2>> moves;
    for (auto& [unit, pos] : data.playerPetPosMapping)
        if (unit && data.playerUnitsDic.ContainsKey(unit->Id())) moves.emplace_back(unit, pos);
    FireEvent(HeroMoveEventArgs::Create(true));
    if (CameraControl* cam = cameraControl()) {
        plat::TweenOwnerScope scope(this);
        cam->MoveForwardCamera(MoveDistance);
    }
    auto arrived = Guard([this, onComplete] {
        FireEvent(BattleTurnWinEventArgs::Create(m_levelInitData.currentChapter, m_levelInitData.currentWave,
                                                 m_levelInitData.currentLevelId));
        FireEvent(HeroMoveEventArgs::Create(false));
        SpawnEnemy(m_levelInitData.currentLevelId, onComplete);
    });
    if (moves.empty()) {
        arrived();
        return;
    }
    for (std::size_t i = 0; i < moves.size(); ++i) {
        const bool last = i + 1 == moves.size();
        moves[i].first->UnitMove(moves[i].second, true, true, last ? arrived : std::function<void()>([] {}));
    }
}

void LevelControl::SpawnEnemy(int levelId, std::function<void()> onComplete) {
    auto* waves = Data::DataBase::GetModule<Data::DataWave>();
    if (!waves) return;
    std::vector<int> ids;
    for (const auto& row :
         waves->GetWaveDataByWaveId(m_levelInitData.currentWave, m_levelInitData.currentChapter)) {
        if (!row || row->LevelId() != levelId) continue;
        for (const std::string& part : SplitText(row->Monster(), '|')) {
            try {
                ids.push_back(std::stoi(part));
            } catch (...) {
                plat::Log::Error("Wave row {}: monster '{}' is no id.", row->Id(), part);
            }
        }
    }
    // All the level's enemies count together, however many rows name them.
    if (ids.empty()) {
        plat::Log::Error("Chapter {} wave {} level {} has no enemy: the level is won.",
                         m_levelInitData.currentChapter, m_levelInitData.currentWave, levelId);
        Defer(0.1f, Guard([this] { EndAllTurn(true); }), true);
        return;
    }
    for (int id : ids) CreateEnemyUnit(id, static_cast<int>(ids.size()), onComplete);
}

void LevelControl::SetEnemyFinalAttrAddition(BattlingUnit& battlingUnit, int unitId) {
    auto* waves = Data::DataBase::GetModule<Data::DataWave>();
    auto* characters = Data::DataBase::GetModule<Data::DataCharacter>();
    auto monster = characters ? characters->GetMonsterData(unitId) : nullptr;
    auto chapter = waves ? waves->GetChapterData(m_levelInitData.currentChapter) : nullptr;
    if (!monster) return;
    Data::UserData* profile = Profile();
    const bool tryHero = profile && profile->isTryHero;
    const float tryMultiple =
        GameEntry::Config() ? GameEntry::Config()->GetFloat(Constant::Config::BattleTryMultiple, 1.0f) : 1.0f;
    const float chapterAddition =
        BattlingUnit::GetEnemyChapterAddition(tryHero, chapter ? chapter->Multiple() : 1.0f, tryMultiple);
    float waveAddition = 1.0f;
    if (waves) {
        auto rows = waves->GetWaveDataByWaveId(m_levelInitData.currentWave, m_levelInitData.currentChapter);
        if (!rows.empty() && rows.front()) waveAddition = rows.front()->Multiple();
    }
    battlingUnit.SetEnemyFinalAttrAddition(chapterAddition, waveAddition, monster->Type());
}

void LevelControl::CreateEnemyUnit(int unitId, int enemyCount, std::function<void()> onComplete) {
    auto* characters = Data::DataBase::GetModule<Data::DataCharacter>();
    auto monster = characters ? characters->GetMonsterData(unitId) : nullptr;
    if (!monster) {
        plat::Log::Error("No monster row {}: the enemy is not created.", unitId);
        return;
    }
    LevelBattlingData& data = battlingData();
    data.enemyUnitIds.push_back(unitId);
    m_unitRecords.push_back(std::make_unique<BattlingUnit>(*monster));
    BattlingUnit* record = m_unitRecords.back().get();
    if (monster->AttackDistance() < MeleeThreshold) {
        record->SetUnitMelee(true);
        ++data.enemyMeleeCount;
        record->SetAttackRange(MeleeAttackRange);
    } else {
        record->SetUnitMelee(false);
    }
    SetEnemyFinalAttrAddition(*record, unitId);
    LevelManager* manager = levelManager();
    plat::Transform* born = manager ? manager->GetEnemyBornPoint() : nullptr;
    plat::Transform* start = manager ? manager->GetEnemyStartBattlePoint() : nullptr;
    if (manager && (!born || !start)) {
        plat::Log::Warning("More enemies than enemy points: monster {} stands on the last point.", unitId);
        if (!born) born = manager->LastEnemyBornPoint();
        if (!start) start = manager->LastEnemyStartPoint();
    }
    const plat::Vector3 bornPos = born ? born->position() : plat::Vector3{3.0f, 0.0f, 0.0f};
    auto* show = EntityDataUnit::Create(record, true, {bornPos.x, bornPos.y, 0.0f}, this);
    ShowUnitEntity(
        monster->EntityId(), show,
        [this, guard = m_battleSerial, start, unitId, enemyCount, onComplete](EntityUnitLogicBase* unit) {
            if (!IsCurrentBattle(guard)) return;
            // Shown means entered by ShowUnitEntity; an enemy joins the fight only once it stands.
            battlingData().enemyUnitsDic.Remove(unit->Id());
            LevelManager* lm = levelManager();
            unit->nearestDistance = lm && start ? lm->SimulationDistanceOf(start) : 0.0f;
            AddBuffToEnemy(unitId, unit);
            const plat::Vector3 target = start ? start->position() : unit->transform()->position();
            const int serial = unit->Id();
            unit->UnitMove({target.x, target.y}, false, true, Guard([this, serial, enemyCount, onComplete] {
                               EntityUnitLogicBase* arrived = GetUnit(serial);
                               if (!arrived) return;
                               LevelBattlingData& d = battlingData();
                               d.enemyUnitsDic.Set(serial, arrived);
                               if (static_cast<int>(d.enemyUnitsDic.Count()) != enemyCount) return;
                               float sum = 0;
                               for (auto& [id, e] : d.enemyUnitsDic)
                                   if (e && e->unitData()) sum += e->unitData()->MaxHealth();
                               d.enemyMaxHealth = BIorF(sum);
                               FireEvent(EnemyHealthChangeEventArgs::Create(sum, sum));
                               m_sidesThisLevel = 0;
                               OpenSelectSkillForm(onComplete);
                           }));
        });
}

// ---- Turn engine ---------------------------------------------------------------------------------

void LevelControl::InitTurnTeam() {
    LevelBattlingData& data = battlingData();
    data.isAllTurnOver = false;
    data.isPlayerTurn = true;
    data.currentPlayerUnitIndex = 0;
    data.currentEnemyUnitIndex = 0;
}

void LevelControl::BeginBattle() {
    InitTurnTeam();
    StartNewTurn();
}

void LevelControl::StartNewTurn() {
    LevelBattlingData& data = battlingData();
    if (data.isAllTurnOver) return;
    if (++m_sidesThisLevel > MaxSidesPerLevel) {
        plat::Log::Error("Chapter {} wave {} level {} took more than {} sides: it ends as lost.",
                         m_levelInitData.currentChapter, m_levelInitData.currentWave,
                         m_levelInitData.currentLevelId, MaxSidesPerLevel);
        EndAllTurn(false);
        return;
    }
    if (data.isPlayerTurn)
        PlayerTurn();
    else
        EnemyTurn();
}

void LevelControl::AdvanceIndex(bool isPlayer) {
    LevelBattlingData& data = battlingData();
    if (isPlayer)
        ++data.currentPlayerUnitIndex;
    else
        ++data.currentEnemyUnitIndex;
}

void LevelControl::AdvanceSide(bool isPlayer) {
    AdvanceIndex(isPlayer);
    ContinueSide(isPlayer);
}

void LevelControl::ContinueSide(bool isPlayer) {
    if (battlingData().isAllTurnOver) return;
    if (isPlayer)
        PlayerTurn();
    else
        EnemyTurn();
}

void LevelControl::PlayerTurn() {
    LevelBattlingData& data = battlingData();
    if (data.isAllTurnOver) return;
    const std::vector<EntityUnitLogicBase*> units = data.playerUnitsDic.Values();
    const int count = static_cast<int>(units.size());
    if (data.currentPlayerUnitIndex >= count) {
        EndPlayerTurn();
        return;
    }
    EntityUnitLogicBase* unit = units[count - 1 - data.currentPlayerUnitIndex];
    if (!unit) {
        plat::Log::Error("nextUnit is null");
        return;
    }
    EntityUnitLogicBase* target =
        FindNearestEntity(unit, false, unit->unitData() && unit->unitData()->IsAttackArcherFirst());
    if (!target) {
        EndAllTurn(true);
        return;
    }
    unit->targetEntity = target;
    const float backDistance = Round2(unit->attackDistance / ScaleFactor());
    UnitAttack(unit, target, true, backDistance, unit->transform()->position().y, false);
}

void LevelControl::EnemyTurn() {
    LevelBattlingData& data = battlingData();
    if (data.currentEnemyUnitIndex == 0 && !data.enemyUnitsDic.Empty())
        AttackBeforeEnemyTurn();
    else
        AttackBeforeEnemyTurnComplete();
}

void LevelControl::AttackBeforeEnemyTurn() {
    if (dynamic_cast<EntityUnitCowboy*>(FirstPlayerUnit()))
        HandleBombLogic();
    else
        HandleDotLogic();
}

void LevelControl::HandleBombLogic() {
    LevelBattlingData& data = battlingData();
    std::vector<EntityBoomObject*> bombs;
    for (auto& [id, bomb] : data.bombEntityDic)
        if (bomb) bombs.push_back(bomb);
    if (bombs.empty()) {
        AttackBeforeEnemyTurnComplete();
        return;
    }
    auto* skills = Data::DataBase::GetModule<Data::DataSkill>();
    for (std::size_t i = 0; i < bombs.size(); ++i) {
        if (skills)
            if (plat::SoundModule* sound = GameEntry::Sound())
                SoundExtension::PlaySound(*sound, skills->GetSkillHitSfx(205));
        const bool last = i + 1 == bombs.size();
        bombs[i]->PlayBoomAnim(last ? Guard([this] { AttackBeforeEnemyTurnComplete(); })
                                    : std::function<void()>());
    }
}

void LevelControl::HandleDotLogic() {
    std::vector<EntityUnitLogicBase*> enemies = battlingData().enemyUnitsDic.Values();
    std::vector<EntityUnitLogicBase*> dotted;
    for (auto it = enemies.rbegin(); it != enemies.rend(); ++it)
        if (*it && (*it)->dotInfo && (*it)->dotInfo->dotCount > 0) dotted.push_back(*it);
    if (dotted.empty()) {
        AttackBeforeEnemyTurnComplete();
        return;
    }
    for (std::size_t i = 0; i < dotted.size(); ++i) {
        EntityUnitLogicBase* enemy = dotted[i];
        const bool last = i + 1 == dotted.size();
        BIorF damage = enemy->dotInfo->damage;
        enemy->ReceiveMeleeDamage(
            damage, enemy->dotInfo->sourceEntity,
            last ? Guard([this] { AttackBeforeEnemyTurnComplete(); }) : std::function<void()>(), true);
    }
}

void LevelControl::AttackBeforeEnemyTurnComplete() {
    LevelBattlingData& data = battlingData();
    if (data.isAllTurnOver) return;
    data.bombEntityDic.Clear();
    const std::vector<EntityUnitLogicBase*> enemies = data.enemyUnitsDic.Values();
    if (data.currentEnemyUnitIndex >= static_cast<int>(enemies.size())) {
        EndEnemyTurn();
        return;
    }
    EntityUnitLogicBase* enemy = enemies[data.currentEnemyUnitIndex];
    if (!enemy) {
        plat::Log::Error("nextUnit is null");
        return;
    }
    if (enemy->isFrozen) {
        ++data.turnCount;
        EndEnemyTurn();
    } else {
        EntityUnitLogicBase* target = FindNearestEntity(enemy, true, false);
        enemy->targetEntity = target;
        if (!target) {
            plat::Log::Warning("can't find the targetEntity");
            EndAllTurn(false);
            return;
        }
        float backDistance = 0;
        if (enemy->isMelee) {
            ++data.meleeAttackOrder;
            backDistance =
                Round2((enemy->attackDistance +
                        static_cast<float>(data.enemyMeleeCount - data.meleeAttackOrder) * MeleeStandBack) /
                       ScaleFactor());
        }
        UnitAttack(enemy, target, false, backDistance, 0, false);
        ++data.turnCount;
        ResetCallOfBeastEffect();
    }
    ResetWildRoarEffect();
}

void LevelControl::UnitAttack(EntityUnitLogicBase* source, EntityUnitLogicBase* target, bool isPlayer,
                              float backDistance, float backPosY, bool isMoveAttack) {
    const auto [direction, distance] = CalculateVector2BetweenEntities(source, target);
    const float scale = ScaleFactor();
    if (!isMoveAttack) source->nearestDistance = std::nearbyint(distance * scale);
    if (source->nearestDistance <= source->attackDistance) {
        if (!source->canAttackTwice) source->canAttackTwice = CanAttackTwice(source);
        if (!isMoveAttack) backPosY = source->transform()->position().y;
        if (source->canAttackTwice && source->currentMultiAttackCount < source->multiAttackNum)
            PerformMultiAttack(source, isPlayer, backDistance, backPosY);
        else
            PerformSingleAttack(source, isPlayer, backDistance, backPosY);
        return;
    }
    const float gap = source->nearestDistance - source->attackDistance;
    const plat::Vector3 p = source->transform()->position();
    const int serial = source->Id();
    if (gap > source->moveSpeed) {
        const float step = source->moveSpeed / scale;
        source->UnitMove({p.x + direction.x * step, p.y + direction.y * step}, isPlayer, false,
                         Guard([this, isPlayer] { AdvanceSide(isPlayer); }));
        return;
    }
    source->nearestDistance = source->attackDistance;
    backPosY = p.y;
    const float step = gap / scale;
    source->UnitMove({p.x + direction.x * step, p.y + direction.y * step}, isPlayer, false,
                     Guard([this, serial, isPlayer, backDistance, backPosY] {
                         EntityUnitLogicBase* unit = GetUnit(serial);
                         EntityUnitLogicBase* target = unit ? unit->targetEntity : nullptr;
                         if (!unit || !target || !target->Available()) {
                             // The target left while the unit walked: the unit's action ends here.
                             AdvanceSide(isPlayer);
                             return;
                         }
                         UnitAttack(unit, target, isPlayer, backDistance, backPosY, true);
                     }));
}

bool LevelControl::CanAttackTwice(EntityUnitLogicBase* unit) {
    return !battlingData().enemyUnitsDic.Empty() && RandomValue() < unit->attackTwiceChance;
}

void LevelControl::PerformSingleAttack(EntityUnitLogicBase* unit, bool isPlayer, float backDistance,
                                       float backPosY) {
    const int serial = unit->Id();
    unit->PlayAttackAnim(Guard([this, serial, isPlayer] {
                             if (EntityUnitLogicBase* u = GetUnit(serial)) {
                                 ResetUnitAttackStatus(u, isPlayer);
                             } else {
                                 // A unit that died acting: the next one acts.
                                 AdvanceIndex(isPlayer);
                             }
                             ContinueSide(isPlayer);
                         }),
                         backDistance, backPosY);
}

void LevelControl::PerformMultiAttack(EntityUnitLogicBase* unit, bool isPlayer, float backDistance,
                                      float backPosY) {
    const int serial = unit->Id();
    unit->PlayAttackAnim(
        Guard([this, serial, isPlayer] {
            EntityUnitLogicBase* u = GetUnit(serial);
            if (!u) {
                AdvanceSide(isPlayer);
                return;
            }
            ++u->currentMultiAttackCount;
            if (u->currentMultiAttackCount >= u->multiAttackNum) ResetUnitAttackStatus(u, isPlayer);
            if (u->canAttackTwice && !battlingData().enemyUnitsDic.Empty()) {
                EnumAttackTextType kind = EnumAttackTextType::MultiAttack;
                if (dynamic_cast<EntityUnitCowboy*>(u))
                    kind = EnumAttackTextType::DoubleShot;
                else if (dynamic_cast<EntityUnitSunna*>(u) && u->unitData() && u->unitData()->IsMulticast())
                    kind = EnumAttackTextType::DualAttack;
                u->CreateAttackText(BIorF(1.0f), kind);
            }
            ContinueSide(isPlayer);
        }),
        backDistance, backPosY);
}

void LevelControl::ResetUnitAttackStatus(EntityUnitLogicBase* unit, bool isPlayer) {
    unit->currentMultiAttackCount = 0;
    unit->canAttackTwice = false;
    unit->ballisticIndex = 0;
    if (unit->canAttackOnceMore) {
        unit->canAttackOnceMore = false;
        if (!battlingData().enemyUnitsDic.Empty())
            unit->CreateAttackText(BIorF(1.0f), EnumAttackTextType::Fury);
        return;
    }
    AdvanceIndex(isPlayer);
}

void LevelControl::EndPlayerTurn() {
    LevelBattlingData& data = battlingData();
    if (!data.enemyUnitsDic.Empty()) {
        data.isAllTurnOver = false;
    } else {
        EndAllTurn(true);
    }
    ChangeTurnTeam();
}

void LevelControl::EndEnemyTurn() {
    LevelBattlingData& data = battlingData();
    if (!data.playerUnitsDic.Empty()) {
        data.isAllTurnOver = false;
        auto* cowboy = dynamic_cast<EntityUnitCowboy*>(FirstPlayerUnit());
        if (cowboy && !cowboy->isThrowDynamite && !cowboy->isBulletStorm && cowboy->unitData())
            ResetCowBoyBullet(
                cowboy, std::min(cowboy->unitData()->ReloadBulletNum(), cowboy->unitData()->MagazineSize()));
    } else {
        EndAllTurn(false);
    }
    ChangeTurnTeam();
}

void LevelControl::ChangeTurnTeam() {
    LevelBattlingData& data = battlingData();
    if (data.isAllTurnOver) return;
    data.currentEnemyUnitIndex = 0;
    data.currentPlayerUnitIndex = 0;
    data.meleeAttackOrder = 0;
    data.isPlayerTurn = !data.isPlayerTurn;
    Defer(0.1f, Guard([this] { StartNewTurn(); }), true);
}

void LevelControl::ResetCowBoyBullet(EntityUnitLogicBase* cowboy, float reloadBulletNum) {
    cowboy->ReloadBullet(reloadBulletNum);
    cowboy->CreateAttackText(BIorF(1.0f), EnumAttackTextType::Reload);
}

void LevelControl::ResetWildRoarEffect() {
    LevelBattlingData& data = battlingData();
    if (data.turnCount != 2) return;
    for (auto& [id, unit] : data.playerUnitsDic)
        if (unit && unit->unitData()) unit->unitData()->SetWildRoarDamageAddition(0);
    // The speed toggle rewrites time scales: the freeze is a flag, and thawing re-applies the battle's speed.
    for (auto& [id, enemy] : data.enemyUnitsDic) {
        if (!enemy) continue;
        enemy->isFrozen = false;
        if (enemy->unitSpine)
            SpineUtility::SetTimeScale(enemy->unitSpine, enemy->IsPause() ? 0.0f : enemy->speedUpRate);
    }
}

void LevelControl::ResetCallOfBeastEffect() {
    LevelBattlingData& data = battlingData();
    if (data.turnCount != 3) return;
    for (auto& [id, unit] : data.playerUnitsDic)
        if (unit && unit->unitData()) unit->unitData()->SetCallOfBeastDamageAddition(0);
}

// ---- Progression ----------------------------------------------------------------------------------

void LevelControl::EndAllTurn(bool isPlayerWin) {
    LevelBattlingData& data = battlingData();
    if (data.isAllTurnOver) return;  // a level ends once
    data.isAllTurnOver = true;
    Data::UserData* profile = Profile();
    auto* waves = Data::DataBase::GetModule<Data::DataWave>();
    if (!isPlayerWin) {
        data.isWin = false;
        if (!profile || profile->isPlayerRevive || profile->isTryHero) {
            OpenSettlementForm(false, m_levelInitData.currentWave, m_levelInitData.currentChapter);
        } else {
            OpenForm(static_cast<int>(EnumUIForm::UIReviveForm),
                     UISettlementParam::Create(false, m_levelInitData.currentWave,
                                               m_levelInitData.currentChapter, false));
        }
        return;
    }
    data.enemyMeleeCount = 0;
    if (LevelManager* manager = levelManager()) manager->MoveLevelManager(MoveDistance);
    const int levelCount =
        waves ? waves->GetCurrentWaveLevelCount(m_levelInitData.currentWave, m_levelInitData.currentChapter)
              : 1;
    const int waveCount =
        waves ? std::max(1, waves->GetEachChapterWaveCount(m_levelInitData.currentChapter)) : 1;
    if (m_levelInitData.currentLevelId < levelCount) {
        ++m_levelInitData.currentLevelId;
    } else {
        ResetCardEffect();
        if (m_levelInitData.currentWave < waveCount) {
            SetEquipBuffAtWaveEnd();
            ++m_levelInitData.currentWave;
            // Chest progress belongs to the chapter being opened up, not to a replayed one.
            if (profile && m_levelInitData.currentChapter == profile->maxChapter &&
                profile->currentChapterMaxWave < m_levelInitData.currentWave)
                profile->currentChapterMaxWave = m_levelInitData.currentWave;
            m_levelInitData.currentLevelId = 1;
        } else {
            data.isWin = true;
            if (profile) {
                if (m_levelInitData.currentChapter >= profile->maxChapter)
                    profile->maxChapter = m_levelInitData.currentChapter + 1;
                profile->currentChapterMaxWave = 1;
            }
        }
    }
    bool guideDone = true;
    if (profile) profile->userGuideDic.TryGetValue(Data::UserGuideType::CollectBall, guideDone);
    if (!guideDone && m_levelInitData.currentWave == 4) {
        if (Data::DataPlayer* player = Player()) player->FinishGuideStep(Data::UserGuideType::CollectBall);
        // The overlay gets its own copy of the dropped balls: its clean-up must not empty the battle's table.
        m_guideDropBalls =
            m_BallLevelPhase ? m_BallLevelPhase->droppedBallsDic() : std::map<int, EntityBall*>{};
        OpenForm(static_cast<int>(EnumUIForm::UIGuideCollectBallForm),
                 UIGuideCollectBallParam::Create(&m_guideDropBalls, Guard([this] { CollectBall(); })));
    } else {
        CollectBall();
    }
}

void LevelControl::CollectBall() {
    static std::map<int, EntityBall*> none;
    // The cup flies a copy; the battle's table is cleared only after the cup has reported.
    auto* balls = m_BallLevelPhase
                      ? const_cast<std::map<int, EntityBall*>*>(&m_BallLevelPhase->droppedBallsDic())
                      : &none;
    FireEvent(PlayBattleCollectBallAnim::Create(true, balls));
}

bool LevelControl::IsEnterBallLevel() const {
    auto* waves = Data::DataBase::GetModule<Data::DataWave>();
    if (!waves) return false;
    for (const auto& row :
         waves->GetWaveDataByWaveId(m_levelInitData.currentWave, m_levelInitData.currentChapter))
        if (row && row->LevelId() == m_levelInitData.currentLevelId) return row->IsCup() == 1;
    return false;
}

void LevelControl::OpenSettlementForm(bool isWin, int currentWave, int currentChapter) {
    // A decided battle is no longer resumable: it leaves Battling now.
    ChangeBattleState(BattleState::Settlement);
    OpenForm(static_cast<int>(EnumUIForm::UISettlementForm),
             UISettlementParam::Create(isWin, currentWave, currentChapter, false));
}

bool LevelControl::IsAddBonusMultiplier(const EntityUnitLogicBase* entityUnit) {
    const BattlingUnit* record = entityUnit ? entityUnit->unitData() : nullptr;
    return record && record->BonusMultiplierWaveCount() > 0;
}

void LevelControl::CreateFenceMultiplterEntity(plat::Vector2 startPos, EntityFence* fence) {
    if (m_BallLevelPhase) m_BallLevelPhase->CreateFenceMultiplterEntity(startPos, fence);
}

void LevelControl::OnBattleStateChanged(void* sender, plat::GameEventArgs& e) {
    auto* args = As<BattleStateChangedEventArgs>(e);
    if (sender == this || !args) return;
    // The revive offer declined opens the result itself: the lost battle is decided, and no longer resumable.
    if (args->StateAfterChange == BattleState::Settlement && m_battleState == BattleState::Battling)
        m_battleState = BattleState::Settlement;
    // The result screen announces the end when it closes: the decided battle's units and balls leave the
    // field (the screens have heard the change already, so nothing is fired again).
    if (args->StateAfterChange == BattleState::Stop && m_battleState == BattleState::Settlement) {
        m_battleState = BattleState::Stop;
        ResetLevel();
    }
}

void LevelControl::OnBattleUnitMove(void*, plat::GameEventArgs& e) {
    auto* args = As<BattleUnitMoveEventArgs>(e);
    if (!args || m_battleState != BattleState::Battling) return;
    LevelBattlingData& data = battlingData();
    if (data.isWin) {
        OpenSettlementForm(true, m_levelInitData.currentWave, m_levelInitData.currentChapter);
        return;
    }
    LevelManager* manager = levelManager();
    const plat::Vector3 start = manager && manager->playerStartBattlePoint
                                    ? manager->playerStartBattlePoint->position()
                                    : plat::Vector3{};
    std::vector<plat::Vector3> petPoints;
    if (manager)
        for (plat::Transform* t : manager->asignedPetList) petPoints.push_back(t->position());
    data.playerPetPosMapping.Clear();
    const std::vector<EntityUnitLogicBase*> units = data.playerUnitsDic.Values();
    Data::UserData* profile = Profile();
    const bool heroFirst = !units.empty() && profile && units.front()->Id() == profile->playerEntityId;
    for (std::size_t i = 0; i < units.size(); ++i) {
        if (!units[i]) continue;
        if (heroFirst && i == 0) {
            data.playerPetPosMapping.Set(units[i], {start.x, start.y});
            continue;
        }
        const std::size_t k = heroFirst ? i - 1 : i;
        const plat::Vector3 p =
            k < petPoints.size() ? petPoints[k] : (petPoints.empty() ? start : petPoints.back());
        data.playerPetPosMapping.Set(units[i], {p.x, p.y});
    }
    EntityUnitLogicBase* first = FirstPlayerUnit();
    auto* cowboy = dynamic_cast<EntityUnitCowboy*>(first);
    if (cowboy && !cowboy->isThrowDynamite && !cowboy->isBulletStorm && cowboy->unitData())
        ResetCowBoyBullet(cowboy, cowboy->unitData()->MagazineSize());
    FireEvent(BattleFormMoveHandleEventArgs::Create(m_levelInitData.currentLevelId));
    const int balls = args->BattleCollectedBallNum;
    const int firstSerial = first ? first->Id() : 0;
    if (m_BallLevelPhase) m_BallLevelPhase->ClearDroppedBalls();
    HandleEntityMoveLogic([this, balls, firstSerial] {
        if (IsEnterBallLevel()) {
            EntityUnitLogicBase* unit = GetUnit(firstSerial);
            BattlingUnit* record = unit ? unit->unitData() : nullptr;
            EnterBallLevel(1, static_cast<float>(balls), IsAddBonusMultiplier(unit),
                           record ? record->UpgradeMultiplierCount() : 0.0f);
        } else {
            BeginBattle();
        }
        if (m_BallLevelPhase) m_BallLevelPhase->ClearDroppedBalls();
    });
}

void LevelControl::EnterBallLevel(int ballLevelId, float dropedBallNum, bool isAddBonusMultiplier,
                                  float upgradeMultiplierCount) {
    if (m_BallLevelPhase)
        m_BallLevelPhase->EnterBallLevel(ballLevelId, dropedBallNum, isAddBonusMultiplier,
                                         upgradeMultiplierCount);
}

bool LevelControl::IsRollInTheChance(const EntityUnitLogicBase* player) {
    const BattlingUnit* record = player ? player->unitData() : nullptr;
    return record && RandomValue() <= record->DropBallChance();
}

bool LevelControl::IsSpawnMoreBalls(const EntityUnitLogicBase* player) const {
    const BattlingUnit* record = player ? player->unitData() : nullptr;
    return record && record->MoreBallsNum() > 0;
}

void LevelControl::SpawnBallEnemyDie(EntityUnitLogicBase* enemy) {
    EntityUnitLogicBase* first = FirstPlayerUnit();
    BattlingUnit* record = first ? first->unitData() : nullptr;
    if (!m_BallLevelPhase || !enemy) return;
    float n = IsRollInTheChance(first) ? 2.0f : 1.0f;
    if (IsSpawnMoreBalls(first)) n += record->MoreBallsNum();
    const int count = std::max(1, static_cast<int>(std::ceil(n)));
    plat::Vector3 centre = enemy->transform()->position();
    if (plat::CapsuleCollider2D* capsule = enemy->capsule()) centre = capsule->bounds().center;
    for (int i = 0; i < count; ++i) {
        const float jitter = (RandomValue() * 2.0f - 1.0f) * 0.1f;
        m_BallLevelPhase->SpawnBall({centre.x + jitter, centre.y}, 0.0f, -1, nullptr, true);
    }
}

// ---- Cards, skills and equipment ---------------------------------------------------------------

void LevelControl::AddCardEffect(int cardId, EntityUnitLogicBase* sourceEntity, float buffValue,
                                 bool isPlayer) {
    auto* cards = Data::DataBase::GetModule<Data::DataCard>();
    auto card = cards ? cards->GetCardData(cardId) : nullptr;
    if (!card) {
        plat::Log::Error("No card row {}.", cardId);
        return;
    }
    Data::EnumCard key{};
    if (!Data::TryParse(card->Name(), key)) {
        plat::Log::Error("EnumCard [{}] TryParse failed", card->Name());
        return;
    }
    if (!isPlayer) {
        if (sourceEntity) sourceEntity->ChangeBattlingEffectValue(key, buffValue);
        return;
    }
    const float value = card->EffectValue();
    const std::vector<Data::EnumCard>& petCards = GetPetCard();
    const std::vector<EntityUnitLogicBase*> units = battlingData().playerUnitsDic.Values();
    if (std::find(petCards.begin(), petCards.end(), key) != petCards.end()) {
        std::vector<CombatUnit*> pets;
        for (std::size_t i = 1; i < units.size(); ++i)
            if (units[i]) pets.push_back(units[i]);
        CardEffectTable::ApplyToUnits(pets, key, value);
        return;
    }
    if (!units.empty() && units.front()) units.front()->ChangeBattlingEffectValue(key, value);
}

const std::vector<Data::EnumCard>& LevelControl::GetPetCard() {
    static const std::vector<Data::EnumCard> cards{Data::EnumCard::EXTRABEAR, Data::EnumCard::BEARBLEED_100,
                                                   Data::EnumCard::BEARBLEED_200, Data::EnumCard::BEARHEALTH,
                                                   Data::EnumCard::BEAREXTRALIFE};
    return cards;
}

void LevelControl::AddCardEffectAtBegin() {
    Data::UserData* profile = Profile();
    if (!profile) return;
    for (const int cardId : profile->cardLevelDic.Keys()) AddCardEffect(cardId, nullptr, 0, true);
}

void LevelControl::OnBattleSkillEffect(void*, plat::GameEventArgs& e) {
    if (auto* args = As<BattleSkillEffectEventArgs>(e)) AddCardEffect(args->SkillId, nullptr, 0, true);
}

void LevelControl::AddBuffToEnemy(int unitId, EntityUnitLogicBase* entity) {
    auto* characters = Data::DataBase::GetModule<Data::DataCharacter>();
    auto* cards = Data::DataBase::GetModule<Data::DataCard>();
    if (!characters || !cards) return;
    auto buffs = characters->GetMonsterBuff(unitId);
    if (!buffs) return;
    for (const auto& [cardId, level] : *buffs)
        AddCardEffect(cardId, entity, cards->GetCardEffectValue(cardId, level), false);
}

void LevelControl::AddHeroSkillEffect(int unitId) {
    auto* characters = Data::DataBase::GetModule<Data::DataCharacter>();
    auto* skills = Data::DataBase::GetModule<Data::DataSkill>();
    Data::UserData* profile = Profile();
    if (!characters || !skills || !profile) return;
    auto ids = characters->ParseCharacterSkillData(unitId);
    if (!ids) return;
    for (int skillId : *ids) {
        bool equipped = false;
        if (!profile->skillEquipDic.TryGetValue(skillId, equipped) || !equipped) continue;
        auto skill = skills->GetSkillData(skillId);
        if (!skill) continue;
        Data::EnumSkill key{};
        if (!Data::TryParse(skill->Name(), key)) {
            plat::Log::Error("EnumSkill [{}] TryParse failed", skill->Name());
            continue;
        }
        plat::Log::Info("effectType: {}", skill->Name());
        for (auto& [id, unit] : battlingData().playerUnitsDic)
            if (unit && !unit->GetPetData() && unit->unitData() && unit->unitData()->UnitId() == unitId)
                unit->ChangeHeroSkillEffectValue(key);
    }
}

void LevelControl::AddPetSkillEffect(EntityUnitLogicBase* pet) {
    // Pet skills go to the pet itself: its unit record is the hero's, so matching records by the pet's id
    // would reach nobody.
    auto* characters = Data::DataBase::GetModule<Data::DataCharacter>();
    auto* skills = Data::DataBase::GetModule<Data::DataSkill>();
    Data::UserData* profile = Profile();
    if (!characters || !skills || !profile || !pet) return;
    auto ids = characters->ParseCharacterSkillData(pet->unitId);
    if (!ids) return;
    const auto& petSkills = battlingData().petSkillIdList;
    for (int skillId : *ids) {
        if (std::find(petSkills.begin(), petSkills.end(), skillId) == petSkills.end()) continue;
        bool equipped = false;
        if (!profile->skillEquipDic.TryGetValue(skillId, equipped) || !equipped) continue;
        auto skill = skills->GetSkillData(skillId);
        Data::EnumSkill key{};
        if (!skill || !Data::TryParse(skill->Name(), key)) {
            plat::Log::Error("EnumSkill [{}] TryParse failed",
                             skill ? skill->Name() : std::to_string(skillId));
            continue;
        }
        plat::Log::Info("effectType: {}", skill->Name());
        pet->ChangeHeroSkillEffectValue(key);
    }
}

void LevelControl::AddEquipAttrEffect(int unitId) {
    auto* equips = Data::DataBase::GetModule<Data::DataEquip>();
    Data::UserData* profile = Profile();
    if (!equips || !profile) return;
    for (const auto& item : profile->equipmentList)
        if (item && item->isEquipped)
            AddEquipmentAttributesToUnit(
                unitId, equips->GetEquipUnlockedQualityAttr(item->id, static_cast<int>(item->quality)));
    AddEquipmentAttributesToUnit(unitId, equips->GetEquipUnlockedSuitAttr());
}

void LevelControl::AddEquipmentAttributesToUnit(int unitId, const Data::DataEquip::AttrDic& attributes) {
    for (const auto& [key, values] : attributes) {
        if (values.empty()) continue;
        const float v1 = static_cast<float>(values[0]);
        const float v2 = values.size() > 1 ? static_cast<float>(values[1]) : 0.0f;
        for (auto& [id, unit] : battlingData().playerUnitsDic)
            if (unit && !unit->GetPetData() && unit->unitData() && unit->unitData()->UnitId() == unitId)
                unit->AddEquipQualityBuff(key, v1, v2);
    }
}

void LevelControl::InitEquipBuffData(EntityUnitLogicBase* player) {
    BattlingUnit* record = player ? player->unitData() : nullptr;
    if (!record) return;
    player->startSelectCardCount = record->SkillSelectStartCount();
    player->cardSkillFreeRefreshCount = record->FreeSkillRefreshCount();
}

void LevelControl::SetEquipBuffAward(Data::EquipBuffAward award, float value) {
    if (Data::UserData* profile = Profile()) {
        float current = 0;
        profile->equipBuffAward.TryGetValue(award, current);
        profile->equipBuffAward.Set(award, current + value);
    }
}

void LevelControl::ResetCardEffect() {
    for (auto& [id, unit] : battlingData().playerUnitsDic)
        if (unit && unit->unitData()) unit->unitData()->SetAttackAddedNextWave(0);
}

void LevelControl::SetEquipBuffAtWaveEnd() {
    std::vector<BattlingUnit*> done;  // a pet shares the hero's record: record effects act once
    for (auto& [id, unit] : battlingData().playerUnitsDic) {
        if (!unit) continue;
        BattlingUnit* record = unit->unitData();
        unit->attackedCountEachWave = 0;
        unit->attackCountEachWave = 0;
        if (!record) continue;
        if (record->IsHealEachEndWave()) {
            unit->cardEffectHandlers.HandleHeal(record->HealAdditionEachEndWave());
            unit->CreateAttackText(BIorF(unit->maxHealth.f * record->HealAdditionEachEndWave() / 100.0f),
                                   EnumAttackTextType::Heal);
        }
        if (std::find(done.begin(), done.end(), record) != done.end()) continue;
        done.push_back(record);
        if (record->IsAddCritChanceEachWaveEnd())
            record->SetCriticalChance(record->CriticalChance() + record->CritChanceEachWaveEndAddition());
        FireEvent(AddExtraBallsEventArgs::Create(static_cast<int>(record->ExtraBallsAfterWave())));
    }
}

void LevelControl::OpenSelectSkillForm(std::function<void()> onComplete) {
    EntityUnitLogicBase* first = FirstPlayerUnit();
    if (!first) return;
    BattlingUnit* record = first->unitData();
    if (record && record->IsSkillSelectStart() && first->startSelectCardCount > 0) {
        first->startSelectCardCount -= 1;
        OpenForm(static_cast<int>(EnumUIForm::UISelectSkillForm),
                 UISelectSkillParam::Create(battlingData().playerUnitIds, 0, first->startSelectCardCount > 0,
                                            true));
        return;
    }
    if (onComplete) onComplete();
}

void LevelControl::ComputeExtraSelectCardCount(EntityUnitLogicBase* player) {
    if (!player || player->extraSelectCardCount > 0 || player->isExtraSelectingCard) return;
    const float c = player->unitData() ? player->unitData()->ExtraSkillSelectChance() : 0.0f;
    const float whole = std::floor(c / 100.0f);
    const float remainder = (c - whole * 100.0f) / 100.0f;
    player->extraSelectCardCount = RandomValue() < remainder ? whole + 1 : whole;
}

void LevelControl::StartFight() {
    BeginBattle();
}

void LevelControl::OnBeginBattleTurn(void*, plat::GameEventArgs& e) {
    auto* args = As<BeginBattleTurnEventArgs>(e);
    if (!args || m_battleState != BattleState::Battling) return;
    if (args->IsBegin) {
        OpenSelectSkillForm(nullptr);
        return;
    }
    EntityUnitLogicBase* first = FirstPlayerUnit();
    if (!first) return;
    ComputeExtraSelectCardCount(first);
    if (first->extraSelectCardCount > 0) {
        OpenForm(static_cast<int>(EnumUIForm::UISelectSkillForm),
                 UISelectSkillParam::Create(battlingData().playerUnitIds, 0, false, true));
        first->isExtraSelectingCard = true;
        first->extraSelectCardCount -= 1;
        return;
    }
    first->isExtraSelectingCard = false;
    StartFight();
}

// ---- Continue data and clearing --------------------------------------------------------------------

void LevelControl::OnSetHeroHealth(void*, plat::GameEventArgs& e) {
    if (As<PlayerLeaveGameEventArgs>(e)) StoreHealth();
}

void LevelControl::OnClearBattleResources(void*, plat::GameEventArgs& e) {
    if (!As<ClearBattleResourcesEventArgs>(e)) return;
    if (LevelManager* manager = levelManager()) manager->ResetLevelManager();
    if (m_BallLevelPhase) m_BallLevelPhase->UnloadBallLevel();
    if (CameraControl* cam = cameraControl()) cam->ResetCameraPosition();
    ClearBattleData();
    if (LevelManager* manager = levelManager()) manager->ClearLevelBg();
    // A confirmed leave stored its own continue data; the controller stores none on top of it.
    ChangeBattleState(BattleState::Stop);
}

void LevelControl::OnBallLevelBeginHandler(void*, plat::GameEventArgs&) {
    // The ball phase follows the board's begin and end itself.
}

void LevelControl::RevivePlayer(int unitId) {
    BattlingUnit* record = NewHeroRecord(unitId);
    if (!record) return;
    battlingData().playerUnitIds.push_back(unitId);
    LevelManager* manager = levelManager();
    plat::Vector3 pos = battlingData().playerDeadPos;
    if (pos.x == 0 && pos.y == 0 && pos.z == 0 && manager && manager->playerStartBattlePoint)
        pos = manager->playerStartBattlePoint->position();
    auto* characters = Data::DataBase::GetModule<Data::DataCharacter>();
    auto row = characters->GetCharacterData(unitId);
    battlingData().isAllTurnOver = false;
    auto* data = EntityDataUnit::Create(record, false, {pos.x, pos.y, 0.0f}, this);
    ShowUnitEntity(row->EntityId(), data, [this, guard = m_battleSerial](EntityUnitLogicBase* unit) {
        if (IsCurrentBattle(guard)) RevivePlayerEntitySuccessCallBack(unit);
    });
}

void LevelControl::RevivePlayerEntitySuccessCallBack(EntityUnitLogicBase* unit) {
    if (Data::UserData* profile = Profile()) profile->playerEntityId = unit->Id();
    BattlingUnit* record = unit->unitData();
    AddHeroSkillEffect(unit->unitId);
    record->SetBaseAttack(record->Attack());
    record->SetBaseMaxHealth(record->MaxHealth());
    record->SetBaseMoveSpeed(record->MoveSpeed());
    AddCardEffectAtBegin();
    const int heroId = unit->unitId;
    Defer(0.5f, Guard([this, heroId] {
              auto* characters = Data::DataBase::GetModule<Data::DataCharacter>();
              auto row = characters ? characters->GetCharacterData(heroId) : nullptr;
              EntityUnitLogicBase* first = FirstPlayerUnit();
              const int petCount =
                  first && first->unitData() ? static_cast<int>(first->unitData()->PetCount()) : 0;
              if (!row || row->PetId() <= 0 || petCount <= 0) {
                  BeginBattle();
                  return;
              }
              const int total = petCount + 1;
              for (int i = 0; i < petCount; ++i)
                  CreatePetUnit(heroId, row->PetId(), petCount, true, Guard([this, total] {
                                    if (static_cast<int>(battlingData().playerUnitsDic.Count()) >= total)
                                        BeginBattle();
                                }));
          }),
          true);
}

void LevelControl::UpdateSecond(float, float realElapseSeconds) {
    m_secondLock += realElapseSeconds;
    if (m_secondLock < 1) return;
    m_secondLock -= 1;
    CheckAndFireDayChangeEvent();
}

void LevelControl::CheckAndFireDayChangeEvent() {
    if (m_currentDay == plat::DateTime::MinValue()) {
        const std::string stored =
            plat::PlayerPrefs::GetString(CurrentDayKey, plat::DateTime::MinValue().ToString());
        plat::DateTime parsed;
        if (!plat::DateTime::TryParse(stored, parsed)) {
            plat::Log::Error("The stored day '{}' is not a date.", stored);
            parsed = plat::DateTime::MinValue();
        }
        m_currentDay = parsed;
    }
    const plat::DateTime now = TimeUtility::GetNetNow();
    if (now.Day() == m_currentDay.Day()) return;
    m_currentDay = now;
    plat::PlayerPrefs::SetString(CurrentDayKey, now.ToString());
    FireGameEvent(this, DateChangedEventArgs::Create());
    if (Data::DataPlayer* player = Player()) player->SaveData();
}

void LevelControl::InitData() {
    if (Data::DataPlayer* player = Player()) player->InitPlayerData();
}

void LevelControl::SetCurrentChapterInfo(int chapter, int wave, int level) {
    m_levelInitData.currentChapter = chapter;
    m_levelInitData.currentWave = wave;
    m_levelInitData.currentLevelId = level;
}

}  // namespace Varnel
