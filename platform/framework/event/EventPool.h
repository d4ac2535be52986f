#pragma once

#include <deque>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "platform/framework/FrameworkModule.h"
#include "platform/framework/event/EventHandler.h"
#include "platform/framework/event/GameEventArgs.h"

namespace plat {

// The framework's Event module. Fire never delivers: records are queued (from any thread) and dispatched
// in Update, once per frame on the main thread, oldest first, including records fired during the dispatch.
// Each record goes to the handlers registered under its id at the moment it is dispatched, in registration
// order; a handler removed while the record is being delivered is not called. A record with no handler is
// dropped. After delivery the pool releases the record to the ReferencePool: from Fire on, it owns it.
// Subscribe, Unsubscribe, Check, Count and FireNow are main-thread only.
class EventPool : public FrameworkModule {
public:
    EventPool() = default;
    ~EventPool() override;

    int Priority() const override { return ModulePriority::Event; }
    void Update(float elapsed, float realElapsed) override;
    void Shutdown() override;

    // Throws FrameworkException for an empty handler or a duplicate (same owner and member under the id).
    void Subscribe(int id, EventHandler handler);
    // Throws FrameworkException when the handler is not subscribed under the id.
    void Unsubscribe(int id, const EventHandler& handler);
    bool Check(int id, const EventHandler& handler) const;
    int Count(int id) const;
    // Every handler of this owner under any id (an owner going away).
    void UnsubscribeOwner(const void* owner);

    // Thread-safe. Throws FrameworkException for a null record.
    void Fire(void* sender, GameEventArgs* e);
    // Delivers at once, then releases the record. For the few callers that must not wait a frame.
    void FireNow(void* sender, GameEventArgs* e);

    // Records waiting for the next dispatch.
    int QueuedCount() const;

private:
    struct Entry {
        EventHandler handler;
        bool removed = false;
    };
    struct Queued {
        void* sender;
        GameEventArgs* e;
    };
    using EntryList = std::vector<std::shared_ptr<Entry>>;

    void Deliver(void* sender, GameEventArgs* e);

    std::unordered_map<int, EntryList> m_handlers;
    mutable std::mutex m_queueMutex;
    std::deque<Queued> m_queue;
};

}  // namespace plat
