#pragma once

#include "platform/engine/Component.h"

namespace plat {

class UIForm;

// Base of a form's behaviour: a component of the form template. OnInit runs once per instance; a kept
// instance opened again goes straight to OnOpen with its fields as they were.
class UIFormLogic : public Component {
    PLAT_COMPONENT("UIFormLogic")
public:
    UIForm* uiForm() const { return m_uiForm; }
    const std::string& Name() const { return name(); }
    bool Available() const { return m_available; }
    bool Visible() const { return m_available && m_visible; }
    // Logs a warning when the form is not open.
    void SetVisible(bool visible);
    Transform* CachedTransform() const { return m_cachedTransform; }
    int OriginalLayer() const { return m_originalLayer; }

    virtual void OnInit(void* userData);
    virtual void OnRecycle() {}
    virtual void OnOpen(void* userData);
    virtual void OnClose(bool isShutdown, void* userData);
    virtual void OnPause();
    virtual void OnResume();
    virtual void OnCover() {}
    virtual void OnReveal() {}
    virtual void OnRefocus(void* /*userData*/) {}
    virtual void OnUpdate(float /*elapseSeconds*/, float /*realElapseSeconds*/) {}
    virtual void OnDepthChanged(int /*uiGroupDepth*/, int /*depthInUIGroup*/) {}
    virtual void InternalSetVisible(bool visible);

private:
    UIForm* m_uiForm = nullptr;
    Transform* m_cachedTransform = nullptr;
    int m_originalLayer = 0;
    bool m_available = false;
    bool m_visible = false;
};

}  // namespace plat
