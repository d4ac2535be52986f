/*
 * Adds subscribing, showing and hiding to a base class by forwarding each call to a private
 * OwnedHelpers member. Outside code can use the operations and read the helpers, but only derived
 * classes can reach them for changes or release them all through ReleaseOwned. The class declares
 * no constructor, so the base needs a default one.
 */
#pragma once

#include <functional>
#include <string>

#include "GameMain/Scripts/Extension/OwnedHelpers.h"

namespace Varnel {

// The operations a form or a logic subscribes and shows through, over any base class: the handlers it
// subscribed and the entities and items it showed are its own and go away together (ReleaseOwned).
template <class Base>
class OwnedHelpersMixin : public Base {
public:
    void Subscribe(int id, plat::EventHandler handler) { m_helpers.Subscribe(id, std::move(handler)); }
    void UnSubscribe(int id, const plat::EventHandler& handler) { m_helpers.UnSubscribe(id, handler); }
    void UnSubscribeAll() { m_helpers.UnSubscribeAll(); }
    int ShowItem(int itemId, std::function<void(Item*)> onShowSuccess = nullptr, void* userData = nullptr) {
        return m_helpers.ShowItem(itemId, std::move(onShowSuccess), userData);
    }
    // T must offer StaticTypeName, whose result names the item logic. Without the template
    // argument the item is shown without a logic.
    template <class T>
    int ShowItem(int itemId, std::function<void(Item*)> onShowSuccess = nullptr, void* userData = nullptr) {
        return m_helpers.ShowItem(itemId, T::StaticTypeName(), std::move(onShowSuccess), userData);
    }
    bool HasItem(int serialId) const { return m_helpers.HasItem(serialId); }
    Item* GetItem(int serialId) const { return m_helpers.GetItem(serialId); }
    void HideItem(int serialId) { m_helpers.HideItem(serialId); }
    void HideItem(Item* item) { m_helpers.HideItem(item); }
    void HideAllItem() { m_helpers.HideAllItem(); }
    int ShowEntity(int entityId, const std::string& entityLogicType,
                   std::function<void(plat::Entity*)> onShowSuccess = nullptr, void* userData = nullptr) {
        return m_helpers.ShowEntity(entityId, entityLogicType, std::move(onShowSuccess), userData);
    }
    template <class T>
    int ShowEntity(int entityId, std::function<void(plat::Entity*)> onShowSuccess = nullptr,
                   void* userData = nullptr) {
        return m_helpers.ShowEntity(entityId, T::StaticTypeName(), std::move(onShowSuccess), userData);
    }
    bool HasEntity(int serialId) const { return m_helpers.HasEntity(serialId); }
    plat::Entity* GetEntity(int serialId) const { return m_helpers.GetEntity(serialId); }
    // Drops the answer of OwnedHelpers::HideEntity; a caller that must know whether a loader
    // existed has to go through the helpers.
    void HideEntity(int serialId) { m_helpers.HideEntity(serialId); }
    void HideEntity(plat::Entity* entity) { m_helpers.HideEntity(entity); }
    void HideAllEntity() { m_helpers.HideAllEntity(); }

    const OwnedHelpers& helpers() const { return m_helpers; }

protected:
    OwnedHelpers& ownedHelpers() { return m_helpers; }
    // Removes every handler, hides everything shown and gives the helpers back.
    void ReleaseOwned() { m_helpers.ReleaseAll(); }

private:
    // The owner is stored as a void pointer made from the mixin's own type, so it may be cast back
    // only to that type, not to the base. As a member it is destroyed before the base, so its last
    // release runs while the base part still exists.
    OwnedHelpers m_helpers{this};
};

}  // namespace Varnel
