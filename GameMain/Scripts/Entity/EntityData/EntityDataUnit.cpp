/*
 * Builds the records from which units are shown and maps unit ids to logic class names. Both
 * Create forms go through the first, which sets the common fields; the second then adds a pet. The
 * tables are separate from the records: they are built on first use and handed out by const
 * reference.
 */
#include "GameMain/Scripts/Entity/EntityData/EntityDataUnit.h"

namespace Varnel {

EntityDataUnit* EntityDataUnit::Create(BattlingUnit* unitData, bool isEnemy, plat::Vector3 position,
                                       Varnel::LevelControl* levelControl, void* /*userData*/) {
    auto* d = plat::ReferencePool::Acquire<EntityDataUnit>();
    d->UnitData = unitData;
    // Marks a plain unit. The pet overload fills this in after calling here, so its order of steps
    // matters.
    d->PetData = nullptr;
    d->IsEnemy = isEnemy;
    d->Position = position;
    d->LevelControl = levelControl;
    // Each record starts as an ordinary unit, so SetResurrection has to be called after Create,
    // not before.
    d->IsResurrection = false;
    return d;
}

// The unit data is still passed with a pet, so readers of UnitData work the same for both.
EntityDataUnit* EntityDataUnit::Create(BattlingPet* unitPet, BattlingUnit* unitData, bool isEnemy,
                                       plat::Vector3 position, Varnel::LevelControl* levelControl,
                                       void* userData) {
    EntityDataUnit* d = Create(unitData, isEnemy, position, levelControl, userData);
    d->PetData = unitPet;
    return d;
}

// Six units have a logic class of their own, while the enemies share the melee and ranged ones.
// Bosses follow no single rule: those of enemies 4, 5, 6 and 10 are ranged, the others melee, so
// choose per id and not by the word Boss.
const std::map<EnumEntity, std::string>& EntityDataUnit::Unit2EntityLogic() {
    // The lambda runs once, during the first call, which lets the two shared names exist as locals
    // just while the map is built.
    static const std::map<EnumEntity, std::string> table = [] {
        const std::string melee = "Varnel.EntityUnitMelee", ranged = "Varnel.EntityUnitRanged";
        using E = EnumEntity;
        return std::map<EnumEntity, std::string>{
            {E::UnitWoodie, "Varnel.EntityUnitWoodie"},
            {E::UnitCowboy, "Varnel.EntityUnitCowboy"},
            {E::UnitBarbarian, "Varnel.EntityUnitBarbarian"},
            {E::UnitRexx, "Varnel.EntityUnitRexx"},
            {E::UnitRexx_Dog, "Varnel.EntityUnitRexxDog"},
            {E::UnitSunna, "Varnel.EntityUnitSunna"},
            {E::Enemy_1_Melee, melee},
            {E::Enemy_1_Ranged, ranged},
            {E::Enemy_1_Boss, melee},
            {E::Enemy_2_Melee, melee},
            {E::Enemy_2_Ranged, ranged},
            {E::Enemy_2_Boss, melee},
            {E::Enemy_3_Melee, melee},
            {E::Enemy_3_Ranged, ranged},
            {E::Enemy_3_Boss, melee},
            {E::Enemy_4_Melee_1, melee},
            {E::Enemy_4_Melee_2, melee},
            {E::Enemy_4_Ranged, ranged},
            {E::Enemy_4_Boss, ranged},
            {E::Enemy_5_Melee, melee},
            {E::Enemy_5_Ranged, ranged},
            {E::Enemy_5_Boss, ranged},
            {E::Enemy_6_Melee, melee},
            {E::Enemy_6_Ranged, ranged},
            {E::Enemy_6_Boss, ranged},
            {E::Enemy_7_Melee, melee},
            {E::Enemy_7_Ranged, ranged},
            {E::Enemy_7_Boss, melee},
            {E::Enemy_8_Melee, melee},
            {E::Enemy_8_Ranged, ranged},
            {E::Enemy_8_Boss, melee},
            {E::Enemy_9_Melee, melee},
            {E::Enemy_9_Ranged, ranged},
            {E::Enemy_9_Boss, melee},
            {E::Enemy_10_Melee, melee},
            {E::Enemy_10_Ranged_1, ranged},
            {E::Enemy_10_Ranged_2, ranged},
            {E::Enemy_10_Boss, ranged},
        };
    }();
    return table;
}

// Returned by reference like the unit table, so callers can search it in the same way and get a
// miss.
const std::map<EnumEntity, std::string>& EntityDataUnit::Pet2EntityLogic() {
    static const std::map<EnumEntity, std::string> table;
    return table;
}

}  // namespace Varnel
