#pragma once

#include <list>
#include <string>
#include <vector>

#include "platform/engine/Handle.h"
#include "platform/framework/ui/UIGroupHelperBase.h"

namespace plat {

class UIForm;

// A stack of open forms, the newest on top. A form that pauses covered forms pauses every form below it;
// every form but the top one is covered.
class UIGroup {
public:
    UIGroup(std::string name, int depth, UIGroupHelperBase* helper);

    const std::string& Name() const { return m_name; }
    int Depth() const { return m_depth; }
    void SetDepth(int depth);
    // A paused group pauses all its forms.
    bool Pause() const { return m_pause; }
    void SetPause(bool pause);
    UIGroupHelperBase* Helper() const { return m_helper.get(); }
    int UIFormCount() const { return static_cast<int>(m_forms.size()); }
    UIForm* CurrentUIForm() const;

    bool HasUIForm(int serialId) const { return GetUIForm(serialId) != nullptr; }
    bool HasUIForm(const std::string& assetName) const { return GetUIForm(assetName) != nullptr; }
    UIForm* GetUIForm(int serialId) const;
    UIForm* GetUIForm(const std::string& assetName) const;
    std::vector<UIForm*> GetUIForms(const std::string& assetName) const;
    std::vector<UIForm*> GetAllUIForms() const;

    // The UI module's bookkeeping.
    void AddUIForm(UIForm* form);
    void RemoveUIForm(UIForm* form);
    void RefocusUIForm(UIForm* form, void* userData);
    void Refresh();
    void Update(float elapsed, float realElapsed);

private:
    struct Info {
        Handle<UIForm> form;
        bool paused = true;
        bool covered = true;
    };
    std::string m_name;
    int m_depth;
    bool m_pause = false;
    Handle<UIGroupHelperBase> m_helper;
    std::list<Info> m_forms;  // top first
};

}  // namespace plat
