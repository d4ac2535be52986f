/*
 * Passes the calls of a form's life on to its logic component, keeping the form's own data up to
 * date on the way. Each hook runs through Guarded, so a standard exception in one form's logic is
 * logged and the caller carries on with the rest. Without a logic component the hooks do nothing.
 */
#include "platform/framework/ui/UIForm.h"

#include <exception>

#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"

namespace plat {

PLAT_REGISTER_COMPONENT(UIForm);

// Whatever the hook changed before it threw stays changed. An exception not derived from
// std::exception still reaches the caller.
template <class F>
void UIForm::Guarded(const char* hook, F&& f) {
    try {
        f();
    } catch (const std::exception& ex) {
        Log::Error("UI form '[{}]{}' {} with exception '{}'.", m_serialId, m_uiFormAssetName, hook,
                   ex.what());
    }
}

void UIForm::OnInit(int serialId, const std::string& uiFormAssetName, UIGroup* uiGroup,
                    bool pauseCoveredUIForm, bool isNewInstance, void* userData) {
    m_serialId = serialId;
    m_uiFormAssetName = uiFormAssetName;
    m_uiGroup = uiGroup;
    m_depthInUIGroup = 0;
    m_pauseCoveredUIForm = pauseCoveredUIForm;
    // A kept instance takes the new identity above but keeps the logic found the first time, whose
    // OnInit must not run again.
    if (!isNewInstance) return;
    UIFormLogic* logic = GetComponent<UIFormLogic>();
    if (!logic) {
        Log::Error("UI form '{}' can not get UI form logic.", uiFormAssetName);
        return;
    }
    // Stored before the hook runs, so that Logic() already answers inside OnInit.
    m_uiFormLogic = logic;
    Guarded("OnInit", [&] { logic->OnInit(userData); });
}

void UIForm::OnRecycle() {
    // The logic goes first, while the serial id and depth can still be read and an error can be
    // logged under the right id.
    if (auto* l = Logic()) Guarded("OnRecycle", [&] { l->OnRecycle(); });
    m_serialId = 0;
    m_depthInUIGroup = 0;
    m_pauseCoveredUIForm = true;
}

void UIForm::OnOpen(void* userData) {
    if (auto* l = Logic()) Guarded("OnOpen", [&] { l->OnOpen(userData); });
}

void UIForm::OnClose(bool isShutdown, void* userData) {
    if (auto* l = Logic()) Guarded("OnClose", [&] { l->OnClose(isShutdown, userData); });
}

void UIForm::OnPause() {
    if (auto* l = Logic()) Guarded("OnPause", [&] { l->OnPause(); });
}

void UIForm::OnResume() {
    if (auto* l = Logic()) Guarded("OnResume", [&] { l->OnResume(); });
}

void UIForm::OnCover() {
    if (auto* l = Logic()) Guarded("OnCover", [&] { l->OnCover(); });
}

void UIForm::OnReveal() {
    if (auto* l = Logic()) Guarded("OnReveal", [&] { l->OnReveal(); });
}

void UIForm::OnRefocus(void* userData) {
    if (auto* l = Logic()) Guarded("OnRefocus", [&] { l->OnRefocus(userData); });
}

void UIForm::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    if (auto* l = Logic()) Guarded("OnUpdate", [&] { l->OnUpdate(elapseSeconds, realElapseSeconds); });
}

void UIForm::OnDepthChanged(int uiGroupDepth, int depthInUIGroup) {
    // Stored first so that the logic reads the new depth from the form during its hook.
    m_depthInUIGroup = depthInUIGroup;
    if (auto* l = Logic())
        Guarded("OnDepthChanged", [&] { l->OnDepthChanged(uiGroupDepth, depthInUIGroup); });
}

}  // namespace plat
