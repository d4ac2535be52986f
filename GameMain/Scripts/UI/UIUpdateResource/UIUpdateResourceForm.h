#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace plat {
class CanvasScaler;
class GameObject;
class Slider;
}  // namespace plat

namespace Varnel {

// The loading and progress window of the start-up, instantiated from the built-in template.
class UIUpdateResourceForm : public plat::Component {
    PLAT_COMPONENT("Varnel.UIUpdateResourceForm")
public:
    plat::Handle<plat::Slider> m_ProgressSlider;  // set in the template
    plat::Handle<plat::GameObject> loadingBg;
    plat::Handle<plat::CanvasScaler> scaler;

    void Adapt();
    void SetProgress(float progress);
    float Progress() const;
    // Shows why the start-up can not go on, in the child "ErrorText" (when the template has one).
    void ShowError(const std::string& message);

    // A start-up that can not go on: the message on `form` (when there is one), and a headless run (on the
    // virtual clock nobody reads the window) ends with LoadFailureExitCode.
    static constexpr int LoadFailureExitCode = 4;
    static constexpr const char* GameNameKey = "Builtin.GameName";
    static void ShowStartFailure(UIUpdateResourceForm* form, const std::string& message);
    // The loading window instantiated last, while it lives; it stays through the scene change.
    static UIUpdateResourceForm* Shown() { return s_Shown.get(); }

    // Instantiates the built-in template, active, and points `form` at its window; `form` is left as it
    // is when there is no template or it can not be instantiated.
    static void InstantiateFromBuiltin(plat::Handle<UIUpdateResourceForm>& form);

    void Fields(plat::FieldVisitor& v) override;

protected:
    void Start() override;

private:
    static inline plat::Handle<UIUpdateResourceForm> s_Shown;
};

}  // namespace Varnel
