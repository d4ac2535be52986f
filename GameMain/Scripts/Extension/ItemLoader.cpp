/*
 * Requests items for one owner, tracks them by serial id, and hides them again on demand. A show
 * puts its callback in m_dicCallback, and the success event adds the item to m_dicSerial2Item, so
 * an id in the first map but not in the second is still on its way. Shows given up before arrival
 * move to m_cancelled unless the component is still loading them, and the success handler hides
 * those when they arrive. Success and failure come through the shared event pool, so the handlers
 * pick out their own ids and ignore the rest. A released loader keeps listening until m_cancelled
 * is empty.
 */
#include "GameMain/Scripts/Extension/ItemLoader.h"

#include <exception>

#include "GameMain/Scripts/Extension/ItemExtension.h"
#include "framework-additions/item/ItemComponent.h"
#include "framework-additions/item/ShowItemFailureEventArgs.h"
#include "framework-additions/item/ShowItemSuccessEventArgs.h"
#include "platform/core/Log.h"
#include "platform/framework/ModuleRegistry.h"
#include "platform/framework/event/EventPool.h"

namespace Varnel {

namespace {
plat::EventPool& Events() {
    return plat::ModuleRegistry::Require().Get<plat::EventPool>();
}
}  // namespace

ItemComponent* ItemLoader::Items() {
    ItemComponent* items = ItemComponent::Instance();
    if (!items) plat::Log::Error("Item component is invalid.");
    return items;
}

ItemLoader* ItemLoader::Create(void* owner) {
    auto* loader = plat::ReferencePool::Acquire<ItemLoader>();
    loader->m_owner = owner;
    // Must be reset here: while it is true, the last given-up show to arrive would remove the
    // handlers the new owner depends on.
    loader->m_released = false;
    // A loader released with shows still on their way may still be listening; its given-up shows keep
    // being hidden for the new owner. One that listened to an earlier event pool starts afresh.
    if (loader->Handlers().SubscribeOnce(Events())) loader->m_cancelled.clear();
    loader->m_listening = true;
    return loader;
}

int ItemLoader::ShowItem(int itemId, ShowCallback onShowSuccess, void* userData) {
    return ShowItem(itemId, std::string(), std::move(onShowSuccess), userData);
}

int ItemLoader::ShowItem(int itemId, const std::string& itemLogicType, ShowCallback onShowSuccess,
                         void* userData) {
    ItemComponent* items = Items();
    if (!items) return 0;
    const int serialId = ItemExtension::GenerateSerialId(*items);
    // Stored before the request, so a result raised during the call already finds its entry. It
    // stays after arrival too, until the item is hidden, and a null callback still marks the id as
    // this loader's.
    m_dicCallback[serialId] = std::move(onShowSuccess);
    if (!ItemExtension::ShowItem(*items, serialId, itemId, itemLogicType, userData))
        m_dicCallback.erase(serialId);
    return serialId;
}

// Stricter than GetItem, which hands back the stored pointer even when the item has been
// destroyed.
bool ItemLoader::HasItem(int serialId) const {
    Item* item = GetItem(serialId);
    return item && !item->IsDestroyed();
}

Item* ItemLoader::GetItem(int serialId) const {
    auto it = m_dicSerial2Item.find(serialId);
    return it == m_dicSerial2Item.end() ? nullptr : it->second;
}

// A show still loading is stopped in the component itself. Otherwise its id is remembered, so that
// OnShowItemSuccess hides the item if it arrives later.
void ItemLoader::CancelPending(int serialId) {
    ItemComponent* items = Items();
    if (!items) return;
    if (items->IsLoadingItem(serialId)) {
        items->HideItem(serialId);  // the module lets the asset go on arrival
    } else {
        m_cancelled.insert(serialId);
    }
}

void ItemLoader::HideItem(int serialId) {
    Item* item = GetItem(serialId);
    // Has to be worked out before the two erases below, which remove the entries that tell a
    // pending show from an unknown id.
    const bool pending = !item && m_dicCallback.count(serialId) != 0;
    m_dicSerial2Item.erase(serialId);
    m_dicCallback.erase(serialId);
    if (pending) {
        CancelPending(serialId);
        return;
    }
    if (!item) {
        plat::Log::Error("Can find item('serial id:{}') ", serialId);
        return;
    }
    ItemComponent* items = Items();
    // The component may have dropped the item already, so it is asked first.
    if (items && items->HasItem(serialId)) items->HideItem(serialId);
}

void ItemLoader::HideItem(Item* item) {
    if (!item) return;
    HideItem(item->Id());
}

void ItemLoader::HideAllItem() {
    // Ids are copied out first because HideItem erases from the map being walked. Arrived items
    // lose their callback entry in that pass, so what m_dicCallback still holds afterwards are the
    // pending shows. With callbacks 4, 5 and items 4, the first pass hides 4 and the second
    // cancels 5.
    m_tempList.clear();
    for (auto& [serialId, item] : m_dicSerial2Item) m_tempList.push_back(serialId);
    for (int id : m_tempList) HideItem(id);
    m_tempList.clear();
    for (auto& [serialId, cb] : m_dicCallback) m_tempList.push_back(serialId);
    m_dicSerial2Item.clear();
    m_dicCallback.clear();
    for (int id : m_tempList) CancelPending(id);
    m_tempList.clear();
}

void ItemLoader::OnShowItemSuccess(void*, plat::GameEventArgs& e) {
    auto& success = static_cast<ShowItemSuccessEventArgs&>(e);
    Item* item = success.Item;
    if (!item) return;
    const int serialId = item->Id();
    auto it = m_dicCallback.find(serialId);
    if (it != m_dicCallback.end()) {
        m_dicSerial2Item[serialId] = item;
        if (it->second) {
            // Called through a copy, since the callback may hide this very item, which erases the
            // map entry and would destroy the function while it runs.
            ShowCallback callback = it->second;
            callback(item);
        }
        return;
    }
    // A show this loader gave up before it arrived: hide it rather than leave it shown and unowned.
    if (!m_cancelled.erase(serialId)) return;
    ItemComponent* items = Items();
    try {
        if (items && items->HasItem(serialId)) items->HideItem(serialId);
    } catch (const std::exception&) {
        plat::Log::Error("hide item without dicCallback error. ItemId={}", serialId);
    }
    StopListeningWhenDone();
}

void ItemLoader::OnShowItemFail(void*, plat::GameEventArgs& e) {
    auto& failure = static_cast<ShowItemFailureEventArgs&>(e);
    // An id is looked for in both sets: a given-up show ends silently here, while one still wanted
    // is dropped with a warning.
    if (m_cancelled.erase(failure.ItemId)) StopListeningWhenDone();
    if (m_dicCallback.erase(failure.ItemId)) {
        plat::Log::Warning("{} Show item failure with error message '{}'.", fmt::ptr(m_owner),
                           failure.ErrorMessage);
    }
}

void ItemLoader::Clear() {
    // Shows requested and not yet arrived are given up with the owner.
    for (auto& [serialId, callback] : m_dicCallback)
        if (!m_dicSerial2Item.count(serialId)) m_cancelled.insert(serialId);
    m_owner = nullptr;
    m_dicSerial2Item.clear();
    m_dicCallback.clear();
    m_tempList.clear();
    // Set before the check below, which stops listening only for a released loader with nothing
    // left to watch.
    m_released = true;
    StopListeningWhenDone();
}

ItemLoader::~ItemLoader() {
    StopListening();
}

void ItemLoader::StopListeningWhenDone() {
    if (m_released && m_cancelled.empty()) StopListening();
}

void ItemLoader::StopListening() {
    // Given-up ids mean nothing once no event can reach the loader, so they go even when it was
    // not listening.
    m_cancelled.clear();
    if (!m_listening) return;
    m_listening = false;
    Handlers().UnsubscribeFromCurrent();
}

ShowResultHandlers ItemLoader::Handlers() {
    return ShowResultHandlers(
        ShowItemSuccessEventArgs::EventId, plat::EventHandler::Of(this, &ItemLoader::OnShowItemSuccess),
        ShowItemFailureEventArgs::EventId, plat::EventHandler::Of(this, &ItemLoader::OnShowItemFail));
}

}  // namespace Varnel
