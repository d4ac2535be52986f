#pragma once

#include <memory>
#include <string>

#include "GameMain/Scripts/Procedure/VersionInfo.h"
#include "platform/framework/fsm/ProcedureBase.h"

namespace plat {
class GameEventArgs;
}

namespace Varnel {

// Updatable resources: fetches the version record and decides whether the version list needs an update.
class ProcedureCheckVersion : public plat::ProcedureBase {
public:
    void OnEnter(plat::ProcedureOwner& procedureOwner) override;
    void OnUpdate(plat::ProcedureOwner& procedureOwner, float elapseSeconds,
                  float realElapseSeconds) override;
    void OnLeave(plat::ProcedureOwner& procedureOwner, bool isShutdown) override;

    // The folder of this platform in the version-check address.
    static const char* PlatformFolder() { return "Linux"; }
    const VersionInfo* GetVersionInfo() const { return m_VersionInfo.get(); }

private:
    void OnWebRequestSuccess(void* sender, plat::GameEventArgs& e);
    void OnWebRequestFailure(void* sender, plat::GameEventArgs& e);
    // Opens the store page; nothing calls it.
    void GotoUpdateApp();

    bool m_CheckVersionComplete = false;
    bool m_NeedUpdateVersion = false;
    std::unique_ptr<VersionInfo> m_VersionInfo;
};

}  // namespace Varnel
