#pragma once

#include <utility>

#include "platform/framework/event/EventHandler.h"

namespace plat {
class EventPool;
}

namespace Varnel {

// The two show-result handlers a loader listens with (success and failure of an entity or item show).
class ShowResultHandlers {
public:
    ShowResultHandlers(int successId, plat::EventHandler success, int failureId, plat::EventHandler failure)
        : m_successId(successId),
          m_success(std::move(success)),
          m_failureId(failureId),
          m_failure(std::move(failure)) {}

    // Subscribes both unless `events` has them already; true when it subscribed them now.
    bool SubscribeOnce(plat::EventPool& events) const;
    // Removes both from the current event pool, where they are subscribed.
    void UnsubscribeFromCurrent() const;

private:
    int m_successId;
    plat::EventHandler m_success;
    int m_failureId;
    plat::EventHandler m_failure;
};

}  // namespace Varnel
