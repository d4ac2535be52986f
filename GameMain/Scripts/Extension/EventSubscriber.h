#pragma once

#include <utility>
#include <vector>

#include "platform/core/ReferencePool.h"
#include "platform/framework/event/EventHandler.h"

namespace Varnel {

// Remembers which handlers its owner subscribed on the event pool, so that all of them go at once when the
// owner closes or hides. Pooled: Create takes one, the owner gives it back after UnSubscribeAll.
class EventSubscriber : public plat::IReference {
public:
    static EventSubscriber* Create(void* owner);

    void* Owner() const { return m_owner; }
    // An empty handler throws "Event handler is invalid.".
    void Subscribe(int id, plat::EventHandler handler);
    // Removes the first matching pair (same owner and member); none throws.
    void UnSubscribe(int id, const plat::EventHandler& handler);
    void UnSubscribeAll();
    int Count() const;

    // Forgets without touching the event pool.
    void Clear() override;

private:
    std::vector<std::pair<int, std::vector<plat::EventHandler>>> m_dicEventHandler;  // ids in first-use order
    void* m_owner = nullptr;
};

}  // namespace Varnel
