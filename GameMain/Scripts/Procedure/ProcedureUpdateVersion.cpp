/*
 * Requests the version list and moves on to the resource check once it has arrived. The callbacks
 * are set up once on initialisation and passed along with each request; entering reads four
 * numbers that an earlier step must have left on the procedure owner. Success reaches the update
 * through a single flag.
 */
#include "GameMain/Scripts/Procedure/ProcedureUpdateVersion.h"

#include "GameMain/Scripts/Base/GameEntry.h"
#include "GameMain/Scripts/Procedure/ProcedureCheckResources.h"
#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"
#include "platform/framework/resource/ResourceModule.h"

namespace Varnel {

static plat::TypeRegistration<ProcedureUpdateVersion, plat::ProcedureBase> s_registration(
    "Varnel.ProcedureUpdateVersion");

void ProcedureUpdateVersion::OnInit(plat::ProcedureOwner& procedureOwner) {
    plat::ProcedureBase::OnInit(procedureOwner);
    // The lambda holds a raw pointer to this procedure, so the procedure must outlive a request
    // that is still running.
    m_UpdateVersionListCallbacks.success = [this](const std::string&, const std::string& downloadUri) {
        m_UpdateVersionComplete = true;
        plat::Log::Info("Update version list from '{}' success.", downloadUri);
    };
    m_UpdateVersionListCallbacks.failure = [](const std::string& downloadUri,
                                              const std::string& errorMessage) {
        plat::Log::Warning("Update version list from '{}' failure, error message is '{}'.", downloadUri,
                           errorMessage);
    };
}

void ProcedureUpdateVersion::OnEnter(plat::ProcedureOwner& procedureOwner) {
    plat::ProcedureBase::OnEnter(procedureOwner);
    // Cleared before the request, so that a success from an earlier entry does not count, and one
    // reported during the call itself is not overwritten.
    m_UpdateVersionComplete = false;
    int length = procedureOwner.GetData("VersionListLength");
    int hashCode = procedureOwner.GetData("VersionListHashCode");
    int zipLength = procedureOwner.GetData("VersionListZipLength");
    int zipHashCode = procedureOwner.GetData("VersionListZipHashCode");
    GameEntry::Resource()->UpdateVersionList(length, hashCode, zipLength, zipHashCode,
                                             m_UpdateVersionListCallbacks);
    // The numbers serve this one request and are removed from the owner afterwards; entering again
    // needs them set again.
    procedureOwner.RemoveData("VersionListLength");
    procedureOwner.RemoveData("VersionListHashCode");
    procedureOwner.RemoveData("VersionListZipLength");
    procedureOwner.RemoveData("VersionListZipHashCode");
}

void ProcedureUpdateVersion::OnUpdate(plat::ProcedureOwner& procedureOwner, float elapseSeconds,
                                      float realElapseSeconds) {
    plat::ProcedureBase::OnUpdate(procedureOwner, elapseSeconds, realElapseSeconds);
    if (!m_UpdateVersionComplete) return;
    ChangeState<ProcedureCheckResources>(procedureOwner);
}

}  // namespace Varnel
