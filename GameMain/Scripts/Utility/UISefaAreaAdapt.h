#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Rect.h"

namespace plat {
class CanvasScaler;
class RectTransform;
}  // namespace plat

// Fits its panel to the screen's safe area: full-stretch anchors with offsets that keep the notch and the
// rounded corners clear, in the canvas units of the UI root's scaler. Fitted again whenever the safe
// area's size changes (a move alone does not refit).
class UISefaAreaAdapt : public plat::Component {
    PLAT_COMPONENT("UISefaAreaAdapt")
public:
    void Adapt();
    bool SafeAreaIsChange();

    plat::Rect safeArea;  // the one last fitted to, in pixels
    plat::Handle<plat::CanvasScaler> scaler;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    plat::Handle<plat::RectTransform> rectTransform;
};
