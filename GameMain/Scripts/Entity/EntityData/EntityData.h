#pragma once

#include "platform/core/ReferencePool.h"
#include "platform/engine/Vector3.h"

namespace Varnel {

// The pooled show-record handed to an entity when it is shown; its logic gives it back at hide.
class EntityData : public plat::IReference {
public:
    plat::Vector3 Position;
    float RotationZ = 0.0f;  // degrees about the view axis: the engine's only rotation
    plat::Vector3 Scale = plat::Vector3::one();
    void* UserData = nullptr;

    static EntityData* Create(void* userData = nullptr) {
        auto* d = plat::ReferencePool::Acquire<EntityData>();
        d->Position = plat::Vector3::zero();
        d->RotationZ = 0.0f;
        d->UserData = userData;
        return d;
    }
    static EntityData* Create(plat::Vector3 position, void* userData) {
        return Create(position, 0.0f, plat::Vector3::one(), userData);
    }
    static EntityData* Create(plat::Vector3 position, float rotationZ, void* userData) {
        return Create(position, rotationZ, plat::Vector3::one(), userData);
    }
    static EntityData* Create(plat::Vector3 position, float rotationZ, plat::Vector3 scale, void* userData) {
        auto* d = plat::ReferencePool::Acquire<EntityData>();
        d->Position = position;
        d->RotationZ = rotationZ;
        d->Scale = scale;
        d->UserData = userData;
        return d;
    }
    void Clear() override {
        Position = plat::Vector3::zero();
        RotationZ = 0.0f;
        Scale = plat::Vector3::one();
        UserData = nullptr;
    }
};

}  // namespace Varnel
