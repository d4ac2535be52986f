/*
 * Insets a panel to the screen's safe area by converting pixels to canvas units. Start finds the
 * scaler and makes the first fit, then Update compares the area's size and calls Adapt when it
 * differs. The stored safeArea links the two: Adapt writes it and SafeAreaIsChange reads it.
 */
#include "GameMain/Scripts/Utility/UISefaAreaAdapt.h"

#include "GameMain/Scripts/Base/GameEntry.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Screen.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/framework/ui/UIModule.h"

PLAT_REGISTER_COMPONENT(UISefaAreaAdapt);

void UISefaAreaAdapt::Awake() {
    rectTransform.Reset(gameObject()->rectTransform());
}

void UISefaAreaAdapt::Start() {
    // A scaler that is already set is kept. If none can be found, Adapt logs an error and leaves
    // the panel as it is.
    if (!scaler)
        if (plat::UIModule* ui = Varnel::GameEntry::UI()) scaler.Reset(ui->GetInstanceRootCanvasScaler());
    Adapt();
    const plat::Rect area = plat::Screen::safeArea();
    plat::Log::Info("手机屏幕大小为: {}:{}", plat::Screen::width(), plat::Screen::height());
    plat::Log::Info("手机安全区大小为: {}:{}", area.width, area.height);
}

void UISefaAreaAdapt::Update() {
    if (SafeAreaIsChange()) Adapt();
}

void UISefaAreaAdapt::Adapt() {
    plat::CanvasScaler* s = scaler.get();
    if (!s) {
        plat::Log::Error("scaler 未找到");
        return;
    }
    safeArea = plat::Screen::safeArea();
    plat::RectTransform* rect = rectTransform.get();
    const float W = static_cast<float>(plat::Screen::width());
    const float H = static_cast<float>(plat::Screen::height());
    if (!rect || W <= 0.0f || H <= 0.0f) return;
    const float rx = s->referenceResolution.x, ry = s->referenceResolution.y, m = s->matchWidthOrHeight;
    // The match value blends the height and width ratios. A 1080x1920 reference on a 1080x2400
    // screen with m = 0 gives 1 unit per pixel and a canvas of 1080 by 2400.
    const float unitsPerPixel = m * ry / H + (1.0f - m) * rx / W;
    // The canvas size in whole units, as the scaler lays it out.
    const float cw = static_cast<float>(static_cast<int>(rx * (1.0f - m) + ry * W / H * m));
    const float ch = static_cast<float>(static_cast<int>(m * ry + (1.0f - m) * rx * H / W));
    rect->SetAnchorMin({0.0f, 0.0f});
    rect->SetAnchorMax({1.0f, 1.0f});
    rect->SetOffsetMin({unitsPerPixel * safeArea.x, unitsPerPixel * safeArea.y});
    // With stretched anchors this offset counts from the parent's top right corner, hence the
    // subtraction. On that 2400-unit canvas, a safe area with y = 100 and height 2200 gives 2300 -
    // 2400 = -100.
    rect->SetOffsetMax({unitsPerPixel * (safeArea.x + safeArea.width) - cw,
                        unitsPerPixel * (safeArea.y + safeArea.height) - ch});
}

bool UISefaAreaAdapt::SafeAreaIsChange() {
    const plat::Rect now = plat::Screen::safeArea();
    if (now.width == safeArea.width && now.height == safeArea.height) return false;
    plat::Log::Info("手机安全区大小为: {}:{}", safeArea.width, safeArea.height);
    plat::Log::Info("现在手机安全区大小为: {}:{}", now.width, now.height);
    // The new area is not stored here, so this keeps answering true until Adapt has recorded it.
    return true;
}
