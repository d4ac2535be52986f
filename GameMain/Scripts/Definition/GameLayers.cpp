/*
 * Names the three game layers and turns off collisions for four layer pairs. Unit against
 * Ballistic and Unit against Weapon are left alone here, so shots can still meet units.
 */
#include "GameMain/Scripts/Definition/GameLayers.h"

#include "platform/engine/physics/Physics2D.h"
#include "platform/engine/physics/PhysicsLayers.h"

namespace Varnel {

void GameLayers::Register() {
    plat::PhysicsLayers::SetLayerName(Unit, "Unit");
    plat::PhysicsLayers::SetLayerName(Ballistic, "Ballistic");
    plat::PhysicsLayers::SetLayerName(Weapon, "Weapon");
    plat::Physics2D::IgnoreLayerCollision(Unit, Unit);
    plat::Physics2D::IgnoreLayerCollision(Ballistic, Ballistic);
    plat::Physics2D::IgnoreLayerCollision(Weapon, Weapon);
    plat::Physics2D::IgnoreLayerCollision(Ballistic, Weapon);
}

}  // namespace Varnel
