/*
 * Gives one owner an event subscriber, an entity loader and an item loader, each taken from its
 * Create on first use and kept until ReleaseAll. Calls that subscribe or show create the helper
 * they need, while queries and removals only forward to one that exists and otherwise do nothing
 * or answer false or null. ReleaseAll undoes what each helper did before giving it back, and the
 * destructor falls back on it for an owner that was never released.
 */
#include "GameMain/Scripts/Extension/OwnedHelpers.h"

#include "GameMain/Scripts/Extension/EntityLoader.h"
#include "GameMain/Scripts/Extension/EventSubscriber.h"
#include "GameMain/Scripts/Extension/ItemLoader.h"
#include "platform/core/Log.h"
#include "platform/framework/ModuleRegistry.h"

#include <exception>

namespace Varnel {

OwnedHelpers::~OwnedHelpers() {
    // An owner destroyed while open still lets go of its handlers and shown objects.
    if (!(m_eventSubscriber || m_entityLoader || m_itemLoader) || !plat::ModuleRegistry::Current()) return;
    // An exception leaving a destructor would end the program, so a standard one is logged here
    // instead.
    try {
        ReleaseAll();
    } catch (const std::exception& ex) {
        plat::Log::Error("Releasing an owner's helpers failed: {}", ex.what());
    }
}

void OwnedHelpers::Subscribe(int id, plat::EventHandler handler) {
    // The owner pointer is passed on only when the helper is made; later subscriptions reuse the
    // same one until ReleaseAll.
    if (!m_eventSubscriber) m_eventSubscriber = EventSubscriber::Create(m_owner);
    m_eventSubscriber->Subscribe(id, std::move(handler));
}

void OwnedHelpers::UnSubscribe(int id, const plat::EventHandler& handler) {
    if (m_eventSubscriber) m_eventSubscriber->UnSubscribe(id, handler);
}

void OwnedHelpers::UnSubscribeAll() {
    if (m_eventSubscriber) m_eventSubscriber->UnSubscribeAll();
}

int OwnedHelpers::ShowItem(int itemId, std::function<void(Item*)> onShowSuccess, void* userData) {
    if (!m_itemLoader) m_itemLoader = ItemLoader::Create(m_owner);
    return m_itemLoader->ShowItem(itemId, std::move(onShowSuccess), userData);
}

int OwnedHelpers::ShowItem(int itemId, const std::string& itemLogicType,
                           std::function<void(Item*)> onShowSuccess, void* userData) {
    if (!m_itemLoader) m_itemLoader = ItemLoader::Create(m_owner);
    return m_itemLoader->ShowItem(itemId, itemLogicType, std::move(onShowSuccess), userData);
}

bool OwnedHelpers::HasItem(int serialId) const {
    // Without a loader nothing was shown through this object, so the answer is false and no loader
    // is made just to ask.
    return m_itemLoader && m_itemLoader->HasItem(serialId);
}

Item* OwnedHelpers::GetItem(int serialId) const {
    return m_itemLoader ? m_itemLoader->GetItem(serialId) : nullptr;
}

void OwnedHelpers::HideItem(int serialId) {
    if (m_itemLoader) m_itemLoader->HideItem(serialId);
}

void OwnedHelpers::HideItem(Item* item) {
    if (m_itemLoader) m_itemLoader->HideItem(item);
}

void OwnedHelpers::HideAllItem() {
    if (m_itemLoader) m_itemLoader->HideAllItem();
}

int OwnedHelpers::ShowEntity(int entityId, const std::string& entityLogicType,
                             std::function<void(plat::Entity*)> onShowSuccess, void* userData) {
    if (!m_entityLoader) m_entityLoader = EntityLoader::Create(m_owner);
    return m_entityLoader->ShowEntity(entityId, entityLogicType, std::move(onShowSuccess), userData);
}

bool OwnedHelpers::HasEntity(int serialId) const {
    return m_entityLoader && m_entityLoader->HasEntity(serialId);
}

plat::Entity* OwnedHelpers::GetEntity(int serialId) const {
    return m_entityLoader ? m_entityLoader->GetEntity(serialId) : nullptr;
}

bool OwnedHelpers::HideEntity(int serialId) {
    if (!m_entityLoader) return false;
    // True means only that a loader existed to take the call, not that it knew the serial id.
    m_entityLoader->HideEntity(serialId);
    return true;
}

void OwnedHelpers::HideEntity(plat::Entity* entity) {
    if (m_entityLoader) m_entityLoader->HideEntity(entity);
}

void OwnedHelpers::HideAllEntity() {
    if (m_entityLoader) m_entityLoader->HideAllEntity();
}

// Each helper is emptied, released and then nulled, in that order. The pointer must not outlive
// the release, as the pool may hand the helper to another owner. With the pointers null, a second
// call does nothing and a later Subscribe or show starts with a new helper.
void OwnedHelpers::ReleaseAll() {
    if (m_eventSubscriber) {
        m_eventSubscriber->UnSubscribeAll();
        plat::ReferencePool::Release(m_eventSubscriber);
        m_eventSubscriber = nullptr;
    }
    if (m_entityLoader) {
        m_entityLoader->HideAllEntity();
        plat::ReferencePool::Release(m_entityLoader);
        m_entityLoader = nullptr;
    }
    if (m_itemLoader) {
        // Has to come before the release: ItemLoader::Clear forgets arrived items without hiding
        // them, and would leave them on show with no owner.
        m_itemLoader->HideAllItem();
        plat::ReferencePool::Release(m_itemLoader);
        m_itemLoader = nullptr;
    }
}

}  // namespace Varnel
