/*
 * Checks the local resources as one step of the start-up and picks the next: the update procedure
 * when group "0" is incomplete, preloading otherwise. The check's callback only stores its
 * findings in members; OnUpdate acts on them, because it has the procedure owner that a state
 * change needs.
 */
#include "GameMain/Scripts/Procedure/ProcedureCheckResources.h"

#include "GameMain/Scripts/Base/GameEntry.h"
#include "GameMain/Scripts/Procedure/ProcedurePreload.h"
#include "GameMain/Scripts/Procedure/ProcedureUpdateResources.h"
#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"
#include "platform/framework/resource/ResourceModule.h"

namespace Varnel {

static plat::TypeRegistration<ProcedureCheckResources, plat::ProcedureBase> s_registration(
    "Varnel.ProcedureCheckResources");

void ProcedureCheckResources::OnEnter(plat::ProcedureOwner& procedureOwner) {
    plat::ProcedureBase::OnEnter(procedureOwner);
    // Cleared before the check starts, so findings of an earlier visit can not make OnUpdate leave
    // too soon.
    m_CheckResourcesComplete = false;
    m_NeedUpdateResources = false;
    m_UpdateResourceCount = 0;
    m_UpdateResourceTotalZipLength = 0;
    GameEntry::Resource()->CheckResources(
        [this](int, int, int, std::int64_t, std::int64_t) { OnCheckResourcesComplete(); });
}

void ProcedureCheckResources::OnCheckResourcesComplete() {
    const plat::ResourceGroup* group = GameEntry::Resource()->GetResourceGroup("0");
    // The complete flag stays false here, so OnUpdate stays in this procedure.
    if (!group) {
        plat::Log::Error("has no resource group '{}',", "0");
        return;
    }
    m_CheckResourcesComplete = true;
    m_NeedUpdateResources = !group->Ready();
    // With 120 resources in the group and 115 ready, 5 are left to update.
    m_UpdateResourceCount = group->TotalCount - group->ReadyCount;
    m_UpdateResourceTotalZipLength = group->TotalZipLength;
    plat::Log::Info("Check resources complete, '{}' resources need to update,  unzip length is '{}'.",
                    m_UpdateResourceCount, group->TotalLength - group->ReadyLength);
}

void ProcedureCheckResources::OnUpdate(plat::ProcedureOwner& procedureOwner, float elapseSeconds,
                                       float realElapseSeconds) {
    plat::ProcedureBase::OnUpdate(procedureOwner, elapseSeconds, realElapseSeconds);
    if (!m_CheckResourcesComplete) return;
    if (m_NeedUpdateResources) {
        // Stored before the change, so the update procedure can read it on entry.
        procedureOwner.SetData("UpdateResourceCount", m_UpdateResourceCount);
        ChangeState<ProcedureUpdateResources>(procedureOwner);
    } else {
        ChangeState<ProcedurePreload>(procedureOwner);
    }
}

}  // namespace Varnel
