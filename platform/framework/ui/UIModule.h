#pragma once

#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/engine/Handle.h"
#include "platform/framework/FrameworkModule.h"
#include "platform/framework/ui/UIGroup.h"

namespace plat {

class CanvasScaler;
class EventPool;
class GameObject;
class ModuleRegistry;
class ObjectPool;
class Transform;
class UIForm;
struct Vector3;

// The framework's UI form module. Forms are instances of templates that carry a UIFormLogic; they open
// into named groups ordered by depth. Opening answers a serial id at once and opens the form when its
// template has loaded (at once from a kept instance); OpenUIFormSuccessEventArgs follows at the next
// dispatch. A closed form's instance is kept and reused by a later opening of the same asset, its fields
// as they were: OnInit does not run again.
class UIModule : public FrameworkModule {
public:
    UIModule();
    ~UIModule() override;

    int Priority() const override { return ModulePriority::UI; }
    void Update(float elapsed, float realElapsed) override;
    void Shutdown() override;

    // The registered UIGroupHelperBase type each group's helper is made from.
    void SetUIGroupHelperTypeName(std::string name) { m_groupHelperTypeName = std::move(name); }
    const std::string& UIGroupHelperTypeName() const { return m_groupHelperTypeName; }

    // The parent of every group object (made on first use, with a root canvas and its scaler).
    Transform* InstanceRoot();
    // Uses an existing object as the root; its canvas scaler, if any, becomes the instance scaler.
    void SetInstanceRoot(Transform* root);
    // Null, with a console error, when the root has no scaler.
    CanvasScaler* GetInstanceRootCanvasScaler();
    Vector3 GetUIRootScale();

    int UIGroupCount() const { return static_cast<int>(m_groups.size()); }
    bool HasUIGroup(const std::string& name) const;
    UIGroup* GetUIGroup(const std::string& name) const;
    std::vector<UIGroup*> GetAllUIGroups() const;
    // False when the group exists or its helper can not be made.
    bool AddUIGroup(const std::string& name, int depth = 0);

    int OpenUIForm(const std::string& assetName, const std::string& groupName, int priority = 0,
                   bool pauseCoveredUIForm = false, void* userData = nullptr);
    bool IsLoadingUIForm(int serialId) const { return m_loading.count(serialId) != 0; }
    bool IsLoadingUIForm(const std::string& assetName) const;
    bool HasUIForm(int serialId) const { return GetUIForm(serialId) != nullptr; }
    bool HasUIForm(const std::string& assetName) const { return GetUIForm(assetName) != nullptr; }
    UIForm* GetUIForm(int serialId) const;
    UIForm* GetUIForm(const std::string& assetName) const;
    std::vector<UIForm*> GetAllLoadedUIForms() const;
    bool IsValidUIForm(const UIForm* form) const;
    // A loading form is cancelled; an id neither open nor loading is an error (thrown).
    void CloseUIForm(int serialId, void* userData = nullptr);
    void CloseUIForm(UIForm* form, void* userData = nullptr);
    void CloseAllLoadedUIForms(void* userData = nullptr);
    void CloseAllLoadingUIForms();
    void RefocusUIForm(UIForm* form, void* userData = nullptr);

    ObjectPool& InstancePool();

private:
    struct Loading {
        std::string assetName;
        std::string groupName;
        bool pauseCovered;
        void* userData;
    };
    ModuleRegistry& Registry() const;
    EventPool& Events() const;
    void InternalOpen(int serialId, const std::string& assetName, UIGroup* group, GameObject* instance,
                      bool pauseCovered, bool isNewInstance, float duration, void* userData);

    ModuleRegistry* m_registry = nullptr;
    std::string m_groupHelperTypeName = "DefaultUIGroupHelper";
    std::map<std::string, std::unique_ptr<UIGroup>> m_groups;
    std::map<int, Loading> m_loading;
    std::set<int> m_releaseOnLoad;
    std::deque<Handle<UIForm>> m_recycleQueue;
    Handle<GameObject> m_instanceRoot;
    Handle<CanvasScaler> m_instanceCanvasScaler;
    ObjectPool* m_instancePool = nullptr;
    int m_serial = 0;
    bool m_isShutdown = false;
};

}  // namespace plat
