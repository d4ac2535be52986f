/*
 * Asks a web address for the version record and uses it to choose the next start-up step. OnEnter
 * subscribes to the web events and sends the request, the success handler parses the reply and
 * compares the version list, and OnUpdate changes state once that is done. OnLeave removes the
 * subscriptions. The handlers only set members, and the complete flag is what lets OnUpdate move
 * on.
 */
#include "GameMain/Scripts/Procedure/ProcedureCheckVersion.h"

#include <algorithm>

#include "GameMain/Scripts/Base/GameEntry.h"
#include "GameMain/Scripts/BuiltinData/BuiltinDataComponent.h"
#include "GameMain/Scripts/Procedure/JsonHelper.h"
#include "GameMain/Scripts/Procedure/ProcedureCheckResources.h"
#include "GameMain/Scripts/Procedure/ProcedureUpdateVersion.h"
#include "platform/core/DotNetFormat.h"
#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"
#include "platform/framework/event/EventPool.h"
#include "platform/framework/resource/ResourceModule.h"
#include "platform/framework/web/UrlOpener.h"
#include "platform/framework/web/WebRequestEvents.h"
#include "platform/framework/web/WebRequestModule.h"

namespace Varnel {

static plat::TypeRegistration<ProcedureCheckVersion, plat::ProcedureBase> s_registration(
    "Varnel.ProcedureCheckVersion");

void ProcedureCheckVersion::OnEnter(plat::ProcedureOwner& procedureOwner) {
    plat::ProcedureBase::OnEnter(procedureOwner);
    // An earlier visit may have left a record and a set flag; OnUpdate would act on them before
    // the new reply arrives.
    m_CheckVersionComplete = false;
    m_NeedUpdateVersion = false;
    m_VersionInfo.reset();
    // Subscribed before the request goes out, so its reply can not be missed, and before the early
    // return below, so that OnLeave has both subscriptions to remove on either path.
    plat::EventPool* events = GameEntry::Event();
    events->Subscribe(plat::WebRequestSuccessEventArgs::EventId,
                      plat::EventHandler::Of(this, &ProcedureCheckVersion::OnWebRequestSuccess));
    events->Subscribe(plat::WebRequestFailureEventArgs::EventId,
                      plat::EventHandler::Of(this, &ProcedureCheckVersion::OnWebRequestFailure));
    const BuildInfo* buildInfo =
        GameEntry::BuiltinData() ? GameEntry::BuiltinData()->GetBuildInfo() : nullptr;
    if (!buildInfo || buildInfo->CheckVersionUrl.empty()) {
        // Without the build information there is no address to ask; the start-up stops here, logged.
        plat::Log::Error("Can not check version: the build information has no version-check address.");
        return;
    }
    // Linux joins the four platforms of the address scheme with its own folder.
    std::string url = plat::NetFormat(buildInfo->CheckVersionUrl, PlatformFolder());
    // Passing this as user data marks the request, and the handlers compare it to tell their own
    // reply from others.
    GameEntry::WebRequest()->AddWebRequest(url, this);
}

void ProcedureCheckVersion::OnUpdate(plat::ProcedureOwner& procedureOwner, float elapseSeconds,
                                     float realElapseSeconds) {
    plat::ProcedureBase::OnUpdate(procedureOwner, elapseSeconds, realElapseSeconds);
    if (!m_CheckVersionComplete) return;
    // m_VersionInfo is not null here, because the complete flag is set only after a successful
    // parse. The four values must be stored before the state change, for the update procedure to
    // find them.
    if (m_NeedUpdateVersion) {
        procedureOwner.SetData("VersionListLength", m_VersionInfo->VersionListLength);
        procedureOwner.SetData("VersionListHashCode", m_VersionInfo->VersionListHashCode);
        procedureOwner.SetData("VersionListZipLength", m_VersionInfo->VersionListZipLength);
        procedureOwner.SetData("VersionListZipHashCode", m_VersionInfo->VersionListZipHashCode);
        ChangeState<ProcedureUpdateVersion>(procedureOwner);
    } else {
        ChangeState<ProcedureCheckResources>(procedureOwner);
    }
}

// Each handler is rebuilt from the same object and method as in OnEnter so that it matches the
// subscription. Leaving one behind would let later web events call into a procedure that is no
// longer active.
void ProcedureCheckVersion::OnLeave(plat::ProcedureOwner& procedureOwner, bool isShutdown) {
    plat::EventPool* events = GameEntry::Event();
    events->Unsubscribe(plat::WebRequestSuccessEventArgs::EventId,
                        plat::EventHandler::Of(this, &ProcedureCheckVersion::OnWebRequestSuccess));
    events->Unsubscribe(plat::WebRequestFailureEventArgs::EventId,
                        plat::EventHandler::Of(this, &ProcedureCheckVersion::OnWebRequestFailure));
    plat::ProcedureBase::OnLeave(procedureOwner, isShutdown);
}

void ProcedureCheckVersion::OnWebRequestSuccess(void*, plat::GameEventArgs& e) {
    auto& ne = static_cast<plat::WebRequestSuccessEventArgs&>(e);
    // The event is raised for other web requests too; only the one carrying this object is ours.
    if (ne.UserData() != this) return;
    const auto& bytes = ne.GetWebResponseBytes();
    std::string text(bytes.begin(), bytes.end());
    // Null when the text can not be read as a VersionInfo. The complete flag then stays false and
    // no state change follows.
    m_VersionInfo = JsonHelper::ToObject<VersionInfo>(text);
    if (!m_VersionInfo) {
        plat::Log::Error("Parse VersionInfo failure.");
        return;
    }
    // Needed only for the log line, which falls back to an empty version and 0 without it.
    const BuildInfo* buildInfo =
        GameEntry::BuiltinData() ? GameEntry::BuiltinData()->GetBuildInfo() : nullptr;
    plat::Log::Info("Latest game version is '{} ({})', local game version is '{} ({})'.",
                    m_VersionInfo->LatestGameVersion, m_VersionInfo->InternalGameVersion,
                    buildInfo ? buildInfo->GameVersion : std::string(),
                    buildInfo ? buildInfo->InternalGameVersion : 0);
    std::string prefix = m_VersionInfo->UpdatePrefixUri;
    // Turns backslashes into slashes for use in an address: a\b becomes a/b.
    std::replace(prefix.begin(), prefix.end(), '\\', '/');
    plat::ResourceModule* resources = GameEntry::Resource();
    resources->SetUpdatePrefixUri(prefix);
    m_CheckVersionComplete = true;
    // Only NeedUpdate leads to the update procedure; any other result goes straight to the
    // resource check.
    m_NeedUpdateVersion = resources->CheckVersionList(m_VersionInfo->InternalResourceVersion) ==
                          plat::CheckVersionListResult::NeedUpdate;
}

// Logs the error and leaves the complete flag false, so OnUpdate does not change state.
void ProcedureCheckVersion::OnWebRequestFailure(void*, plat::GameEventArgs& e) {
    auto& ne = static_cast<plat::WebRequestFailureEventArgs&>(e);
    if (ne.UserData() != this) return;
    plat::Log::Warning("Check version failure, error message is '{}'.", ne.ErrorMessage());
}

void ProcedureCheckVersion::GotoUpdateApp() {
    const BuildInfo* buildInfo =
        GameEntry::BuiltinData() ? GameEntry::BuiltinData()->GetBuildInfo() : nullptr;
    // Does nothing when the build information or its address is absent.
    if (buildInfo && !buildInfo->AndroidAppUrl.empty()) plat::UrlOpener::Open(buildInfo->AndroidAppUrl);
}

}  // namespace Varnel
