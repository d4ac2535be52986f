/*
 * Fills the record of a straight shot from the shooter's record, and holds the tables that pair
 * projectile ids with logic class names. Create copies the shooter's unit, controller and side, so
 * a caller passes just ids, positions, distance and attack. LogicOf then looks an id up in
 * whichever table it is handed. Four tables split the projectiles by the kind of logic that runs
 * them, and no enumerator stands in two of them.
 */
#include "GameMain/Scripts/Entity/EntityData/EntityDataBallisticObject.h"

#include "GameMain/Scripts/Entity/EntityData/EntityDataUnit.h"
#include "GameMain/Scripts/Level/BattlingUnit.h"

namespace Varnel {

// Bomb, stun and poison values are not set here; a shot that needs them gets them through the
// setters afterwards. The target is stored by id, not by pointer. The unit and controller pointers
// are borrowed from the shooter's record.
EntityDataBallisticObject* EntityDataBallisticObject::Create(int entityId,
                                                             const EntityDataUnit& sourceEntityData,
                                                             int sourceEntityId, int targetEntityId,
                                                             plat::Vector2 startPos, plat::Vector2 targetPos,
                                                             float distance, float finalAttack) {
    auto* d = plat::ReferencePool::Acquire<EntityDataBallisticObject>();
    d->EntityId = entityId;
    d->SourceEntityId = sourceEntityId;
    d->TargetEntityId = targetEntityId;
    d->TargetPos = targetPos;
    d->Distance = distance;
    d->FinalAttack = finalAttack;
    d->SourceUnitData = sourceEntityData.UnitData;
    d->LevelControl = sourceEntityData.LevelControl;
    d->IsEnemy = sourceEntityData.IsEnemy;
    // The speed is read once, so a later change to the unit does not alter this record. A shooter
    // without unit data gives 0 instead of a null dereference.
    d->ProjectileSpeed = sourceEntityData.UnitData ? sourceEntityData.UnitData->ProjectileSpeed() : 0.0f;
    d->Position = {startPos.x, startPos.y, 0.0f};
    return d;
}

namespace {
// The tables below copy these strings on their first call, so no table may be asked for by another
// file's static initialiser, which could run before these are built.
const std::string kBallistic = "Varnel.EntityBallisticObject";
const std::string kBoom = "Varnel.EntityBoomObject";
const std::string kFallDown = "Varnel.EntityFallDown";
const std::string kUp = "Varnel.EntityBallisticUp";
}  // namespace

// Enemy 6 is split by id: ballistic_enemy_6_ranged_1 is here, ballistic_enemy_6_ranged_2 is in the
// boom table.
const EntityDataBallisticObject::KindTable& EntityDataBallisticObject::Ballistic2EntityLogic() {
    using E = EnumEntity;
    static const KindTable table{
        {E::ballistic_woodie, kBallistic},
        {E::ballistic_cowboy, kBallistic},
        {E::ballistic_woodie_powerShot, kBallistic},
        {E::ballistic_enemy_1_ranged, kBallistic},
        {E::ballistic_enemy_2_ranged, kBallistic},
        {E::ballistic_enemy_3_ranged, kBallistic},
        {E::ballistic_enemy_4_ranged_1, kBallistic},
        {E::ballistic_enemy_4_ranged_2, kBallistic},
        {E::ballistic_enemy_5_ranged_1, kBallistic},
        {E::ballistic_enemy_5_ranged_2, kBallistic},
        {E::ballistic_rexx, kBallistic},
        {E::ballistic_enemy_6_ranged_1, kBallistic},
        {E::ballistic_enemy_7_ranged, kBallistic},
        {E::ballistic_enemy_8_ranged, kBallistic},
        {E::ballistic_enemy_10_ranged, kBallistic},
    };
    return table;
}

const EntityDataBallisticObject::KindTable& EntityDataBallisticObject::Boom2EntityLogic() {
    using E = EnumEntity;
    static const KindTable table{{E::ballistic_cowboy_dynamite, kBoom},
                                 {E::ballistic_sunna, kBoom},
                                 {E::ballistic_enemy_6_ranged_2, kBoom}};
    return table;
}

const EntityDataBallisticObject::KindTable& EntityDataBallisticObject::FallDown2EntityLogic() {
    static const KindTable table{{EnumEntity::ballistic_sunna_skill1, kFallDown},
                                 {EnumEntity::ballistic_woodie_rainOfArrows, kFallDown}};
    return table;
}

const EntityDataBallisticObject::KindTable& EntityDataBallisticObject::Up2EntityLogic() {
    static const KindTable table{{EnumEntity::ballistic_enemy_9_ranged, kUp}};
    return table;
}

// Holds no pairs, so a caller has to cope with a miss for whatever id it looks up.
const std::map<EnumEntity, EnumEntity>& EntityDataBallisticObject::Ballistic2Boom() {
    static const std::map<EnumEntity, EnumEntity> table;
    return table;
}

const std::map<EnumEntity, EnumEntity>& EntityDataBallisticObject::Unit2Splash() {
    static const std::map<EnumEntity, EnumEntity> table;
    return table;
}

// With no entries here, a lookup needs a fallback scale of its own.
const std::map<EnumEntity, float>& EntityDataBallisticObject::BoomScale() {
    static const std::map<EnumEntity, float> table;
    return table;
}

// A number that matches no enumerator simply misses. For example, ballistic_enemy_9_ranged gives
// "Varnel.EntityBallisticUp" from the up table but an empty string from the ballistic one.
std::string EntityDataBallisticObject::LogicOf(const KindTable& table, int entityId) {
    auto it = table.find(static_cast<EnumEntity>(entityId));
    return it == table.end() ? std::string{} : it->second;
}

}  // namespace Varnel
