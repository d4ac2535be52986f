#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/framework/ui/UIFormLogic.h"

namespace plat {

class UIGroup;

// The component on every form instance: serial id, asset, group and place in it, and the form's logic
// (the UIFormLogic component of the template).
class UIForm : public Component {
    PLAT_COMPONENT("UIForm")
public:
    int SerialId() const { return m_serialId; }
    const std::string& UIFormAssetName() const { return m_uiFormAssetName; }
    UIGroup* Group() const { return m_uiGroup; }
    int DepthInUIGroup() const { return m_depthInUIGroup; }
    bool PauseCoveredUIForm() const { return m_pauseCoveredUIForm; }
    UIFormLogic* Logic() const { return m_uiFormLogic.get(); }
    GameObject* Handle() const { return gameObject(); }

    // Called by the UI module.
    void OnInit(int serialId, const std::string& uiFormAssetName, UIGroup* uiGroup, bool pauseCoveredUIForm,
                bool isNewInstance, void* userData);
    void OnRecycle();
    void OnOpen(void* userData);
    void OnClose(bool isShutdown, void* userData);
    void OnPause();
    void OnResume();
    void OnCover();
    void OnReveal();
    void OnRefocus(void* userData);
    void OnUpdate(float elapseSeconds, float realElapseSeconds);
    void OnDepthChanged(int uiGroupDepth, int depthInUIGroup);

private:
    template <class F>
    void Guarded(const char* hook, F&& f);

    int m_serialId = 0;
    std::string m_uiFormAssetName;
    UIGroup* m_uiGroup = nullptr;
    int m_depthInUIGroup = 0;
    bool m_pauseCoveredUIForm = true;
    plat::Handle<UIFormLogic> m_uiFormLogic;
};

}  // namespace plat
