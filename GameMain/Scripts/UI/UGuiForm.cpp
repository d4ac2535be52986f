/*
 * Gives a form its own sorted canvas, a canvas group for fading and a raycaster, and drives them
 * from the UI module's callbacks. OnInit finds or adds the components and records the template's
 * sorting order, which OnDepthChanged later builds on. Fades and the delayed close run as
 * coroutines owned by the form, so starting a fade-in or a close first stops whatever was running.
 */
#include "GameMain/Scripts/UI/UGuiForm.h"

#include "GameMain/Scripts/Base/GameEntry.h"
#include "GameMain/Scripts/Extension/UIExtension.h"
#include "GameMain/Scripts/Sound/SoundExtension.h"
#include "platform/core/CoroutineRunner.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/GraphicRaycaster.h"
#include "platform/engine/ui/Text.h"

namespace Varnel {

namespace {
template <class T>
T* GetOrAdd(plat::GameObject* go) {
    T* c = go->GetComponent<T>();
    return c ? c : go->AddComponent<T>();
}

// The form closes only once the fade has ended. A resume in the meantime stops this routine
// through FadeIn, and the form then stays open.
plat::Coroutine CloseCo(UGuiForm* form, plat::CanvasGroup* group, float duration) {
    co_await UIExtension::FadeToAlpha(group, 0.0f, duration);
    UIExtension::CloseUIForm(form);
}
}  // namespace

int UGuiForm::Depth() const {
    plat::Canvas* canvas = m_CachedCanvas.get();
    return canvas ? canvas->sortingOrder() : 0;
}

void UGuiForm::Close(bool ignoreFade) {
    // Stopped first, so a fade-in still running cannot raise the alpha against the fade-out.
    if (auto* runner = plat::CoroutineRunner::Current()) runner->StopAll(this);
    if (ignoreFade) {
        UIExtension::CloseUIForm(this);
        return;
    }
    if (auto* runner = plat::CoroutineRunner::Current()) {
        runner->Start(this, CloseCo(this, m_CanvasGroup.get(), FadeTime));
    } else {
        UIExtension::CloseUIForm(this);
    }
}

void UGuiForm::PlayUISound(int uiSoundId) {
    if (plat::SoundModule* sound = GameEntry::Sound()) SoundExtension::PlaySound(*sound, uiSoundId);
}

void UGuiForm::SetMainFont(const plat::FontAsset* mainFont) {
    if (!mainFont) {
        plat::Log::Error("Main font is invalid.");
        return;
    }
    s_MainFont = mainFont;
    // A throwaway text object uses the font once and is destroyed at once, so nothing of it stays
    // in the scene.
    plat::GameObject* go = plat::GameObject::Create("Font Warm Up", nullptr, true);
    go->AddComponent<plat::Text>()->SetFont(mainFont);
    plat::Object::DestroyImmediate(go);
}

void UGuiForm::OnInit(void* userData) {
    plat::UIFormLogic::OnInit(userData);
    plat::GameObject* go = gameObject();
    plat::Canvas* canvas = GetOrAdd<plat::Canvas>(go);
    canvas->SetOverrideSorting(true);
    m_CachedCanvas = canvas;
    // Read before any depth is applied; OnDepthChanged adds it back as the form's own offset.
    m_OriginalDepth = canvas->sortingOrder();
    m_CanvasGroup = GetOrAdd<plat::CanvasGroup>(go);
    if (plat::RectTransform* rect = go->rectTransform()) {
        // Anchors at the parent's corners with no offset or extra size make the form fill its
        // parent.
        rect->SetAnchorMin({0.0f, 0.0f});
        rect->SetAnchorMax({1.0f, 1.0f});
        rect->SetAnchoredPosition({0.0f, 0.0f});
        rect->SetSizeDelta({0.0f, 0.0f});
    }
    GetOrAdd<plat::GraphicRaycaster>(go);
}

void UGuiForm::FadeIn() {
    plat::CanvasGroup* group = m_CanvasGroup.get();
    if (!group) return;
    group->alpha = 0.0f;
    auto* runner = plat::CoroutineRunner::Current();
    if (!runner) {
        // Nothing would raise the alpha without a runner, so the form is shown at full alpha
        // straight away.
        group->alpha = 1.0f;
        return;
    }
    runner->StopAll(this);
    runner->Start(this, UIExtension::FadeToAlpha(group, 1.0f, FadeTime));
}

void UGuiForm::OnOpen(void* userData) {
    plat::UIFormLogic::OnOpen(userData);
    FadeIn();
}

void UGuiForm::OnResume() {
    plat::UIFormLogic::OnResume();
    FadeIn();
}

void UGuiForm::OnDepthChanged(int uiGroupDepth, int depthInUIGroup) {
    const int oldDepth = Depth();
    plat::UIFormLogic::OnDepthChanged(uiGroupDepth, depthInUIGroup);
    // The form's canvas lands on the two depths plus its original order, and nested canvases keep
    // their distance from it. With group depth 2, form depth 3 and original order 5, the first
    // call gives 200 + 300 - 5 + 5 = 500: the form goes from 5 to 505 and a child at 7 to 507. A
    // repeat call gives 0.
    const int delta = 100 * uiGroupDepth + DepthFactor * depthInUIGroup - oldDepth + m_OriginalDepth;
    // Inactive canvases are included, so one shown later is already in the right order.
    gameObject()->GetComponentsInChildren<plat::Canvas>(true, m_CachedCanvasContainer);
    for (plat::Canvas* c : m_CachedCanvasContainer) c->SetSortingOrder(c->sortingOrder() + delta);
    m_CachedCanvasContainer.clear();
}

}  // namespace Varnel
