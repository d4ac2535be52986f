/*
 * Switches an item's game object on and off as the item is shown and hidden. OnInit records the
 * layer and parent that OnHide later puts back, so it must run first.
 */
#include "framework-additions/item/ItemLogic.h"

#include "framework-additions/item/Item.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"

namespace Varnel {

void ItemLogic::SetName(const std::string& n) {
    gameObject()->SetName(n);
}

void ItemLogic::SetVisible(bool visible) {
    if (!m_Available) {
        plat::Log::Warning("Item '{}' is not available.", Name());
        return;
    }
    if (m_Visible == visible) return;
    m_Visible = visible;
    InternalSetVisible(visible);
}

void ItemLogic::OnInit(void* /*userData*/) {
    if (!m_CachedTransform) m_CachedTransform = transform();
    m_Item = GetComponent<Item>();
    m_OriginalLayer = gameObject()->layer();
    m_OriginalTransform = m_CachedTransform->parent();
}

void ItemLogic::OnShow(void* /*userData*/) {
    m_Available = true;
    SetVisible(true);
}

void ItemLogic::OnHide(bool /*isShutdown*/, void* /*userData*/) {
    gameObject()->SetLayerRecursively(m_OriginalLayer);
    // SetVisible only warns once m_Available is false, so the object is deactivated before the
    // flag is cleared.
    SetVisible(false);
    m_Available = false;
    m_CachedTransform->SetParent(m_OriginalTransform.get(), true);
}

void ItemLogic::InternalSetVisible(bool visible) {
    gameObject()->SetActive(visible);
}

}  // namespace Varnel
