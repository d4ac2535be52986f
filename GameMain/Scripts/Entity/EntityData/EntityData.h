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
