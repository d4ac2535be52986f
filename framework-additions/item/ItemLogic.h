#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace Varnel {

class Item;

// Base of an item's behaviour; the game's item logics derive from it through ItemLogicEx.
class ItemLogic : public plat::Component {
    PLAT_COMPONENT("ItemLogic")
public:
    Item* item() const { return m_Item; }
    const std::string& Name() const { return name(); }
    void SetName(const std::string& n);
    bool Available() const { return m_Available; }
    bool Visible() const { return m_Available && m_Visible; }
    // Logs a warning when the item is not shown.
    void SetVisible(bool visible);
    plat::Transform* CachedTransform() const { return m_CachedTransform; }

    virtual void OnInit(void* userData);
    virtual void OnRecycle() {}
    virtual void OnShow(void* userData);
    virtual void OnHide(bool isShutdown, void* userData);
    virtual void OnUpdate(float /*elapseSeconds*/, float /*realElapseSeconds*/) {}
    virtual void InternalSetVisible(bool visible);

private:
    bool m_Available = false;
    bool m_Visible = false;
    Item* m_Item = nullptr;
    plat::Transform* m_CachedTransform = nullptr;
    int m_OriginalLayer = 0;
    plat::Handle<plat::Transform> m_OriginalTransform;
};

}  // namespace Varnel
