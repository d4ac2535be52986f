/*
 * Declares a self-hiding effect whose skeleton carries a text label; the base class supplies the
 * speed rate and the hide on completion, and this class adds the label's text and fade.
 */
#pragma once

#include "GameMain/Scripts/Entity/EntityData/EntityDataCoinDrop.h"
#include "GameMain/Scripts/Entity/EntityLogic/EntityDormantEffect.h"
namespace plat {
class WorldText;
}

namespace Varnel {

// Coins with their amount popping where an enemy fell.
class EntityCoinDrop : public EntityDormantEffect {
    PLAT_COMPONENT("Varnel.EntityCoinDrop")
public:
    void OnInit(void* userData) override;
    void OnShow(void* userData) override;
    void OnHide(bool isShutdown, void* userData) override;
    plat::SkeletonAnimation* dropSpine = nullptr;
    plat::WorldText* coinNum = nullptr;
    // Null until a show brings a record of the right type; Control() then returns null too.
    Varnel::EntityDataCoinDrop* EntityDataCoinDrop = nullptr;

protected:
    LevelControl* Control() const override;
};

}  // namespace Varnel
