#pragma once

namespace Varnel {

// The flags through which animation ends advance the unit attack state machine.
struct UnitFsmStateToggles {
    bool Strike2Recovery = false;
    bool Anticipation2Strike = false;
    bool Recovery2Prepare = false;
};

}  // namespace Varnel
