/*
 * Default form behaviour: being visible means that the game object is active, and visibility can
 * change only between OnOpen and OnClose. Pausing hides the form and resuming shows it.
 */
#include "platform/framework/ui/UIFormLogic.h"

#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/framework/ui/UIForm.h"

namespace plat {

void UIFormLogic::SetVisible(bool visible) {
    if (!m_available) {
        Log::Warning("UI form '{}' is not available.", Name());
        return;
    }
    if (m_visible == visible) return;
    m_visible = visible;
    InternalSetVisible(visible);
}

void UIFormLogic::OnInit(void* /*userData*/) {
    if (!m_cachedTransform) m_cachedTransform = transform();
    m_uiForm = GetComponent<UIForm>();
    m_originalLayer = gameObject()->layer();
}

void UIFormLogic::OnOpen(void* /*userData*/) {
    // Must come before SetVisible, which refuses while the form is unavailable.
    m_available = true;
    SetVisible(true);
}

void UIFormLogic::OnClose(bool /*isShutdown*/, void* /*userData*/) {
    // Undoes layer changes made while the form was open, so a kept instance starts from its
    // original layer.
    gameObject()->SetLayerRecursively(m_originalLayer);
    // Hiding has to come before availability ends, or the object would stay active.
    SetVisible(false);
    m_available = false;
}

void UIFormLogic::OnPause() {
    SetVisible(false);
}

void UIFormLogic::OnResume() {
    SetVisible(true);
}

void UIFormLogic::InternalSetVisible(bool visible) {
    gameObject()->SetActive(visible);
}

}  // namespace plat
