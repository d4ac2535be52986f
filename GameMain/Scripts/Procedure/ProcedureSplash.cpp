/*
 * Decides how start-up goes on from the resource mode. Every path through the update ends in a
 * change of state, so the procedure lasts a single update and keeps no data of its own.
 */
#include "GameMain/Scripts/Procedure/ProcedureSplash.h"

#include "GameMain/Scripts/Base/GameEntry.h"
#include "GameMain/Scripts/Procedure/ProcedureCheckVersion.h"
#include "GameMain/Scripts/Procedure/ProcedureInitResources.h"
#include "GameMain/Scripts/Procedure/ProcedurePreload.h"
#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"
#include "platform/framework/BaseModule.h"
#include "platform/framework/resource/ResourceModule.h"

namespace Varnel {

static plat::TypeRegistration<ProcedureSplash, plat::ProcedureBase> s_registration("Varnel.ProcedureSplash");

void ProcedureSplash::OnUpdate(plat::ProcedureOwner& procedureOwner, float elapseSeconds,
                               float realElapseSeconds) {
    plat::ProcedureBase::OnUpdate(procedureOwner, elapseSeconds, realElapseSeconds);
    plat::BaseModule* base = GameEntry::Base();
    // The editor mode is tested first, so it wins whatever mode the resource module reports.
    // Without a base module the test is skipped.
    if (base && base->EditorResourceMode()) {
        plat::Log::Info("Editor resource mode detected.");
        ChangeState<ProcedurePreload>(procedureOwner);
        return;
    }
    plat::ResourceModule* resources = GameEntry::Resource();
    if (resources && resources->GetResourceMode() == plat::ResourceMode::Package) {
        plat::Log::Info("Package resource mode detected.");
        ChangeState<ProcedureInitResources>(procedureOwner);
        return;
    }
    // This is the fallback: a mode other than Package ends here, and so does a null resource
    // module.
    plat::Log::Info("Updatable resource mode detected.");
    ChangeState<ProcedureCheckVersion>(procedureOwner);
}

}  // namespace Varnel
