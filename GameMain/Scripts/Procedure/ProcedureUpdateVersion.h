#pragma once

#include "platform/framework/fsm/ProcedureBase.h"
#include "platform/framework/resource/ResourceTypes.h"

namespace Varnel {

// Downloads the new version list with the lengths and hash codes the version record gave.
class ProcedureUpdateVersion : public plat::ProcedureBase {
public:
    void OnInit(plat::ProcedureOwner& procedureOwner) override;
    void OnEnter(plat::ProcedureOwner& procedureOwner) override;
    void OnUpdate(plat::ProcedureOwner& procedureOwner, float elapseSeconds,
                  float realElapseSeconds) override;

private:
    bool m_UpdateVersionComplete = false;
    plat::UpdateVersionListCallbacks m_UpdateVersionListCallbacks;
};

}  // namespace Varnel
