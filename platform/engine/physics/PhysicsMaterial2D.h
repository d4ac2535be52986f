#pragma once

namespace plat {

// Surface of a collider.
struct PhysicsMaterial2D {
    float friction = 0.4f;
    float bounciness = 0.0f;
};

}  // namespace plat
