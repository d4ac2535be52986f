#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Vector3.h"

namespace Varnel {

// Turns its object by a fixed amount every frame (degrees per frame, not per second).
class Rotator : public plat::Component {
public:
    PLAT_COMPONENT("Varnel.Rotator")

    plat::Vector3 rotationSpeed;

protected:
    void Fields(plat::FieldVisitor& v) override;
    void Update() override;
};

}  // namespace Varnel
