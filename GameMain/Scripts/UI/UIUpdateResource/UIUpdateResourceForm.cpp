/*
 * Drives the start-up loading window: its background scaling, the game name, the progress bar and
 * the failure message. InstantiateFromBuiltin clones the template and remembers the clone in the
 * static s_Shown; Start then resolves the scaler and background and calls Adapt, which needs both.
 * Progress lives in the slider itself, so SetProgress and Progress keep no copy of it.
 */
#include "GameMain/Scripts/UI/UIUpdateResource/UIUpdateResourceForm.h"

#include "GameMain/Scripts/Base/GameEntry.h"
#include "GameMain/Scripts/BuiltinData/BuiltinDataComponent.h"
#include "platform/core/Log.h"
#include "platform/core/MainLoop.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Screen.h"
#include "platform/engine/TemplateReader.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Text.h"
#include "platform/framework/ModuleRegistry.h"
#include "platform/framework/localization/LocalizationModule.h"

namespace Varnel {

PLAT_REGISTER_COMPONENT(UIUpdateResourceForm);

void UIUpdateResourceForm::InstantiateFromBuiltin(plat::Handle<UIUpdateResourceForm>& form) {
    BuiltinDataComponent* builtin = GameEntry::BuiltinData();
    if (!builtin || !builtin->UpdateResourceFormTemplate()) return;
    plat::GameObject* made =
        plat::GameObject::Instantiate(builtin->UpdateResourceFormTemplate()->gameObject());
    if (!made) return;
    made->SetActive(true);
    // Reached only once a clone exists, so a failed attempt leaves both the caller's handle and
    // s_Shown as they were.
    form.Reset(made->GetComponent<UIUpdateResourceForm>());
    s_Shown = form;
}

void UIUpdateResourceForm::ShowStartFailure(UIUpdateResourceForm* form, const std::string& message) {
    if (form) form->ShowError(message);
    plat::MainLoop* loop = plat::MainLoop::Current();
    // Only the virtual clock ends the run here; with any other clock the window stays open with
    // its message.
    if (loop && loop->Mode() == plat::MainLoop::ClockMode::Virtual) loop->RequestQuit(LoadFailureExitCode);
}

void UIUpdateResourceForm::Start() {
    if (plat::Transform* bg = transform()->FindDeep("LoadingBg")) loadingBg.Reset(bg->gameObject());
    scaler.Reset(gameObject()->GetComponent<plat::CanvasScaler>());
    // The game's name from the built-in dictionary, in the window's own font: the language fonts and their
    // switching come with the preload.
    plat::Transform* logo = transform()->FindDeep("Logo");
    auto* localization = plat::ModuleRegistry::Current()
                             ? plat::ModuleRegistry::Current()->Find<plat::LocalizationModule>()
                             : nullptr;
    if (auto* text = logo ? logo->gameObject()->GetComponent<plat::Text>() : nullptr)
        if (localization) text->SetText(localization->GetString(GameNameKey));
    Adapt();
}

// Fits the window to the screen; Start must have filled scaler and loadingBg, and whichever is
// empty is skipped.
void UIUpdateResourceForm::Adapt() {
    if (plat::CanvasScaler* s = scaler.get()) {
        s->screenMatchMode = plat::CanvasScaler::ScreenMatchMode::MatchWidthOrHeight;
        // A match of 1 scales the canvas by the screen height alone, whatever the width.
        s->matchWidthOrHeight = 1.0f;
    }
    float width = static_cast<float>(plat::Screen::width());
    float height = static_cast<float>(plat::Screen::height());
    // The ratio is height over width; a zero width gives 0, which also keeps the division by r
    // below from running.
    float r = width > 0 ? height / width : 0.0f;
    if (plat::GameObject* bg = loadingBg.get()) {
        auto* rect = dynamic_cast<plat::RectTransform*>(bg->transform());
        if (rect && rect->rect().width < width && r > 0) {
            // The larger ratio is divided by the smaller, so k is never below 1 and the background
            // only grows. A 1080 x 2340 screen has r = 2.17 and k = 1.04; 1080 x 1920 has r = 1.78
            // and k = 1.17.
            float k = r >= 2.08f ? r / 2.08f : 2.08f / r;
            rect->SetLocalScale(plat::Vector3(k, k, 1.0f));
        }
    }
    plat::Console::Log("手机屏幕大小为: {}:{}", height, width);
    plat::Console::Log("手机屏幕比例为: {}", r);
}

void UIUpdateResourceForm::SetProgress(float progress) {
    if (plat::Slider* slider = m_ProgressSlider.get()) slider->SetValue(progress);
}

float UIUpdateResourceForm::Progress() const {
    const plat::Slider* slider = m_ProgressSlider.get();
    // Without a slider the progress reads 0, and SetProgress does nothing.
    return slider ? slider->value() : 0.0f;
}

void UIUpdateResourceForm::ShowError(const std::string& message) {
    // Looked up on each call rather than cached in Start, so a failure can be shown before Start
    // has run.
    plat::Transform* child = transform()->FindDeep("ErrorText");
    if (!child) return;
    child->gameObject()->SetActive(true);
    if (auto* text = child->gameObject()->GetComponent<plat::Text>()) text->SetText(message);
}

// Exposes the slider under its field name so that the template can set it; the other two handles
// are found in Start instead.
void UIUpdateResourceForm::Fields(plat::FieldVisitor& v) {
    v.Ref("m_ProgressSlider", m_ProgressSlider);
    Component::Fields(v);
}

}  // namespace Varnel
