/*
 * Opens, finds and closes screens by screen id, and fades or slides values over frames. Row turns
 * an id into an asset path, group and flags, from the replacement source if one is set and from
 * the UI data module otherwise. Opening and lookup both go through it, so an id without a row
 * opens nothing and finds nothing. The overloads taking an EnumUIForm cast it to int and share the
 * same path.
 */
#include "GameMain/Scripts/Extension/UIExtension.h"

#include <algorithm>

#include "GameMain/Scripts/Data/Framework/DataUI.h"
#include "GameMain/Scripts/UI/UGuiForm.h"
#include "platform/core/Log.h"
#include "platform/core/ReferencePool.h"
#include "platform/engine/World.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Slider.h"
#include "platform/framework/ModuleRegistry.h"
#include "platform/framework/ui/UIForm.h"
#include "platform/framework/ui/UIModule.h"

namespace Varnel {

std::optional<UIExtension::UIRow> UIExtension::Row(int uiFormId) {
    if (s_rowSource) return s_rowSource(uiFormId);
    auto* dataUI = Data::DataBase::GetModule<Data::DataUI>();
    auto row = dataUI ? dataUI->GetUIData(uiFormId) : nullptr;
    // A row without its group counts as no row, since the group name is needed to open the form.
    if (!row || !row->UIGroupData()) return std::nullopt;
    return UIRow{row->AssetPath(), row->UIGroupData()->Name(), row->AllowMultiInstance(),
                 row->PauseCoveredUIForm()};
}

std::optional<int> UIExtension::OpenUIForm(plat::UIModule& uiComponent, int uiFormId, void* userData) {
    std::optional<UIRow> row = Row(uiFormId);
    if (!row) {
        plat::Log::Warning("Can not load UI form '{}' from data table.", uiFormId);
        return std::nullopt;
    }
    // A form still loading counts as open; otherwise two quick requests for a single-instance
    // screen would both go through.
    if (!row->allowMultiInstance &&
        (uiComponent.IsLoadingUIForm(row->assetPath) || uiComponent.HasUIForm(row->assetPath))) {
        return std::nullopt;
    }
    return uiComponent.OpenUIForm(row->assetPath, row->groupName, UIFormAssetPriority,
                                  row->pauseCoveredUIForm, userData);
}

std::optional<int> UIExtension::OpenUIForm(plat::UIModule& uiComponent, EnumUIForm uiFormId, void* userData) {
    return OpenUIForm(uiComponent, static_cast<int>(uiFormId), userData);
}

bool UIExtension::OpenUIFormOrRelease(plat::UIModule* uiComponent, int uiFormId, plat::IReference* param) {
    bool opened = false;
    // The record changes hands only when the screen opens. Each other way out, whether a null
    // module, a refusal or an exception, releases it exactly once, so the caller must not touch it
    // after a false answer or a throw.
    try {
        opened = uiComponent && OpenUIForm(*uiComponent, uiFormId, param).has_value();
    } catch (...) {
        if (param) plat::ReferencePool::Release(param);
        throw;
    }
    if (!opened && param) plat::ReferencePool::Release(param);
    return opened;
}

bool UIExtension::OpenUIFormOrRelease(plat::UIModule* uiComponent, EnumUIForm uiFormId,
                                      plat::IReference* param) {
    return OpenUIFormOrRelease(uiComponent, static_cast<int>(uiFormId), param);
}

bool UIExtension::HasUIForm(plat::UIModule& uiComponent, int uiFormId, const std::string& uiGroupName) {
    std::optional<UIRow> row = Row(uiFormId);
    if (!row) return false;
    // Forms are matched by asset path, so two ids sharing one asset cannot be told apart here. A
    // named group that does not exist gives false.
    if (uiGroupName.empty()) return uiComponent.HasUIForm(row->assetPath);
    plat::UIGroup* group = uiComponent.GetUIGroup(uiGroupName);
    return group && group->HasUIForm(row->assetPath);
}

bool UIExtension::HasUIForm(plat::UIModule& uiComponent, EnumUIForm uiFormId,
                            const std::string& uiGroupName) {
    return HasUIForm(uiComponent, static_cast<int>(uiFormId), uiGroupName);
}

UGuiForm* UIExtension::GetUIForm(plat::UIModule& uiComponent, int uiFormId, const std::string& uiGroupName) {
    std::optional<UIRow> row = Row(uiFormId);
    if (!row) return nullptr;
    plat::UIForm* form = nullptr;
    if (uiGroupName.empty()) {
        form = uiComponent.GetUIForm(row->assetPath);
    } else if (plat::UIGroup* group = uiComponent.GetUIGroup(uiGroupName)) {
        form = group->GetUIForm(row->assetPath);
    }
    // A form can still be listed after it was destroyed, so it is treated as absent.
    if (!form || form->IsDestroyed()) return nullptr;
    // Null as well when the form's logic is not a UGuiForm, so a null answer does not prove that
    // the screen is closed.
    return dynamic_cast<UGuiForm*>(form->Logic());
}

UGuiForm* UIExtension::GetUIForm(plat::UIModule& uiComponent, EnumUIForm uiFormId,
                                 const std::string& uiGroupName) {
    return GetUIForm(uiComponent, static_cast<int>(uiFormId), uiGroupName);
}

void UIExtension::CloseUIForm(UGuiForm* uiForm) {
    if (!uiForm || !uiForm->uiForm()) return;
    auto& ui = plat::ModuleRegistry::Require().Get<plat::UIModule>();
    // Asks the module first, because the form may have been closed already by the time this is
    // called.
    if (ui.IsValidUIForm(uiForm->uiForm())) ui.CloseUIForm(uiForm->uiForm());
}

bool UIExtension::HasUIFormsActive(plat::UIModule& uiComponent, const std::vector<EnumUIForm>& guideUiforms) {
    // Stops at the first screen found, and an empty list gives false.
    return std::any_of(guideUiforms.begin(), guideUiforms.end(),
                       [&](EnumUIForm id) { return HasUIForm(uiComponent, id); });
}

int UIExtension::UIFormsCount(plat::UIModule& uiComponent) {
    int count = 0;
    for (plat::UIGroup* g : uiComponent.GetAllUIGroups()) count += g->UIFormCount();
    return count;
}

void UIExtension::OpenDownloadForm(plat::UIModule& /*uiComponent*/, void* /*userData*/) {}

void UIExtension::CloseDownloadForm(plat::UIModule& uiComponent) {
    if (!downloadFormId) return;
    if (plat::UIForm* form = uiComponent.GetUIForm(*downloadFormId)) uiComponent.CloseUIForm(form);
    downloadFormId.reset();
}

plat::Coroutine UIExtension::FadeToAlpha(plat::CanvasGroup* canvasGroup, float alpha, float duration) {
    // The handle is checked again after each wait, because the canvas group may be destroyed
    // between frames; the fade then ends quietly.
    plat::Handle<plat::CanvasGroup> group(canvasGroup);
    if (!group) co_return;
    float time = 0.0f;
    const float start = group->alpha;
    while (time < duration) {
        time += plat::World::Instance().time().elapsed;
        // Time is added before the write, so the first step already moves. From 1 to 0 over 0.5
        // seconds with 0.1 second frames, the first step gives 1 + 0.2 * (0 - 1) = 0.8. The clamp
        // keeps a long frame from overshooting.
        group->alpha = start + std::clamp(time / duration, 0.0f, 1.0f) * (alpha - start);
        co_await plat::WaitForEndOfFrame{};
        if (!group) co_return;
    }
    // Reached at once when the duration is 0 or less: the loop is skipped, and so is its division.
    group->alpha = alpha;
}

plat::Coroutine UIExtension::SmoothValue(plat::Slider* slider, float value, float duration) {
    plat::Handle<plat::Slider> s(slider);
    if (!s) co_return;
    float time = 0.0f;
    const float start = s->value();
    while (time < duration) {
        time += plat::World::Instance().time().elapsed;
        // Same stepping as FadeToAlpha. From 10 to 20 over 2 seconds, a first frame of 0.5 seconds
        // gives 10 + 0.25 * 10 = 12.5.
        s->SetValue(start + std::clamp(time / duration, 0.0f, 1.0f) * (value - start));
        co_await plat::WaitForEndOfFrame{};
        if (!s) co_return;
    }
    s->SetValue(value);
}

}  // namespace Varnel
