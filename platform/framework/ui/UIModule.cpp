/*
 * Opens, tracks and closes UI forms in named groups that hang below one shared canvas root.
 * OpenUIForm takes either a pooled instance or an asynchronous load, and both paths end in
 * InternalOpen, which sets up the form, adds it to its group and fires the result event. A load is
 * tracked by serial id in m_loading; cancelling moves the id to m_releaseOnLoad, where the load
 * callbacks find it. Closing takes the form out of its group at once but only queues its instance,
 * and the next Update returns that to the pool. Groups must be added before forms are opened into
 * them.
 */
#include "platform/framework/ui/UIModule.h"

#include <exception>

#include "platform/core/FrameworkException.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/GraphicRaycaster.h"
#include "platform/framework/Helper.h"
#include "platform/framework/ModuleRegistry.h"
#include "platform/framework/entity/EntityInstanceObject.h"
#include "platform/framework/event/EventPool.h"
#include "platform/framework/objectpool/ObjectPoolManager.h"
#include "platform/framework/resource/ResourceModule.h"
#include "platform/framework/ui/CloseUIFormCompleteEventArgs.h"
#include "platform/framework/ui/OpenUIFormFailureEventArgs.h"
#include "platform/framework/ui/OpenUIFormSuccessEventArgs.h"
#include "platform/framework/ui/UIForm.h"

namespace plat {

namespace {
// A group helper that only keeps the depth; the game configures its own.
class DefaultUIGroupHelper : public UIGroupHelperBase {
    PLAT_COMPONENT("DefaultUIGroupHelper")
public:
    void SetDepth(int depth) override { m_depth = depth; }

private:
    int m_depth = 0;
};
// Registered under the name that m_groupHelperTypeName starts with, so AddUIGroup works without
// any configuration.
PLAT_REGISTER_COMPONENT(DefaultUIGroupHelper);
}  // namespace

// Takes the registry that is current at construction. A null one is accepted here and makes
// Registry() throw at the first use.
UIModule::UIModule() : m_registry(ModuleRegistry::Current()) {}

UIModule::~UIModule() = default;

ModuleRegistry& UIModule::Registry() const {
    if (!m_registry) throw FrameworkException("UI module has no module registry.");
    return *m_registry;
}

EventPool& UIModule::Events() const {
    return Registry().Get<EventPool>();
}

// Builds the root on first need. The scaler has to be added before SetInstanceRoot runs, because
// that call looks it up and keeps a handle to it.
Transform* UIModule::InstanceRoot() {
    if (!m_instanceRoot) {
        GameObject* root = GameObject::Create("UI Form Instances", nullptr, true);
        root->AddComponent<Canvas>();
        root->AddComponent<CanvasScaler>();
        root->AddComponent<GraphicRaycaster>();
        World::Instance().DontDestroyOnLoad(root);
        SetInstanceRoot(root->transform());
    }
    return m_instanceRoot->transform();
}

// Affects groups added from now on: AddUIGroup parents a group once, so existing groups stay below
// the former root.
void UIModule::SetInstanceRoot(Transform* root) {
    if (!root) throw FrameworkException("UI instance root is invalid.");
    m_instanceRoot = root->gameObject();
    m_instanceCanvasScaler = root->GetComponent<CanvasScaler>();
}

CanvasScaler* UIModule::GetInstanceRootCanvasScaler() {
    // Called for its side effect: it creates the root, and with it the scaler, when there is none
    // yet.
    InstanceRoot();
    CanvasScaler* scaler = m_instanceCanvasScaler.get();
    if (!scaler) Console::LogError("m_InstanceCanvas is null");
    return scaler;
}

Vector3 UIModule::GetUIRootScale() {
    return InstanceRoot()->localScale();
}

bool UIModule::HasUIGroup(const std::string& name) const {
    if (name.empty()) throw FrameworkException("UI group name is invalid.");
    return m_groups.count(name) != 0;
}

// The group stays owned by m_groups, so the pointer is good until Shutdown clears that map. An
// unknown name gives null, an empty one throws.
UIGroup* UIModule::GetUIGroup(const std::string& name) const {
    if (name.empty()) throw FrameworkException("UI group name is invalid.");
    auto it = m_groups.find(name);
    return it == m_groups.end() ? nullptr : it->second.get();
}

// Ordered by group name, the map's key, not by depth.
std::vector<UIGroup*> UIModule::GetAllUIGroups() const {
    std::vector<UIGroup*> out;
    for (auto& [n, g] : m_groups) out.push_back(g.get());
    return out;
}

// An empty name throws out of HasUIGroup instead of answering false. The helper type name is read
// here, so changing it later affects only groups added afterwards.
bool UIModule::AddUIGroup(const std::string& name, int depth) {
    if (HasUIGroup(name)) return false;
    // The count is taken before the new group is stored: the first group passes 0, the second 1.
    auto* helper = Helper::CreateHelper<UIGroupHelperBase>(m_groupHelperTypeName, nullptr, UIGroupCount());
    if (!helper) {
        Log::Error("Can not create UI group helper.");
        return false;
    }
    helper->gameObject()->SetName("UI Group - " + name);
    helper->transform()->SetParent(InstanceRoot(), false);
    helper->transform()->SetLocalScale(Vector3::one());
    m_groups.emplace(name, std::make_unique<UIGroup>(name, depth, helper));
    return true;
}

// Created on first use and kept as a plain pointer, so the pool must outlive its use here.
// Instances are registered and spawned by form asset name.
ObjectPool& UIModule::InstancePool() {
    if (!m_instancePool) {
        m_instancePool = &Registry().Get<ObjectPoolManager>().CreateSingleSpawnObjectPool(
            "UI Instance Pool", 60.0f, 16, 60.0f, 0);
    }
    return *m_instancePool;
}

// Scans all loads, since they are keyed by serial id and one asset may be loading for several
// openings.
bool UIModule::IsLoadingUIForm(const std::string& assetName) const {
    if (assetName.empty()) throw FrameworkException("UI form asset name is invalid.");
    for (auto& [id, l] : m_loading) {
        if (l.assetName == assetName) return true;
    }
    return false;
}

UIForm* UIModule::GetUIForm(int serialId) const {
    for (auto& [n, g] : m_groups) {
        if (UIForm* f = g->GetUIForm(serialId)) return f;
    }
    return nullptr;
}

// When several groups hold a form of this asset, the group whose name sorts first answers.
UIForm* UIModule::GetUIForm(const std::string& assetName) const {
    if (assetName.empty()) throw FrameworkException("UI form asset name is invalid.");
    for (auto& [n, g] : m_groups) {
        if (UIForm* f = g->GetUIForm(assetName)) return f;
    }
    return nullptr;
}

// Returns a separate list, so a caller can close forms while walking it without disturbing the
// groups.
std::vector<UIForm*> UIModule::GetAllLoadedUIForms() const {
    std::vector<UIForm*> out;
    for (auto& [n, g] : m_groups) {
        for (UIForm* f : g->GetAllUIForms()) out.push_back(f);
    }
    return out;
}

// Reads the serial id through the pointer, so a non-null form must still be a live object.
bool UIModule::IsValidUIForm(const UIForm* form) const {
    return form && HasUIForm(form->SerialId());
}

int UIModule::OpenUIForm(const std::string& assetName, const std::string& groupName, int priority,
                         bool pauseCoveredUIForm, void* userData) {
    if (assetName.empty()) throw FrameworkException("UI form asset name is invalid.");
    if (groupName.empty()) throw FrameworkException("UI group name is invalid.");
    UIGroup* group = GetUIGroup(groupName);
    if (!group) throw FrameworkException("UI group '" + groupName + "' is not exist.");
    // Taken after the argument checks, so a call that throws uses up no id. The first id is 1.
    const int serialId = ++m_serial;
    // A pooled instance opens before this call returns, so the form's OnInit and OnOpen run before
    // the caller knows the id. The unchecked cast requires that the pool holds nothing but
    // EntityInstanceObject.
    if (ObjectPoolObject* kept = InstancePool().Spawn(assetName)) {
        InternalOpen(serialId, assetName, group, static_cast<EntityInstanceObject*>(kept)->Instance(),
                     pauseCoveredUIForm, false, 0.0f, userData);
        return serialId;
    }
    // Recorded before LoadAsset is called, so the entry is there even if a callback runs inside
    // that call.
    m_loading[serialId] = Loading{assetName, groupName, pauseCoveredUIForm, userData};
    ResourceModule& resources = Registry().Get<ResourceModule>();
    LoadAssetCallbacks callbacks;
    callbacks.success = [this, serialId, &resources](const std::string& name, std::shared_ptr<Asset> asset,
                                                     float duration, void*) {
        // The form was closed while loading: give the asset back and fire no event.
        if (m_releaseOnLoad.erase(serialId)) {
            resources.UnloadAsset(asset);
            return;
        }
        auto it = m_loading.find(serialId);
        if (it == m_loading.end()) return;
        // Copied because erasing the entry invalidates the iterator, while the values are needed
        // until the end.
        Loading load = it->second;
        m_loading.erase(it);
        // Looked up again by name, as time may have passed since the request. A null group or
        // helper ends in the same failure event as a failed instantiation.
        UIGroup* g = GetUIGroup(load.groupName);
        GameObject* instance =
            g && g->Helper() ? Helper::InstantiateTemplate(asset, name, g->Helper()->transform()) : nullptr;
        if (!instance) {
            resources.UnloadAsset(asset);
            Events().Fire(this, OpenUIFormFailureEventArgs::Create(
                                    serialId, name, load.groupName, load.pauseCovered,
                                    "Can not instantiate UI form asset.", load.userData));
            return;
        }
        // Registered before the form opens, so the pool already knows the instance when Update
        // later recycles it.
        InstancePool().Register(std::make_unique<EntityInstanceObject>(name, asset, instance, &resources),
                                true);
        InternalOpen(serialId, name, g, instance, load.pauseCovered, true, duration, load.userData);
    };
    callbacks.failure = [this, serialId](const std::string& name, LoadResourceStatus status,
                                         const std::string& error, void*) {
        // A cancelled load that fails is dropped without a warning or an event.
        if (m_releaseOnLoad.erase(serialId)) return;
        auto it = m_loading.find(serialId);
        if (it == m_loading.end()) return;
        Loading load = it->second;
        m_loading.erase(it);
        const std::string message =
            fmt::format("Load UI form failure, asset name '{}', status '{}', error message '{}'.", name,
                        LoadResourceStatusName(status), error);
        Log::Warning("{}", message);
        Events().Fire(this, OpenUIFormFailureEventArgs::Create(serialId, name, load.groupName,
                                                               load.pauseCovered, message, load.userData));
    };
    resources.LoadAsset(assetName, std::move(callbacks), nullptr, priority);
    return serialId;
}

// Shared end of both opening paths. The UIForm component is reused if the instance has one. A
// std::exception from any step becomes a failure event, so OpenUIForm still returns its id. OnInit
// is called for each opening, with isNewInstance telling a fresh instance from a pooled one.
void UIModule::InternalOpen(int serialId, const std::string& assetName, UIGroup* group, GameObject* instance,
                            bool pauseCovered, bool isNewInstance, float duration, void* userData) {
    try {
        UIForm* form = instance->GetComponent<UIForm>();
        if (!form) form = instance->AddComponent<UIForm>();
        form->OnInit(serialId, assetName, group, pauseCovered, isNewInstance, userData);
        // Joined before OnOpen, so the form already belongs to its group when its own code runs;
        // Refresh follows once it is open.
        group->AddUIForm(form);
        form->OnOpen(userData);
        group->Refresh();
        Events().Fire(this, OpenUIFormSuccessEventArgs::Create(form, duration, userData));
    } catch (const std::exception& ex) {
        Log::Warning("Open UI form failure, asset name '{}', error message '{}'.", assetName, ex.what());
        Events().Fire(this, OpenUIFormFailureEventArgs::Create(serialId, assetName, group->Name(),
                                                               pauseCovered, ex.what(), userData));
    }
}

void UIModule::CloseUIForm(int serialId, void* userData) {
    // Still loading: no form exists, so there is no OnClose and no close event. The id waits in
    // m_releaseOnLoad for the load to end.
    if (m_loading.erase(serialId)) {
        m_releaseOnLoad.insert(serialId);
        return;
    }
    UIForm* form = GetUIForm(serialId);
    if (!form) throw FrameworkException("Can not find UI form '" + std::to_string(serialId) + "'.");
    CloseUIForm(form, userData);
}

// The form leaves its group before OnClose. During shutdown the close ends after Refresh, with no
// event and no recycling.
void UIModule::CloseUIForm(UIForm* form, void* userData) {
    if (!form) throw FrameworkException("UI form is invalid.");
    UIGroup* group = form->Group();
    if (!group) throw FrameworkException("UI group is invalid.");
    group->RemoveUIForm(form);
    form->OnClose(m_isShutdown, userData);
    group->Refresh();
    if (m_isShutdown) return;
    Events().Fire(this, CloseUIFormCompleteEventArgs::Create(form->SerialId(), form->UIFormAssetName(), group,
                                                             userData));
    // Recycling waits for Update, so the form's own code can finish before OnRecycle. The handle
    // lets Update notice a form destroyed in between.
    m_recycleQueue.emplace_back(form);
}

void UIModule::CloseAllLoadedUIForms(void* userData) {
    for (UIForm* f : GetAllLoadedUIForms()) {
        // Closing one form may run code that closes another from this list; closing that one again
        // would go wrong, so membership is checked each time.
        if (HasUIForm(f->SerialId())) CloseUIForm(f, userData);
    }
}

// Same cancellation as closing by id, applied to all loads: their callbacks will find the ids and
// release the assets.
void UIModule::CloseAllLoadingUIForms() {
    for (auto& [id, l] : m_loading) m_releaseOnLoad.insert(id);
    m_loading.clear();
}

void UIModule::RefocusUIForm(UIForm* form, void* userData) {
    if (!form) throw FrameworkException("UI form is invalid.");
    UIGroup* group = form->Group();
    if (!group) throw FrameworkException("UI group is invalid.");
    group->RefocusUIForm(form, userData);
    group->Refresh();
}

// Recycles closed forms first, then updates the groups. Each entry is popped before OnRecycle, so
// forms queued meanwhile are handled in the same loop.
void UIModule::Update(float elapsed, float realElapsed) {
    while (!m_recycleQueue.empty()) {
        Handle<UIForm> h = m_recycleQueue.front();
        m_recycleQueue.pop_front();
        UIForm* form = h.get();
        if (!form) continue;
        form->OnRecycle();
        if (InstancePool().IsSpawned(form->gameObject())) InstancePool().Unspawn(form->gameObject());
    }
    for (auto& [n, g] : m_groups) g->Update(elapsed, realElapsed);
}

void UIModule::Shutdown() {
    // Set first, because CloseUIForm reads it to pass on to OnClose and to skip events and
    // recycling.
    m_isShutdown = true;
    // An exception while closing is logged here so that the containers below are still cleared.
    try {
        CloseAllLoadedUIForms(nullptr);
    } catch (const std::exception& ex) {
        Log::Error("Closing UI forms at shutdown failed: {}", ex.what());
    }
    m_groups.clear();
    m_loading.clear();
    m_releaseOnLoad.clear();
    m_recycleQueue.clear();
}

}  // namespace plat
