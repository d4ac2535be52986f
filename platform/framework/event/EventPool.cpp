/*
 * Queues event records and hands each one to the handlers registered for its id. Fire only appends
 * to the queue and Update drains it, while FireNow delivers at once on the calling thread; both
 * routes end in Deliver, which gives the record back to ReferencePool. The mutex guards the queue
 * alone, so handler lists must not be changed from another thread during delivery.
 */
#include "platform/framework/event/EventPool.h"

#include <algorithm>
#include <string>

#include "platform/core/FrameworkException.h"
#include "platform/core/Log.h"
#include "platform/core/ReferencePool.h"

namespace plat {

EventPool::~EventPool() {
    Shutdown();
}

void EventPool::Subscribe(int id, EventHandler handler) {
    if (!handler) throw FrameworkException("Event handler is invalid.");
    EntryList& list = m_handlers[id];
    for (const auto& entry : list)
        if (!entry->removed && entry->handler.SameAs(handler))
            throw FrameworkException("Event '" + std::to_string(id) + "' not allow duplicate handler.");
    // Entries are shared, so a copy of the list made by a dispatch sees the removed flag change.
    list.push_back(std::make_shared<Entry>(Entry{std::move(handler), false}));
}

void EventPool::Unsubscribe(int id, const EventHandler& handler) {
    auto it = m_handlers.find(id);
    if (it != m_handlers.end()) {
        EntryList& list = it->second;
        for (auto e = list.begin(); e != list.end(); ++e) {
            if ((*e)->removed || !(*e)->handler.SameAs(handler)) continue;
            // Marked as well as erased: a dispatch in progress holds its own copy of the list.
            (*e)->removed = true;
            list.erase(e);
            return;
        }
    }
    throw FrameworkException("Event '" + std::to_string(id) + "' not exists specified handler.");
}

// Unlike Unsubscribe, this accepts an owner that has no handlers. The flags are set before the
// erase so that a running dispatch skips these handlers too.
void EventPool::UnsubscribeOwner(const void* owner) {
    for (auto& [id, list] : m_handlers) {
        for (auto& entry : list)
            if (entry->handler.Owner() == owner) entry->removed = true;
        list.erase(std::remove_if(list.begin(), list.end(), [](const auto& e) { return e->removed; }),
                   list.end());
    }
}

bool EventPool::Check(int id, const EventHandler& handler) const {
    auto it = m_handlers.find(id);
    if (it == m_handlers.end()) return false;
    return std::any_of(it->second.begin(), it->second.end(),
                       [&](const auto& e) { return !e->removed && e->handler.SameAs(handler); });
}

int EventPool::Count(int id) const {
    auto it = m_handlers.find(id);
    return it == m_handlers.end() ? 0 : static_cast<int>(it->second.size());
}

void EventPool::Fire(void* sender, GameEventArgs* e) {
    if (e == nullptr) throw FrameworkException("Event is invalid.");
    std::lock_guard lock(m_queueMutex);
    m_queue.push_back(Queued{sender, e});
}

void EventPool::FireNow(void* sender, GameEventArgs* e) {
    if (e == nullptr) throw FrameworkException("Event is invalid.");
    Deliver(sender, e);
}

int EventPool::QueuedCount() const {
    std::lock_guard lock(m_queueMutex);
    return static_cast<int>(m_queue.size());
}

void EventPool::Update(float, float) {
    // One record at a time, so that records fired by handlers are delivered in this same pass.
    for (;;) {
        Queued next;
        {
            // The lock ends before delivery, so a handler can call Fire without waiting on a mutex
            // its own thread holds.
            std::lock_guard lock(m_queueMutex);
            if (m_queue.empty()) return;
            next = m_queue.front();
            m_queue.pop_front();
        }
        Deliver(next.sender, next.e);
    }
}

void EventPool::Deliver(void* sender, GameEventArgs* e) {
    // Gives the record back even when a handler throws.
    struct ReleaseGuard {
        GameEventArgs* e;
        ~ReleaseGuard() {
            if (ReferencePool::IsInUse(e)) ReferencePool::Release(e);
        }
    } guard{e};

    // The guard already exists at this point, so a record that nobody subscribed to is released as
    // well.
    auto it = m_handlers.find(e->Id());
    if (it == m_handlers.end() || it->second.empty()) return;
    // The handlers registered now; any of them may subscribe or unsubscribe while we run.
    EntryList snapshot = it->second;
    for (const auto& entry : snapshot) {
        // If the first of two handlers unsubscribes the second, the second is skipped for this
        // record; a handler added meanwhile is not in the snapshot and waits for the next one.
        if (entry->removed) continue;
        entry->handler(sender, *e);
    }
}

// Records still queued are released without being dispatched. A repeated call, such as the one
// from the destructor, finds the handler lists already empty.
void EventPool::Shutdown() {
    std::deque<Queued> left;
    {
        std::lock_guard lock(m_queueMutex);
        left.swap(m_queue);
    }
    for (const Queued& q : left)
        if (ReferencePool::IsInUse(q.e)) ReferencePool::Release(q.e);
    m_handlers.clear();
}

}  // namespace plat
