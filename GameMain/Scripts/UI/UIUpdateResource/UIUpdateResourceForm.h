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

    // Instantiates the built-in template, active, and points `form` at its window; `form` is left as it
    // is when there is no template or it can not be instantiated.
    static void InstantiateFromBuiltin(plat::Handle<UIUpdateResourceForm>& form);

    bool ReadField(std::string_view field, const nlohmann::json& value, plat::TemplateReader& reader) override;

protected:
    void Start() override;
};

}  // namespace Varnel
