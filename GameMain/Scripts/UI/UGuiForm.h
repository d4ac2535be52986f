#pragma once

#include <vector>

#include "platform/engine/Handle.h"
#include "platform/framework/ui/UIFormLogic.h"

namespace plat {
class Canvas;
class CanvasGroup;
class FontAsset;
}  // namespace plat

namespace Varnel {

// Every screen's behaviour derives from this (through UGuiFormEx): it keeps the form's canvases ordered by
// the depth the UI module gives the form, fades the form in on open and resume, and closes it at once or
// after a fade.
class UGuiForm : public plat::UIFormLogic {
public:
    static constexpr int DepthFactor = 100;
    static constexpr float FadeTime = 0.0f;

    int Depth() const;
    int OriginalDepth() const { return m_OriginalDepth; }
    plat::CanvasGroup* canvasGroup() const { return m_CanvasGroup.get(); }

    void Close() { Close(false); }
    // Stops every routine of the form; `ignoreFade` closes at once, else after a fade of FadeTime.
    void Close(bool ignoreFade);
    void PlayUISound(int uiSoundId);
    // Logs "Main font is invalid." for none.
    static void SetMainFont(const plat::FontAsset* mainFont);
    static const plat::FontAsset* MainFont() { return s_MainFont; }

    void OnInit(void* userData) override;
    void OnOpen(void* userData) override;
    void OnResume() override;
    void OnDepthChanged(int uiGroupDepth, int depthInUIGroup) override;

protected:
    void FadeIn();

private:
    plat::Handle<plat::Canvas> m_CachedCanvas;
    plat::Handle<plat::CanvasGroup> m_CanvasGroup;
    std::vector<plat::Canvas*> m_CachedCanvasContainer;
    int m_OriginalDepth = 0;
    static inline const plat::FontAsset* s_MainFont = nullptr;
};

}  // namespace Varnel
