#pragma once

#include "platform/engine/Vector2.h"

namespace plat {

class Collider2D;
class Rigidbody2D;
class GameObject;

// A solid contact as seen from one side: `collider` is the other object's collider.
struct Collision2D {
    Collider2D* collider = nullptr;       // the other collider
    Collider2D* otherCollider = nullptr;  // the receiver's own collider
    Rigidbody2D* rigidbody = nullptr;     // the other collider's body, if any
    GameObject* gameObject = nullptr;     // the other collider's object
    Vector2 point;
    Vector2 normal;            // pointing from the receiver towards the other collider
    Vector2 relativeVelocity;  // the other's velocity minus the receiver's
};

}  // namespace plat
