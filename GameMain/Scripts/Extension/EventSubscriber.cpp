/*
 * Keeps a private record of each handler it puts on the event pool, grouped by event id. Single
 * removal and bulk removal both work from that record, so handlers subscribed by others are not
 * touched. Clear drops only the record, so UnSubscribeAll has to come before the release.
 */
#include "GameMain/Scripts/Extension/EventSubscriber.h"

#include <algorithm>

#include "platform/core/FrameworkException.h"
#include "platform/framework/ModuleRegistry.h"
#include "platform/framework/event/EventPool.h"

namespace Varnel {

namespace {
plat::EventPool& Events() {
    return plat::ModuleRegistry::Require().Get<plat::EventPool>();
}
}  // namespace

EventSubscriber* EventSubscriber::Create(void* owner) {
    auto* s = plat::ReferencePool::Acquire<EventSubscriber>();
    s->m_owner = owner;
    return s;
}

void EventSubscriber::Subscribe(int id, plat::EventHandler handler) {
    if (!handler) throw plat::FrameworkException("Event handler is invalid.");
    auto it = std::find_if(m_dicEventHandler.begin(), m_dicEventHandler.end(),
                           [id](auto& p) { return p.first == id; });
    if (it == m_dicEventHandler.end()) it = m_dicEventHandler.insert(m_dicEventHandler.end(), {id, {}});
    // The copy must be taken before the move below, which may leave the handler empty. The same
    // handler subscribed twice is recorded twice.
    it->second.push_back(handler);
    Events().Subscribe(id, std::move(handler));
}

void EventSubscriber::UnSubscribe(int id, const plat::EventHandler& handler) {
    auto it = std::find_if(m_dicEventHandler.begin(), m_dicEventHandler.end(),
                           [id](auto& p) { return p.first == id; });
    if (it != m_dicEventHandler.end()) {
        auto& list = it->second;
        auto h = std::find_if(list.begin(), list.end(),
                              [&](const plat::EventHandler& e) { return e.SameAs(handler); });
        if (h != list.end()) {
            list.erase(h);
            // An id without handlers is dropped; if it is subscribed again later, it goes to the
            // end of the order.
            if (list.empty()) m_dicEventHandler.erase(it);
            Events().Unsubscribe(id, handler);
            return;
        }
    }
    // Reached when the id is unknown or has no matching handler; the event pool has not been
    // touched then.
    throw plat::FrameworkException("Event '" + std::to_string(id) + "' not exists specified handler.");
}

void EventSubscriber::UnSubscribeAll() {
    plat::EventPool& events = Events();
    for (auto& [id, list] : m_dicEventHandler) {
        for (auto& h : list) {
            // A handler may have left the pool by another way since it was recorded, so each one
            // is checked first.
            if (events.Check(id, h)) events.Unsubscribe(id, h);
        }
    }
    m_dicEventHandler.clear();
}

// Counts handlers, not ids: two under one id and one under another give 3.
int EventSubscriber::Count() const {
    int n = 0;
    for (auto& [id, list] : m_dicEventHandler) n += static_cast<int>(list.size());
    return n;
}

void EventSubscriber::Clear() {
    m_dicEventHandler.clear();
    m_owner = nullptr;
}

}  // namespace Varnel
