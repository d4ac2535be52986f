#pragma once

#include <cstdint>

#include "platform/framework/fsm/ProcedureBase.h"

namespace Varnel {

// Compares the version list with what is on disk and counts what resource group "0" still needs.
class ProcedureCheckResources : public plat::ProcedureBase {
public:
    void OnEnter(plat::ProcedureOwner& procedureOwner) override;
    void OnUpdate(plat::ProcedureOwner& procedureOwner, float elapseSeconds,
                  float realElapseSeconds) override;

private:
    void OnCheckResourcesComplete();

    bool m_CheckResourcesComplete = false;
    bool m_NeedUpdateResources = false;
    int m_UpdateResourceCount = 0;
    std::int64_t m_UpdateResourceTotalZipLength = 0;
};

}  // namespace Varnel
