#pragma once

#include "platform/framework/fsm/ProcedureBase.h"

namespace Varnel {

// Picks the start-up path by resource mode: straight to the preload in the editor resource mode, the
// packaged resources, or the updatable ones.
class ProcedureSplash : public plat::ProcedureBase {
public:
    void OnUpdate(plat::ProcedureOwner& procedureOwner, float elapseSeconds,
                  float realElapseSeconds) override;
};

}  // namespace Varnel
