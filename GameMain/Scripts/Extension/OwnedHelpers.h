#pragma once

#include <functional>
#include <string>

#include "platform/framework/event/EventHandler.h"

namespace plat {
class Entity;
}

namespace Varnel {

class EntityLoader;
class EventSubscriber;
class Item;
class ItemLoader;

// The three per-owner helpers of a form or a logic, made on first use and given back together when the
// owner closes or hides.
class OwnedHelpers {
public:
    explicit OwnedHelpers(void* owner) : m_owner(owner) {}
    OwnedHelpers(const OwnedHelpers&) = delete;
    OwnedHelpers& operator=(const OwnedHelpers&) = delete;
    ~OwnedHelpers();

    void Subscribe(int id, plat::EventHandler handler);
    void UnSubscribe(int id, const plat::EventHandler& handler);
    void UnSubscribeAll();

    int ShowItem(int itemId, std::function<void(Item*)> onShowSuccess, void* userData);
    int ShowItem(int itemId, const std::string& itemLogicType, std::function<void(Item*)> onShowSuccess,
                 void* userData);
    bool HasItem(int serialId) const;
    Item* GetItem(int serialId) const;
    void HideItem(int serialId);
    void HideItem(Item* item);
    void HideAllItem();

    int ShowEntity(int entityId, const std::string& entityLogicType,
                   std::function<void(plat::Entity*)> onShowSuccess, void* userData);
    bool HasEntity(int serialId) const;
    plat::Entity* GetEntity(int serialId) const;
    // False when there is no loader to ask.
    bool HideEntity(int serialId);
    void HideEntity(plat::Entity* entity);
    void HideAllEntity();

    // Removes every handler, hides everything shown and gives the helpers back.
    void ReleaseAll();

    EventSubscriber* eventSubscriber() const { return m_eventSubscriber; }
    EntityLoader* entityLoader() const { return m_entityLoader; }
    ItemLoader* itemLoader() const { return m_itemLoader; }

private:
    void* m_owner;
    EventSubscriber* m_eventSubscriber = nullptr;
    EntityLoader* m_entityLoader = nullptr;
    ItemLoader* m_itemLoader = nullptr;
};

}  // namespace Varnel
