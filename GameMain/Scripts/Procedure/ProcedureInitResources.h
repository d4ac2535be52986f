/*
 * Holds a flag between the resource callback and the per-frame update, which changes state once
 * the flag is set.
 */
#pragma once

#include "platform/framework/fsm/ProcedureBase.h"

namespace Varnel {

// Packaged resources: initialise them, then preload.
class ProcedureInitResources : public plat::ProcedureBase {
public:
    void OnEnter(plat::ProcedureOwner& procedureOwner) override;
    void OnUpdate(plat::ProcedureOwner& procedureOwner, float elapseSeconds,
                  float realElapseSeconds) override;

private:
    bool initResourceComplete = false;
};

}  // namespace Varnel
