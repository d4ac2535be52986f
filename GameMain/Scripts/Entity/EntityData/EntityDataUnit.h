#pragma once

#include <map>
#include <string>

#include "GameMain/Scripts/Definition/EnumEntity.h"
#include "GameMain/Scripts/Entity/EntityData/EntityData.h"

namespace Varnel {

class BattlingUnit;
class BattlingPet;
class LevelControl;

// Show-record of a unit: its per-battle record (owned by the battle), side and controller.
class EntityDataUnit : public EntityData {
public:
    BattlingUnit* UnitData = nullptr;
    BattlingPet* PetData = nullptr;
    bool IsEnemy = false;
    bool IsResurrection = false;
    float UnrivaledTime = 0.0f;
    Varnel::LevelControl* LevelControl = nullptr;

    static EntityDataUnit* Create(BattlingUnit* unitData, bool isEnemy, plat::Vector3 position,
                                  Varnel::LevelControl* levelControl, void* userData = nullptr);
    static EntityDataUnit* Create(BattlingPet* unitPet, BattlingUnit* unitData, bool isEnemy,
                                  plat::Vector3 position, Varnel::LevelControl* levelControl,
                                  void* userData = nullptr);
    void SetResurrection(float unrivaledTime) {
        IsResurrection = true;
        UnrivaledTime = unrivaledTime;
    }

    // Entity-table id to the registered name of the unit's logic class.
    static const std::map<EnumEntity, std::string>& Unit2EntityLogic();
    // Built empty: the pet is shown through Unit2EntityLogic.
    static const std::map<EnumEntity, std::string>& Pet2EntityLogic();
};

}  // namespace Varnel
