#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "GameMain/Scripts/Definition/EnumUIForm.h"
#include "platform/core/Coroutine.h"

namespace plat {
class CanvasGroup;
class IReference;
class Slider;
class UIModule;
}  // namespace plat

namespace Varnel {

class UGuiForm;

// Screens by screen id: the UI form table gives each its asset, group and open flags.
class UIExtension {
public:
    static constexpr int UIFormAssetPriority = 50;

    // The serial id of the opening, or none: no row (a warning), or the screen is already open or loading
    // and does not allow several instances (silently; the user data is not used).
    static std::optional<int> OpenUIForm(plat::UIModule& uiComponent, int uiFormId, void* userData = nullptr);
    static std::optional<int> OpenUIForm(plat::UIModule& uiComponent, EnumUIForm uiFormId,
                                         void* userData = nullptr);
    // Opens a screen with its pooled record; a screen that does not open (no UI, refused, or throwing)
    // never takes the record, so it goes back to its pool here. Answers whether the screen opened; an
    // exception goes on to the caller.
    static bool OpenUIFormOrRelease(plat::UIModule* uiComponent, int uiFormId, plat::IReference* param);
    static bool OpenUIFormOrRelease(plat::UIModule* uiComponent, EnumUIForm uiFormId,
                                    plat::IReference* param);
    // An empty group name looks in every group.
    static bool HasUIForm(plat::UIModule& uiComponent, int uiFormId, const std::string& uiGroupName = {});
    static bool HasUIForm(plat::UIModule& uiComponent, EnumUIForm uiFormId,
                          const std::string& uiGroupName = {});
    static UGuiForm* GetUIForm(plat::UIModule& uiComponent, int uiFormId,
                               const std::string& uiGroupName = {});
    static UGuiForm* GetUIForm(plat::UIModule& uiComponent, EnumUIForm uiFormId,
                               const std::string& uiGroupName = {});
    static void CloseUIForm(UGuiForm* uiForm);
    static bool HasUIFormsActive(plat::UIModule& uiComponent, const std::vector<EnumUIForm>& guideUiforms);
    static int UIFormsCount(plat::UIModule& uiComponent);
    static void OpenDownloadForm(plat::UIModule& uiComponent, void* userData);
    static void CloseDownloadForm(plat::UIModule& uiComponent);

    // Routines over frames: the value moves linearly to the target in `duration` seconds of game time
    // and is set exactly at the end; a duration of 0 or less sets it at the first step.
    static plat::Coroutine FadeToAlpha(plat::CanvasGroup* canvasGroup, float alpha, float duration);
    static plat::Coroutine SmoothValue(plat::Slider* slider, float value, float duration);

    // What opening needs of a UI form row.
    struct UIRow {
        std::string assetPath;
        std::string groupName;
        bool allowMultiInstance = false;
        bool pauseCoveredUIForm = false;
    };
    using RowSource = std::function<std::optional<UIRow>(int uiFormId)>;
    // The UI data module unless replaced (tests use small fixtures); empty restores it.
    static void SetRowSource(RowSource source) { s_rowSource = std::move(source); }

private:
    static std::optional<UIRow> Row(int uiFormId);
    static inline std::optional<int> downloadFormId;
    static inline RowSource s_rowSource;
};

}  // namespace Varnel
