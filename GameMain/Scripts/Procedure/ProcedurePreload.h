#pragma once

#include <map>
#include <string>
#include <vector>

#include "GameMain/Scripts/UI/UIUpdateResource/UIUpdateResourceForm.h"
#include "platform/engine/Handle.h"
#include "platform/framework/fsm/ProcedureBase.h"

namespace plat {
class GameEventArgs;
}

namespace Varnel {

namespace Data {
class DataBase;
}
class UIAgreementForm;

// Loads the configuration, the dictionary, every table and the asset caches; holds the player at the terms
// agreement; fills the loading bar over 2.5 s; then loads the data and the profile, registers the UI, item
// and sound groups, and changes to the scene change. A load that fails stops here with the error shown on the
// loading window (and, headless, the run ends with a non-zero code) instead of waiting for ever.
class ProcedurePreload : public plat::ProcedureBase {
public:
    void OnEnter(plat::ProcedureOwner& procedureOwner) override;
    void OnUpdate(plat::ProcedureOwner& procedureOwner, float elapseSeconds,
                  float realElapseSeconds) override;
    void OnLeave(plat::ProcedureOwner& procedureOwner, bool isShutdown) override;

    static constexpr float LoadingSeconds = 2.5f;
    // The exit code of a headless run that can not get past the preload.
    static constexpr int LoadFailureExitCode = UIUpdateResourceForm::LoadFailureExitCode;

    float Duration() const { return duration; }
    bool IsAgreementShown() const { return m_UIAgreementForm.get() != nullptr; }
    UIAgreementForm* AgreementForm() const { return m_UIAgreementForm.get(); }
    const std::vector<std::string>& Failures() const { return m_Failures; }

private:
    void PreloadResources();
    bool CheckFailures();
    void ShowAgreement();
    void Finish(plat::ProcedureOwner& procedureOwner);
    void WireEvents(bool subscribe);
    void OnLoadConfigSuccess(void* sender, plat::GameEventArgs& e);
    void OnLoadConfigFailure(void* sender, plat::GameEventArgs& e);
    void OnLoadDictionarySuccess(void* sender, plat::GameEventArgs& e);
    void OnLoadDictionaryFailure(void* sender, plat::GameEventArgs& e);

    std::vector<Data::DataBase*> datas;
    std::map<std::string, bool> m_LoadedFlag;
    plat::Handle<UIUpdateResourceForm> m_UpdateResourceForm;
    plat::Handle<UIAgreementForm> m_UIAgreementForm;
    float duration = 0;
    std::vector<std::string> m_Failures;
    bool m_FailureShown = false;
};

}  // namespace Varnel
