/*
 * Starts the resource module's initialisation on entry and moves to ProcedurePreload on the first
 * update after the module's callback has set the shared flag.
 */
#include "GameMain/Scripts/Procedure/ProcedureInitResources.h"

#include "GameMain/Scripts/Base/GameEntry.h"
#include "GameMain/Scripts/Procedure/ProcedurePreload.h"
#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"
#include "platform/framework/resource/ResourceModule.h"

namespace Varnel {

static plat::TypeRegistration<ProcedureInitResources, plat::ProcedureBase> s_registration(
    "Varnel.ProcedureInitResources");

void ProcedureInitResources::OnEnter(plat::ProcedureOwner& procedureOwner) {
    plat::ProcedureBase::OnEnter(procedureOwner);
    // Cleared before InitResources is called, so a callback that runs at once is not overwritten.
    initResourceComplete = false;
    if (plat::ResourceModule* resources = GameEntry::Resource()) {
        resources->InitResources([this] {
            initResourceComplete = true;
            plat::Log::Info("Init resources complete.");
        });
    }
}

void ProcedureInitResources::OnUpdate(plat::ProcedureOwner& procedureOwner, float elapseSeconds,
                                      float realElapseSeconds) {
    plat::ProcedureBase::OnUpdate(procedureOwner, elapseSeconds, realElapseSeconds);
    // The callback only sets the flag; the change of state waits for this update.
    if (!initResourceComplete) return;
    ChangeState<ProcedurePreload>(procedureOwner);
}

}  // namespace Varnel
