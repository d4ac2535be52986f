/*
 * Carries the state of a straight shot from the shooter to the logic that flies it. Create fills
 * the basic fields, after which optional setters add bomb, stun or poison effects. Each of those
 * setters stores its value and raises a ready flag, so a reader can tell an effect that was set
 * from one that was not.
 */
#pragma once

#include <map>
#include <string>

#include "GameMain/Scripts/Definition/EnumEntity.h"
#include "GameMain/Scripts/Entity/EntityData/EntityData.h"
#include "GameMain/Scripts/Utility/BIorF.h"
#include "platform/engine/Vector2.h"

namespace Varnel {

class BattlingUnit;
class EntityDataUnit;
class EntityLogicEx;
class LevelControl;

// Show-record of one straight shot. The kind tables map a projectile's entity id to its logic class.
class EntityDataBallisticObject : public EntityData {
public:
    int EntityId = 0;
    BattlingUnit* SourceUnitData = nullptr;
    int SourceEntityId = 0;
    // The member hides the class of the same name in this scope, hence the qualified
    // Varnel::LevelControl.
    Varnel::LevelControl* LevelControl = nullptr;
    bool IsEnemy = false;
    EntityLogicEx* TargetEntity = nullptr;
    // -1 is the default before an id is given; Create overwrites it with the caller's value.
    int TargetEntityId = -1;
    plat::Vector2 TargetPos;
    float Distance = 0.0f;
    bool BombReady = false;
    float BombArea = 0.0f;
    BIorF BombDamage;
    bool StunReady = false;
    float StunDuration = 0.0f;
    bool PoisonReady = false;
    float PoisonDamageRate = 0.0f;
    float FinalAttack = 0.0f;
    float ProjectileSpeed = 0.0f;

    static EntityDataBallisticObject* Create(int entityId, const EntityDataUnit& sourceEntityData,
                                             int sourceEntityId, int targetEntityId, plat::Vector2 startPos,
                                             plat::Vector2 targetPos, float distance, float finalAttack);
    void SetTargetPos(plat::Vector2 targetPos) { TargetPos = targetPos; }
    void SetTargetId(int entityId) { TargetEntityId = entityId; }
    // Overwrites the shot's own EntityId, so a later lookup by that field finds the new id's
    // logic.
    void SetHightBoomEntityId(int entityId) { EntityId = entityId; }
    // The flag goes up whatever the values are: an area of 0 still counts as set.
    void SetBombData(float bombArea, BIorF bombDamage) {
        BombArea = bombArea;
        BombDamage = bombDamage;
        BombReady = true;
    }
    void SetStunData(float stunDuration) {
        StunDuration = stunDuration;
        StunReady = true;
    }
    void SetPoisonData(float poisonDamageRate) {
        PoisonDamageRate = poisonDamageRate;
        PoisonReady = true;
    }
    // The base is cleared first, then the borrowed target pointer is dropped so that a recycled
    // record does not point at a former target.
    void Clear() override {
        EntityData::Clear();
        TargetEntity = nullptr;
    }

    using KindTable = std::map<EnumEntity, std::string>;
    static const KindTable& Ballistic2EntityLogic();
    static const KindTable& Boom2EntityLogic();
    static const KindTable& FallDown2EntityLogic();
    static const KindTable& Up2EntityLogic();
    static const std::map<EnumEntity, EnumEntity>& Ballistic2Boom();
    static const std::map<EnumEntity, EnumEntity>& Unit2Splash();
    static const std::map<EnumEntity, float>& BoomScale();
    // The logic of `entityId` in `table`; empty when it has none.
    static std::string LogicOf(const KindTable& table, int entityId);
};

}  // namespace Varnel
